// Whole-file writes on real files: what a saved file keeps, and what a failed save leaves.
#include "platform/ScritturaFile.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Users with no account: root can take any id.
constexpr uid_t utenteA = 54321;
constexpr uid_t utenteB = 54322;
constexpr gid_t gruppoB = 54323;

const std::string nuovo = std::string(1276, char(0x80));
const std::string vecchio = "contenuto precedente";

std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void scrivi(const fs::path& p, const std::string& contenuto) {
    std::ofstream(p, std::ios::binary) << contenuto;
}

struct stat stato(const fs::path& p) {
    struct stat s {};
    EXPECT_EQ(::lstat(p.c_str(), &s), 0) << p;
    return s;
}

EsitoScrittura salva(const fs::path& p, std::string_view contenuto = nuovo,
                     ScritturaPosix scrivi = ::pwrite) {
    return ScriviFile(QFile::decodeName(QByteArray::fromStdString(p.string())), contenuto, scrivi);
}

// A device that fails under a write: it takes the first ten bytes of the content, then fails.
ssize_t guastoDopoDieci(int fd, const void* dati, size_t quanti, off_t posizione) {
    if (posizione == 10) {
        errno = EIO;
        return -1;
    }
    if (posizione < 10) quanti = std::min<size_t>(quanti, size_t(10 - posizione));
    return ::pwrite(fd, dati, quanti, posizione);
}

// A device that takes nothing past the end of the old content, as a full one that cannot
// reserve space.
ssize_t pienoOltreIlVecchio(int fd, const void* dati, size_t quanti, off_t posizione) {
    const off_t fine = off_t(vecchio.size());
    if (posizione >= fine) {
        errno = ENOSPC;
        return -1;
    }
    return ::pwrite(fd, dati, std::min<size_t>(quanti, size_t(fine - posizione)), posizione);
}

// Runs azione as uid/gid: in a forked child when we are root, else only if that is who we
// are. Nothing when it cannot be arranged.
std::optional<int> comeUtente(uid_t uid, gid_t gid, const std::function<int()>& azione) {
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
            if (voce.is_directory() && !voce.is_symlink())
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

} // namespace

TEST_F(ScritturaFile, ANewFileIsCreatedWithTheUsualRights) {
    const mode_t maschera = ::umask(022);
    EXPECT_EQ(salva(base / "nuovo.prg"), EsitoScrittura::scritto);
    ::umask(maschera);
    EXPECT_EQ(leggi(base / "nuovo.prg"), nuovo);
    EXPECT_EQ(stato(base / "nuovo.prg").st_mode & 07777, 0644u);
    EXPECT_EQ(nomi(base), std::vector<std::string>{"nuovo.prg"});
}

TEST_F(ScritturaFile, AReplacedFileKeepsItsRights) {
    const fs::path p = base / "f.prg";
    scrivi(p, vecchio);
    ::chmod(p.c_str(), 0640);
    EXPECT_EQ(salva(p), EsitoScrittura::scritto);
    EXPECT_EQ(leggi(p), nuovo);
    EXPECT_EQ(stato(p).st_mode & 07777, 0640u);
    EXPECT_EQ(nomi(base), std::vector<std::string>{"f.prg"});
    // A longer file is cut to the new content.
    scrivi(p, std::string(3000, 'x'));
    EXPECT_EQ(salva(p), EsitoScrittura::scritto);
    EXPECT_EQ(leggi(p), nuovo);
}

TEST_F(ScritturaFile, AFileWithSeveralLinksKeepsThemAll) {
    const fs::path p = base / "f.prg";
    const fs::path altro = base / "copia.prg";
    for (const std::string& prima : {vecchio, std::string(3000, 'x')}) {
        fs::remove(altro);
        scrivi(p, prima);
        fs::create_hard_link(p, altro);
        const ino_t inode = stato(p).st_ino;
        EXPECT_EQ(salva(p), EsitoScrittura::scritto);
        EXPECT_EQ(leggi(p), nuovo);
        EXPECT_EQ(leggi(altro), nuovo) << "the other name sees the saved content";
        EXPECT_EQ(stato(p).st_ino, inode);
        EXPECT_EQ(stato(p).st_nlink, 2u);
    }
}

