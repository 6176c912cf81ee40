// Entry point of the file tests. A run in which every test was skipped, because the file
// system or the kernel lacks what they try, reports CTest's skip code rather than a pass.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int esito = RUN_ALL_TESTS();
    const ::testing::UnitTest& prove = *::testing::UnitTest::GetInstance();
    if (esito == 0 && prove.test_to_run_count() > 0 &&
        prove.skipped_test_count() == prove.test_to_run_count())
        return 77;
    return esito;
}
