// Reads only regular files: opening a pipe without O_NONBLOCK waits until a writer comes.
#include "platform/LetturaFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> LeggiFile(const QString& nome, std::size_t massimo) {
    // O_NONBLOCK makes opening a pipe return at once; O_NOCTTY keeps a terminal from becoming the
    // controlling one.
    const int fd =
        ::open(QFile::encodeName(nome).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> letti;
    struct stat info {};
    // The type is checked on the open descriptor, so the file examined is the one read.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string dati(massimo, '\0');
        std::size_t fatti = 0;
        bool guasto = false;
        while (fatti < massimo) {
            // A read may return less than asked, so the loop continues until massimo bytes or end
            // of file.
            const ssize_t n = ::read(fd, dati.data() + fatti, massimo - fatti);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) guasto = true;
            if (n <= 0) break;
            fatti += std::size_t(n);
        }
        // An error discards even the bytes already read; an empty file gives an empty string, not
        // nullopt.
        if (!guasto) {
            dati.resize(fatti);
            letti = std::move(dati);
        }
    }
    ::close(fd);
    return letti;
}
