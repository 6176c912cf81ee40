// Saves where the file system or the kernel decides who may do what: access lists, the
// protection of links in sticky folders, a file mounted in place. Each test skips where its
// file system or kernel lacks what it tries.
#include "ProvaScrittura.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/acl.h>
#include <sys/mount.h>

namespace {

// An access list in its short text form, "" when the file has none beyond its mode.
std::string accessi(const fs::path& p) {
    const acl_t acl = ::acl_get_file(p.c_str(), ACL_TYPE_ACCESS);
    if (acl == nullptr) return "errore";
    std::string testo;
    if (::acl_equiv_mode(acl, nullptr) != 0) {
        char* t = ::acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS);
        testo = t;
        ::acl_free(t);
    }
    ::acl_free(acl);
    return testo;
}

bool imposta(const fs::path& p, acl_type_t tipo, const char* testo) {
    const acl_t acl = ::acl_from_text(testo);
    const bool fatto = acl != nullptr && ::acl_set_file(p.c_str(), tipo, acl) == 0;
    if (acl != nullptr) ::acl_free(acl);
    return fatto;
}

class AccessiSalvataggio : public ScritturaFile {};
class CollegamentiProtetti : public ScritturaFile {};
class FileMontato : public ScritturaFile {};

} // namespace

// The folder gives new files a list that lets user A read them.
TEST_F(AccessiSalvataggio, ASavedFileKeepsExactlyItsOwnAccessList) {
    const fs::path cartella = base / "condivisa";
    fs::create_directory(cartella);
    const fs::path senzaLista = cartella / "cliente.prg";
    const fs::path conLista = cartella / "ufficio.prg";
    scrivi(senzaLista, vecchio);
    ::chmod(senzaLista.c_str(), 0640);
    scrivi(conLista, vecchio);
    ::chmod(conLista.c_str(), 0640);
    if (!imposta(conLista, ACL_TYPE_ACCESS, "u::rw-,u:54322:r--,g::r--,m::r--,o::---") ||
        !imposta(cartella, ACL_TYPE_DEFAULT, "u::rwx,u:54321:rwx,g::r-x,m::rwx,o::---"))
        GTEST_SKIP() << "no access lists on " << base;
    const std::string propria = accessi(conLista);
    ASSERT_EQ(accessi(senzaLista), "");

    for (const fs::path& p : {senzaLista, conLista}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(salva(p), EsitoScrittura::scritto);
        EXPECT_EQ(leggi(p), nuovo);
        EXPECT_EQ(stato(p).st_mode & 07777, 0640u);
    }
    EXPECT_EQ(accessi(senzaLista), "");
    EXPECT_EQ(accessi(conLista), propria);
    // What the kernel makes of it: A still may not read the customer's file.
    if (const auto aperto = comeUtente(utenteA, utenteA, [&] {
            const int fd = ::open(senzaLista.c_str(), O_RDONLY);
            return fd >= 0 ? 1 : 0;
        })) {
        EXPECT_EQ(*aperto, 0);
    }

    // A new file takes what the folder gives, as any program's new file does.
    const mode_t maschera = ::umask(022);
    EXPECT_EQ(salva(cartella / "nuovo.prg"), EsitoScrittura::scritto);
    scrivi(cartella / "altro programma.prg", "x");
    ::umask(maschera);
    EXPECT_NE(accessi(cartella / "nuovo.prg"), "");
    EXPECT_EQ(accessi(cartella / "nuovo.prg"), accessi(cartella / "altro programma.prg"));
    EXPECT_EQ(stato(cartella / "nuovo.prg").st_mode & 07777,
              stato(cartella / "altro programma.prg").st_mode & 07777);
    EXPECT_EQ(nomi(cartella), (std::vector<std::string>{"altro programma.prg", "cliente.prg",
                                                        "nuovo.prg", "ufficio.prg"}));
}

