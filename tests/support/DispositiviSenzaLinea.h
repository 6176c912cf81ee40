// Device paths that fail to open as serial ports, of this test program alone: a device is locked
// by its real path before it is opened, so test programs that tried one shared device (say
// /dev/null, under any name) at the same moment would find each other's lock and see the port
// in use.
#pragma once

#include <QFile>
#include <QTemporaryDir>

class DispositiviSenzaLinea {
public:
    DispositiviSenzaLinea() {
        QFile file(nonSeriale());
        if (file.open(QIODevice::WriteOnly)) file.close();
    }

    // No such device.
    QString mancante() const { return cartella.filePath(QStringLiteral("nessuna-porta")); }
    // A file that opens, but no serial line.
    QString nonSeriale() const { return cartella.filePath(QStringLiteral("null")); }

private:
    QTemporaryDir cartella;
};
