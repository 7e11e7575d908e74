// The print preview and the page count of a document window.
#include "constructs/programm.h"
#include "platform/meldung.h"
#include "platform/qt/qtdrucker.h"
#include "shell/Druckfortschritt.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>

namespace {
// Keeps the messages of a pass that only counts pages from the user: the
// print itself will tell them.
class TStilleMeldungen : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string&) override {}
};
} // namespace

int TEditForm::Seitenzahl() {
    if (!Wurzel) return 0;
    TQtSeitenzaehler zaehler(Rahmen.Drucker());
    bool gedruckt = false;
    {
        TStilleMeldungen still;
        const TMeldungszielWahl stille(still);
        const TArbeit arbeit(*this);
        TDruckfortschritt fortschritt(zaehler, this, tr("Counting the pages"));
        TDruckerWahl wahl(fortschritt);
        try {
            gedruckt = Wurzel->Druck(Druckname().toStdString());
        } catch (const TDruckAbbruch&) {
            gedruckt = false;
        }
    }
    // The contents list clears the screen sizes of the elements it lists.
    GeometrieVeraltet();
    Auffrischen();
    return gedruckt ? zaehler.Seiten : 0;
}

void TEditForm::Vorschau1Click() {
    if (!Wurzel) return;
    QPrintPreviewDialog dialog(&Rahmen.Drucker(), this);
    const QString titel = Druckname();
    dialog.setWindowTitle(tr("Print preview - %1").arg(titel));
    // Qt's "Print" would paint on the printer past the program's printer
    // object: it closes the preview and prints as the print command does,
    // after the printer dialog (where the pages are chosen). "Page setup"
    // is Qt's: it changes the printer's page and shows the pages anew.
    bool drucken = false;
    for (QToolBar* leiste : dialog.findChildren<QToolBar*>())
        for (QAction* a : leiste->actions()) {
            // Qt's own texts, as Qt's translation shows them (the context
            // is named through a variable so that they stay Qt's to translate).
            const char* qt = "QPrintPreviewDialog";
            if (a->text().remove(u'&') != QCoreApplication::translate(qt, "Print")) continue;
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, &dialog, [&] {
                drucken = true;
                dialog.accept();
            });
        }
    std::string fehler;
    bool abgebrochen = false;
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* drucker) {
        TQtDrucker vorschau(*drucker);
        vorschau.fuerVorschau();
        const TArbeit arbeit(*this);
        // The first pages are prepared before the preview is on screen: the
        // progress dialog stands over the window then, not at the screen's
        // corner.
        QWidget* ueber = dialog.isVisible() ? static_cast<QWidget*>(&dialog) : this;
        TDruckfortschritt fortschritt(vorschau, ueber, tr("Preparing the preview"));
        TDruckerWahl wahl(fortschritt);
        try {
            Wurzel->Druck(titel.toStdString());
        } catch (const TDruckAbbruch&) {
            // Cancelled: the preview closes instead of showing part of it.
            fortschritt.abortDoc();
            abgebrochen = true;
            QTimer::singleShot(0, &dialog, &QDialog::reject);
            return;
        }
        if (fehler.empty()) fehler = vorschau.fehler();
        // The widget counts the pages once this request is done.
        QTimer::singleShot(0, &dialog, [&dialog, titel] {
            if (auto* w = dialog.findChild<QPrintPreviewWidget*>())
                dialog.setWindowTitle(
                    w->pageCount() == 1
                        ? tr("Print preview - %1 (%2 page)").arg(titel).arg(w->pageCount())
                        : tr("Print preview - %1 (%2 pages)").arg(titel).arg(w->pageCount()));
        });
    });
    dialog.exec();
    GeometrieVeraltet();
    Auffrischen();
    if (!fehler.empty()) Meldungsziel().zeige(TMeldungsArt::Fehler, fehler);
    if (abgebrochen) Meldung(tr("Printing was cancelled."));
    if (drucken && !abgebrochen && Rahmen.Druckerwahl()) Drucken();
}
