// Writing a whole file so that it stays the user's file: same name, links, owner and rights.
#pragma once

#include <QString>
#include <fcntl.h>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

enum class EsitoScrittura {
    scritto,
    // Nothing was written: the file holds what it held (or, if it did not exist, still does
    // not).
    fileIntatto,
    // Writing into the file itself failed after its old content had begun to change.
    scritturaInterrotta,
};

// The calls that put the content on the device; tests hand in ones that fail.
struct ChiamateScrittura {
    ssize_t (*scrivi)(int fd, const void* dati, size_t quanti, off_t posizione) = ::pwrite;
    // Reserves the file's space up to posizione + quanti (fallocate with modo 0).
    int (*riserva)(int fd, int modo, off_t posizione, off_t quanti) = ::fallocate;
};

// Writes contenuto as the whole file nome. The name is opened as given, so the kernel follows
// its symbolic links under its own rules, and the file reached is the one written (or
// created) while the links stay. A file that does not exist yet, or that a new file can
// stand in for unnoticed (one link, same owner, group, rights and access list, no other
// extended attributes, a folder that lets us create and rename files), is replaced at once
// by a complete copy written and flushed beside it. Any other file is rewritten in place, so
// that it keeps its links, owner and attributes; its space is reserved before its first byte
// changes, and the content is flushed to the device. A file that nobody may write is refused
// for every user.
EsitoScrittura ScriviFile(const QString& nome, std::string_view contenuto,
                          const ChiamateScrittura& chiamate = {});
