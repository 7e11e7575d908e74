#pragma once
// What one capture of a document keeps while it runs. The caller of a
// capture owns its run (ladeDokument makes one for every document it loads)
// and installs it on its thread for the capture's length. The element
// family's capture operations (erzeuge, erfasse, the command bar's erzeuge)
// have fixed forms with no room for it, so the elements reach it through
// Erfassungslauf(): this thread's installed run, or else the thread's own
// default run, which a capture that installs none (the tests, the window's
// source document) uses.

struct TErfassungslauf {
    // The command bars captured start open whatever the setting gefBeiStart
    // says: an output that shows every bar open captures them so, and the
    // setting, shared by every thread, is left alone.
    bool LeistenOffen = false;
    // Constructs being captured inside each other right now.
    int Schachtelung = 0;
    // The user has been told that the nesting bound was reached.
    bool GrenzeGemeldet = false;
};

// The run of this thread's capture.
TErfassungslauf& Erfassungslauf();

// Installs lauf as this thread's run for the life of this object, and puts
// the previous one back afterwards.
class TErfassungslaufWahl {
  public:
    explicit TErfassungslaufWahl(TErfassungslauf& lauf);
    ~TErfassungslaufWahl();
    TErfassungslaufWahl(const TErfassungslaufWahl&) = delete;
    TErfassungslaufWahl& operator=(const TErfassungslaufWahl&) = delete;

  private:
    TErfassungslauf* vorher_;
};
