#pragma once
// What one capture of a document keeps while it runs. The caller of a
// capture owns its run (ladeDokument makes one for every document it loads)
// and installs it on its thread for the capture's length. The element
// family's capture operations (erzeuge, erfasse, the command bar's erzeuge)
// have fixed forms with no room for it, so the elements reach it through
// Erfassungslauf(): this thread's installed run, or else the thread's own
// default run, which a capture that installs none (the tests, the window's
// source document) uses.

#include <cstddef>
#include <cstdint>

class TVorauserfassung;

struct TErfassungslauf {
    // The command bars captured start open whatever the setting gefBeiStart
    // says: an output that shows every bar open captures them so, and the
    // setting, shared by every thread, is left alone.
    bool LeistenOffen = false;
    // Constructs being captured inside each other right now.
    int Schachtelung = 0;
    // The user has been told that the nesting bound was reached.
    bool GrenzeGemeldet = false;
    // The deepest Schachtelung at which a construct was let open, and
    // whether the bound kept one from opening: what a part captured ahead
    // needs to tell whether it would have come out the same one level deeper.
    int TiefsteSchachtelung = 0;
    bool Begrenzt = false;

    // Worker threads that may capture routines ahead of this capture, and the
    // text size from which they do: -1 as many as the machine has cores
    // beside this one, 0 none (see constructs/vorauserfassung.h).
    int Helfer = -1;
    std::size_t HelferAb = std::size_t{1} << 19;
    // The routines captured ahead while this capture runs; not owned.
    TVorauserfassung* Voraus = nullptr;
    // How many of them the capture took.
    int Vorausgenommen = 0;
    // The screen geometry of the whole diagram runs right after the capture,
    // on the same structure page: parts captured ahead are then measured
    // ahead too where the page can be measured side by side, their nodes
    // valid at the Geometriestand VorausGemessen (0: nothing was measured
    // ahead). The geometry that follows runs at that stand to keep them.
    bool Geometrie = false;
    std::uint32_t VorausGemessen = 0;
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
