// Reading the beginning of a file without ever waiting for a pipe, a socket or a device.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

// The first massimo bytes of the regular file nome (all of it when it is shorter). Nothing
// when it cannot be opened or read, or is no regular file: a pipe, a socket, a device or a
// folder is never waited on or read.
std::optional<std::string> LeggiFile(const QString& nome, std::size_t massimo);
