// Reads a sequential text file field by field, as start-up reads Quorvane.ini.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A field ends at a comma or at a line end (CR LF, LF or CR). Blanks (space, tab) before a field
// are skipped. A field that begins with a double quote runs to the next double quote and is the
// text between the quotes, commas and line ends included; whatever follows the closing quote up to
// the next delimiter is dropped. With no closing quote the field runs to the end of the text.
//
// Choices where the file format says nothing:
// - an unquoted field loses its trailing blanks, so "[Indirizzi]  " is the header;
// - an unquoted field is returned as its text, unchanged (a "+39..." keeps its "+");
// - line ends and blanks before a field are skipped, so an empty line is no field at all; an
//   empty field exists only between two commas (or as a quoted ""). In particular whatever
//   follows the last field, if it is only blanks and line ends, is the end of the file.
// Any bytes are accepted, NUL included; every byte is looked at a bounded number of times.
class LettoreCampi {
public:
    explicit LettoreCampi(std::string_view contenuto);

    // The next field into campo. At the end of the text there is none: returns false and
    // leaves campo as it was.
    bool LeggiCampo(std::string& campo);

    // True once the last field has been read.
    bool FineFile() const { return posizione == testo.size(); }

private:
    void SaltaSpaziEFineRiga();
    void SaltaDelimitatore(std::size_t fine);

    std::string_view testo;
    std::size_t posizione = 0;
};
