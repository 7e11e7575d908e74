#pragma once
// The platform's printer object as the core sees it. The print job (begin,
// new page, end) and the canvas of the current page. The outputs hand the
// printer to the print call (drucke in printing/drucken.h), which makes it
// this thread's printer for the length of the job: the printed elements and
// the page footer reach it through Printer(), since their operations have
// fixed forms with no room for a printer.
#include "platform/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

// The footer of a printed page: its page number and its label as printed
// ("demo.pas 3A").
struct TSeitenbeschriftung {
    std::int32_t Seite = 0;
    std::string Text;
};

// A place on the page being composed that leads to a page of the job: its
// box in print units (tenths of a millimetre from the printable area's top
// left corner, y down) and the page number it names.
struct TSeitenverweis {
    std::int32_t Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    std::int32_t Seite = 0;
};

class TDrucker {
  public:
    // The footers of the pages of the job, in page order, as the footer
    // routine prints them; printers that write files clear them when a job
    // begins and may name their pages by them.
    std::vector<TSeitenbeschriftung> Beschriftungen;
    // The footer routine's note of the page being composed. A printer that
    // prints on another one hands it on with the page, or drops it with a
    // page it does not print.
    virtual void beschrifteSeite(const TSeitenbeschriftung& b) { Beschriftungen.push_back(b); }
    // A place on the page being composed that leads to another page (an
    // entry of the contents list); a printer that writes files may make it a
    // link. Handed on and dropped with the page as beschrifteSeite.
    virtual void verweiseAuf(const TSeitenverweis&) {}

    virtual ~TDrucker() = default;
    virtual void setTitle(const std::string& titel) = 0;
    virtual void beginDoc() = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    // Ends a job that was cancelled: nothing of it is printed or kept (a
    // file printed into stays as it was). By default the job just ends.
    virtual void abortDoc() { endDoc(); }
    virtual Canvas& canvas() = 0;
    // Size of the printable area in millimetres.
    virtual int horzSizeMM() const = 0;
    virtual int vertSizeMM() const = 0;
    // The last job's failure, as a message for the user that names the
    // printer or file; empty when it did not fail (or the printer cannot).
    virtual const std::string& fehler() const;
};

// Thrown out of a print job (from the printer's newPage) when the user
// cancelled it; whoever started the job calls abortDoc on its printer.
struct TDruckAbbruch {};

// This thread's printer; nullptr when none is installed.
TDrucker* Printer();
void setzePrinter(TDrucker* d);

// Installs a printer as Printer() for the life of this object and puts the
// previous one back afterwards.
class TDruckerWahl {
  public:
    explicit TDruckerWahl(TDrucker& drucker) : vorher_(Printer()) { setzePrinter(&drucker); }
    ~TDruckerWahl() { setzePrinter(vorher_); }
    TDruckerWahl(const TDruckerWahl&) = delete;
    TDruckerWahl& operator=(const TDruckerWahl&) = delete;

  private:
    TDrucker* vorher_;
};
