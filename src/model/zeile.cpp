/*
 * Captures a statement from the token list into a chain of line objects, then measures, draws and
 * prints that chain. Capture starts in erfasse, where each line takes tokens up to a terminator, a
 * line end or the end of the text and fetches its characters through holeText. leereLoeschen then
 * drops empty lines and renumbers the rest, and drawing and printing compute every position from
 * that number. Measuring must come before drawing or printing, because the number labels are
 * placed by the widths it stores.
 */
#include "model/zeile.h"

#include "model/kollection.h"
#include "model/seitenmasse.h"
#include "platform/drucker.h"
#include "platform/einstellungen.h"
#include "platform/farbvorlagen.h"
#include "platform/kurztext.h"
#include "source/parser.h"
#include "source/symbolmengen.h"

#include <algorithm>
#include <charconv>
#include <climits>

std::uint8_t tZeile::code(std::int32_t i) const {
    return Parser->Code(i);
}

// kettenNr is the number of the predecessor, not of this line: 0 makes the first line of a chain,
// and initNaechster passes its own KettenNr so that the successor counts on.
void tZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                     TParser* parser, Canvas* paintBox) {
    TStruk::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    KettenNr = kettenNr + 1;
    EndeSymbole = StrukturAnfaenge;
    EndeWeglassen = true;
}

void tZeile::initNaechster() {
    Naechster = erzeugeNeu<tZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

// last is shared between the step and the chain loop: the loop starts the continuation at last +
// 1, so each step must set it before handing on.
std::uint8_t tZeile::erfasse(std::int32_t start, std::int32_t& last, bool& continued, bool& atEnd) {
    return kettenschleife(start, last, [&](tZeile& z, std::int32_t s) {
        return z.erfasseZeile(s, last, continued, atEnd);
    });
}

// Takes one source line's tokens and returns the code that stopped it. With start at 10 and a line
// end at 14, last becomes 14 and the continuation starts at 15. Terminators are tested before the
// end of the text, so a set that contains syTextende ends the line through beendeZeile.
std::uint8_t tZeile::erfasseZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                  bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    continued = false;
    atEnd = false;
    std::int32_t i = start;
    if (code(start) == syTextende) {
        last = start;
        atEnd = true;
        Zeilentext.clear();
        return syTextende;
    }
    TextAnfang = Parser->Symbol(start).Anfang;
    // The construct's own keyword does not end the first line of its chain.
    const bool frei = KettenNr == 1 && code(start) == Anfangssymbol;
    if (EndeSymbole.contains(code(start)) && !frei) return beendeZeile(i, last, continued, atEnd);
    if (frei) ++i;
    while (code(i) != syZeilenende && code(i) != syTextende && !EndeSymbole.contains(code(i)))
        ++i;
    if (EndeSymbole.contains(code(i))) return beendeZeile(i, last, continued, atEnd);
    // The end of the text was ruled out at start, so i has moved at least one token and entry i -
    // 1 belongs to this line.
    if (code(i) == syTextende) {
        atEnd = true;
        last = i;
        TextEnde = Parser->Symbol(i - 1).Ende;
        holeText();
        return syTextende;
    }
    // A line end: the text ends with the blank made of its CR, and the
    // continuation line goes on after it.
    continued = true;
    last = i;
    TextEnde = Parser->Symbol(i).Ende;
    holeText();
    // The successor must exist before weiterInNaechstem is called, since the chain loop looks it
    // up as soon as this step returns.
    initNaechster();
    weiterInNaechstem();
    return syZeilenende;
}

// With EndeWeglassen the terminator is left for the caller: a terminator at token 7 gives last =
// 6. If it was also the line's first token, TextEnde comes from the token before the line and may
// lie before TextAnfang, which holeText treats as an empty range.
std::uint8_t tZeile::beendeZeile(std::int32_t& index, std::int32_t& last, bool&, bool&) {
    const std::uint8_t r = code(index);
    if (EndeWeglassen) --index;
    last = index;
    if (last == 0) {
        Zeilentext.clear();
    } else {
        TextEnde = Parser->Symbol(last).Ende;
        holeText();
    }
    return r;
}