TEST_F(ScritturaFile, SavingThroughASymbolicLinkWritesItsTargetAndKeepsTheLink) {
    fs::create_directory(base / "vero");
    scrivi(base / "vero" / "f.prg", vecchio);
    fs::create_directory(base / "collegamenti");
    fs::create_symlink("../vero/f.prg", base / "collegamenti" / "f.prg");
    fs::create_symlink(base / "collegamenti" / "f.prg", base / "doppio.prg");
    // A link to a file that does not exist yet creates that file.
    fs::create_symlink("vero/nuovo.prg", base / "pendente.prg");

    for (const char* nome : {"collegamenti/f.prg", "doppio.prg"}) {
        scrivi(base / "vero" / "f.prg", vecchio);
        EXPECT_EQ(salva(base / nome), EsitoScrittura::scritto) << nome;
        EXPECT_TRUE(fs::is_symlink(base / nome)) << nome;
        EXPECT_EQ(leggi(base / "vero" / "f.prg"), nuovo) << nome;
    }
    EXPECT_EQ(salva(base / "pendente.prg"), EsitoScrittura::scritto);
    EXPECT_TRUE(fs::is_symlink(base / "pendente.prg"));
    EXPECT_EQ(leggi(base / "vero" / "nuovo.prg"), nuovo);
    EXPECT_EQ(nomi(base / "vero"), (std::vector<std::string>{"f.prg", "nuovo.prg"}));
}

TEST_F(ScritturaFile, AFileWithExtendedAttributesKeepsThem) {
    const fs::path p = base / "f.prg";
    scrivi(p, vecchio);
    // Plain users may set user attributes, root also trusted ones; not every file system has
    // either.
    const char valore[] = "1";
    const char* nome = "user.quorvane";
    if (::setxattr(p.c_str(), nome, valore, 1, 0) != 0) {
        nome = "trusted.quorvane";
        if (::setxattr(p.c_str(), nome, valore, 1, 0) != 0)
            GTEST_SKIP() << "no extended attributes on " << base;
    }
    EXPECT_EQ(salva(p), EsitoScrittura::scritto);
    EXPECT_EQ(leggi(p), nuovo);
    char letto[4] = {};
    EXPECT_EQ(::getxattr(p.c_str(), nome, letto, sizeof letto), 1);
}

// Root may create files in any folder, so the user whose folder this is runs the save.
TEST_F(ScritturaFile, AWritableFileInAFolderClosedToNewFiles) {
    const uid_t utente = ::geteuid() == 0 ? utenteA : ::geteuid();
    const fs::path cartella = base / "chiusa";
    fs::create_directory(cartella);
    scrivi(cartella / "f.prg", vecchio);
    scrivi(cartella / "solalettura.prg", vecchio);
    ::chmod((cartella / "solalettura.prg").c_str(), 0444);
    ASSERT_EQ(::chown(cartella.c_str(), utente, utente), 0);
    ASSERT_EQ(::chown((cartella / "f.prg").c_str(), utente, utente), 0);
    ASSERT_EQ(::chown((cartella / "solalettura.prg").c_str(), utente, utente), 0);
    ::chmod(cartella.c_str(), 0555);
    const ino_t inode = stato(cartella / "f.prg").st_ino;

    const auto esiti = comeUtente(utente, utente, [&] {
        return int(salva(cartella / "f.prg")) * 16 + int(salva(cartella / "altro.prg")) * 4 +
               int(salva(cartella / "solalettura.prg"));
    });
    if (!esiti) GTEST_SKIP() << "cannot run as another user";
    EXPECT_EQ(*esiti / 16, int(EsitoScrittura::scritto));
    EXPECT_EQ(leggi(cartella / "f.prg"), nuovo);
    EXPECT_EQ(stato(cartella / "f.prg").st_ino, inode);
    EXPECT_EQ(*esiti / 4 % 4, int(EsitoScrittura::fileIntatto)) << "no new file in the folder";
    EXPECT_EQ(*esiti % 4, int(EsitoScrittura::fileIntatto)) << "a read-only file stays so";
    EXPECT_EQ(leggi(cartella / "solalettura.prg"), vecchio);
    EXPECT_EQ(nomi(cartella), (std::vector<std::string>{"f.prg", "solalettura.prg"}));
}

