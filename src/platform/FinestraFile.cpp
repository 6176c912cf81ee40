#include "platform/FinestraFile.h"

#include <QApplication>
#include <QFileDialog>

namespace {

bool mostra(CommonDialog& d, bool salva) {
    QFileDialog dialogo(QApplication::activeWindow());
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setOption(QFileDialog::HideNameFilterDetails, true);
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening needs an existing file; saving must accept a new name, the only way a new
    // configuration gets its file.
    const bool deveEsistere = !salva && (d.Flags & FlagFile::fileEsistente);
    dialogo.setFileMode(deveEsistere ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, !(d.Flags & FlagFile::confermaSovrascrittura));
    dialogo.setDirectory(d.InitDir);

    QStringList filtri;
    const QStringList parti = d.Filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2)
        filtri << parti[i] + QStringLiteral(" (") + parti[i + 1] + QLatin1Char(')');
    dialogo.setNameFilters(filtri);
    if (d.FilterIndex >= 1 && d.FilterIndex <= filtri.size())
        dialogo.selectNameFilter(filtri[d.FilterIndex - 1]);
    dialogo.setDefaultSuffix(d.DefaultExt);

    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return false;
    d.FileName = dialogo.selectedFiles().constFirst();
    return true;
}

} // namespace

bool FinestraFileQt::ShowOpen(CommonDialog& dialogo) { return mostra(dialogo, false); }

bool FinestraFileQt::ShowSave(CommonDialog& dialogo) { return mostra(dialogo, true); }
