/*
 * Turns source text into the tree of structure elements and handles the measuring, drawing and
 * printing of its outer levels. erfasseText scans the bytes into a TParser, then the root captures
 * line after line; a returned code found in StrukturAnfaenge goes to struktur, which captures a
 * whole element. Section heads capture their heading line and then a body that runs the same kind
 * of loop. The token index last ties the steps together: each goes on at last + 1. For the table
 * of contents, InhaltBerechnen must run before InhaltDrucken, which uses the size it stored.
 */
#include "constructs/programm.h"

#include "constructs/vorauserfassung.h"
#include "model/baum.h"
#include "source/parser.h"
#include "source/schluesselworte.h"
#include "source/symbolmengen.h"

#include <algorithm>
#include <string_view>
#include <thread>

namespace {
// The token codes at which the lines below stop.
constexpr TMenge UsesEnde{sySemikolon};

// Whether the word that token i holds (after blanks) is w, case aside.
bool beginntMit(const TParser& p, std::int32_t i, std::string_view w) {
    const TSymbol& s = p.Symbol(i);
    const std::string& q = p.text();
    // Anfang and Ende count characters from 1 and Ende is the last one, so a token with Anfang 1
    // and Ende 7 covers the string positions 0 to 6: a is 0 and e, one past the end, is 7.
    auto a = static_cast<std::size_t>(s.Anfang - 1);
    const auto e = static_cast<std::size_t>(s.Ende);
    while (a < e && (q[a] == ' ' || q[a] == '\t'))
        ++a;
    // Also keeps the comparison below inside the token.
    if (e - a < w.size()) return false;
    // Setting bit 0x20 turns an ASCII capital into its small letter ('P' 0x50 becomes 'p' 0x70),
    // so w has to be given in small letters.
    for (std::size_t k = 0; k < w.size(); ++k)
        if ((q[a + k] | 0x20) != w[k]) return false;
    // Only a whole word counts: "programs" does not match "program", because the character after
    // the match is no separator.
    return e - a == w.size() || Trennzeichen.contains(static_cast<unsigned char>(q[a + w.size()]));
}

// Whether the text reads as routines with bodies and a main block rather
// than as a unit (modern rules): a program or a library, or a fragment
// without a heading (an include file of a unit's implementation) that holds
// a block.
bool wieImplementierung(const TParser& p) {
    std::int32_t i = 1;
    // Stops at the last token at the latest, so the code read afterwards belongs to an existing
    // token even if there is nothing but filler.
    while (i < p.SymbolAnzahl && Fuellsymbole.contains(p.Code(i)))
        ++i;
    const std::uint8_t c = p.Code(i);
    if (c == syUnit || c == syTextende) return false;
    if (c == syText && (beginntMit(p, i, "program") || beginntMit(p, i, "library"))) return true;
    // A section keyword anywhere in the rest marks a unit without its heading, and this has to be
    // ruled out before a begin or asm may decide.
    for (; i < p.SymbolAnzahl; ++i)
        if (p.Code(i) == syInterface || p.Code(i) == syImplementation) return false;
    // A text with declarations alone, without begin or asm, ends up as false.
    for (i = 1; i < p.SymbolAnzahl; ++i)
        if (p.Code(i) == syBegin || p.Code(i) == syAsm) return true;
    return false;
}
} // namespace

// --- TProgrammRumpf ---

void TProgrammRumpf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                             TMemo* mem, TParser* parser, Canvas* paintBox) {
    TRumpf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Rahmen = false;
}

// The parser goes into the caller's unique_ptr and the root keeps a plain pointer to it, so the
// caller must keep the parser alive as long as the tree is used. erzeuge runs with a null parser,
// which is why Parser is set at the end.
void TProgrammRumpf::CreateAusDatei(const std::string& dateiname, Regelwerk regeln,
                                    TFortschritt* fortschritt, TMemo* mem, Canvas* paintBox,
                                    std::unique_ptr<TParser>& parser, bool& ok) {
    erzeuge(syOhne, 0, 0, mem, nullptr, paintBox);
    initSymbolMengen();
    parser = std::make_unique<TParser>(dateiname, fortschritt, ok, regeln);
    Rahmen = false;
    Fortschritt = fortschritt;
    Parser = parser.get();
}

