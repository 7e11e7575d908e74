#include "shell/Druckfortschritt.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {
// The job runs this long before the dialog shows, and the dialog's events
// run at most this often (milliseconds).
constexpr qint64 Bedenkzeit = 300;
constexpr qint64 Takt = 50;
} // namespace

TDruckfortschritt::TDruckfortschritt(TDrucker& ziel, QWidget* eltern, QString was)
    : Ziel(ziel), Eltern(eltern), Was(std::move(was)) {
    Uhr.start();
}

TDruckfortschritt::~TDruckfortschritt() = default;

void TDruckfortschritt::beginDoc() {
    Ziel.beginDoc();
    Blaetter = 1;
    melde();
}

void TDruckfortschritt::newPage() {
    Ziel.newPage();
    ++Blaetter;
    melde();
}

void TDruckfortschritt::melde() {
    const qint64 jetzt = Uhr.elapsed();
    if (jetzt < Bedenkzeit || (Zuletzt >= 0 && jetzt - Zuletzt < Takt)) return;
    Zuletzt = jetzt;
    if (!Dialog) {
        Dialog = std::make_unique<QProgressDialog>(Eltern);
        Dialog->setWindowTitle(QCoreApplication::translate("TDruckfortschritt", "Veltrano"));
        Dialog->setCancelButtonText(QCoreApplication::translate("TDruckfortschritt", "Cancel"));
        // The number of sheets is known only at the end: a busy bar.
        Dialog->setRange(0, 0);
        Dialog->setMinimumDuration(0);
        Dialog->setWindowModality(Qt::ApplicationModal);
        Dialog->setAutoClose(false);
        Dialog->setAutoReset(false);
        Dialog->show();
        Gezeigt = true;
    }
    Dialog->setLabelText(
        QCoreApplication::translate("TDruckfortschritt", "%1: page %2").arg(Was).arg(Blaetter));
    QCoreApplication::processEvents();
    if (Dialog->wasCanceled()) throw TDruckAbbruch{};
}