void tZeile::holeText() {
    // A line closed by the end-of-text entry (whose position is 0) took
    // everything up to the end of the text.
    if (TextEnde == 0 && TextAnfang >= 1) TextEnde = static_cast<std::int32_t>(Parser->TextLaenge);
    if (TextEnde < TextAnfang) {
        // An empty range: only the line number of TextAnfang is wanted. Asking
        // for one byte keeps the request inside the text even at position 1.
        std::string egal;
        Zeilennummer = Parser->gibText(egal, 255, TextAnfang, TextAnfang);
        Zeilentext.clear();
    } else {
        // A returned line number of 0 counts as nothing written, and Zeilentext then keeps its
        // former content.
        Zeilentext.setzeMit(*this, [this](char* t, std::size_t& n) {
            Zeilennummer = Parser->gibText(t, n, 255, TextAnfang, TextEnde);
            return Zeilennummer != 0;
        });
    }
    // The stored widths belong to the former text; 0 makes geoBerechnen measure again.
    BreitenStand = 0;
    MitNummer = !Zeilentext.empty();
}

std::string tZeile::Nummerntext() const {
    if (!MitNummer) return {};
    char puffer[16];
    char* ende = std::to_chars(puffer, puffer + sizeof puffer - 2, Zeilennummer).ptr;
    *ende++ = ':';
    *ende++ = ' ';
    return std::string(puffer, ende);
}

// Removes empty successors and numbers the chain without gaps: if the third of four lines is
// empty, the fourth becomes number 3. The line it is called on stays even when empty. The jump
// table goes first, because it holds plain pointers to lines that may be destroyed here.
void tZeile::leereLoeschen(std::int32_t kettenNr) {
    Sprungtabelle.reset();
    tZeile* z = this;
    std::int32_t n = kettenNr;
    for (;;) {
        z->KettenNr = n + 1;
        // release passes ownership to loesche, whose result becomes the new successor; the loop
        // repeats because that one may be empty too.
        while (z->Naechster && z->Naechster->gibLaenge() == 0)
            z->Naechster = z->Naechster.release()->loesche();
        tZeile* weiter = z->naechsteZeile();
        if (!weiter) {
            if (z->Naechster) z->Naechster->leereLoeschen(z->KettenNr);
            return;
        }
        n = z->KettenNr;
        z = weiter;
    }
}

// Not a pure query: a text of blanks only is cleared here, so such lines count as empty when the
// chain is tidied.
std::uint16_t tZeile::gibLaenge() {
    if (Zeilentext.find_first_not_of(' ') == std::string::npos) Zeilentext.clear();
    return static_cast<std::uint16_t>(Zeilentext.size());
}

void tZeile::geoBerechnen(TGroesse& groesse) {
    Canvas& c = *PaintBox;
    const std::int32_t zeilenHoehe = c.textHeight("T") + 2;
    const std::uint32_t stand = c.breitenStand();
    for (tZeile* z = this; z;) {
        z->Hoehe = zeilenHoehe;
        // A stand of 0 never counts as a match, so the widths are then measured on every call.
        if (stand == 0 || z->BreitenStand != stand) {
            z->TextBreite = c.textWidth(z->Zeilentext.alsString());
            z->NummernBreite = c.textWidth(z->Nummerntext());
            z->BreitenStand = stand;
        }
        z->Breite = z->TextBreite + 10;
        addiereHoehe(groesse.Hoehe, z->Hoehe);
        // A text 100 wide with a label 20 wide needs 100 + 10 + 20 + 5 = 135 with numbering on,
        // and 110 without.
        const std::int32_t w =
            Einstellungen.Zeilennummerierung ? z->Breite + z->NummernBreite + 5 : z->Breite;
        if (breiter(w, groesse.Breite)) groesse.Breite = static_cast<std::uint32_t>(w);
        if (z->istBlockanfang()) addiereHoehe(groesse.Hoehe, 5);
        tZeile* n = z->naechsteZeile();
        if (!n && z->Naechster) z->Naechster->geoBerechnen(groesse);
        z = n;
    }
}

namespace {
// Writes a line's text, preceded by its number label (black, but light on
// the desktop's dark page) when the
// setting asks for numbers; abstand is the gap between label and text.
void schreibeZeile(Canvas& c, const tZeile& z, std::int32_t x, std::int32_t y, bool nummern,
                   std::int32_t nummernBreite, std::int32_t abstand) {
    if (nummern && !z.Zeilentext.empty()) {
        c.setFontColor(Nummernfarbe());
        c.textOut(x, y, z.Nummerntext());
        c.setFontColor(Tiefenfarbe(z.Tiefe));
        c.textOut(x + nummernBreite + abstand, y, z.Zeilentext.alsString());
    } else {
        c.setFontColor(Tiefenfarbe(z.Tiefe));
        c.textOut(x, y, z.Zeilentext.alsString());
    }
}
} // namespace

