// Whole-file writes on real files: what a saved file keeps, and what a failed save leaves.
#include "ProvaScrittura.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/xattr.h>

namespace {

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

// A device that refuses the very first byte at the start of the file: nothing old changes.
ssize_t guastoAllInizio(int fd, const void* dati, size_t quanti, off_t posizione) {
    if (posizione == 0) {
        errno = EIO;
        return -1;
    }
    return ::pwrite(fd, dati, quanti, posizione);
}

// Every other call is interrupted by a signal before it writes anything; the others take at
// most 100 bytes.
ssize_t interrottaOgniAltraVolta(int fd, const void* dati, size_t quanti, off_t posizione) {
    static unsigned chiamate = 0;
    if (++chiamate % 2 == 1) {
        errno = EINTR;
        return -1;
    }
    return ::pwrite(fd, dati, std::min<size_t>(quanti, 100), posizione);
}

// A file system that cannot reserve space.
int riservePerse = 0;
int senzaRiserva(int, int, off_t, off_t) {
    ++riservePerse;
    errno = EOPNOTSUPP;
    return -1;
}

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
    // A write through it that fails leaves no file behind: nothing was saved.
    EXPECT_EQ(salva(base / "pendente.prg", nuovo, {guastoDopoDieci}), EsitoScrittura::fileIntatto);
    EXPECT_FALSE(fs::exists(base / "vero" / "nuovo.prg"));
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
    EXPECT_EQ(salva(sostituito, nuovo, {guastoDopoDieci}), EsitoScrittura::fileIntatto);
    EXPECT_EQ(leggi(sostituito), vecchio);
    EXPECT_EQ(salva(sulPosto, nuovo, {guastoDopoDieci}), EsitoScrittura::scritturaInterrotta);
    // In place, where the new content's space is lacking, no old byte has changed yet; nor
    // where the first write fails, over a shorter or a longer old content.
    prepara();
    EXPECT_EQ(salva(sulPosto, nuovo, {pienoOltreIlVecchio}), EsitoScrittura::fileIntatto);
    EXPECT_EQ(leggi(sulPosto), vecchio);
    for (const std::string& prima : {vecchio, std::string(3000, 'x')}) {
        prepara();
        scrivi(sulPosto, prima);
        EXPECT_EQ(salva(sulPosto, nuovo, {guastoAllInizio}), EsitoScrittura::fileIntatto);
        EXPECT_EQ(leggi(sulPosto), prima);
    }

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

TEST_F(ScritturaFile, AnInterruptedWriteIsRetriedOnBothPaths) {
    const fs::path sostituito = base / "sostituito.prg";
    const fs::path sulPosto = base / "sulposto.prg";
    scrivi(sostituito, vecchio);
    scrivi(sulPosto, vecchio);
    fs::create_hard_link(sulPosto, base / "link.prg");
    for (const fs::path& p : {sostituito, sulPosto}) {
        EXPECT_EQ(salva(p, nuovo, {interrottaOgniAltraVolta}), EsitoScrittura::scritto) << p;
        EXPECT_EQ(leggi(p), nuovo) << p;
    }
    EXPECT_EQ(stato(sulPosto).st_nlink, 2u);
}

TEST_F(ScritturaFile, WithoutSpaceReservationAFileIsStillWrittenInPlace) {
    const fs::path p = base / "f.prg";
    scrivi(p, vecchio);
    fs::create_hard_link(p, base / "link.prg");
    const ino_t inode = stato(p).st_ino;
    riservePerse = 0;
    EXPECT_EQ(salva(p, nuovo, {::pwrite, senzaRiserva}), EsitoScrittura::scritto);
    EXPECT_GT(riservePerse, 0);
    EXPECT_EQ(leggi(p), nuovo);
    EXPECT_EQ(stato(p).st_ino, inode);
    // Without a reservation and without the space for the part past the old end, the old
    // content stays, at its old length.
    scrivi(p, vecchio);
    EXPECT_EQ(salva(p, nuovo, {pienoOltreIlVecchio, senzaRiserva}), EsitoScrittura::fileIntatto);
    EXPECT_EQ(leggi(p), vecchio);
}

// Root may write any file, and a folder open to new files would let anyone replace one: a
// file that nobody may write is refused all the same, and so is one that the user may not.
TEST_F(ScritturaFile, AFileThatMayNotBeWrittenIsRefusedInAFolderOpenToNewFiles) {
    const fs::path proprio = base / "solalettura.prg";
    scrivi(proprio, vecchio);
    ::chmod(proprio.c_str(), 0444);
    EXPECT_EQ(salva(proprio), EsitoScrittura::fileIntatto);
    EXPECT_EQ(leggi(proprio), vecchio);

    if (::geteuid() != 0) GTEST_SKIP() << "only root can save as another user";
    const fs::path cartella = base / "aperta";
    fs::create_directory(cartella);
    ASSERT_EQ(::chown(cartella.c_str(), utenteA, utenteA), 0);
    struct Caso {
        const char* nome;
        uid_t proprietario;
        mode_t modo;
        EsitoScrittura atteso;
    } const casi[] = {
        {"suo.prg", utenteA, 0644, EsitoScrittura::scritto},
        {"suo-solalettura.prg", utenteA, 0444, EsitoScrittura::fileIntatto},
        // The owner's own bits rule for the owner, whatever the others may do.
        {"suo-scrivono-altri.prg", utenteA, 0466, EsitoScrittura::fileIntatto},
        {"altrui.prg", utenteB, 0644, EsitoScrittura::fileIntatto},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const fs::path p = cartella / c.nome;
        scrivi(p, vecchio);
        ASSERT_EQ(::chown(p.c_str(), c.proprietario, c.proprietario), 0);
        ::chmod(p.c_str(), c.modo);
        const auto esito = comeUtente(utenteA, utenteA, [&] { return int(salva(p)); });
        ASSERT_TRUE(esito.has_value()) << "root could not become another user";
        EXPECT_EQ(*esito, int(c.atteso));
        EXPECT_EQ(leggi(p), c.atteso == EsitoScrittura::scritto ? nuovo : vecchio);
        EXPECT_EQ(stato(p).st_uid, c.proprietario);
    }
    EXPECT_EQ(nomi(cartella), (std::vector<std::string>{"altrui.prg", "suo-scrivono-altri.prg",
                                                        "suo-solalettura.prg", "suo.prg"}));
}