void TProgrammRumpf::erzeugeMitParser(TParser* parser, TFortschritt* fortschritt, TMemo* mem,
                                      Canvas* paintBox) {
    erzeuge(syOhne, 0, 0, mem, parser, paintBox);
    initSymbolMengen();
    Fortschritt = fortschritt;
}

void TProgrammRumpf::initNaechster() {
    Naechster = erzeugeNeu<tZeile>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}

std::uint8_t TProgrammRumpf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                     bool& atEnd) {
    TVorratsBereich vorrat;
    initSymbolMengen();
    beginneSchachtelung();
    if (Parser && Parser->regelwerk() == Regelwerk::modern && wieImplementierung(*Parser)) {
        // Its routines are routines with their figures, as in a unit's
        // implementation, and its main block a block.
        imInterface = false;
        imImplementation = true;
        // Takes in the codes from syType to syDestructor by their numeric order, so a token code
        // inserted between the two would start a structure here as well.
        StrukturAnfaenge.addRange(syType, syDestructor);
        StrukturAnfaenge.add(syReserviert1);
        StrukturAnfaenge.add(syReserviert2);
    }
    initNaechster();
    continued = false;
    atEnd = false;
    std::uint8_t code = 0;
    while (!atEnd) {
        if (Naechster) {
            code = Naechster->erfasse(start, last, continued, atEnd);
            naechstenEinfuegen(5, 5);
        }
        // The line ends before the token that opens the structure. If last is 12, struktur starts
        // at 13; if it moves last to 30, the next line starts at 31. Its return code is not kept,
        // so the root returns the code of the last line.
        if (StrukturAnfaenge.contains(code)) struktur(code, last + 1, last, continued, atEnd);
        start = last + 1;
        if (!atEnd) initNaechster();
    }
    K->leereLoeschen();
    K->LeereObjEntfernen();
    if (Fortschritt) Fortschritt->verberge();
    return code;
}

void TProgrammRumpf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right,
                             std::int32_t bottom) {
    Zeichengrenze = bottom;
    // When the counter wraps round to 0 it is moved on to 1, so no drawing pass has the number 0.
    if (++Zeichenlauf == 0) Zeichenlauf = 1;
    K->zeichneProg(x, y, right, bottom);
}

void TProgrammRumpf::Drucken(std::int32_t x, std::int32_t y, std::int32_t right,
                             std::int32_t bottom, std::int32_t) {
    K->Drucken(x, y, right, bottom);
}

// --- TBlock ---

void TBlock::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                     TParser* parser, Canvas* paintBox) {
    TRumpf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // Under the modern rules the block's own begin opens it, so that a begin
    // met while it is open is a block inside it.
    const bool modern = parser && parser->regelwerk() == Regelwerk::modern;
    // False only for a begin under the modern rules. A begin under the other rules, any other
    // opening code, and a call without a parser give true.
    Blockmodus = !(code == syBegin && modern);
    BefehlLeiste = erzeugeLeiste("begin...end", PaintBox, Tiefe, true);
    BefehlLeiste->EckenUnterDemInhalt = modern;
}

void TBlock::geoBerechnen(TGroesse& groesse) {
    if (BefehlLeiste && BefehlLeiste->gefaltet) {
        BefehlLeiste->geoBerechnen(groesse);
        return;
    }
    // groesse may already hold the height of earlier elements, so the block's own height is a
    // difference. With 200 on entry, 80 from the base and a bar of 20, the total is 300 and
    // raumFuerEcken is asked for a height of 100.
    const std::int32_t vorher = groesse.Hoehe;
    TRumpf::geoBerechnen(groesse);
    if (BefehlLeiste) {
        addiereHoehe(groesse.Hoehe, BefehlLeiste->gibHoehe());
        addiereHoehe(groesse.Hoehe, BefehlLeiste->raumFuerEcken(groesse.Hoehe - vorher));
    }
}

void TBlock::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    if (!initPos(x, y, right, bottom)) return;
    TRumpf::zeichne(x, y, right, bottom);
}

