/*
 * Captures a routine from the token stream and lays it out as a heading box with its body below.
 * tProcKopf::erfasse drives the capture: the token that ends the heading decides whether a
 * TProcRumpf takes the rest. Each part reports in last the final token it consumed, so the next
 * begins at last + 1. Measuring has to come before zeichne and Drucken, which place the body by
 * the stored heights.
 */
#include "constructs/prozedur.h"

#include "model/baum.h"
#include "platform/einstellungen.h"
#include "source/parser.h"
#include "source/symbolmengen.h"

namespace {
// The tokens that end a heading line. "implementation" ends it as well: an
// interface section without declarations is followed by it directly.
const TMenge Kopfenden{
    syAsm,         syType,          syVar,     syConst,    syLabel, syProcedure,      syFunction,
    syConstructor, syDestructor,    syForward, syExternal, syBegin, syInitialization, syReserviert1,
    syReserviert2, syImplementation};
const TMenge Rumpfanfaenge{syAsm,      syType,        syVar,        syConst,   syLabel, syProcedure,
                           syFunction, syConstructor, syDestructor, syForward, syBegin};
const TMenge Zweigarten{syAsm,        syType,      syVar,           syConst,
                        syLabel,      syProcedure, syFunction,      syConstructor,
                        syDestructor, syBegin,     syInitialization};
// Construct starts that a routine body captures; a block ends the body.
const TMenge Rumpfteile{syAsm, syType, syVar, syConst, syLabel, syProcedure, syFunction, syBegin};

bool istDirektive(std::uint8_t c) {
    return c == syForward || c == syExternal;
}
} // namespace

// --- tProcZeile ---

void tProcZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                         TParser* parser, Canvas* paintBox) {
    tkompZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    EndeSymbole = festeMenge(Kopfenden);
}

void tProcZeile::initNaechster() {
    Naechster = erzeugeNeu<tProcZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

// The token at index stopped the line. An ordinary terminator is left for the body: with heading
// tokens 5 to 9 and "var" at 10, last becomes 9 and syVar is returned. A directive is taken into
// the heading, and its own code is returned wherever the scan halts, so tProcKopf::erfasse looks
// for no body.
std::uint8_t tProcZeile::beendeZeile(std::int32_t& index, std::int32_t& last, bool& continued,
                                     bool& atEnd) {
    const std::uint8_t c = Parser->Code(index);
    if (!istDirektive(c)) {
        last = index - 1;
        // With the terminator at index 1 no token precedes it, so the text is emptied instead of
        // being read up to token 0.
        if (last == 0) {
            Zeilentext.clear();
        } else {
            TextEnde = Parser->Symbol(last).Ende;
            holeText();
        }
        return c;
    }
    // The directive belongs to the heading, and so does everything up to the
    // next line end or terminator; further directives on the way as well.
    std::int32_t j = index;
    // Each pass steps over one directive and scans to the next stop. With "forward" at 8,
    // "external" at 10 and the line end at 12, j halts at 10, goes round again and ends at 12.
    do {
        ++j;
        while (Parser->Code(j) != syZeilenende && Parser->Code(j) != syTextende &&
               !EndeSymbole.contains(Parser->Code(j)))
            ++j;
    } while (istDirektive(Parser->Code(j)));
    const std::uint8_t halt = Parser->Code(j);
    if (EndeSymbole.contains(halt)) {
        last = j - 1;
        TextEnde = Parser->Symbol(last).Ende;
        holeText();
    } else if (halt == syTextende) {
        atEnd = true;
        last = j;
        TextEnde = Parser->Symbol(j - 1).Ende;
        holeText();
    } else {
        continued = true;
        last = j;
        TextEnde = Parser->Symbol(j).Ende;
        holeText();
        initNaechster();
        weiterInNaechstem(c);
    }
    return c;
}

// --- TProcRumpf ---

void TProcRumpf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                         TParser* parser, Canvas* paintBox) {
    TRumpf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Rahmen = false;
    KonstruktAbstand = 10;
    KonstruktDruckAbstand = 10;
}

