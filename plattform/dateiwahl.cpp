#include "plattform/dateiwahl.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace plattform {

namespace {

Dateiwaehler& waehler()
{
    static Dateiwaehler w;
    return w;
}

} // namespace

void setzedateiwaehler(Dateiwaehler w) { waehler() = std::move(w); }

QString speicherort(QWidget* eltern, const Dateiwahl& wahl)
{
    if (waehler()) {
        return waehler()(wahl);
    }
    QFileDialog dialog(eltern, wahl.titel, QDir::homePath(), wahl.dateityp);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QFileInfo(wahl.vorschlag).suffix());
    dialog.selectFile(wahl.vorschlag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace plattform
