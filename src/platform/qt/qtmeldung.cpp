/*
 * Shows notices as modal message boxes and progress on a bar. One factory picks icon and title by
 * kind, looks up a translation and builds the box; the message target only runs it, so its caller
 * waits until the user closes the box. The progress class forwards to a borrowed bar, which must
 * outlive it.
 */
#include "platform/qt/qtmeldung.h"

#include "platform/qt/anzeigetext.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressBar>

#include <algorithm>

namespace {
// The fixed texts of the Qt-free layers that a message box shows in the
// user's language; any other text (most name a file) shows as it is.
[[maybe_unused]] constexpr const char* FesteTexte[] = {
    QT_TRANSLATE_NOOP("Meldung", "Unable to provide memory!"),
    QT_TRANSLATE_NOOP("Meldung", "Structure not terminated(Rumpfzeile)"),
    QT_TRANSLATE_NOOP("Meldung", "Internal fault: inadmissible request to parser "),
    QT_TRANSLATE_NOOP("Meldung", "Installation incomplete. File missing."),
    QT_TRANSLATE_NOOP("Datei", "not a regular file but a FIFO"),
    QT_TRANSLATE_NOOP("Datei", "not a regular file but a socket"),
    QT_TRANSLATE_NOOP("Datei", "not a regular file but a device"),
    QT_TRANSLATE_NOOP("Datei", "not a regular file"),
};
} // namespace

std::unique_ptr<QMessageBox> erzeugeMeldungsbox(TMeldungsArt art, const std::string& text,
                                                QWidget* eltern) {
    QMessageBox::Icon symbol = QMessageBox::Information;
    QString titel = QCoreApplication::translate("Meldung", "Information");
    if (art == TMeldungsArt::Bestaetigung) {
        symbol = QMessageBox::Question;
        titel = QCoreApplication::translate("Meldung", "Confirm");
    } else if (art == TMeldungsArt::Fehler) {
        symbol = QMessageBox::Critical;
        titel = QCoreApplication::translate("Meldung", "Error");
    }
    // Without a translation of its own a text is shown as it came.
    QString anzeige = QCoreApplication::translate("Meldung", text.c_str());
    // translate() hands back the source text when it finds no entry, so equality with the input
    // means untranslated.
    if (anzeige == QString::fromUtf8(text)) anzeige = alsAnzeigetext(text);
    // With eltern set, the caller must destroy the box before eltern, because a Qt parent deletes
    // the children it still has.
    auto box = std::make_unique<QMessageBox>(symbol, titel, anzeige, QMessageBox::Ok, eltern);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void TQtMeldungsziel::zeige(TMeldungsArt art, const std::string& text) {
    erzeugeMeldungsbox(art, text, eltern_)->exec();
}

TQtFortschritt::TQtFortschritt(QProgressBar& balken) : balken_(balken) {
    balken_.setRange(0, 100);
}

void TQtFortschritt::setzePosition(int pos) {
    // QProgressBar ignores a value outside its range; clamped, 130 shows as 100 instead of leaving
    // the bar where it was.
    balken_.setValue(std::clamp(pos, 0, 100));
}
void TQtFortschritt::zeige() {
    balken_.show();
}
void TQtFortschritt::verberge() {
    balken_.hide();
}
