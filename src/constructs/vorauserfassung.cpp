#include "constructs/vorauserfassung.h"

#include "constructs/deklaration.h"
#include "constructs/programm.h"
#include "constructs/prozedur.h"
#include "model/erfassungslauf.h"
#include "model/kollection.h"
#include "model/rumpf.h"
#include "model/vorrat.h"
#include "platform/canvas.h"
#include "source/parser.h"
#include "source/symbole.h"
#include "source/symbolmengen.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// The cores beside their own that the captures of this process hold: two
// large files captured side by side on worker threads share the machine
// instead of each taking all of it.
std::atomic<unsigned> belegteKerne{0};

// The stands at which parts are measured ahead: far above those the
// desktop program counts up from 1, and new for every capture, so that no
// later geometry takes a node measured here for one of its own.
std::atomic<std::uint32_t> naechsterStand{0x80000000u};

// Worker threads that live as long as the process. The allocator keeps a
// heap per thread, so parts made on threads that stay keep reusing what the
// trees they made before left there: a reload of a large file takes no more
// memory than its first load.
class TArbeiterpool {
  public:
    static TArbeiterpool& instanz() {
        // Never destroyed: its threads wait for work until the process ends.
        static TArbeiterpool* const pool = new TArbeiterpool;
        return *pool;
    }
    // Runs tue on n threads of the pool, as they come free.
    void gib(const void* eigner, unsigned n, const std::function<void()>& tue) {
        const std::lock_guard<std::mutex> sperre(m_);
        while (faeden_ < n) {
            std::thread(&TArbeiterpool::schleife, this).detach();
            ++faeden_;
        }
        for (unsigned i = 0; i < n; ++i)
            schlange_.push_back({eigner, tue});
        neu_.notify_all();
    }
    // Drops what eigner gave that no thread has begun, and waits for the rest.
    void nimmZurueck(const void* eigner) {
        std::unique_lock<std::mutex> sperre(m_);
        std::erase_if(schlange_, [&](const TAuftrag& a) { return a.Eigner == eigner; });
        fertig_.wait(sperre,
                     [&] { return std::count(laufend_.begin(), laufend_.end(), eigner) == 0; });
    }

  private:
    struct TAuftrag {
        const void* Eigner;
        std::function<void()> Tue;
    };
    void schleife() {
        std::unique_lock<std::mutex> sperre(m_);
        for (;;) {
            neu_.wait(sperre, [&] { return !schlange_.empty(); });
            TAuftrag a = std::move(schlange_.front());
            schlange_.pop_front();
            laufend_.push_back(a.Eigner);
            sperre.unlock();
            a.Tue();
            sperre.lock();
            laufend_.erase(std::find(laufend_.begin(), laufend_.end(), a.Eigner));
            fertig_.notify_all();
        }
    }
    std::mutex m_;
    std::condition_variable neu_, fertig_;
    std::deque<TAuftrag> schlange_;
    std::vector<const void*> laufend_; // whose work runs now, once per thread
    unsigned faeden_ = 0;
};

unsigned reserviere(unsigned gewuenscht) {
    const unsigned kerne = std::max(1u, std::thread::hardware_concurrency());
    unsigned belegt = belegteKerne.load();
    for (;;) {
        const unsigned frei = belegt + 1 < kerne ? kerne - 1 - belegt : 0;
        const unsigned n = std::min(gewuenscht, frei);
        if (n == 0) return 0;
        if (belegteKerne.compare_exchange_weak(belegt, belegt + n)) return n;
    }
}

// What a capture ahead tells the user, kept to be told where the capture
// takes its routine.
class TSammelziel : public TMeldungsziel {
  public:
    std::vector<std::pair<TMeldungsArt, std::string>> Meldungen;
    void zeige(TMeldungsArt art, const std::string& text) override {
        Meldungen.emplace_back(art, text);
    }
};

bool istRoutine(std::uint8_t c) {
    return (c >= syProcedure && c <= syDestructor) || c == syReserviert1 || c == syReserviert2;
}

bool istDeklaration(std::uint8_t c) {
    return c == syType || c == syVar || c == syConst || c == syLabel;
}

// What ends the heading line of a section: the heading takes every other
// token up to there, a section keyword among them.
constexpr TMenge Kopfenden{
    syAsm,         syType,          syVar,     syConst,    syLabel, syProcedure,      syFunction,
    syConstructor, syDestructor,    syForward, syExternal, syBegin, syInitialization, syReserviert1,
    syReserviert2, syImplementation};

