/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteComesBackUnchanged) {
    std::string tutti;
    // Includes the zero byte and those that Windows-1252 leaves undefined, such as 0x81.
    for (int b = 0; b < 256; ++b)
        tutti.push_back(static_cast<char>(b));
    const QString testo = Cp1252::aQString(tutti);
    EXPECT_EQ(testo.size(), 256);
    EXPECT_EQ(Cp1252::daQString(testo), tutti);
}

TEST(Cp1252, MapsTheWindowsCharacters) {
    EXPECT_EQ(Cp1252::aQString("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(Cp1252::codice(QChar(0x00E8)), 0xE8); // è
    EXPECT_EQ(Cp1252::codice(QChar(0x2019)), 0x92);
    EXPECT_EQ(Cp1252::codice(QChar(0x0100)), -1);
    // A character without a code becomes a question mark.
    EXPECT_EQ(Cp1252::daQString(QString(QChar(0x0100))), "?");
}
