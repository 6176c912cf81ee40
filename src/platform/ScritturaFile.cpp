// Whole-file writes that keep the file what it was: a replace where it cannot be told, else in
// place.
#include "platform/ScritturaFile.h"

#include <QFile>
#include <acl/libacl.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

// A descriptor closed when it goes out of scope.
class Descrittore {
public:
    explicit Descrittore(int fd) : fd(fd) {}
    ~Descrittore() {
        if (fd >= 0) ::close(fd);
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;

    int get() const { return fd; }
    // False when closing reports an error: what was written may not have reached the device.
    bool chiudi() {
        const int f = fd;
        fd = -1;
        return f < 0 || ::close(f) == 0;
    }

private:
    int fd;
};

// The name through which a path-based call reaches the very file that fd holds open, whatever
// has been renamed since.
std::string perDescrittore(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// Where the file that fd holds open really is: its folder takes the copy, its name the copy's
// rename. Nothing when that name no longer leads to this file.
std::optional<std::string> percorsoVero(int fd, const struct stat& info) {
    std::string percorso(PATH_MAX, '\0');
    const ssize_t n = ::readlink(perDescrittore(fd).c_str(), percorso.data(), percorso.size());
    if (n <= 0 || std::size_t(n) >= percorso.size() || percorso.front() != '/') return {};
    percorso.resize(std::size_t(n));
    struct stat ora {};
    if (::lstat(percorso.c_str(), &ora) != 0 || ora.st_dev != info.st_dev ||
        ora.st_ino != info.st_ino)
        return {};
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

// Attributes that a new file would not carry over. The security label is left out, since any
// new file gets its folder's, and so is the access list, which the copy is given.
bool haAttributiEstesi(const std::string& percorso) {
    const ssize_t lunghezza = ::listxattr(percorso.c_str(), nullptr, 0);
    if (lunghezza <= 0) return lunghezza < 0 && errno != ENOTSUP;
    std::string nomi(std::size_t(lunghezza), '\0');
    const ssize_t letti = ::listxattr(percorso.c_str(), nomi.data(), nomi.size());
    if (letti < 0) return true;
    for (std::size_t i = 0; i < std::size_t(letti);) {
        const std::string nome(nomi.c_str() + i);
        if (nome != "security.selinux" && nome != "system.posix_acl_access") return true;
        i += nome.size() + 1;
    }
    return false;
}

// The copy gets exactly the old file's access list, or none where it had none: a new file
// would take its folder's default list and could let others read what they could not.
bool copiaAccessi(const std::string& vecchio, int copia) {
    const acl_t accessi = ::acl_get_file(vecchio.c_str(), ACL_TYPE_ACCESS);
    // A file system without access lists gives none to the copy beside the file either.
    if (accessi == nullptr) return errno == ENOTSUP;
    bool copiato = ::acl_set_fd(copia, accessi) == 0;
    if (!copiato && errno == ENOTSUP) copiato = ::acl_equiv_mode(accessi, nullptr) == 0;
    ::acl_free(accessi);
    return copiato;
}

// The copy can stand in for the old file only with its owner, group, access list and mode.
bool stessiDiritti(int copia, const struct stat& vecchio, const std::string& accessiDi) {
    struct stat nuovo {};
    // The owner first: changing it clears the set-id bits that the mode then puts back.
    if (::fstat(copia, &nuovo) != 0) return false;
    if ((nuovo.st_uid != vecchio.st_uid || nuovo.st_gid != vecchio.st_gid) &&
        ::fchown(copia, vecchio.st_uid, vecchio.st_gid) != 0)
        return false;
    if (!copiaAccessi(accessiDi, copia) || ::fchmod(copia, vecchio.st_mode & 07777) != 0)
        return false;
    // The kernel drops a set-group-id bit that we may not set.
    return ::fstat(copia, &nuovo) == 0 && (nuovo.st_mode & 07777) == (vecchio.st_mode & 07777) &&
           nuovo.st_uid == vecchio.st_uid && nuovo.st_gid == vecchio.st_gid;
}

// From inizio on, as the content's bytes from there. The position reached: contenuto.size()
// when all was written.
std::size_t scriviTutto(int fd, std::string_view contenuto, std::size_t inizio,
                        const ChiamateScrittura& chiamate) {
    std::size_t fatti = inizio;
    while (fatti < contenuto.size()) {
        const ssize_t n =
            chiamate.scrivi(fd, contenuto.data() + fatti, contenuto.size() - fatti, off_t(fatti));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        fatti += std::size_t(n);
    }
    return fatti;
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
// at any step leaves the target as it was. vecchio is the target's state when it exists, and
// accessiDi a name that reaches it.
Sostituzione sostituisci(const std::string& percorso, const struct stat* vecchio,
                         const std::string& accessiDi, std::string_view contenuto,
                         const ChiamateScrittura& chiamate) {
    const Sostituzione senzaCopia = vecchio ? Sostituzione::nonAdatta : Sostituzione::fallita;
    std::string temporaneo;
    // Until it has the old file's rights, the copy is open to nobody else.
    Descrittore copia(creaTemporaneo(cartellaDi(percorso), vecchio ? 0600 : 0666, temporaneo));
    if (copia.get() < 0) return senzaCopia;
    auto scarta = [&](Sostituzione esito) {
        ::unlink(temporaneo.c_str());
        return esito;
    };
    if (vecchio && !stessiDiritti(copia.get(), *vecchio, accessiDi))
        return scarta(Sostituzione::nonAdatta);
    const bool scritto = scriviTutto(copia.get(), contenuto, 0, chiamate) == contenuto.size() &&
                         ::fsync(copia.get()) == 0;
    if (!copia.chiudi() || !scritto) return scarta(Sostituzione::fallita);
    // A target that cannot be renamed over (a file mounted in place, another user's file in a
    // sticky folder) is written in place.
    if (::rename(temporaneo.c_str(), percorso.c_str()) != 0) return scarta(senzaCopia);
    // The new name on the device too; the content is there already, and a folder that cannot
    // be flushed (some file systems refuse it) changes nothing for it.
    Descrittore cartella(::open(cartellaDi(percorso).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (cartella.get() >= 0) ::fsync(cartella.get());
    return Sostituzione::fatta;
}

// The file keeps its inode. No old byte changes before the new content has its space: the
// space is reserved, and where the file system cannot reserve it the part past the old end is
// written first, since only that part needs new space. So only the device failing under the
// write can leave the file half written, and a failure before its first old byte changed
// gives the file back as it was.
EsitoScrittura scriviSulPosto(Descrittore& file, std::string_view contenuto,
                              const ChiamateScrittura& chiamate) {
    const int fd = file.get();
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return EsitoScrittura::fileIntatto;
    const std::size_t vecchiaFine = std::size_t(info.st_size);
    // Its old bytes were never touched: the file is given back its old length.
    auto restituisci = [&] {
        const bool restituito = ::ftruncate(fd, info.st_size) == 0;
        return file.chiudi() && restituito ? EsitoScrittura::fileIntatto
                                           : EsitoScrittura::scritturaInterrotta;
    };
    if (vecchiaFine < contenuto.size()) {
        int esito = 0;
        do
            esito = chiamate.riserva(fd, 0, 0, off_t(contenuto.size()));
        while (esito != 0 && errno == EINTR);
        const bool senzaRiserva = esito != 0 && (errno == EOPNOTSUPP || errno == ENOSYS);
        if ((esito != 0 && !senzaRiserva) ||
            scriviTutto(fd, contenuto, vecchiaFine, chiamate) != contenuto.size())
            return restituisci();
    }
    const std::string_view sulVecchio = contenuto.substr(0, vecchiaFine);
    const std::size_t fatti = scriviTutto(fd, sulVecchio, 0, chiamate);
    if (fatti == 0 && !sulVecchio.empty()) return restituisci();
    bool riuscito = fatti == sulVecchio.size() && ::ftruncate(fd, off_t(contenuto.size())) == 0 &&
                    ::fsync(fd) == 0;
    riuscito = file.chiudi() && riuscito;
    return riuscito ? EsitoScrittura::scritto : EsitoScrittura::scritturaInterrotta;
}

// A name that leads to no file. Where the name is a link (to a file that does not exist yet),
// the kernel follows it under its rules and creates the file it names, written in place and
// removed again if that fails.
EsitoScrittura scriviNuovo(const std::string& percorso, std::string_view contenuto,
                           const ChiamateScrittura& chiamate) {
    struct stat nome {};
    if (::lstat(percorso.c_str(), &nome) != 0) {
        if (errno != ENOENT) return EsitoScrittura::fileIntatto;
        return sostituisci(percorso, nullptr, {}, contenuto, chiamate) == Sostituzione::fatta
                   ? EsitoScrittura::scritto
                   : EsitoScrittura::fileIntatto;
    }
    if (!S_ISLNK(nome.st_mode)) return EsitoScrittura::fileIntatto;
    Descrittore file(
        ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size != 0)
        return EsitoScrittura::fileIntatto;
    const std::optional<std::string> vero = percorsoVero(file.get(), info);
    const bool riuscito = scriviTutto(file.get(), contenuto, 0, chiamate) == contenuto.size() &&
                          ::fsync(file.get()) == 0;
    if (file.chiudi() && riuscito) return EsitoScrittura::scritto;
    return vero && ::unlink(vero->c_str()) == 0 ? EsitoScrittura::fileIntatto
                                                : EsitoScrittura::scritturaInterrotta;
}

} // namespace

EsitoScrittura ScriviFile(const QString& nome, std::string_view contenuto,
                          const ChiamateScrittura& chiamate) {
    const std::string percorso = QFile::encodeName(nome).toStdString();
    if (!entroIlLimite(contenuto.size())) return EsitoScrittura::fileIntatto;
    // The name as given: the kernel follows its links under its own rules (a link that
    // another user left in a sticky world-writable folder is refused), and the file it reaches
    // tells where it really is. O_PATH neither reads nor waits on the file.
    const Descrittore file(::open(percorso.c_str(), O_PATH | O_CLOEXEC));
    if (file.get() < 0)
        return errno == ENOENT ? scriviNuovo(percorso, contenuto, chiamate)
                               : EsitoScrittura::fileIntatto;
    struct stat info {};
    // Neither a device nor a folder becomes a programming file.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return EsitoScrittura::fileIntatto;
    const std::string stesso = perDescrittore(file.get());
    // A file that may not be written is not replaced either, though its folder would allow
    // it; one that nobody may write is refused to root too, who could.
    if ((info.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, stesso.c_str(), W_OK, AT_EACCESS) != 0)
        return EsitoScrittura::fileIntatto;
    if (info.st_nlink == 1 && !haAttributiEstesi(stesso)) {
        if (const std::optional<std::string> vero = percorsoVero(file.get(), info)) {
            switch (sostituisci(*vero, &info, stesso, contenuto, chiamate)) {
            case Sostituzione::fatta:
                return EsitoScrittura::scritto;
            case Sostituzione::fallita:
                return EsitoScrittura::fileIntatto;
            case Sostituzione::nonAdatta:
                break;
            }
        }
    }
    Descrittore scrittura(::open(stesso.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    return scriviSulPosto(scrittura, contenuto, chiamate);
}