void tZeile::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    Canvas& c = *PaintBox;
    // Every text of the canvas font is equally high, so line k of the chain
    // stands at a known place: the lines above the visible area are passed
    // over without a call.
    const std::int32_t h = c.textHeight(Zeilentext.alsString());
    tZeile* z = this;
    if (istBlockanfang()) {
        kasten(x, y, right, bottom);
        Links = x;
        Oben = y;
        Zeichenstand = Zeichenlauf;
        schreibeZeile(c, *this, x + 5, y + 5, Einstellungen.Zeilennummerierung, NummernBreite, 5);
        x += 5;
        y += 5;
        z = naechsteZeile();
        if (!z && Naechster) Naechster->zeichne(x, y, right, bottom);
    }
    // With y = -1000 and h = 16 this gives 984 / 18 + 1 = 55. That line ends at -12, just above
    // the edge: the division rounds down, so the walk may start a line early but misses no visible
    // one.
    if (z) {
        // The first line that reaches below the top edge.
        const std::int64_t erste = (-static_cast<std::int64_t>(y) - h) / (h + 2) + 1;
        // springeZu may return the chain's first line, which a block has already drawn; the
        // comparison keeps the walk from going back to it.
        if (tZeile* s =
                springeZu(static_cast<std::int32_t>(std::min<std::int64_t>(erste, INT32_MAX)));
            s->KettenNr > z->KettenNr)
            z = s;
    }
    while (z) {
        z->Links = x;
        z->Oben = y + (h + 2) * (z->KettenNr - 1);
        // Lines that are skipped keep older coordinates, so Links and Oben belong to the current
        // run only where Zeichenstand equals Zeichenlauf.
        z->Zeichenstand = Zeichenlauf;
        // Later lines of the chain lie further down.
        if (z->Oben > Zeichengrenze) return;
        if (z->Oben + h >= 0)
            schreibeZeile(c, *z, z->Links, z->Oben, Einstellungen.Zeilennummerierung,
                          z->NummernBreite, 5);
        tZeile* n = z->naechsteZeile();
        if (!n && z->Naechster) z->Naechster->zeichne(x, y, right, bottom);
        z = n;
    }
}

// The height gains a twentieth and the width a thirtieth, in whole numbers: a character height of
// 40 gives 42, and a text 298 wide gives 300 + 10 = 310.
void tZeile::DruckBerechnen(TGroesse& groesse) {
    Canvas& c = Druckerflaeche();
    const auto zh = static_cast<std::uint32_t>(Einstellungen.Zeichenhoehe);
    const auto druckHoehe = static_cast<std::int32_t>(zh + zh / 20);
    for (tZeile* z = this; z;) {
        z->DruckHoehe = druckHoehe;
        const auto w = static_cast<std::uint32_t>(c.textWidth(z->Zeilentext.alsString()) + 2);
        z->DruckBreite = static_cast<std::int32_t>(w + w / 30);
        z->DruckNummernBreite = c.textWidth(z->Nummerntext());
        addiereHoehe(groesse.Hoehe, z->DruckHoehe);
        const std::int32_t b =
            Einstellungen.Zeilennum ? z->DruckBreite + z->DruckNummernBreite : z->DruckBreite;
        if (breiter(b, groesse.Breite)) groesse.Breite = static_cast<std::uint32_t>(b);
        if (z->istBlockanfang()) addiereHoehe(groesse.Hoehe, 5);
        tZeile* n = z->naechsteZeile();
        if (!n && z->Naechster) z->Naechster->DruckBerechnen(groesse);
        z = n;
    }
}

