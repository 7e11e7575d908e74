#pragma once
// The progress of a long print job, preview or page count: a printer that
// passes everything on to another and, once the job has run for 0.3 s, shows
// a progress dialog with "Cancel" (see TFortschrittsdialog), also while the
// job measures the diagram before a sheet. Cancel ends the job at its next
// sheet: newPage throws TDruckAbbruch, and the caller calls abortDoc on its
// printer.
#include "platform/drucker.h"
#include "shell/Fortschrittsdialog.h"

#include <QString>

#include <memory>

class QWidget;

class TDruckfortschritt : public TDrucker {
  public:
    // was: what the dialog says is going on ("Printing", "Counting the
    // pages"); eltern: the window the dialog belongs to.
    TDruckfortschritt(TDrucker& ziel, QWidget* eltern, QString was);
    ~TDruckfortschritt() override;
    TDruckfortschritt(const TDruckfortschritt&) = delete;
    TDruckfortschritt& operator=(const TDruckfortschritt&) = delete;

    void setTitle(const std::string& titel) override { Ziel.setTitle(titel); }
    void beginDoc() override;
    void newPage() override;
    void endDoc() override { Ziel.endDoc(); }
    void abortDoc() override { Ziel.abortDoc(); }
    void beschrifteSeite(const TSeitenbeschriftung& b) override { Ziel.beschrifteSeite(b); }
    void verweiseAuf(const TSeitenverweis& v) override { Ziel.verweiseAuf(v); }
    const std::string& fehler() const override { return Ziel.fehler(); }
    Canvas& canvas() override { return Ziel.canvas(); }
    int horzSizeMM() const override { return Ziel.horzSizeMM(); }
    int vertSizeMM() const override { return Ziel.vertSizeMM(); }

    // Whether the dialog was shown during the job (for tests and callers
    // that say how it ended).
    bool gezeigt() const { return Dialog.gezeigt(); }

  private:
    // Shows how far the job is, lets the dialog's events run, and throws
    // TDruckAbbruch when Cancel was pressed.
    void melde();
    QString Text() const;

    TDrucker& Ziel;
    QString Was;
    TFortschrittsdialog Dialog;
    // Reports the measuring between the sheets (the whole diagram before
    // the first one, the contents list before its first) on the printer's
    // canvas; a Cancel meanwhile takes effect at the sheet that follows.
    std::unique_ptr<TMessfortschritt> Messen;
    int Blaetter = 0;
};
