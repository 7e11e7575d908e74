/*
 * Captures a loop whose condition comes last by filling the parts of TWKopf in reverse order. The
 * body lines stop before "until", and the footer, kept in KopfZeilen, then starts at that token.
 * Measuring and printing are inherited unchanged; only the two drawing hooks swap the parts on
 * screen.
 */
#include "constructs/repeat.h"

#include "constructs/zugriff.h"
#include "platform/kurztext.h"

namespace {
// The token codes at which the lines below stop.
constexpr TMenge FussEndeModern{sySemikolon, syEnd, syElse, syExcept, syFinally};
constexpr TMenge FussEnde{sySemikolon};
constexpr TMenge UntilEnde{syUntil};
} // namespace

void tRepeatFussZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                               TMemo* mem, TParser* parser, Canvas* paintBox) {
    tkompZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // Under the modern rules a condition without ";" ends before the "end",
    // "else", "except" or "finally" of the construct around the loop.
    if (parser && parser->regelwerk() == Regelwerk::modern)
        EndeSymbole = festeMenge(FussEndeModern);
    else
        EndeSymbole = festeMenge(FussEnde);
    EndeWeglassen = false;
}

std::uint8_t tRepeatFussZeile::beendeZeile(std::int32_t& index, std::int32_t& last, bool& continued,
                                           bool& atEnd) {
    // Decided afresh for the token that stopped the line, before the base call ends it: "until x;"
    // keeps its ";", while in "until x end" the "end" is left for the enclosing construct.
    EndeWeglassen = codeBei(*Parser, index) != sySemikolon;
    return tkompZeile::beendeZeile(index, last, continued, atEnd);
}

void tRepeatFussZeile::initNaechster() {
    Naechster =
        erzeugeNeu<tRepeatFussZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

void tRepeatFussZeile::holeText() {
    tkompZeile::holeText();
    if (KettenNr != 1) return;
    // The base call has to fetch the source text first, since the prefix is put in front of what
    // it left.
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

// UntilEnde holds a single code, so the result is fixed. With "until" at 20, last becomes 19 and
// the footer starts at 20.
std::uint8_t tUntilZeile::beenden(std::int32_t& i, std::int32_t& last, bool&, bool&, bool&,
                                  bool& finished) {
    finished = true;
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
    // Gives the footer a valid place to start from should there be no body.
    last = start;
    if (Rumpf) t = Rumpf->erfasse(naechsterStart(*Parser, start), last, continued, atEnd);
    if (KopfZeilen) t = KopfZeilen->erfasse(naechsterStart(*Parser, last), last, continued, atEnd);
    return t;
}

// Hoehe includes 20 between the parts. With footer lines of 30, KopfHoehe is 50; a body of 100
// makes Hoehe 170, so the body area ends at 120 and the footer text starts at 130.
void TRepeatKopf::zeichneKopf() {
    if (KopfZeilen) KopfZeilen->zeichne(Links + 10, Oben + Hoehe - KopfHoehe + 10, Rechts, Unten);
}

void TRepeatKopf::zeichneRumpf() {
    if (Rumpf) Rumpf->zeichne(Links + 20, Oben, Links + Breite, Oben + Hoehe - KopfHoehe);
}
