/*
 * Shows messages in modal boxes and drives a progress bar owned elsewhere. Each message gets a
 * fresh box.
 */
#include "platform/qt/qtmeldung.h"

#include "platform/qt/anzeigetext.h"

#include <QMessageBox>
#include <QProgressBar>

#include <algorithm>

std::unique_ptr<QMessageBox> erzeugeMeldungsbox(TMeldungsArt art, const std::string& text,
                                                QWidget* eltern) {
    // The information look serves each kind not tested for below.
    QMessageBox::Icon symbol = QMessageBox::Information;
    QString titel = QStringLiteral("Information");
    if (art == TMeldungsArt::Bestaetigung) {
        symbol = QMessageBox::Question;
        titel = QStringLiteral("Confirm");
    } else if (art == TMeldungsArt::Fehler) {
        symbol = QMessageBox::Critical;
        titel = QStringLiteral("Error");
    }
    auto box =
        std::make_unique<QMessageBox>(symbol, titel, alsAnzeigetext(text), QMessageBox::Ok, eltern);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void TQtMeldungsziel::zeige(TMeldungsArt art, const std::string& text) {
    // Blocks until the user closes the box, which is then destroyed at the end of the statement
    // and so does not pile up under its parent.
    erzeugeMeldungsbox(art, text, eltern_)->exec();
}

TQtFortschritt::TQtFortschritt(QProgressBar& balken) : balken_(balken) {
    balken_.setRange(0, 100);
}

void TQtFortschritt::setzePosition(int pos) {
    // QProgressBar ignores values outside its range: unclamped, 105 would leave the bar where it
    // was instead of filling it.
    balken_.setValue(std::clamp(pos, 0, 100));
}
void TQtFortschritt::zeige() {
    balken_.show();
}
void TQtFortschritt::verberge() {
    balken_.hide();
}
