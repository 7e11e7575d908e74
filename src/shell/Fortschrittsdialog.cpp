#include "shell/Fortschrittsdialog.h"

#include "platform/qt/qtcanvas.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

TFortschrittsdialog::TFortschrittsdialog(QWidget* eltern, bool abbrechbar)
    : Eltern(eltern), Abbrechbar(abbrechbar) {
    Uhr.start();
}

TFortschrittsdialog::~TFortschrittsdialog() {
    if (!Dialog) return;
    Dialog.reset();
    // The window of the job was closed while it ran (every window closed
    // at once, as when the session ends): with the dialog shown after or
    // over that, Qt does not end the program by itself, so it ends here.
    if (Eltern && !Eltern->window()->isVisible() && QGuiApplication::quitOnLastWindowClosed()) {
        bool offen = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            offen = offen || (w->isVisible() && w->testAttribute(Qt::WA_QuitOnClose) &&
                              w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip);
        if (!offen) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return;
    }
    if (Fenster) {
        // The platform activates it in its own time; the keys that follow
        // must reach it already.
        QApplication::setActiveWindow(Fenster);
        Fenster->activateWindow();
    }
    if (Fokus) Fokus->setFocus();
}

bool TFortschrittsdialog::faellig() {
    if (abgebrochen()) return false;
    const qint64 jetzt = Uhr.elapsed();
    if (jetzt < Bedenkzeit || (Zuletzt >= 0 && jetzt - Zuletzt < Takt)) return false;
    Zuletzt = jetzt;
    return true;
}

bool TFortschrittsdialog::abgebrochen() {
    // Cancel may have been pressed while other events ran (a message box
    // of the job's own): the dialog has hidden then and stays so.
    if (Dialog && Dialog->wasCanceled()) Abgebrochen = true;
    return Abgebrochen;
}

void TFortschrittsdialog::zeige(const QString& text, int prozent) {
    if (abgebrochen()) return;
    if (!Dialog) {
        Fenster = QApplication::activeWindow();
        Fokus = QApplication::focusWidget();
        Dialog = std::make_unique<QProgressDialog>(Eltern);
        Dialog->setWindowTitle(QCoreApplication::translate("TFortschrittsdialog", "Veltrano"));
        if (Abbrechbar)
            Dialog->setCancelButtonText(
                QCoreApplication::translate("TFortschrittsdialog", "Cancel"));
        else
            Dialog->setCancelButton(nullptr);
        Dialog->setMinimumDuration(0);
        Dialog->setWindowModality(Qt::ApplicationModal);
        Dialog->setAutoClose(false);
        Dialog->setAutoReset(false);
        // Room for the longer texts (a file name, a page number), so that
        // the dialog does not change its width as they change.
        Dialog->setMinimumWidth(360);
        Gezeigt = true;
    }
    Dialog->setLabelText(text);
    if (prozent >= 0 && prozent <= 100) {
        Dialog->setRange(0, 100);
        Dialog->setValue(prozent);
    } else {
        // How far the job is cannot be told: a busy bar.
        Dialog->setRange(0, 0);
    }
    if (!Dialog->isVisible()) Dialog->show();
    QCoreApplication::processEvents();
    // Cancel hides the dialog at once; from now on no events run (the
    // windows would take input again), and the job stops where it can.
    abgebrochen();
}

TMessfortschritt::TMessfortschritt(TQtCanvasBasis& leinwand, TFortschrittsdialog& dialog,
                                   std::function<QString()> text, bool abbrechen)
    : Leinwand(leinwand) {
    Leinwand.setzeTakt([&dialog, text = std::move(text), abbrechen] {
        if (dialog.faellig()) dialog.zeige(text());
        if (abbrechen) dialog.pruefe();
    });
}

TMessfortschritt::~TMessfortschritt() {
    Leinwand.setzeTakt({});
}