// Statement blocks, as the declaration pass counts them.
bool oeffnetBlock(std::uint8_t c) {
    return c == syBegin || c == syTry || c == syCase || c == syAsm || c == syRepeat ||
           c == syInitialization;
}

} // namespace

TVorauserfassung::TVorauserfassung(TParser& parser, Canvas* paintBox, unsigned helfer)
    : Parser(parser), PaintBox(paintBox), Gewuenscht(helfer) {}

TVorauserfassung::~TVorauserfassung() {
    Halt.store(true);
    for (std::size_t i = 0; i < StueckAnzahl; ++i) {
        int offen = Offen;
        Stuecke[i].Stand.compare_exchange_strong(offen, Verworfen);
    }
    if (Reserviert) TArbeiterpool::instanz().nimmZurueck(this);
    belegteKerne.fetch_sub(Reserviert);
    // What nobody took is destroyed here, so it counts among the living
    // elements of this thread first.
    for (TAnsatz& a : Ansaetze)
        if (a.Element) {
            LebendeElemente += a.Elemente;
            a.Element.reset();
        }
}

// The routine starts at the top of a body: a routine token outside every
// statement block, whose code the dispatch takes as a construct under the
// sets the section keywords on the way leave, each with that state.
// Routines nested in others are among them (the run that captures the outer
// one passes over them); a start the walk gets wrong costs time, never a
// different tree.
void TVorauserfassung::plane(std::int32_t start) {
    // The last token of the heading line of the section whose keyword is at k.
    const auto ueberKopf = [&](std::int32_t k) {
        while (k + 1 < Parser.SymbolAnzahl && !Kopfenden.contains(Parser.Code(k + 1)))
            ++k;
        return k;
    };
    // What each code means to the walk; fillers and most codes nothing.
    enum : std::uint8_t { Nichts, Auf, Zu, Schnitt, Implementierung, Routine, Deklaration };
    std::array<std::uint8_t, 256> art{};
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<std::uint8_t>(c);
        if (Fuell.contains(c))
            art[b] = Nichts;
        else if (oeffnetBlock(b))
            art[b] = Auf;
        else if (c == syEnd || c == syUntil)
            art[b] = Zu;
        else if (c == syInterface)
            art[b] = Schnitt;
        else if (c == syImplementation)
            art[b] = Implementierung;
        else if (istRoutine(b))
            art[b] = Routine;
        else if (istDeklaration(b))
            art[b] = Deklaration;
    }
    TMenge anfaenge = StrukturAnfaenge;
    TMengenVerweis geteilt;
    geteilt = anfaenge;
    bool interface = imInterface, implementation = imImplementation;
    const bool modern = Parser.regelwerk() == Regelwerk::modern;
    int bloecke = 0;
    bool nachSemikolon = false; // the last code that is no filler is a ";"
    Ansaetze.reserve(static_cast<std::size_t>(Parser.SymbolAnzahl / 64));
    const auto neuerAnsatz = [&](std::int32_t k) {
        TAnsatz& a = Ansaetze.emplace_back();
        a.Start = k;
        a.Anfaenge = geteilt;
        a.Interface = interface;
        a.Implementation = implementation;
    };
    for (std::int32_t k = start; k < Parser.SymbolAnzahl; ++k) {
        const std::uint8_t c = Parser.Code(k);
        switch (art[c]) {
        case Nichts:
            if (Fuell.contains(c)) continue;
            break;
        case Auf:
            // A block at the top: a program's main block, or the body of a
            // routine the walk took for none.
            if (c == syBegin && bloecke == 0 && anfaenge.contains(c)) neuerAnsatz(k);
            ++bloecke;
            break;
        case Zu:
            if (bloecke > 0) --bloecke;
            break;
        case Schnitt:
            if (bloecke > 0 || !anfaenge.contains(c)) break;
            interface = true;
            implementation = false;
            for (int z : {syType, syVar, syConst})
                anfaenge.add(z);
            geteilt = anfaenge;
            k = ueberKopf(k);
            break;
        case Implementierung:
            if (!anfaenge.contains(c)) break;
            bloecke = 0;
            interface = false;
            implementation = true;
            anfaenge.addRange(syType, syDestructor);
            anfaenge.add(syReserviert1);
            anfaenge.add(syReserviert2);
            if (modern) anfaenge.add(syFinalization);
            geteilt = anfaenge;
            k = ueberKopf(k);
            break;
        case Routine:
        case Deklaration:
            // A heading after a statement's ";": a block end the count did
            // not see.
            if (bloecke > 0 && nachSemikolon && art[c] == Routine) bloecke = 0;
            if (bloecke == 0 && anfaenge.contains(c)) neuerAnsatz(k);
            break;
        default:
            break;
        }
        nachSemikolon = c == sySemikolon;
    }
}

