// The common file dialog: settings set up before each use, and a seam that tests script.
#pragma once

#include <QString>
#include <stdexcept>

// File dialog flags that the program sets on top of the ones every dialog gets.
namespace FlagFile {
inline constexpr int confermaSovrascrittura = 0x0002;
inline constexpr int percorsoEsistente = 0x0800;
inline constexpr int fileEsistente = 0x1000;
} // namespace FlagFile

struct CommonDialog {
    int Flags = 0;
    QString InitDir;
    QString Filter; // "description|pattern"
    int FilterIndex = 0;
    QString DefaultExt;
    QString FileName; // the chosen file with its folder
};

// The dialog's cancel, which ends the command that showed it.
struct ErroreAnnullato : std::runtime_error {
    ErroreAnnullato() : std::runtime_error("32755") {}
};

class FinestraFile {
public:
    virtual ~FinestraFile() = default;
    // Return false when the user cancels; on OK the chosen file is in dialogo.FileName.
    virtual bool ShowOpen(CommonDialog& dialogo) = 0;
    virtual bool ShowSave(CommonDialog& dialogo) = 0;
};

// Qt's own file dialog.
class FinestraFileQt : public FinestraFile {
public:
    bool ShowOpen(CommonDialog& dialogo) override;
    bool ShowSave(CommonDialog& dialogo) override;
};
