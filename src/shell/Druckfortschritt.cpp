/*
 * Wraps another printer to count sheets: each sheet start goes to the wrapped printer first, then
 * melde updates the dialog and turns a Cancel into TDruckAbbruch.
 */
#include "shell/Druckfortschritt.h"

#include "platform/qt/qtcanvas.h"

#include <QCoreApplication>

#include <algorithm>

TDruckfortschritt::TDruckfortschritt(TDrucker& ziel, QWidget* eltern, QString was)
    : Ziel(ziel), Was(std::move(was)), Dialog(eltern) {
    if (auto* leinwand = dynamic_cast<TQtCanvasBasis*>(&Ziel.canvas()))
        Messen = std::make_unique<TMessfortschritt>(
            *leinwand, Dialog, [this] { return Text(); }, false);
}

TDruckfortschritt::~TDruckfortschritt() = default;

void TDruckfortschritt::beginDoc() {
    Ziel.beginDoc();
    // The document opens with its first sheet, so newPage only counts those after it.
    Blaetter = 1;
    melde();
}

void TDruckfortschritt::newPage() {
    Ziel.newPage();
    ++Blaetter;
    melde();
}

QString TDruckfortschritt::Text() const {
    // Measuring may ask before beginDoc, when Blaetter is 0.
    return QCoreApplication::translate("TDruckfortschritt", "%1: page %2")
        .arg(Was)
        .arg(std::max(Blaetter, 1));
}

void TDruckfortschritt::melde() {
    if (Dialog.faellig()) Dialog.zeige(Text());
    if (Dialog.abgebrochen()) throw TDruckAbbruch{};
}
