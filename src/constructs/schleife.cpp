/*
 * Provides the common template for a heading with a body inside one frame, used directly for
 * headings that end at "do" and as the base of other constructs. Capture takes the heading first
 * and enters the body only if the ending token is in RumpfBeginn. Measuring stores the part sizes
 * that drawing and printing later use as offsets, so it has to run first. Derived heads change the
 * parts through initZeiger and the small drawing and printing hooks.
 */
#include "constructs/schleife.h"

#include "source/parser.h"

namespace {
// The token codes at which the lines below stop.
constexpr TMenge DoEnde{syDo};
} // namespace

void tDoZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                       TParser* parser, Canvas* paintBox) {
    tkompZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    EndeSymbole = festeMenge(DoEnde);
    EndeWeglassen = false;
}

void tDoZeile::initNaechster() {
    Naechster = erzeugeNeu<tDoZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

void TWKopf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                     TParser* parser, Canvas* paintBox) {
    TKopf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // Only a default: a derived head that accepts other tokens has to replace it after this call,
    // as tProcKopf does.
    RumpfBeginn = TMenge{syDo};
}

void TWKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem, TParser* parser,
                        Canvas* paintBox) {
    KopfZeilen = erzeugeNeu<tDoZeile>(code, Tiefe, 0, mem, parser, paintBox);
    Rumpf = erzeugeNeu<TRumpf>(code, Tiefe, 0, mem, parser, paintBox);
}

// With "do" at 9 as the end of the heading, the body is captured from 10. If the heading ends
// otherwise, the body stays uncaptured and the heading's code goes back to the caller.
std::uint8_t TWKopf::erfasse(std::int32_t start, std::int32_t& last, bool& continued, bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    TextAnfang = Parser->Symbol(start).Anfang;
    std::uint8_t t = KopfZeilen->erfasse(start, last, continued, atEnd);
    if (RumpfBeginn.contains(t) && !atEnd && Rumpf)
        t = Rumpf->erfasse(last + 1, last, continued, atEnd);
    return t;
}

// Heading lines of 30 give KopfHoehe 50 and Hoehe 70; a body of 100 makes it 170. The body's width
// counts with 40 more, of which 20 are the indent used by zeichneRumpf.
void TWKopf::geoBerechnen(TGroesse& groesse) {
    initGroesse();
    if (KopfZeilen) {
        messeTeil(*KopfZeilen, KopfBreite, KopfHoehe);
        KopfHoehe += 20;
        KopfBreite += 20;
        hebeBreite(groesse, KopfBreite);
        Hoehe = KopfHoehe + 20;
    }
    if (Rumpf) {
        messeTeil(*Rumpf, RumpfBreite, RumpfHoehe);
        gleicheBreiten(KopfBreite, RumpfBreite);
        Hoehe += RumpfHoehe;
        hebeBreite(groesse, RumpfBreite + 40);
    }
    Breite = static_cast<std::int32_t>(groesse.Breite);
    addiereHoehe(groesse.Hoehe, Hoehe);
}

void TWKopf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    if (!initPos(x, y, right, bottom)) return;
    kasten(x, y, x + Breite, y + Hoehe);
    zeichneKopf();
    zeichneRumpf();
}

void TWKopf::zeichneKopf() {
    if (KopfZeilen) KopfZeilen->zeichne(Links + 10, Oben + 10, 0, 0);
}

void TWKopf::zeichneRumpf() {
    if (Rumpf) Rumpf->zeichne(Links + 20, Oben + KopfHoehe, Links + Breite, Oben + Hoehe);
}

// The total height is added part by part here, so DruckHoehe must not be added again at the end.
// Heading lines of 30 add 50 and a body of 100 adds 120.
void TWKopf::DruckBerechnen(TGroesse& groesse) {
    initDruckGroesse();
    if (KopfZeilen) {
        messeDruckTeil(*KopfZeilen, KopfDruckBreite, KopfDruckHoehe);
        KopfDruckHoehe += 20;
        DruckHoehe = KopfDruckHoehe;
        addiereHoehe(groesse.Hoehe, KopfDruckHoehe);
        KopfDruckBreite += 20;
        hebeBreite(groesse, KopfDruckBreite);
        DruckBreite = static_cast<std::int32_t>(groesse.Breite);
    }
    if (Rumpf) {
        messeDruckTeil(*Rumpf, RumpfDruckBreite, RumpfDruckHoehe);
        gleicheBreiten(KopfDruckBreite, RumpfDruckBreite);
        DruckHoehe += RumpfDruckHoehe + 20;
        addiereHoehe(groesse.Hoehe, static_cast<std::int64_t>(RumpfDruckHoehe) + 20);
        hebeBreite(groesse, RumpfDruckBreite + 40);
        DruckBreite = static_cast<std::int32_t>(groesse.Breite);
    }
}

// Stores the position before testing it, because druckenKopf and druckenRumpf take their offsets
// from these fields.
bool TWKopf::initDruckPos(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t) {
    DruckLinks = x;
    DruckOben = y;
    DruckRechts = right;
    return x + DruckBreite >= 0 || y + DruckHoehe >= 0;
}

void TWKopf::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                     std::int32_t) {
    if (!initDruckPos(x, y, right, bottom)) return;
    DruckKasten(x, -y, x + DruckBreite, -(y + DruckHoehe));
    druckenKopf();
    druckenRumpf();
}

void TWKopf::druckenKopf() {
    if (KopfZeilen) KopfZeilen->Drucken(DruckLinks + 10, DruckOben + 10, 0, 0, 0);
}

void TWKopf::druckenRumpf() {
    if (Rumpf)
        Rumpf->Drucken(DruckLinks + 20, DruckOben + KopfDruckHoehe, DruckLinks + DruckBreite,
                       DruckOben + DruckHoehe, 0);
}
