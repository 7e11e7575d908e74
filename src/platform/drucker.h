#pragma once
// The platform's printer object as the core sees it. The print job (begin,
// new page, end) and the canvas of the current page. Printing code reaches the
// current printer through Printer(), which is set for the length of a job.
#include "platform/canvas.h"

#include <string>

class TDrucker {
  public:
    virtual ~TDrucker() = default;
    virtual void setTitle(const std::string& titel) = 0;
    virtual void beginDoc() = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    virtual Canvas& canvas() = 0;
    // Size of the printable area in millimetres.
    virtual int horzSizeMM() const = 0;
    virtual int vertSizeMM() const = 0;
    // The last job's failure, as a message for the user that names the
    // printer or file; empty when it did not fail (or the printer cannot).
    virtual const std::string& fehler() const;
};

// The current printer; nullptr when none is installed.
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