// User A left links in a sticky folder that anyone may write, as in /tmp. The kernel does not
// let anyone else follow them, so the save fails and nothing is touched.
TEST_F(CollegamentiProtetti, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
    if (leggi("/proc/sys/fs/protected_symlinks") != "1\n")
        GTEST_SKIP() << "the kernel does not protect links in sticky folders";
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a link of another user";
    const fs::path comune = base / "comune";
    fs::create_directory(comune);
    ::chmod(comune.c_str(), 01777);
    const fs::path bersaglio = base / "bersaglio.prg";
    scrivi(bersaglio, vecchio);
    ::chmod(bersaglio.c_str(), 0666);
    fs::create_symlink(bersaglio, comune / "impianto.prg");
    fs::create_symlink(base / "inesistente.prg", comune / "pendente.prg");
    fs::create_symlink(bersaglio, comune / "mio.prg");
    for (const char* nome : {"impianto.prg", "pendente.prg"})
        ASSERT_EQ(::lchown((comune / nome).c_str(), utenteA, utenteA), 0);
    ASSERT_EQ(::lchown((comune / "mio.prg").c_str(), utenteB, gruppoB), 0);

    // Root and user B save under the names that A's links hold.
    for (const char* nome : {"impianto.prg", "pendente.prg"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(salva(comune / nome), EsitoScrittura::fileIntatto);
        const auto esito = comeUtente(utenteB, gruppoB, [&] { return int(salva(comune / nome)); });
        ASSERT_TRUE(esito.has_value()) << "root could not become another user";
        EXPECT_EQ(*esito, int(EsitoScrittura::fileIntatto));
    }
    EXPECT_EQ(leggi(bersaglio), vecchio);
    EXPECT_FALSE(fs::exists(base / "inesistente.prg"));
    EXPECT_EQ(nomi(comune), (std::vector<std::string>{"impianto.prg", "mio.prg", "pendente.prg"}));
    EXPECT_TRUE(fs::is_symlink(comune / "impianto.prg"));

    // B's own link is followed.
    const auto proprio =
        comeUtente(utenteB, gruppoB, [&] { return int(salva(comune / "mio.prg")); });
    ASSERT_TRUE(proprio.has_value());
    EXPECT_EQ(*proprio, int(EsitoScrittura::scritto));
    EXPECT_EQ(leggi(bersaglio), nuovo);
    EXPECT_TRUE(fs::is_symlink(comune / "mio.prg"));
    EXPECT_EQ(nomi(base), (std::vector<std::string>{"bersaglio.prg", "comune"}));
}

// A file mounted over another cannot be renamed over, so it is written in place. The mount
// lives in a child's private mount namespace only.
TEST_F(FileMontato, AFileThatCannotBeRenamedOverIsWrittenInPlace) {
    const fs::path sorgente = base / "sorgente.prg";
    const fs::path montato = base / "montato.prg";
    scrivi(sorgente, vecchio);
    scrivi(montato, "sotto il montaggio");
    constexpr int senzaSpazio = 77;
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        const uid_t utente = ::geteuid();
        const gid_t gruppo = ::getegid();
        bool isolato = ::unshare(CLONE_NEWNS) == 0;
        if (!isolato && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            // As ourselves inside a namespace of our own.
            const std::string uid = std::to_string(utente) + " " + std::to_string(utente) + " 1";
            const std::string gid = std::to_string(gruppo) + " " + std::to_string(gruppo) + " 1";
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << uid;
            std::ofstream("/proc/self/gid_map") << gid;
            isolato = true;
        }
        if (!isolato || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(sorgente.c_str(), montato.c_str(), nullptr, MS_BIND, nullptr) != 0)
            _exit(senzaSpazio);
        _exit(int(salva(montato)));
    }
    int esito = 0;
    ASSERT_EQ(::waitpid(figlio, &esito, 0), figlio);
    ASSERT_TRUE(WIFEXITED(esito));
    if (WEXITSTATUS(esito) == senzaSpazio) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(WEXITSTATUS(esito), int(EsitoScrittura::scritto));
    EXPECT_EQ(leggi(sorgente), nuovo) << "the mounted file is the one written";
    EXPECT_EQ(leggi(montato), "sotto il montaggio");
    EXPECT_EQ(nomi(base), (std::vector<std::string>{"montato.prg", "sorgente.prg"}));
}
