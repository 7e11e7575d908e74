/*
 * Builds, measures and draws the case statement. TCaseKopf holds the selector and a TCaseRumpf,
 * whose erfasse loop creates one TKonstantenKopf per branch until a label ends on "end" or the
 * text runs out. That "end" becomes a branch of its own, which closes the row and fills the
 * remaining width. Sizes have to be computed before drawing, since the draw methods use the stored
 * widths and heights; screen and print keep separate fields.
 */
#include "constructs/fall.h"

#include "constructs/zugriff.h"

namespace {
// The token codes at which the lines below stop.
constexpr TMenge OfEnde{syOf};
// TKonstantenKopf::erzeuge lists the same three codes in RumpfBeginn. Keep both in step: a label
// that stops at a code missing there gets no body.
constexpr TMenge KonstantenEnde{syDoppelpunkt, syElse, syEnd};
} // namespace

// Clearing EndeWeglassen keeps the "of" in the shown text; like the terminator set, it is assigned
// after the base step so that this value stays.
void tOfZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                       TParser* parser, Canvas* paintBox) {
    tDoZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    EndeSymbole = festeMenge(OfEnde);
    EndeWeglassen = false;
}

void tOfZeile::initNaechster() {
    Naechster = erzeugeNeu<tOfZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

void tKonstantenZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                               TMemo* mem, TParser* parser, Canvas* paintBox) {
    tDoZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    EndeSymbole = festeMenge(KonstantenEnde);
    EndeWeglassen = false;
}

void tKonstantenZeile::initNaechster() {
    Naechster =
        erzeugeNeu<tKonstantenZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

// For a label that ended on "end", looks past filler to the next token. At the end of the text
// atEnd is raised, so the row stops. In "end ;" the line is extended to the ";".
std::uint8_t tKonstantenZeile::erfasseZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                            bool& atEnd) {
    const std::uint8_t r = tDoZeile::erfasseZeile(start, last, continued, atEnd);
    if (r != syEnd) return r;
    const TParser& p = *Parser;
    const std::int32_t i = ueberspringeFueller(p, last + 1);
    const std::uint8_t folgt = codeBei(p, i);
    if (folgt == syTextende) atEnd = true;
    if (folgt == sySemikolon) {
        last = i;
        // The text must be fetched again after TextEnde moves, otherwise the label would still
        // show "end" without its ";".
        TextEnde = symbolBei(p, i).Ende;
        holeText();
    }
    return r;
}

void TKonstantenKopf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                              TMemo* mem, TParser* parser, Canvas* paintBox) {
    // The head step adds one again: a branch has the depth of its row.
    TWKopf::erzeuge(code, tiefe > 0 ? static_cast<std::uint8_t>(tiefe - 1) : 0, kettenNr, mem,
                    parser, paintBox);
    RumpfBeginn = {syDoppelpunkt, syElse, syEnd};
    EndZweig = false;
}

// Uses the member Tiefe, not the depth parameter, so Tiefe must already be set when this runs.
void TKonstantenKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem,
                                 TParser* parser, Canvas* paintBox) {
    KopfZeilen = erzeugeNeu<tKonstantenZeile>(code, Tiefe, 0, mem, parser, paintBox);
    Rumpf = erzeugeNeu<TRumpf>(code, Tiefe, 0, mem, parser, paintBox);
}

std::uint8_t TKonstantenKopf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                      bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    const std::uint8_t t = KopfZeilen->erfasse(start, last, continued, atEnd);
    // The label ran out without reaching ":", "else" or "end", so there is no body to capture.
    if (!RumpfBeginn.contains(t)) return t;
    if (t == syEnd) EndZweig = true;
    if (atEnd) return t;
    if (t == syElse && Parser->regelwerk() == Regelwerk::modern) {
        // Everything up to the case's end is the else part, statement after
        // statement; the end stays for the closing column.
        auto liste = erzeugeNeu<TRumpf>(Anfangssymbol, Tiefe, 0, Mem, Parser, PaintBox);
        // The list replaces the body made by initZeiger. Since it leaves the "end" unread, the
        // next branch starts on it, its label ends at once on syEnd, and that branch becomes the
        // closing column.
        liste->Blockmodus = true;
        liste->EndeLassen = true;
        Rumpf = std::move(liste);
    }
    // The closing column keeps its empty body. Otherwise the body starts at the first token after
    // the label, and last moves on to the body's end.
    if (t != syEnd && Rumpf) Rumpf->erfasse(naechsterStart(*Parser, last), last, continued, atEnd);
    return t;
}

std::uint8_t TKonstantenKopf::erfasseRumpf(std::int32_t start, std::int32_t& last, bool& continued,
                                           bool& atEnd, bool&, bool& finished) {
    // The check relies on erfasse returning the label's code; a code from the body could be an
    // "end" that does not belong to the case and would close the row too early.
    const std::uint8_t t = erfasse(start, last, continued, atEnd);
    if (t == syEnd) finished = true;
    return t;
}

// Serves both screen and print through messe and the fields passed in. With a label of 60 by 16
// and a body of 100 by 50, the label area is 80 by 36, the body width 120 and the column height 36
// + 50 = 86; the widths 80 and 120 are then made equal.
void TKonstantenKopf::spaltenMass(TGroesse& groesse, Messung messe, std::int32_t& kopfBreite,
                                  std::int32_t& kopfHoehe, std::int32_t& rumpfBreite,
                                  std::int32_t& rumpfHoehe, std::int32_t& breite,
                                  std::int32_t& hoehe) {
    if (KopfZeilen) messe(*KopfZeilen, kopfBreite, kopfHoehe);
    kopfBreite += 20;
    kopfHoehe += 20;
    hebeBreite(groesse, kopfBreite);
    hoehe = kopfHoehe;
    if (Rumpf) {
        messe(*Rumpf, rumpfBreite, rumpfHoehe);
        rumpfBreite += 20;
        gleicheBreiten(kopfBreite, rumpfBreite);
        hoehe += rumpfHoehe;
    }
    addiereHoehe(groesse.Hoehe, hoehe);
    // Repeated because matching the body may have widened the column since the first call.
    hebeBreite(groesse, kopfBreite);
    breite = kopfBreite;
}