TEST_F(ScritturaFile, AFileOfAnotherOwnerKeepsItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
    // Root saves a user's file; user A saves B's file that A may write, in A's folder.
    const fs::path diRoot = base / "radice.prg";
    scrivi(diRoot, vecchio);
    ASSERT_EQ(::chown(diRoot.c_str(), utenteB, gruppoB), 0);
    ::chmod(diRoot.c_str(), 0640);
    EXPECT_EQ(salva(diRoot), EsitoScrittura::scritto);

    const fs::path cartellaA = base / "a";
    fs::create_directory(cartellaA);
    ASSERT_EQ(::chown(cartellaA.c_str(), utenteA, utenteA), 0);
    const fs::path diB = cartellaA / "b.prg";
    scrivi(diB, vecchio);
    ASSERT_EQ(::chown(diB.c_str(), utenteB, gruppoB), 0);
    ::chmod(diB.c_str(), 0666);
    const auto esito = comeUtente(utenteA, utenteA, [&] { return int(salva(diB)); });
    ASSERT_TRUE(esito.has_value()) << "root could not become another user";
    EXPECT_EQ(*esito, int(EsitoScrittura::scritto));

    for (const fs::path& p : {diRoot, diB}) {
        EXPECT_EQ(leggi(p), nuovo) << p;
        EXPECT_EQ(stato(p).st_uid, utenteB) << p;
        EXPECT_EQ(stato(p).st_gid, gruppoB) << p;
    }
    EXPECT_EQ(stato(diRoot).st_mode & 07777, 0640u);
    EXPECT_EQ(stato(diB).st_mode & 07777, 0666u);
    EXPECT_EQ(nomi(cartellaA), std::vector<std::string>{"b.prg"});
}

// The first file is replaced by a copy, the second, with two links, is written in place.
TEST_F(ScritturaFile, FailuresLeaveTheFileAsItWasOnBothPaths) {
    const fs::path sostituito = base / "sostituito.prg";
    const fs::path sulPosto = base / "sulposto.prg";
    fs::create_directory(base / "altri");
    const auto prepara = [&] {
        scrivi(sostituito, vecchio);
        fs::remove(base / "altri" / "link");
        scrivi(sulPosto, vecchio);
        fs::create_hard_link(sulPosto, base / "altri" / "link");
    };

    // A file size limit below the content's size: a full disk's likeness.
    rlimit prima{};
    getrlimit(RLIMIT_FSIZE, &prima);
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    for (const fs::path& p : {sostituito, sulPosto}) {
        prepara();
        rlimit limite = prima;
        limite.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limite);
        const EsitoScrittura esito = salva(p);
        setrlimit(RLIMIT_FSIZE, &prima);
        EXPECT_EQ(esito, EsitoScrittura::fileIntatto) << p;
        EXPECT_EQ(leggi(p), vecchio) << p;
    }
    std::signal(SIGXFSZ, segnale);

    // The write itself fails: only the file written in place may have lost its content.
    prepara();
    EXPECT_EQ(salva(sostituito, nuovo, guastoDopoDieci), EsitoScrittura::fileIntatto);
    EXPECT_EQ(leggi(sostituito), vecchio);
    EXPECT_EQ(salva(sulPosto, nuovo, guastoDopoDieci), EsitoScrittura::scritturaInterrotta);
    // In place, where the new content's space is lacking, no old byte has changed yet.
    prepara();
    EXPECT_EQ(salva(sulPosto, nuovo, pienoOltreIlVecchio), EsitoScrittura::fileIntatto);
    EXPECT_EQ(leggi(sulPosto), vecchio);

    // The name's folder is a file.
    EXPECT_EQ(salva(sostituito / "dentro.prg"), EsitoScrittura::fileIntatto);
    EXPECT_EQ(nomi(base), (std::vector<std::string>{"altri", "sostituito.prg", "sulposto.prg"}));
}

TEST_F(ScritturaFile, NeitherAFolderNorADeviceIsWritten) {
    fs::create_directory(base / "cartella");
    EXPECT_EQ(salva(base / "cartella"), EsitoScrittura::fileIntatto);
    EXPECT_TRUE(fs::is_directory(base / "cartella"));
    EXPECT_EQ(salva("/dev/null"), EsitoScrittura::fileIntatto);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}
