/*
 * Checks how an address record's text fields are cut or padded to a fixed width, and how numbers
 * are read back from them.
 */
#include "record/RecordIndirizzo.h"

#include <gtest/gtest.h>

TEST(RecordIndirizzo, FieldsKeepTheirFixedWidths) {
    struct Caso {
        std::string testo;
        std::size_t larghezza;
        std::string atteso;
    };
    // Longer text loses its end: "170" in two characters becomes "17".
    for (const Caso& c : {Caso{"1234", 3, "123"}, Caso{"7", 3, "7  "}, Caso{"", 2, "  "},
                          Caso{"170", 2, "17"}, Caso{"16", 2, "16"}})
        EXPECT_EQ(RecordIndirizzo::aLarghezza(c.testo, c.larghezza), c.atteso) << c.testo;
}

TEST(RecordIndirizzo, ValuesAreTheLeadingDecimalDigits) {
    EXPECT_EQ((RecordIndirizzo{"511", "16"}.valoreIndirizzo()), 511);
    EXPECT_EQ((RecordIndirizzo{"7  ", "4 "}.valoreIndirizzo()), 7);
    EXPECT_EQ((RecordIndirizzo{"7  ", "4 "}.valoreNumeroByte()), 4);
    // Without a leading digit the value is 0.
    EXPECT_EQ((RecordIndirizzo{"x1 ", "  "}.valoreNumeroByte()), 0);
}
