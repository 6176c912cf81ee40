// The name GoogleTest shows for one case of a table: its index and its description's letters.
#pragma once

#include <cctype>
#include <string>

inline std::string NomeCaso(std::size_t indice, const std::string& descrizione) {
    std::string nome = std::to_string(indice) + "_";
    for (char c : descrizione)
        if (std::isalnum(static_cast<unsigned char>(c))) nome += c;
    return nome;
}
