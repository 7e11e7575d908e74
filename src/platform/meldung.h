#pragma once
// Where messages the user must see go: a modal box in the desktop program,
// stderr on the command line, a list in tests. The sink is per thread: each
// thread starts with the default (stderr), and installing a sink changes it
// for the calling thread only, so that a worker of a run over many sources
// collects the messages of its own source.
#include <string>

enum class TMeldungsArt { Information, Bestaetigung, Fehler };

class TMeldungsziel {
  public:
    virtual ~TMeldungsziel() = default;
    // Shows the text and returns once the user has seen it.
    virtual void zeige(TMeldungsArt art, const std::string& text) = 0;
};

// This thread's sink; never null (the default writes to stderr).
TMeldungsziel& Meldungsziel();
// Installs a sink (not owned) for this thread; nullptr restores the default.
void setzeMeldungsziel(TMeldungsziel* ziel);

// Installs a sink (not owned) for the life of this object, on this thread,
// and puts the previous one back afterwards.
class TMeldungszielWahl {
  public:
    explicit TMeldungszielWahl(TMeldungsziel& ziel) : vorher_(&Meldungsziel()) {
        setzeMeldungsziel(&ziel);
    }
    ~TMeldungszielWahl() { setzeMeldungsziel(vorher_); }
    TMeldungszielWahl(const TMeldungszielWahl&) = delete;
    TMeldungszielWahl& operator=(const TMeldungszielWahl&) = delete;

  private:
    TMeldungsziel* vorher_;
};
