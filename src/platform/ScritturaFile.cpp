// Whole-file writes that keep the file what it was: a replace where it cannot be told, else in
// place.
#include "platform/ScritturaFile.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

// The name of the file that a chain of symbolic links ends at, whether it exists or not: the
// link is kept and its target written. Past 40 links the name is left as it is and fails.
std::string risolviCollegamenti(std::string percorso) {
    for (int livello = 0; livello < 40; ++livello) {
        struct stat info {};
        if (::lstat(percorso.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return percorso;
        std::string destinazione(PATH_MAX, '\0');
        const ssize_t n = ::readlink(percorso.c_str(), destinazione.data(), destinazione.size());
        if (n <= 0 || std::size_t(n) >= destinazione.size()) return percorso;
        destinazione.resize(std::size_t(n));
        if (destinazione.front() != '/') {
            const std::size_t barra = percorso.rfind('/');
            if (barra != std::string::npos)
                destinazione = percorso.substr(0, barra + 1) + destinazione;
        }
        percorso = std::move(destinazione);
    }
    return percorso;
}

std::string cartellaDi(const std::string& percorso) {
    const std::size_t barra = percorso.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : percorso.substr(0, barra);
}

// A write past the process's file size limit would end the program (SIGXFSZ) or stop half
// way; such a limit is known before anything is touched.
bool entroIlLimite(std::size_t dimensione) {
    rlimit limite{};
    if (::getrlimit(RLIMIT_FSIZE, &limite) != 0) return true;
    return limite.rlim_cur == RLIM_INFINITY || limite.rlim_cur >= rlim_t(dimensione);
}

// A new file would not carry them over. The security label is left out: any new file gets
// its folder's.
bool haAttributiEstesi(const std::string& percorso) {
    const ssize_t lunghezza = ::llistxattr(percorso.c_str(), nullptr, 0);
    if (lunghezza <= 0) return lunghezza < 0 && errno != ENOTSUP;
    std::string nomi(std::size_t(lunghezza), '\0');
    const ssize_t letti = ::llistxattr(percorso.c_str(), nomi.data(), nomi.size());
    if (letti < 0) return true;
    for (std::size_t i = 0; i < std::size_t(letti);) {
        const std::string nome(nomi.c_str() + i);
        if (nome != "security.selinux") return true;
        i += nome.size() + 1;
    }
    return false;
}

// From inizio on, as the content's bytes from there.
bool scriviTutto(int fd, std::string_view contenuto, std::size_t inizio, ScritturaPosix scrivi) {
    std::size_t fatti = inizio;
    while (fatti < contenuto.size()) {
        const ssize_t n =
            scrivi(fd, contenuto.data() + fatti, contenuto.size() - fatti, off_t(fatti));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        fatti += std::size_t(n);
    }
    return true;
}

// A hidden name of our own in the target's folder; not derived from the target's name, so
// that a long name still leaves room for it.
int creaTemporaneo(const std::string& cartella, mode_t modo, std::string& nome) {
    for (int prova = 0; prova < 100; ++prova) {
        nome = cartella + "/.quorvane-" + std::to_string(::getpid()) + "-" + std::to_string(prova);
        const int fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

enum class Sostituzione { fatta, fallita, nonAdatta };

// The complete new content is on the device before it takes the target's name, so a failure
// at any step leaves the target as it was. vecchio is the target's state when it exists.
Sostituzione sostituisci(const std::string& percorso, const struct stat* vecchio,
                         std::string_view contenuto, ScritturaPosix scrivi) {
    const Sostituzione senzaCopia = vecchio ? Sostituzione::nonAdatta : Sostituzione::fallita;
    std::string temporaneo;
    const int fd = creaTemporaneo(cartellaDi(percorso), vecchio ? 0600 : 0666, temporaneo);
    if (fd < 0) return senzaCopia;
    auto scarta = [&](Sostituzione esito) {
        ::unlink(temporaneo.c_str());
        return esito;
    };
    if (vecchio) {
        struct stat nuovo {};
        // The owner first: changing it clears the set-id bits that the mode then puts back.
        const bool stessoProprietario =
            ::fstat(fd, &nuovo) == 0 &&
            ((nuovo.st_uid == vecchio->st_uid && nuovo.st_gid == vecchio->st_gid) ||
             ::fchown(fd, vecchio->st_uid, vecchio->st_gid) == 0);
        if (!stessoProprietario || ::fchmod(fd, vecchio->st_mode & 07777) != 0) {
            ::close(fd);
            return scarta(Sostituzione::nonAdatta);
        }
    }
    const bool scritto = scriviTutto(fd, contenuto, 0, scrivi) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !scritto) return scarta(Sostituzione::fallita);
    // A target that cannot be renamed over (a file mounted in place) is written in place.
    if (::rename(temporaneo.c_str(), percorso.c_str()) != 0) return scarta(senzaCopia);
    // The new name on the device too; the content is there already, and a folder that cannot
    // be flushed (some file systems refuse it) changes nothing for it.
    const int cartella = ::open(cartellaDi(percorso).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cartella >= 0) {
        ::fsync(cartella);
        ::close(cartella);
    }
    return Sostituzione::fatta;
}

// The file keeps its inode. No old byte changes before the new content has its space: the
// space is reserved, and where the file system cannot reserve it the part past the old end is
// written first, since only that part needs new space. So only the device failing under the
// write can leave the file half written.
EsitoScrittura scriviSulPosto(const std::string& percorso, std::string_view contenuto,
                              ScritturaPosix scrivi) {
    const int fd = ::open(percorso.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return EsitoScrittura::fileIntatto;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return EsitoScrittura::fileIntatto;
    }
    const std::size_t vecchiaFine = std::size_t(info.st_size);
    if (vecchiaFine < contenuto.size()) {
        int esito = 0;
        do
            esito = ::fallocate(fd, 0, 0, off_t(contenuto.size()));
        while (esito != 0 && errno == EINTR);
        const bool senzaRiserva = esito != 0 && (errno == EOPNOTSUPP || errno == ENOSYS);
        if ((esito != 0 && !senzaRiserva) || !scriviTutto(fd, contenuto, vecchiaFine, scrivi)) {
            // The file is given back its old length; its old bytes were never touched.
            const int restituito = ::ftruncate(fd, info.st_size);
            ::close(fd);
            return restituito == 0 ? EsitoScrittura::fileIntatto
                                   : EsitoScrittura::scritturaInterrotta;
        }
    }
    bool riuscito = scriviTutto(fd, contenuto.substr(0, vecchiaFine), 0, scrivi) &&
                    ::ftruncate(fd, off_t(contenuto.size())) == 0 && ::fsync(fd) == 0;
    riuscito = ::close(fd) == 0 && riuscito;
    return riuscito ? EsitoScrittura::scritto : EsitoScrittura::scritturaInterrotta;
}

} // namespace

EsitoScrittura ScriviFile(const QString& nome, std::string_view contenuto, ScritturaPosix scrivi) {
    const std::string percorso = risolviCollegamenti(QFile::encodeName(nome).toStdString());
    if (!entroIlLimite(contenuto.size())) return EsitoScrittura::fileIntatto;
    struct stat info {};
    if (::lstat(percorso.c_str(), &info) != 0) {
        if (errno != ENOENT) return EsitoScrittura::fileIntatto;
        return sostituisci(percorso, nullptr, contenuto, scrivi) == Sostituzione::fatta
                   ? EsitoScrittura::scritto
                   : EsitoScrittura::fileIntatto;
    }
    // Neither a device nor a folder becomes a programming file.
    if (!S_ISREG(info.st_mode)) return EsitoScrittura::fileIntatto;
    // A file that may not be written is not replaced either, though its folder would allow it.
    if (::faccessat(AT_FDCWD, percorso.c_str(), W_OK, AT_EACCESS) != 0)
        return EsitoScrittura::fileIntatto;
    if (info.st_nlink == 1 && !haAttributiEstesi(percorso)) {
        switch (sostituisci(percorso, &info, contenuto, scrivi)) {
        case Sostituzione::fatta:
            return EsitoScrittura::scritto;
        case Sostituzione::fallita:
            return EsitoScrittura::fileIntatto;
        case Sostituzione::nonAdatta:
            break;
        }
    }
    return scriviSulPosto(percorso, contenuto, scrivi);
}
