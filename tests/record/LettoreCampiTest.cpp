// Field reader: delimiters, quotes, blanks, the end of the file, and hostile input.
#include "record/LettoreCampi.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::string_literals;

namespace {

// Reads as start-up does: test the end, then read; a read may not fail while the end is not hit.
std::vector<std::string> TuttiICampi(const std::string& testo) {
    LettoreCampi lettore(testo);
    std::vector<std::string> campi;
    while (!lettore.FineFile()) {
        // The initial text shows up among the results if a read returns true without writing its
        // argument.
        std::string campo = "non letto";
        EXPECT_TRUE(lettore.LeggiCampo(campo));
        campi.push_back(campo);
    }
    // Once the end is reached, a read must return false and leave the caller's string as it was.
    std::string oltre = "invariato";
    EXPECT_FALSE(lettore.LeggiCampo(oltre));
    EXPECT_EQ(oltre, "invariato");
    return campi;
}

} // namespace

TEST(LettoreCampi, SplitsFieldsAsStartUpNeedsThem) {
    using V = std::vector<std::string>;
    struct Caso {
        std::string testo;
        V attesi;
    };
    // Blanks and tabs around an unquoted field are dropped, those inside quotes kept, and text
    // between a closing quote and the next delimiter is skipped. Two commas enclose an empty
    // field, yet a comma before a line end adds none: "a,\r\nb" gives two fields, "a,,b" three.
    // The s suffix keeps the text after the NUL, which a plain literal would lose.
    for (const Caso& c : {
             // CR LF, LF alone and CR alone each end a field, and so does the end of the file.
             Caso{"a,b\r\nc\nd\re", V{"a", "b", "c", "d", "e"}},
             Caso{"  a  ,\tb\t", V{"a", "b"}},
             Caso{"uno due , tre", V{"uno due", "tre"}},
             Caso{"\"x, y\" , z", V{"x, y", "z"}},
             Caso{"\"q\"coda,dopo\r\n", V{"q", "dopo"}},
             Caso{"\"  spazi  \"", V{"  spazi  "}},
             Caso{"\"riga\r\nnuova\",x", V{"riga\r\nnuova", "x"}},
             Caso{"\"\",x", V{"", "x"}},
             Caso{"a,,b", V{"a", "", "b"}},
             Caso{"a, ,b", V{"a", "", "b"}},
             Caso{"a,\r\nb", V{"a", "b"}},
             Caso{"\r\n\r\n  a\r\n\r\n\r\n  \r\n", V{"a"}},
             Caso{"\"+393359609600\"\r\n\r\n", V{"+393359609600"}},
             Caso{"+393359609600 \r\n", V{"+393359609600"}},
             Caso{"[Indirizzi]  \r\n", V{"[Indirizzi]"}},
             Caso{"a\0b,c"s, V{"a\0b"s, "c"}},
             Caso{"\"aperta, senza fine\r\nx,y", V{"aperta, senza fine\r\nx,y"}},
             Caso{"x,\"", V{"x", ""}},
             Caso{"", V{}},
             Caso{" \t\r\n\n\r", V{}},
         })
        EXPECT_EQ(TuttiICampi(c.testo), c.attesi) << c.testo;
}

TEST(LettoreCampi, LargeInputIsReadInOnePass) {
    const std::string riga(8 << 20, 'x');
    EXPECT_EQ(TuttiICampi(riga + "\r\nfine"), (std::vector<std::string>{riga, "fine"}));

    std::string virgole;
    // The text ends in a comma, which opens no further field: 500000 fields, not 500001.
    for (int i = 0; i < 500000; ++i)
        virgole += "a,";
    EXPECT_EQ(TuttiICampi(virgole).size(), 500000u);

    // With the quote never closed, the commas are text, so a single field holds everything after
    // the opening quote.
    const std::string aperta = "\"" + std::string(8 << 20, ',');
    EXPECT_EQ(TuttiICampi(aperta), (std::vector<std::string>{aperta.substr(1)}));
}
