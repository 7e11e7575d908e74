#pragma once
// Routines captured ahead. A routine's capture depends on nothing but the
// token table from its first token on and the capture's state where it is
// dispatched: the token-code sets, the unit-section flags, the depth of the
// body and how deeply constructs are nested there. So while the capture
// walks a large text on its own thread, worker threads capture the routines
// it will meet, from the starts a cheap walk over the token table predicts
// and under the state it predicts for them, each run of routines into a
// store of its own. Where the capture dispatches a routine it takes the one
// captured ahead from the same start if the state it has there is the one
// predicted (and the nesting bound could not have cut the routine
// differently), and replays what that capture told the user; otherwise, and
// for every start nobody predicted, it captures the routine itself. The tree
// is therefore the one a single thread builds, whatever the threads did and
// in whichever order they finished.
#include "model/struk.h"
#include "platform/meldung.h"
#include "platform/menge.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Canvas;
class TParser;

class TVorauserfassung {
  public:
    // For a capture of parser's text on the calling thread, with paintBox
    // as the structure page, and up to helfer worker threads (fewer when
    // other captures of the process hold the machine's cores). Nothing runs
    // until the capture dispatches its first routine.
    TVorauserfassung(TParser& parser, Canvas* paintBox, unsigned helfer);
    // Stops the workers (a routine in hand is finished first) and drops
    // every routine that was not taken.
    ~TVorauserfassung();
    TVorauserfassung(const TVorauserfassung&) = delete;
    TVorauserfassung& operator=(const TVorauserfassung&) = delete;

    // The dispatch of the routine whose token code is code at start, in a
    // body of depth tiefe, schachtelung constructs deep counting the
    // routine's own level: the routine's element and what its erfasse gave,
    // when it was captured ahead under the state the caller has now (which
    // is then left as that capture left it); else nullptr, and the caller
    // captures it.
    std::unique_ptr<TStruk> nimm(std::uint8_t code, std::int32_t start, std::uint8_t tiefe,
                                 int schachtelung, std::int32_t& last, bool& continued, bool& atEnd,
                                 std::uint8_t& r);

    // The worker threads asked for (0 when none could be had).
    unsigned helfer() const { return Reserviert; }

  private:
    // A predicted start, the state predicted there and what capturing from
    // it gave.
    struct TAnsatz {
        std::int32_t Start = 0;
        std::size_t Stueck = 0;
        TMengenVerweis Anfaenge;
        bool Interface = false;
        bool Implementation = false;
        // Written by the thread that captures the run, read by the capture
        // once the run is done.
        bool Erfasst = false;
        std::unique_ptr<TStruk> Element;
        std::uint8_t Code = 0;
        std::int32_t Last = 0;
        bool Weiter = false;
        bool AmEnde = false;
        int Tiefste = 0;
        bool Begrenzt = false;
        TMengenVerweis NachherAnfaenge;
        bool NachherInterface = false;
        bool NachherImplementation = false;
        std::vector<std::pair<TMeldungsArt, std::string>> Meldungen;
        std::int64_t Elemente = 0; // elements made and still living
    };
    // A run of starts, captured by one thread into one store.
    struct TStueck {
        std::size_t Von = 0, Bis = 0; // the starts Von .. Bis - 1
        // Offen, then Dran (a thread captures it) and Fertig, or Verworfen
        // (the capture is over before anybody began it).
        std::atomic<int> Stand{0};
    };
    enum : int { Offen = 0, Dran = 1, Fertig = 2, Verworfen = 3 };

    void starte(std::int32_t start, std::uint8_t tiefe);
    void plane(std::int32_t start);
    void arbeite();
    void erfasseStueck(TStueck& s);

    TParser& Parser;
    Canvas* PaintBox;
    unsigned Gewuenscht;
    bool Gestartet = false;
    std::uint8_t Tiefe = 0;
    bool LeistenOffen = false;
    TMenge Fuell;
    TMenge Inhalt;
    std::vector<TAnsatz> Ansaetze;
    std::unique_ptr<TStueck[]> Stuecke;
    std::size_t StueckAnzahl = 0;
    std::uint32_t Ziel = 1; // bytes of text per run
    // The Geometriestand at which the parts are measured once captured; 0:
    // they are not.
    std::uint32_t Messstand = 0;
    std::size_t Naechster = 0; // the capture's place among the starts
    std::atomic<std::size_t> NaechstesStueck{0};
    std::atomic<bool> Halt{false};
    unsigned Reserviert = 0; // workers asked for, cores held from the process's count
};
