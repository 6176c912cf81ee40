/*
 * Shows a modal Qt file dialog set up from a CommonDialog and writes the chosen path back into it.
 * Opening and saving share one helper and differ only in the accept mode and in whether the name
 * must already exist. A false return leaves FileName as it was.
 */
#include "platform/FinestraFile.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Qt's dialog takes any name in save mode; the folder of the name must exist, as the flag asks.
class DialogoFile : public QFileDialog {
public:
    DialogoFile(QWidget* parent, bool percorsoEsistente)
        : QFileDialog(parent), percorsoEsistente(percorsoEsistente) {}

    void accept() override {
        const QStringList scelti = selectedFiles();
        if (percorsoEsistente && !scelti.isEmpty() &&
            !QFileInfo(scelti.constFirst()).absoluteDir().exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("La cartella indicata non esiste."));
            // Returning before the base accept keeps the dialog open, so the user can correct the
            // name.
            return;
        }
        QFileDialog::accept();
    }

private:
    bool percorsoEsistente;
};

bool mostra(CommonDialog& d, bool salva) {
    QWidget* attiva = QApplication::activeWindow();
    DialogoFile dialogo(attiva && attiva->isEnabled() ? attiva : nullptr,
                        d.Flags & FlagFile::percorsoEsistente);
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setOption(QFileDialog::HideNameFilterDetails, true);
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening needs an existing file; saving must accept a new name, the only way a new
    // configuration gets its file.
    const bool deveEsistere = !salva && (d.Flags & FlagFile::fileEsistente);
    dialogo.setFileMode(deveEsistere ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's option is the negative of the flag, hence the inversion: without the flag an existing
    // file is taken with no question.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite,
                      !(d.Flags & FlagFile::confermaSovrascrittura));
    dialogo.setDirectory(d.InitDir);

    QStringList filtri;
    const QStringList parti = d.Filter.split(QLatin1Char('|'));
    // Descriptions and patterns alternate: "Testi|*.txt" becomes "Testi (*.txt)", and a last
    // description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2)
        filtri << parti[i] + QStringLiteral(" (") + parti[i + 1] + QLatin1Char(')');
    dialogo.setNameFilters(filtri);
    // FilterIndex counts from 1, so 1 picks filtri[0]; 0 or a number past the end selects nothing
    // here.
    if (d.FilterIndex >= 1 && d.FilterIndex <= filtri.size())
        dialogo.selectNameFilter(filtri[d.FilterIndex - 1]);
    dialogo.setDefaultSuffix(d.DefaultExt);

    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
    d.FileName = dialogo.selectedFiles().constFirst();
    return true;
}

} // namespace

bool FinestraFileQt::ShowOpen(CommonDialog& dialogo) {
    return mostra(dialogo, false);
}

bool FinestraFileQt::ShowSave(CommonDialog& dialogo) {
    return mostra(dialogo, true);
}
