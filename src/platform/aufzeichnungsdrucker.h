#pragma once
// A printer that records instead of printing: its canvas is a recording
// canvas, the job's begin, new pages and end become the trace lines
// "page begin", "page new" and "page end". Its printable area is A4's,
// 200 x 280 mm (2000 x 2800 print units).
#include "platform/aufzeichnung.h"
#include "platform/drucker.h"

#include <ostream>
#include <string>

class TAufzeichnungsDrucker : public TDrucker {
  public:
    // aus and keepLines as for TAufzeichnungsCanvas.
    explicit TAufzeichnungsDrucker(std::ostream* aus = nullptr, bool keepLines = true)
        : Flaeche(aus, keepLines) {}

    TAufzeichnungsCanvas Flaeche;
    std::string Titel;  // as set for the last job
    int Auftraege = 0;  // jobs begun
    int Seiten = 0;     // pages begun in all jobs
    int BreiteMM = 200; // printable area reported
    int HoeheMM = 280;

    void setTitle(const std::string& titel) override { Titel = titel; }
    void beginDoc() override;
    void newPage() override;
    void endDoc() override;
    Canvas& canvas() override { return Flaeche; }
    int horzSizeMM() const override { return BreiteMM; }
    int vertSizeMM() const override { return HoeheMM; }
};
