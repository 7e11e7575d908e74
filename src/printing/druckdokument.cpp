// The printed document: one print job with the diagrams of a file's objects
// and, on pages of their own, the contents list.
#include "constructs/programm.h"
#include "platform/drucker.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"
#include "printing/blattwahl.h"
#include "printing/drucken.h"
#include "printing/seite.h"
#include "printing/seitenfilter.h"
#include "source/parser.h"
#include "source/symbole.h"
#include "source/symbolmengen.h"

#include <optional>

namespace {

constexpr std::uint16_t Objektabstand = 5;

// DruckKoll lists elements of the diagram: whatever happens, it is dissolved
// (never destroyed with its elements) when a part is done.
class TDruckKollHalter {
  public:
    explicit TDruckKollHalter(std::unique_ptr<tKollection>& koll) : koll_(koll) {
        koll_ = std::make_unique<tKollection>();
    }
    ~TDruckKollHalter() {
        if (koll_) koll_->Aufloesen();
    }
    TDruckKollHalter(const TDruckKollHalter&) = delete;
    TDruckKollHalter& operator=(const TDruckKollHalter&) = delete;
    tKollection& operator*() { return *koll_; }

  private:
    std::unique_ptr<tKollection>& koll_;
};

// The contents list of a document read by the modern rules is a reference
// diagram (see InhaltMitDruckgroesse); the classic rules keep the entries'
// own sizes.
class TInhaltsart {
  public:
    explicit TInhaltsart(const TParser* parser) : vorher_(InhaltMitDruckgroesse) {
        InhaltMitDruckgroesse = parser && parser->regelwerk() == Regelwerk::modern;
    }
    ~TInhaltsart() { InhaltMitDruckgroesse = vorher_; }
    TInhaltsart(const TInhaltsart&) = delete;
    TInhaltsart& operator=(const TInhaltsart&) = delete;

  private:
    bool vorher_;
};

bool istAbschnittskopf(const TStruk* e) {
    return e->Anfangssymbol == syUnit || e->Anfangssymbol == syInterface ||
           e->Anfangssymbol == syImplementation;
}

// The top-level objects in file order, each section head followed by the
// objects of its section.
void sammleObjekte(tKollection& K, tKollection& ziel) {
    for (tKnoten* k = K.erster; k; k = k->weiter) {
        TStruk* e = k->Objekt;
        if (!e) continue;
        ziel.einfuegen(e, Objektabstand, Objektabstand);
        if (istAbschnittskopf(e))
            if (auto* kopf = dynamic_cast<tImpleKopf*>(e)) kopf->gibObjekte(ziel);
    }
}

// The top-level elements that the contents list shows; sections are not
// expanded, a head's entry holds those of its body.
void sammleInhalt(tKollection& K, tKollection& ziel) {
    for (tKnoten* k = K.erster; k; k = k->weiter)
        if (k->Objekt && InhaltsSymbole.contains(k->Objekt->Anfangssymbol))
            ziel.einfuegen(k->Objekt, Objektabstand, Objektabstand);
}

} // namespace

bool TProgrammRumpf::Druck(const std::string& titel) {
    return Druck(titel, Einstellungen.Inhaltsverz);
}

bool TProgrammRumpf::Druck(const std::string& titel, bool mitInhalt,
                           const TSeitenbereich& bereich) {
    // Under the modern rules a page passes on only what it shows, and a sheet
    // on which nothing begins is not printed; the classic rules print every
    // figure whole on every page it reaches, and every sheet. A page range
    // holds under both.
    const bool modern = Parser && Parser->regelwerk() == Regelwerk::modern;
    std::optional<TBlattwahl> blattwahl;
    std::optional<TSeitendrucker> seitendrucker;
    std::optional<TDruckerWahl> wahl, seitenwahl;
    if (Printer() && (modern || !bereich.alle())) {
        blattwahl.emplace(*Printer(), bereich, modern);
        wahl.emplace(*blattwahl);
    }
    if (Printer() && modern) {
        seitendrucker.emplace(*Printer());
        seitenwahl.emplace(*seitendrucker);
    }
    TDrucker* drucker = Printer();
    {
        TDruckKollHalter objekte(DruckKoll);
        sammleObjekte(*K, *objekte);
        if (!(*objekte).erster) return true;
        if (!drucker) {
            Meldungsziel().zeige(TMeldungsArt::Fehler, "There is no printer to print on.");
            return false;
        }
        if (!DruckMoeglich(*drucker, PaintBox)) return false;

        drucker->canvas().setzeZeichenweise(modern);
        drucker->setTitle("Veltrano:" + titel);
        drucker->beginDoc();
        DruckEinrichten(PaintBox);
        TGroesse groesse{0, 0};
        (*objekte).DruckBerechnen(groesse);
        (*objekte).initInhalt();
        (*objekte).Druck(titel, false, PaintBox);
    }
    if (mitInhalt) {
        TDruckKollHalter inhalt(DruckKoll);
        const TInhaltsart art(Parser);
        sammleInhalt(*K, *inhalt);
        // A file without listed elements gets no empty contents page.
        if ((*inhalt).erster) {
            TGroesse groesse{0, 0};
            (*inhalt).InhaltBerechnen(groesse);
            drucker->newPage();
            DruckEinrichten(PaintBox);
            (*inhalt).initGroesse();
            (*inhalt).Druck("Table of contents: " + titel, true, PaintBox);
        }
    }
    drucker->endDoc();
    if (blattwahl && blattwahl->gedruckt() == 0) {
        const std::int32_t n = blattwahl->gezaehlt();
        const bool eine =
            bereich.Stuecke.size() == 1 && bereich.Stuecke[0].first == bereich.Stuecke[0].second;
        Meldungsziel().zeige(
            TMeldungsArt::Fehler,
            bereich.alle()
                ? "There is nothing to print: no page of " + titel + " shows anything."
                : "Nothing was printed: the printed document " + titel + " has " +
                      std::to_string(n) + (n == 1 ? " page, " : " pages, ") +
                      (eine ? "and page " + bereich.text() + " is not among them."
                            : "and the pages " + bereich.text() + " are not among them."));
        return false;
    }
    return true;
}

TDruckergebnis drucke(TProgrammRumpf& wurzel, TDrucker& drucker, const std::string& titel,
                      TInhaltsliste inhalt, const TSeitenbereich& bereich) {
    TDruckergebnis e;
    {
        // The elements' and the footers' operations have no room for the
        // printer and the page list: they reach them as this thread's own.
        const TDruckerWahl wahl(drucker);
        struct TSeitenlisteWahl {
            explicit TSeitenlisteWahl(std::vector<std::int32_t>& l) { setzeSeitenliste(&l); }
            ~TSeitenlisteWahl() { setzeSeitenliste(nullptr); }
        } seiten(e.Seiten);
        e.Ok = wurzel.Druck(
            titel, inhalt == TInhaltsliste::nachEinstellung && Einstellungen.Inhaltsverz, bereich);
    }
    if (e.Ok) e.Fehler = drucker.fehler();
    return e;
}