void TVorauserfassung::starte(std::int32_t start, std::uint8_t tiefe) {
    Gestartet = true;
    Tiefe = tiefe;
    TErfassungslauf& lauf = Erfassungslauf();
    LeistenOffen = lauf.LeistenOffen;
    Fuell = Fuellsymbole;
    Inhalt = InhaltsSymbole;
    plane(start);
    if (Ansaetze.size() < 2) return;
    Reserviert = reserviere(Gewuenscht);
    if (Reserviert == 0) return;
    Parser.bereiteNebenlesungVor();
    if (lauf.Geometrie && Geometriestand == 0 && PaintBox && PaintBox->nebenlaeufigMessbar()) {
        Messstand = naechsterStand.fetch_add(1);
        if (Messstand == 0) Messstand = naechsterStand.fetch_add(1);
        lauf.VorausGemessen = Messstand;
    }
    // Runs of about an eighth of a worker's share of the text each (at most
    // 256 KiB), so that the capture rarely waits for the one it needs next.
    Ziel = std::clamp<std::uint32_t>(Parser.TextLaenge / (8 * (Reserviert + 1)), 1,
                                     std::uint32_t{1} << 18);
    std::vector<std::size_t> grenzen{0};
    std::int32_t anfang = Parser.Symbol(Ansaetze[0].Start).Anfang;
    for (std::size_t i = 1; i < Ansaetze.size(); ++i) {
        const std::int32_t a = Parser.Symbol(Ansaetze[i].Start).Anfang;
        if (static_cast<std::uint32_t>(a - anfang) >= Ziel) {
            grenzen.push_back(i);
            anfang = a;
        }
    }
    grenzen.push_back(Ansaetze.size());
    StueckAnzahl = grenzen.size() - 1;
    Stuecke = std::make_unique<TStueck[]>(StueckAnzahl);
    for (std::size_t s = 0; s < StueckAnzahl; ++s) {
        Stuecke[s].Von = grenzen[s];
        Stuecke[s].Bis = grenzen[s + 1];
        for (std::size_t i = grenzen[s]; i < grenzen[s + 1]; ++i)
            Ansaetze[i].Stueck = s;
    }
    // The capture itself takes the first run: it needs it at once.
    NaechstesStueck.store(1);
    TArbeiterpool::instanz().gib(this, Reserviert, [this] { arbeite(); });
}

void TVorauserfassung::arbeite() {
    while (!Halt.load(std::memory_order_relaxed)) {
        const std::size_t s = NaechstesStueck.fetch_add(1);
        if (s >= StueckAnzahl) return;
        int offen = Offen;
        if (!Stuecke[s].Stand.compare_exchange_strong(offen, Dran)) continue;
        erfasseStueck(Stuecke[s]);
        Stuecke[s].Stand.store(Fertig);
        Stuecke[s].Stand.notify_all();
    }
}

