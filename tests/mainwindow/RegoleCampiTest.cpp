/*
 * Checks the key filters of the text boxes and the zero padding of codes, called directly without
 * a window. A filter takes a character code and returns the code to enter, possibly changed, or 0
 * to refuse it.
 */
#include "mainwindow/RegoleCampi.h"

#include <gtest/gtest.h>

TEST(RegoleCampi, FiltersByClass) {
    struct Caso {
        int codice, cifre, stampabili, maiuscole;
    };
    // The neighbours of each range catch a limit that is off by one: '/' and ':' around the
    // digits, '`' and '{' around the small letters, 31 and 127 around the printable characters.
    const Caso casi[] = {
        {8, 8, 8, 8}, // Backspace in every box
        {'0', '0', '0', '0'}, {'9', '9', '9', '9'}, {'/', 0, '/', '/'}, {':', 0, ':', ':'},
        {' ', 0, ' ', ' '},   {'~', 0, '~', '~'},   {'a', 0, 'a', 'A'}, {'z', 0, 'z', 'Z'},
        {'{', 0, '{', '{'},   {'`', 0, '`', '`'},   {'A', 0, 'A', 'A'}, {13, 0, 0, 0}, // Enter
        {22, 0, 0, 0},                                                                 // Ctrl+V
        {31, 0, 0, 0},        {127, 0, 0, 0},       {0xE8, 0, 0, 0}, // an accented letter
        {256, 0, 0, 0}, // a character outside the 8-bit set
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(RegoleCampi::cifre(c.codice), c.cifre) << c.codice;
        EXPECT_EQ(RegoleCampi::stampabili(c.codice), c.stampabili) << c.codice;
        EXPECT_EQ(RegoleCampi::maiuscole(c.codice), c.maiuscole) << c.codice;
    }
}

TEST(RegoleCampi, LeadingZerosByLength) {
    EXPECT_EQ(RegoleCampi::zeriIniziali(""), "");
    EXPECT_EQ(RegoleCampi::zeriIniziali("7"), "0007");
    EXPECT_EQ(RegoleCampi::zeriIniziali("12"), "0012");
    EXPECT_EQ(RegoleCampi::zeriIniziali("123"), "0123");
    EXPECT_EQ(RegoleCampi::zeriIniziali("1234"), "1234");
    EXPECT_EQ(RegoleCampi::zeriIniziali("12345"), "12345");
    // Blanks count as characters: two are there, so two zeros are added.
    EXPECT_EQ(RegoleCampi::zeriIniziali("a "), "00a ");
}