void TProcRumpf::initKollection() {
    K = std::make_unique<tBaum>(PaintBox, Tiefe, Zweigarten);
}

void TProcRumpf::initNaechster() {
    Naechster = erzeugeNeu<tkompZeile>(syOhne, Tiefe, 0, nullptr, Parser, PaintBox);
}

// Alternates between a plain line and the construct whose start token ended it, until the text
// ends or beendet is set.
std::uint8_t TProcRumpf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                 bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    continued = false;
    atEnd = false;
    if (!Naechster) initNaechster();
    std::uint8_t t = 0;
    do {
        if (Naechster) {
            t = Naechster->erfasse(start, last, continued, atEnd);
            naechstenEinfuegen(10, 10);
        }
        if (StrukturAnfaenge.contains(t)) {
            if (Rumpfteile.contains(t)) {
                // The statement block is the routine's last part.
                if (t == syAsm || t == syBegin) beendet = true;
                // The start token is still unread at last + 1; struktur captures the construct
                // from there and moves last on.
                t = struktur(t, last + 1, last, continued, atEnd);
            } else {
                // This start token is not one a routine body captures, so it is left unread for
                // the caller.
                beendet = true;
            }
        }
        start = last + 1;
        if (!atEnd && !beendet) initNaechster();
    } while (!atEnd && !beendet);
    K->leereLoeschen();
    K->LeereObjEntfernen();
    return t;
}

void TProcRumpf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    K->zeichne(x, y, right, bottom);
}

void TProcRumpf::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                         std::int32_t) {
    K->Drucken(x, y, right, bottom);
}

// --- tProcKopf ---

void tProcKopf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                        TParser* parser, Canvas* paintBox) {
    TWKopf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // Must follow the base call: TWKopf::erzeuge sets RumpfBeginn to syDo alone, and with that no
    // routine would get its body.
    RumpfBeginn = Rumpfanfaenge;
}

// Ignores the depth passed in and restarts at 0, so nesting routines does not use up the depth
// that erfasse checks against 11. The body is not made here but in erfasse, once a token calls for
// it; a "forward" heading gets none.
void tProcKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem,
                           TParser* parser, Canvas* paintBox) {
    Tiefe = 0;
    KopfZeilen = erzeugeNeu<tProcZeile>(code, 0, 0, mem, parser, paintBox);
}

std::string tProcKopf::leistenText() {
    std::string s;
    if (KopfZeilen) KopfZeilen->gibText(s);
    return s + "...";
}

// The directive test is needed besides RumpfBeginn because syForward is in that set. A heading
// that returns early gets no command bar either, which is why the layout methods test both
// BefehlLeiste and Rumpf.
std::uint8_t tProcKopf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    TextAnfang = Parser->Symbol(start).Anfang;
    std::uint8_t t = KopfZeilen->erfasse(start, last, continued, atEnd);
    KopfZeilen->leereLoeschen(0);
    if (atEnd || !RumpfBeginn.contains(t) || istDirektive(t) || Anfangssymbol == syReserviert1 ||
        Anfangssymbol == syReserviert2)
        return t;
    if (!Rumpf) Rumpf = erzeugeNeu<TProcRumpf>(Anfangssymbol, Tiefe, 0, Mem, Parser, PaintBox);
    t = Rumpf->erfasse(last + 1, last, continued, atEnd);
    BefehlLeiste = erzeugeLeiste(leistenText(), PaintBox, Tiefe, false);
    TKopf::leereLoeschen(0);
    return t;
}