void TBlock::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                     std::int32_t seite) {
    // The page is stored here, while the base call gets 0 in its place.
    Seite = seite;
    TRumpf::Drucken(x, y, right, bottom, 0);
}

// --- section bodies ---

std::uint8_t TImpleRumpf::erfasseAbschnitt(std::int32_t start, std::int32_t& last, bool& continued,
                                           bool& atEnd, bool stoppBeiImplementation) {
    if (Tiefe > 11) redVTiefe();
    continued = false;
    atEnd = false;
    // A line that already exists is used for the first pass.
    if (!Naechster) initNaechster();
    std::uint8_t code = 0;
    do {
        if (Naechster) {
            code = Naechster->erfasse(start, last, continued, atEnd);
            naechstenEinfuegen(10, 10);
        }
        if (StrukturAnfaenge.contains(code)) {
            // The enclosing unit body dispatches "implementation" itself.
            if (stoppBeiImplementation && code == syImplementation)
                beendet = true;
            else
                code = struktur(code, last + 1, last, continued, atEnd);
        }
        // When the loop stops at implementation, last has not moved past it: with the keyword at
        // token 58, last is 57 and the enclosing body can go on at 58.
        start = last + 1;
        // No further line is created once the section is over. beendet is not cleared in this
        // function, so a body serves for one capture.
        if (!atEnd && !beendet) initNaechster();
    } while (!atEnd && !beendet);
    K->leereLoeschen();
    K->LeereObjEntfernen();
    return code;
}

std::uint8_t TImpleRumpf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                  bool& atEnd) {
    return erfasseAbschnitt(start, last, continued, atEnd, false);
}

// The interface body passes true and hands implementation back to its caller; TImpleRumpf::erfasse
// passes false and has struktur capture it.
std::uint8_t TInterfRumpf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                   bool& atEnd) {
    return erfasseAbschnitt(start, last, continued, atEnd, true);
}

void TImpleRumpf::InhaltBerechnen(TGroesse& groesse) {
    K->InhaltBerechnen(groesse);
}

void TImpleRumpf::InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t right,
                                std::int32_t bottom) {
    K->InhaltDrucken(x, y, right, bottom);
}

// Steps through K with neu true on the first call only. A null result is skipped without ending
// the loop; last alone ends it, and the element returned together with it is still inserted.
void TImpleRumpf::gibObjekte(tKollection& koll) {
    bool last = false;
    bool neu = true;
    do {
        TStruk* e = K->gibObjekte(neu, last);
        neu = false;
        if (e) koll.einfuegen(e, 5, 5);
    } while (!last);
}

void TUnitRumpf::initKollection() {
    // The two codes given to the tree are the section codes that gibObjekte below looks for.
    K = std::make_unique<tBaum>(PaintBox, Tiefe, TMenge{syImplementation, syInterface});
}

// The result is one flat collection: a section head is inserted first, then its objects go into
// the same collection before the next element of the unit is fetched.
void TUnitRumpf::gibObjekte(tKollection& koll) {
    bool last = false;
    bool neu = true;
    do {
        TStruk* e = K->gibObjekte(neu, last);
        neu = false;
        if (!e) continue;
        koll.einfuegen(e, 5, 5);
        // A section head is followed by the objects of its section.
        if (e->Anfangssymbol == syImplementation || e->Anfangssymbol == syInterface)
            if (auto* kopf = dynamic_cast<tImpleKopf*>(e)) kopf->gibObjekte(koll);
    } while (!last);
}

// --- the unit heading line ---

void tusesZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                         TParser* parser, Canvas* paintBox) {
    tDoZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // Replaces the end set after the base call, so that a semicolon is the only token in it.
    EndeSymbole = festeMenge(UsesEnde);
}

void tusesZeile::initNaechster() {
    Naechster = erzeugeNeu<tusesZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

// --- section heads ---

void tImpleKopf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                         TParser* parser, Canvas* paintBox) {
    tProcKopf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
}

void tImpleKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem,
                            TParser* parser, Canvas* paintBox) {
    // Sections restart at depth 0 whatever depth is passed in, and neuerRumpf later hands this
    // value to the body. The body itself is not created here but only after the heading has been
    // captured.
    Tiefe = 0;
    KopfZeilen = erzeugeNeu<tProcZeile>(code, 0, 0, mem, parser, paintBox);
}

void tUnitKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem,
                           TParser* parser, Canvas* paintBox) {
    Tiefe = 0;
    KopfZeilen = erzeugeNeu<tusesZeile>(code, 0, 0, mem, parser, paintBox);
}

// Called by erfasseAbschnittsKopf; the derived heads override it to get their own kind of body
// from the same capture routine.
std::unique_ptr<TRumpf> tImpleKopf::neuerRumpf() {
    return erzeugeNeu<TImpleRumpf>(Anfangssymbol, Tiefe, 0, Mem, Parser, PaintBox);
}

std::unique_ptr<TRumpf> tinterfKopf::neuerRumpf() {
    return erzeugeNeu<TInterfRumpf>(Anfangssymbol, Tiefe, 0, Mem, Parser, PaintBox);
}

std::unique_ptr<TRumpf> tUnitKopf::neuerRumpf() {
    return erzeugeNeu<TUnitRumpf>(Anfangssymbol, Tiefe, 0, Mem, Parser, PaintBox);
}

// Captures the heading, then the body from the token after it, and makes the bar last. offen
// forces the bar open; with false it keeps the state erzeugeLeiste gave it.
std::uint8_t tImpleKopf::erfasseAbschnittsKopf(std::int32_t start, std::int32_t& last,
                                               bool& continued, bool& atEnd, bool offen) {
    if (Tiefe > 11) redVTiefe();
    TextAnfang = Parser->Symbol(start).Anfang;
    std::uint8_t code = KopfZeilen->erfasse(start, last, continued, atEnd);
    KopfZeilen->leereLoeschen(0);
    // When the text ends within the heading, the head is left without body and bar, so both
    // pointers can be null later.
    if (atEnd) return code;
    if (!Rumpf) Rumpf = neuerRumpf();
    code = Rumpf->erfasse(last + 1, last, continued, atEnd);
    BefehlLeiste = erzeugeLeiste(leistenText(), PaintBox, Tiefe, false);
    if (offen) BefehlLeiste->gefaltet = false;
    TKopf::leereLoeschen(0);
    return code;
}

std::uint8_t tImpleKopf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                 bool& atEnd) {
    return erfasseAbschnittsKopf(start, last, continued, atEnd, false);
}

std::uint8_t tinterfKopf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                  bool& atEnd) {
    return erfasseAbschnittsKopf(start, last, continued, atEnd, false);
}

// The unit itself is always open when its window opens.
std::uint8_t tUnitKopf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                bool& atEnd) {
    return erfasseAbschnittsKopf(start, last, continued, atEnd, true);
}

// Only the heading counts on paper; the body adds nothing to this size. A heading measured 200
// wide and 30 high gives a box of 220 by 40.
void tImpleKopf::DruckBerechnen(TGroesse& groesse) {
    initDruckGroesse();
    if (!KopfZeilen) return;
    messeDruckTeil(*KopfZeilen, KopfDruckBreite, KopfDruckHoehe);
    KopfDruckHoehe += 10;
    KopfDruckBreite += 20;
    hebeBreite(groesse, KopfDruckBreite);
    addiereHoehe(groesse.Hoehe, KopfDruckHoehe);
    DruckBreite = KopfDruckBreite;
    DruckHoehe = KopfDruckHoehe;
}

void tImpleKopf::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                         std::int32_t seite) {
    if (!initDruckPos(x, y, right, bottom)) return;
    // A page number already set is kept, so the first one other than 0 stays.
    if (Seite == 0 && seite != 0) Seite = seite;
    // Vertical values are negated for paper: y 50 with a height of 40 gives a box from -50 to -90.
    DruckKasten(x, -y, x + KopfDruckBreite, -(y + KopfDruckHoehe));
    druckenKopf();
}

void tImpleKopf::initInhalt() {
    TKomplex::initInhalt();
    if (Rumpf) Rumpf->initInhalt();
}

