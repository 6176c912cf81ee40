// What the file-writing tests share: real files in a folder of their own, saved as this user or
// as another in a forked child.
#pragma once

#include "platform/ScritturaFile.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// Users with no account: root can take any id.
inline constexpr uid_t utenteA = 54321;
inline constexpr uid_t utenteB = 54322;
inline constexpr gid_t gruppoB = 54323;

inline const std::string nuovo = std::string(1276, char(0x80));
inline const std::string vecchio = "contenuto precedente";

inline std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void scrivi(const fs::path& p, const std::string& contenuto) {
    std::ofstream(p, std::ios::binary) << contenuto;
}

inline struct stat stato(const fs::path& p) {
    struct stat s {};
    EXPECT_EQ(::lstat(p.c_str(), &s), 0) << p;
    return s;
}

inline EsitoScrittura salva(const fs::path& p, std::string_view contenuto = nuovo,
                            const ChiamateScrittura& chiamate = {}) {
    return ScriviFile(QFile::decodeName(QByteArray::fromStdString(p.string())), contenuto,
                      chiamate);
}

// Runs azione as uid/gid: in a forked child when we are root, else only if that is who we
// are. Nothing when it cannot be arranged.
inline std::optional<int> comeUtente(uid_t uid, gid_t gid, const std::function<int()>& azione) {
    if (::geteuid() != 0) {
        if (uid != ::geteuid()) return std::nullopt;
        return azione();
    }
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) _exit(99);
        _exit(azione());
    }
    int esito = 0;
    if (figlio < 0 || ::waitpid(figlio, &esito, 0) != figlio || !WIFEXITED(esito))
        return std::nullopt;
    if (WEXITSTATUS(esito) == 99) return std::nullopt;
    return WEXITSTATUS(esito);
}

class ScritturaFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modello = (fs::temp_directory_path() / "scrittura-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modello.data()), nullptr);
        base = modello;
        // Other users must reach the folders inside.
        fs::permissions(base, fs::perms(0755));
    }
    void TearDown() override {
        for (const auto& voce : fs::recursive_directory_iterator(base))
            if (!voce.is_symlink() && voce.is_directory())
                fs::permissions(voce.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(base);
    }

    // Every name in the folder, hidden ones included: no copy may be left behind.
    std::vector<std::string> nomi(const fs::path& cartella) const {
        std::vector<std::string> n;
        for (const auto& voce : fs::directory_iterator(cartella))
            n.push_back(voce.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }

    fs::path base;
};
