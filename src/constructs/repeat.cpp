/*
 * Captures and draws a loop whose condition stands after its body. TRepeatKopf::erfasse first runs
 * the body, whose tUntilZeile lines stop one token short of "until", and then starts the footer on
 * that token. The footer sits in KopfZeilen although it is captured last, and on screen it takes
 * the lowest KopfHoehe of the box, with the body above it.
 */
#include "constructs/repeat.h"

#include "constructs/zugriff.h"
#include "platform/kurztext.h"

namespace {
// The token codes at which the lines below stop.
constexpr TMenge FussEndeModern{sySemikolon, syEnd, syElse, syExcept, syFinally, syUntil};
constexpr TMenge FussEnde{sySemikolon};
constexpr TMenge UntilEnde{syUntil};
} // namespace

void tRepeatFussZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                               TMemo* mem, TParser* parser, Canvas* paintBox) {
    tkompZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // Kept apart from Anfangssymbol, which erfasseZeile changes for a while; initNaechster and the
    // restoring line there both rely on this copy.
    Schleifensymbol = code;
    // Under the modern rules a condition without ";" ends before the "end",
    // "else", "except", "finally" or "until" of the construct around the
    // loop.
    if (parser && parser->regelwerk() == Regelwerk::modern)
        EndeSymbole = festeMenge(FussEndeModern);
    else
        EndeSymbole = festeMenge(FussEnde);
    EndeWeglassen = false;
}

std::uint8_t tRepeatFussZeile::beendeZeile(std::int32_t& index, std::int32_t& last, bool& continued,
                                           bool& atEnd) {
    // Decided from the token at index before the base call, which gets index by reference: "until
    // a = b;" leaves the flag false, while a modern "until a = b end" sets it, so the "end" stays
    // for the enclosing construct.
    EndeWeglassen = codeBei(*Parser, index) != sySemikolon;
    return tkompZeile::beendeZeile(index, last, continued, atEnd);
}

std::uint8_t tRepeatFussZeile::erfasseZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                            bool& atEnd) {
    // The foot's own until, which its first line starts with, does not end
    // it; only a second one does.
    // (The chain takes a line's own keyword as its Anfangssymbol.)
    if (!(KettenNr == 1 && codeBei(*Parser, start) == syUntil &&
          Parser->regelwerk() == Regelwerk::modern))
        return tkompZeile::erfasseZeile(start, last, continued, atEnd);
    Anfangssymbol = syUntil;
    const std::uint8_t r = tkompZeile::erfasseZeile(start, last, continued, atEnd);
    // Put back at once, so that the line carries the loop's own code again after its capture.
    Anfangssymbol = Schleifensymbol;
    return r;
}

void tRepeatFussZeile::initNaechster() {
    Naechster =
        erzeugeNeu<tRepeatFussZeile>(Schleifensymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

void tRepeatFussZeile::holeText() {
    tkompZeile::holeText();
    if (KettenNr != 1) return;
    // For "until x > 3;" the first line shows "Repeat until x > 3;"; continuation lines have
    // returned above unchanged.
    Zeilentext.setze(*this, "Repeat " + Zeilentext.str());
}

void tUntilZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                          TParser* parser, Canvas* paintBox) {
    tRumpfZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    EndeSymbole = festeMenge(UntilEnde);
    Blockende = festeMenge(UntilEnde);
}

void tUntilZeile::initNaechster() {
    Naechster = erzeugeNeu<tUntilZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

std::uint8_t tUntilZeile::beenden(std::int32_t& i, std::int32_t& last, bool&, bool&, bool&,
                                  bool& finished) {
    finished = true;
    // With "until" at token 12, last becomes 11, and TRepeatKopf::erfasse finds the footer's start
    // at 12.
    last = i - 1;
    schliesseVor(last);
    return syUntil;
}

void TUntilRumpf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                          TParser* parser, Canvas* paintBox) {
    TRumpf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Blockmodus = true;
}

void TUntilRumpf::initNaechster() {
    Naechster = erzeugeNeu<tUntilZeile>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}

void TRepeatKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem,
                             TParser* parser, Canvas* paintBox) {
    KopfZeilen = erzeugeNeu<tRepeatFussZeile>(code, Tiefe, 0, mem, parser, paintBox);
    Rumpf = erzeugeNeu<TUntilRumpf>(code, Tiefe, 0, mem, parser, paintBox);
}

std::uint8_t TRepeatKopf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                  bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    std::uint8_t t = syOhne;
    last = start;
    if (Rumpf) t = Rumpf->erfasse(naechsterStart(*Parser, start), last, continued, atEnd);
    // The footer's result replaces the body's, so the caller learns what ended the condition, not
    // the "until" that ended the body.
    if (KopfZeilen) t = KopfZeilen->erfasse(naechsterStart(*Parser, last), last, continued, atEnd);
    return t;
}

void TRepeatKopf::zeichneKopf() {
    // With Oben 100, Hoehe 200 and KopfHoehe 40 the footer band starts at 260 and its text at 270;
    // zeichneRumpf ends the body at the same 260.
    if (KopfZeilen) KopfZeilen->zeichne(Links + 10, Oben + Hoehe - KopfHoehe + 10, Rechts, Unten);
}

void TRepeatKopf::zeichneRumpf() {
    if (Rumpf) Rumpf->zeichne(Links + 20, Oben, Links + Breite, Oben + Hoehe - KopfHoehe);
}