// The head's own entry and those of its body are stacked: heights add up, while the wider of the
// two sets the width. An entry of 200 by 20 over a body of 260 by 100 adds 120 to the height and
// needs a width of 260.
void tImpleKopf::InhaltBerechnen(TGroesse& groesse) {
    EigenerEintrag = TGroesse{0, 0};
    TKomplex::InhaltBerechnen(EigenerEintrag);
    TGroesse rumpf{0, 0};
    if (Rumpf) Rumpf->InhaltBerechnen(rumpf);
    // Summed in 64 bits, so that two large heights cannot overflow before addiereHoehe gets them.
    addiereHoehe(groesse.Hoehe, static_cast<std::int64_t>(EigenerEintrag.Hoehe) + rumpf.Hoehe);
    if (EigenerEintrag.Breite > groesse.Breite) groesse.Breite = EigenerEintrag.Breite;
    if (rumpf.Breite > groesse.Breite) groesse.Breite = rumpf.Breite;
}

void tImpleKopf::InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t right,
                               std::int32_t bottom) {
    const auto ow = static_cast<std::int32_t>(EigenerEintrag.Breite);
    const std::int32_t oh = EigenerEintrag.Hoehe;
    TKomplex::InhaltDrucken(x, y, x + ow, y + oh);
    // The body starts right below the own entry, whose height comes from InhaltBerechnen.
    if (Rumpf) Rumpf->InhaltDrucken(x, y + oh, right, bottom);
}

void tImpleKopf::gibObjekte(tKollection& koll) {
    // The cast gives null for a missing body as well as for one of another type; nothing is added
    // then.
    if (auto* rumpf = dynamic_cast<TImpleRumpf*>(Rumpf.get())) rumpf->gibObjekte(koll);
}

// --- whole documents ---

TDokument erfasseText(std::string bytes, Regelwerk regeln, Canvas* paintBox,
                      TFortschritt* fortschritt, const std::function<void()>& gelesen) {
    TDokument d;
    d.Parser = std::make_unique<TParser>(std::move(bytes), fortschritt, d.Ok, 0, regeln);

    if (d.Ok && gelesen) gelesen();
    // Whatever capture made and dropped again is gone by its end, so the
    // difference of the living elements is the tree's count.
    const std::int64_t vorher = LebendeElemente;
    // The modern rules show the source's characters as written: no font
    // joins two of them into one glyph.
    if (paintBox) paintBox->setzeZeichenweise(regeln == Regelwerk::modern);
    d.Wurzel = std::make_unique<TProgrammRumpf>();
    // The root holds a plain pointer to the parser. Both belong to the document, and moving it
    // moves only the owning pointers, so the address stays valid.
    d.Wurzel->erzeugeMitParser(d.Parser.get(), fortschritt, nullptr, paintBox);
    // After a failed scan the document still gets a root, but nothing is captured into it.
    if (d.Ok) {
        TErfassungslauf& lauf = Erfassungslauf();
        // A large text has its routines captured ahead on the other cores
        // for the time of its capture (and not inside one that does so).
        std::unique_ptr<TVorauserfassung> voraus;
        // Helfer 0 turns the helpers off, a positive value is their number, and a negative one
        // means all cores but one: 8 cores give 7. hardware_concurrency may return 0, which max
        // raises to 1, so that kerne - 1 cannot wrap.
        if (lauf.Helfer != 0 && !lauf.Voraus && d.Parser->TextLaenge >= lauf.HelferAb) {
            const unsigned kerne = std::max(1u, std::thread::hardware_concurrency());
            voraus = std::make_unique<TVorauserfassung>(
                *d.Parser, paintBox,
                lauf.Helfer < 0 ? kerne - 1 : static_cast<unsigned>(lauf.Helfer));
        }
        // Declared after voraus and so destroyed before it: lauf.Voraus is null again before the
        // object it points to goes, also when the capture throws.
        struct TVorausWahl {
            TErfassungslauf& Lauf;
            ~TVorausWahl() { Lauf.Voraus = nullptr; }
        } wahl{lauf};
        lauf.Voraus = voraus.get();
        std::int32_t last = 0;
        bool weiter = false, amEnde = false;
        // Tokens are numbered from 1.
        d.Wurzel->erfasse(1, last, weiter, amEnde);
    }
    d.Elemente = LebendeElemente - vorher;
    return d;
}