// Captures the run's routines one after the other as the dispatch would,
// each from a state as predicted: on a worker thread, or on the capture's
// own thread, whose state is put back afterwards.
void TVorauserfassung::erfasseStueck(TStueck& s) {
    TErfassungslauf lauf;
    lauf.LeistenOffen = LeistenOffen;
    lauf.Helfer = 0;
    const TErfassungslaufWahl wahl(lauf);
    TSammelziel ziel;
    const TMeldungszielWahl zielWahl(ziel);
    TNebenlesung lesung(Parser);
    const TVorratsBereich vorrat(true);
    const TMengenVerweis alteAnfaenge = StrukturAnfaenge;
    const TMenge alteFuell = Fuellsymbole, alteInhalt = InhaltsSymbole;
    const bool alterInterface = imInterface, alteImplementation = imImplementation;
    const std::uint32_t alterStand = Geometriestand;
    Geometriestand = Messstand;
    Fuellsymbole = Fuell;
    InhaltsSymbole = Inhalt;
    std::int32_t bis = 0; // the last token of the routine captured before
    for (std::size_t i = s.Von; i < s.Bis && !Halt.load(std::memory_order_relaxed); ++i) {
        TAnsatz& a = Ansaetze[i];
        // Nested in the one before, which took it along.
        if (a.Start <= bis) continue;
        StrukturAnfaenge = a.Anfaenge;
        imInterface = a.Interface;
        imImplementation = a.Implementation;
        lauf.Schachtelung = 0;
        lauf.TiefsteSchachtelung = 0;
        lauf.Begrenzt = false;
        lauf.GrenzeGemeldet = false;
        ziel.Meldungen.clear();
        const std::int64_t vorher = LebendeElemente;
        // A routine that runs on far beyond its run (a heading that the
        // capture does not take as one, whose body swallows what follows)
        // is left to the capture: it would hold up the run.
        const auto von = static_cast<std::uint32_t>(std::max(1, Parser.Symbol(a.Start).Anfang));
        lesung.Grenze = von + std::max<std::uint32_t>(2 * Ziel, std::uint32_t{1} << 17);
        try {
            const TSchachtelungsStufe stufe;
            const std::uint8_t c = Parser.Code(a.Start);
            std::unique_ptr<TStruk> e;
            if (istDeklaration(c))
                e = erzeugeNeu<tTypeBlock>(c, Tiefe, 0, nullptr, &Parser, PaintBox);
            else if (c == syBegin)
                e = erzeugeNeu<TBlock>(c, Tiefe, 0, nullptr, &Parser, PaintBox);
            else
                e = erzeugeNeu<tProcKopf>(c, Tiefe, 0, nullptr, &Parser, PaintBox);
            a.Code = e->erfasse(a.Start, a.Last, a.Weiter, a.AmEnde);
            if (Messstand != 0) {
                // As the node that will hold it measures it.
                TGroesse g{0, 0};
                e->geoBerechnen(g);
            }
            a.Element = std::move(e);
            a.Erfasst = true;
        } catch (...) {
            // Run too far, or out of memory: the capture meets this routine
            // itself.
            a.Element.reset();
            a.Erfasst = false;
        }
        a.Elemente = LebendeElemente - vorher;
        LebendeElemente = vorher;
        if (!a.Erfasst) break;
        a.Tiefste = lauf.TiefsteSchachtelung;
        a.Begrenzt = lauf.Begrenzt;
        a.NachherAnfaenge = StrukturAnfaenge;
        a.NachherInterface = imInterface;
        a.NachherImplementation = imImplementation;
        a.Meldungen = std::move(ziel.Meldungen);
        bis = a.Last;
    }
    StrukturAnfaenge = alteAnfaenge;
    Fuellsymbole = alteFuell;
    InhaltsSymbole = alteInhalt;
    imInterface = alterInterface;
    imImplementation = alteImplementation;
    Geometriestand = alterStand;
}

std::unique_ptr<TStruk> TVorauserfassung::nimm(std::uint8_t code, std::int32_t start,
                                               std::uint8_t tiefe, int schachtelung,
                                               std::int32_t& last, bool& continued, bool& atEnd,
                                               std::uint8_t& r) {
    if (!Gestartet) starte(start, tiefe);
    if (StueckAnzahl == 0 || tiefe != Tiefe) return nullptr;
    // Dispatches come in the order of their starts.
    while (Naechster < Ansaetze.size() && Ansaetze[Naechster].Start < start)
        ++Naechster;
    if (Naechster == Ansaetze.size() || Ansaetze[Naechster].Start != start) return nullptr;
    TAnsatz& a = Ansaetze[Naechster];
    TStueck& s = Stuecke[a.Stueck];
    int stand = Offen;
    if (s.Stand.compare_exchange_strong(stand, Dran)) {
        erfasseStueck(s);
        s.Stand.store(Fertig);
    } else {
        while ((stand = s.Stand.load()) == Dran)
            s.Stand.wait(Dran);
    }
    if (s.Stand.load() != Fertig || !a.Erfasst || Parser.Code(start) != code) return nullptr;
    if (static_cast<const TMenge&>(a.Anfaenge) != static_cast<const TMenge&>(StrukturAnfaenge) ||
        a.Interface != imInterface || a.Implementation != imImplementation)
        return nullptr;
    // Here every construct inside stands schachtelung - 1 levels deeper than
    // it stood ahead; the bound must not have stopped any there or here.
    if (a.Begrenzt || a.Tiefste + schachtelung - 1 >= MaxSchachtelung) return nullptr;
    for (const auto& [art, text] : a.Meldungen)
        Meldungsziel().zeige(art, text);
    StrukturAnfaenge = a.NachherAnfaenge;
    imInterface = a.NachherInterface;
    imImplementation = a.NachherImplementation;
    LebendeElemente += a.Elemente;
    a.Elemente = 0;
    ++Erfassungslauf().Vorausgenommen;
    last = a.Last;
    continued = a.Weiter;
    atEnd = a.AmEnde;
    r = a.Code;
    if (last >= 1 && last <= Parser.SymbolAnzahl && Parser.Symbol(last).Anfang >= 1)
        Parser.fortschrittBei(static_cast<std::uint32_t>(Parser.Symbol(last).Anfang));
    return std::move(a.Element);
}