// Positions grow downwards here, and the sign of y is turned only when text is written or
// DruckKasten draws.
void tZeile::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                     std::int32_t) {
    Canvas& c = Druckerflaeche();
    const TDruckfenster& fenster = Druckfenster();
    // As on the screen: line k of the chain lies at a known place, and the
    // lines outside the print window are passed over.
    const std::int32_t h = c.textHeight(Zeilentext.alsString());
    tZeile* z = this;
    if (istBlockanfang()) {
        if (fenster.trifft(y, bottom)) DruckKasten(x, y, right, bottom);
        DruckLinks = x;
        DruckOben = y;
        if (fenster.trifft(y + 5, y + 5 + h))
            schreibeZeile(c, *this, x + 5, -(y + 5), Einstellungen.Zeilennum, DruckNummernBreite,
                          0);
        x += 5;
        y += 5;
        z = naechsteZeile();
        if (!z && Naechster) Naechster->Drucken(x, y, right, bottom, 0);
    }
    // h is the divisor below, so a height of 0 must not get past this test.
    if (z && h > 0 && fenster.darueber(static_cast<std::int64_t>(y) + h)) {
        const std::int64_t erste = (fenster.Oben - y - h) / h + 1;
        if (tZeile* s =
                springeZu(static_cast<std::int32_t>(std::min<std::int64_t>(erste, INT32_MAX)));
            s->KettenNr > z->KettenNr)
            z = s;
    }
    while (z) {
        // Computed in 64 bits, since the line height times the number of a late line can exceed 32
        // bits.
        const std::int64_t oben = y + static_cast<std::int64_t>(h) * (z->KettenNr - 1);
        if (fenster.darunter(oben)) return;
        if (!fenster.darueber(oben + h)) {
            z->DruckLinks = x;
            z->DruckOben = static_cast<std::int32_t>(oben);
            schreibeZeile(c, *z, z->DruckLinks, -z->DruckOben, Einstellungen.Zeilennum,
                          z->DruckNummernBreite, 0);
        }
        tZeile* n = z->naechsteZeile();
        if (!n && z->Naechster) z->Naechster->Drucken(x, y, right, bottom, 0);
        z = n;
    }
}

namespace {
constexpr std::int32_t Sprungweite = 64;
}

tZeile* tZeile::springeZu(std::int32_t nr) {
    // A walk of fewer than 128 lines is made directly, so short chains never get a table.
    if (nr - KettenNr < 2 * Sprungweite) return this;
    if (!Sprungtabelle) {
        Sprungtabelle = std::make_unique<std::vector<tZeile*>>();
        std::int32_t i = 0;
        for (tZeile* z = this; z; z = z->naechsteZeile(), ++i)
            if (i % Sprungweite == 0) Sprungtabelle->push_back(z);
    }
    const auto& t = *Sprungtabelle;
    // Chain numbers grow along the chain.
    const auto nach = std::upper_bound(
        t.begin(), t.end(), nr, [](std::int32_t n, const tZeile* z) { return n < z->KettenNr; });
    return nach == t.begin() ? this : *(nach - 1);
}

void tZeile::gibText(std::string& text) {
    text = Einstellungen.Zeilennummerierung ? Nummerntext() + Zeilentext.str() : Zeilentext.str();
}

// The pen style is put back afterwards, while the pen colour stays at that of the depth.
void tZeile::kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Canvas& c = *PaintBox;
    c.setPenColor(Tiefenfarbe(Tiefe));
    const TStiftStil vorher = c.penStyle();
    c.setPenStyle(TStiftStil::dot);
    TStruk::kasten(x1, y1, x2, y2);
    c.setPenStyle(vorher);
}

void tZeile::DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Canvas& c = Druckerflaeche();
    c.setPenColor(Tiefenfarbe(Tiefe));
    const TStiftStil alt = c.penStyle();
    c.setPenStyle(TStiftStil::dot);
    TStruk::DruckKasten(x1, -y1, x2, -y2);
    c.setPenStyle(alt);
}

void tkompZeile::initNaechster() {
    Naechster = erzeugeNeu<tkompZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

std::uint8_t tkompZeile::erfasseZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                      bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    const std::uint8_t r = tZeile::erfasseZeile(start, last, continued, atEnd);
    kompText();
    return r;
}

// The base class sets MitNummer only for a text that is not empty; here it is set in any case.
// Blanks are removed last, once the text has been fetched.
void tkompZeile::holeText() {
    tZeile::holeText();
    setzeNummerntext();
    kompText();
}

void tkompZeile::kompText() {
    // A text of blanks only has no such position and is dropped whole; three blanks before "ab"
    // give n = 3 and leave "ab".
    const std::size_t n = Zeilentext.find_first_not_of(' ');
    Zeilentext.loescheAnfang(n == std::string::npos ? Zeilentext.size() : n);
}
