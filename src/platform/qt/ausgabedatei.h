#pragma once
// A Qt device over TErsetzung, for writers that stream into a QIODevice
// (PDF, PNG, SVG): the target is replaced only by abschliessen(), and only
// when every write, the flush and the rename succeeded.
#include "platform/ersetzung.h"

#include <QIODevice>

#include <string>

class TAusgabeDatei : public QIODevice {
  public:
    explicit TAusgabeDatei(const std::string& pfad) : datei_(pfad) {}
    ~TAusgabeDatei() override;

    // Opens for writing only (the temporary file beside the target).
    bool open(OpenMode modus) override;
    // Closing without abschliessen() gives the new bytes up.
    void close() override;
    bool isSequential() const override { return true; }

    // Completes the replacement; false (and fehler() set) when it failed.
    bool abschliessen();
    // The platform's reason for the first failure, naming the file.
    std::string fehler() const { return datei_.fehler(); }
    bool ok() const { return datei_.ok(); }
    // Whether open() after close() starts the new bytes afresh (not so for
    // a character device, which is written into directly).
    bool neuBeginnbar() const { return !datei_.direkt(); }
    // The platform's reason alone.
    std::string grund() const { return datei_.grund(); }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override;

  private:
    TErsetzung datei_;
};