void tProcKopf::geoBerechnen(TGroesse& groesse) {
    initGroesse();
    std::int32_t leiste = 0;
    if (BefehlLeiste) {
        BefehlLeiste->Text(leistenText());
        if (BefehlLeiste->gefaltet) {
            BefehlLeiste->geoBerechnen(groesse);
            return;
        }
        leiste = BefehlLeiste->gibHoehe();
        addiereHoehe(groesse.Hoehe, leiste);
    }
    if (KopfZeilen) {
        messeTeil(*KopfZeilen, KopfBreite, KopfHoehe);
        KopfHoehe += 10 + leiste;
        KopfBreite += 20;
        hebeBreite(groesse, KopfBreite);
        Hoehe = KopfHoehe;
    }
    if (Rumpf) {
        messeTeil(*Rumpf, RumpfBreite, RumpfHoehe);
        Hoehe += RumpfHoehe;
        hebeBreite(groesse, RumpfBreite);
    }
    Breite = static_cast<std::int32_t>(groesse.Breite);
    addiereHoehe(groesse.Hoehe, Hoehe);
}

// Unlike the loop frame in TWKopf, the box encloses the heading alone and the body stays outside
// it. When folded, the box takes the area passed in, and neither heading lines nor body are drawn.
void tProcKopf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    if (!initPos(x, y, right, bottom)) return;
    std::int32_t b = 0;
    if (BefehlLeiste) {
        b = BefehlLeiste->gibHoehe();
        if (BefehlLeiste->gefaltet) {
            kasten(x, y, right, bottom);
            BefehlLeiste->zeichne(x, y, right, bottom);
            return;
        }
        kasten(x, y, x + KopfBreite, y + KopfHoehe);
        BefehlLeiste->zeichne(x, y, right, bottom);
    } else {
        kasten(x, y, x + KopfBreite, y + KopfHoehe);
    }
    if (KopfZeilen) KopfZeilen->zeichne(x + 5, y + 5 + b, right, y + 5 + b + KopfHoehe);
    zeichneRumpf();
}

void tProcKopf::zeichneRumpf() {
    if (Rumpf) Rumpf->zeichne(Links, Oben + KopfHoehe, Links + Breite, Oben + Hoehe);
}

void tProcKopf::kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    PaintBox->setPenColor(Tiefenfarbe(Tiefe));
    PaintBox->roundRect(x1, y1, x2, y2, 10, 10);
}

void tProcKopf::DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Canvas& c = Druckerflaeche();
    c.setPenColor(Tiefenfarbe(Tiefe));
    c.roundRect(x1, y1, x2, y2, 10, 10);
}

// The command bar is not printed, so heading lines of 30 take 40 and a body of 100 a further 120.
// Clearing Seite lets the next Drucken accept a page number; the first nonzero one then stays.
void tProcKopf::DruckBerechnen(TGroesse& groesse) {
    initDruckGroesse();
    Seite = 0;
    if (KopfZeilen) {
        messeDruckTeil(*KopfZeilen, KopfDruckBreite, KopfDruckHoehe);
        KopfDruckHoehe += 10;
        KopfDruckBreite += 20;
        hebeBreite(groesse, KopfDruckBreite);
        DruckHoehe = KopfDruckHoehe;
    }
    if (Rumpf) {
        messeDruckTeil(*Rumpf, RumpfDruckBreite, RumpfDruckHoehe);
        DruckHoehe += RumpfDruckHoehe + 20;
        hebeBreite(groesse, RumpfDruckBreite);
    }
    DruckBreite = static_cast<std::int32_t>(groesse.Breite);
    addiereHoehe(groesse.Hoehe, DruckHoehe);
}

void tProcKopf::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                        std::int32_t seite) {
    if (!initDruckPos(x, y, right, bottom)) return;
    if (Seite == 0 && seite != 0) Seite = seite;
    DruckKasten(x, -y, x + KopfDruckBreite, -(y + KopfDruckHoehe));
    druckenKopf();
    druckenRumpf();
}

void tProcKopf::druckenKopf() {
    if (KopfZeilen) KopfZeilen->Drucken(DruckLinks + 5, DruckOben + 5, 0, 0, 0);
}

void tProcKopf::druckenRumpf() {
    if (Rumpf)
        Rumpf->Drucken(DruckLinks + 20, DruckOben + KopfDruckHoehe, DruckLinks + DruckBreite,
                       DruckOben + DruckHoehe, 0);
}

// The bar first (it folds or unfolds the routine), then the body.
void tProcKopf::Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) {
    TKopf::Maus(X, Y, dX, dY);
}
