// Device paths that fail to open as serial ports, of this test program alone: Qt locks a
// device by its path before it opens it, so test programs that tried one shared path (say
// /dev/null) at the same moment would find each other's lock and see the port in use.
#pragma once

#include <QFile>
#include <QTemporaryDir>

class DispositiviSenzaLinea {
public:
    DispositiviSenzaLinea() { QFile::link(QStringLiteral("/dev/null"), nonSeriale()); }

    // No such device.
    QString mancante() const { return cartella.filePath(QStringLiteral("nessuna-porta")); }
    // A device, but no serial line: /dev/null under a name of its own.
    QString nonSeriale() const { return cartella.filePath(QStringLiteral("null")); }

private:
    QTemporaryDir cartella;
};
