/*
 * Converts text between Windows-1252 bytes and QString through one table, indexed when decoding
 * and searched when encoding.
 */
#include "platform/Cp1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the byte range is Latin-1.
constexpr std::array<char16_t, 32> alti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t carattereDi(unsigned char byte) {
    // Byte 0x80 reads entry 0, U+20AC, while 0xE8 is past the table and stays U+00E8.
    if (byte >= 0x80 && byte <= 0x9F) return alti[byte - 0x80];
    return byte;
}

} // namespace

namespace Cp1252 {

QString aQString(const std::string& bytes) {
    QString testo;
    testo.reserve(qsizetype(bytes.size()));
    for (char c : bytes)
        testo.append(QChar(carattereDi(static_cast<unsigned char>(c))));
    return testo;
}

int codice(QChar carattere) {
    const char16_t u = carattere.unicode();
    // U+0081 goes on to the search and gives 0x81, but U+0080 is not in the table and gives -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (std::size_t i = 0; i < alti.size(); ++i)
        if (alti[i] == u) return int(0x80 + i);
    return -1;
}

std::string daQString(const QString& testo) {
    std::string bytes;
    bytes.reserve(std::size_t(testo.size()));
    for (QChar c : testo) {
        const int b = codice(c);
        // A character stored as a surrogate pair is two QChars, so it becomes two question marks.
        bytes.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return bytes;
}

} // namespace Cp1252
