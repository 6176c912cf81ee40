// Writing a whole file so that it stays the user's file: same name, links, owner and rights.
#pragma once

#include <QString>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

enum class EsitoScrittura {
    scritto,
    // Nothing was written: the file holds what it held (or, if it did not exist, still does
    // not).
    fileIntatto,
    // Writing into the file itself failed after it had begun: its old content may be lost.
    scritturaInterrotta,
};

// The write call used for the content; tests hand in one that fails.
using ScritturaPosix = ssize_t (*)(int fd, const void* dati, size_t quanti, off_t posizione);

// Writes contenuto as the whole file nome, following symbolic links to the file they name.
// A file that does not exist yet, or that a new file can stand in for unnoticed (one link,
// same owner and group, same rights, no extended attributes, a folder that lets us create
// files), is replaced at once by a complete copy written and flushed beside it. Any other
// file is rewritten in place, so that it keeps its links, owner and attributes; its space is
// reserved before its first byte changes, and the content is flushed to the device.
EsitoScrittura ScriviFile(const QString& nome, std::string_view contenuto,
                          ScritturaPosix scrivi = ::pwrite);