void TKonstantenKopf::geoBerechnen(TGroesse& groesse) {
    initGroesse();
    spaltenMass(groesse, messeTeil, KopfBreite, KopfHoehe, RumpfBreite, RumpfHoehe, Breite, Hoehe);
}

void TKonstantenKopf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right,
                              std::int32_t bottom) {
    if (!initPos(x, y, right, bottom)) return;
    // An ordinary column at x = 10 with width 120 ends at 131, while the closing one runs to
    // right. The body is given the row's bottom instead of its own height, so short branches reach
    // as far down as long ones.
    const std::int32_t rand = spaltenRand(x, KopfBreite, right);
    kasten(x, y, rand, y + KopfHoehe);
    zeichneKopf();
    if (Rumpf) Rumpf->zeichne(x, y + KopfHoehe, rand, bottom);
}

void TKonstantenKopf::DruckBerechnen(TGroesse& groesse) {
    initDruckGroesse();
    spaltenMass(groesse, messeDruckTeil, KopfDruckBreite, KopfDruckHoehe, RumpfDruckBreite,
                RumpfDruckHoehe, DruckBreite, DruckHoehe);
}

void TKonstantenKopf::Drucken(std::int32_t x, std::int32_t y, std::int32_t right,
                              std::int32_t bottom, std::int32_t) {
    if (!initDruckPos(x, y, right, bottom)) return;
    const std::int32_t rand = spaltenRand(x, KopfDruckBreite, right);
    // Only the box takes negated heights: y = 100 with a label area of 36 gives -100 to -136. The
    // body below still receives positive positions.
    DruckKasten(x, -y, rand, -(y + KopfDruckHoehe));
    druckenKopf();
    if (Rumpf) Rumpf->Drucken(x, y + KopfDruckHoehe, rand, bottom, 0);
}

// The collection decides the arrangement: this one lays the branches side by side, and drawing the
// row is left entirely to it.
void TCaseRumpf::initKollection() {
    K = std::make_unique<tKollectionNE>();
}

void TCaseRumpf::initNaechster() {
    Naechster = erzeugeNeu<TKonstantenKopf>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}

// One pass per branch: "1: a; 2: b; end;" gives three columns, the last of which sets beendet. The
// result is the code that ended the last label.
std::uint8_t TCaseRumpf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                 bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    continued = false;
    atEnd = false;
    std::uint8_t t = syOhne;
    if (!Naechster) initNaechster();
    do {
        if (Naechster) {
            t = Naechster->erfasseRumpf(start, last, continued, atEnd, Blockmodus, beendet);
            naechstenEinfuegen(0, 0);
        }
        start = naechsterStart(*Parser, last);
        // A new branch is made only if another pass follows, so no empty one is left over after
        // the closing column.
        if (!atEnd && !beendet) initNaechster();
    } while (!atEnd && !beendet);
    return t;
}

void TCaseRumpf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    K->zeichne(x, y, right, bottom);
}

void TCaseRumpf::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                         std::int32_t) {
    K->Drucken(x, y, right, bottom);
}

void TCaseKopf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                        TParser* parser, Canvas* paintBox) {
    TWKopf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // Must match OfEnde, the set at which the selector line stops.
    RumpfBeginn = {syOf};
}

void TCaseKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem,
                           TParser* parser, Canvas* paintBox) {
    KopfZeilen = erzeugeNeu<tOfZeile>(code, Tiefe, 0, mem, parser, paintBox);
    Rumpf = erzeugeNeu<TCaseRumpf>(code, Tiefe, 0, mem, parser, paintBox);
}

void TCaseKopf::geoBerechnen(TGroesse& groesse) {
    initGroesse();
    if (KopfZeilen) messeTeil(*KopfZeilen, KopfBreite, KopfHoehe);
    // The extra 40 makes room for the slanted line. A selector 16 high gives a head of 56, and
    // with a row 200 high a total of 256.
    KopfHoehe += 40;
    hebeBreite(groesse, KopfBreite);
    Hoehe = KopfHoehe;
    if (Rumpf) {
        messeTeil(*Rumpf, RumpfBreite, RumpfHoehe);
        gleicheBreiten(KopfBreite, RumpfBreite);
        Hoehe = RumpfHoehe + KopfHoehe;
    }
    addiereHoehe(groesse.Hoehe, Hoehe);
    hebeBreite(groesse, KopfBreite);
    Breite = KopfBreite;
}

void TCaseKopf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    if (!initPos(x, y, right, bottom)) return;
    const std::int32_t w = Breite, h = Hoehe, ha = KopfHoehe;
    kasten(x, y, x + w, y + ha);
    // Falls from 30 above the head's lower edge on the left to its lower right corner; with a head
    // of 56 it starts at y + 26.
    linie(x, y + ha - 30, x + w, y + ha);
    zeichneKopf();
    // The row is limited by this element's own width and height, which is how far the closing
    // column and the branch bodies stretch.
    if (Rumpf) Rumpf->zeichne(x, y + ha, x + w, y + h);
}
