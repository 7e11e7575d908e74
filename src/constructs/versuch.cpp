/*
 * Captures, draws and prints try statements. TTryKopf captures the try part as its KopfZeilen and
 * creates the second part only when it knows the keyword that ended the first: a TExceptionKopf
 * with a chain of TException_sKopf handlers, or a tFinallyRumpf holding a statement list. The
 * parts meet at that keyword: the try part ends one token before it and the second part begins on
 * it. Where handler boxes change the pen style of the canvas, they put the old one back.
 */
#include "constructs/versuch.h"

#include "constructs/wenn.h"
#include "constructs/zugriff.h"
#include "source/schluesselworte.h"

namespace {
// Whether the except part from token i on holds plain statements: its first
// significant token is neither an "on" handler nor the closing end.
bool schlichteAnweisungen(const TParser& p, std::int32_t i) {
    i = ueberspringeFueller(p, i);
    const std::uint8_t c = codeBei(p, i);
    // An empty part counts as not plain, so TTryKopf gives it the handler form.
    if (c == syEnd || c == syTextende) return false;
    if (c != syText) return true;
    const TSymbol& s = symbolBei(p, i);
    const std::string& q = p.text();
    // Anfang counts from 1, so a is one less, while Ende serves unchanged as the 0-based end: a
    // token at characters 11 to 12 gives a = 10, e = 12 and a length of 2.
    auto a = static_cast<std::size_t>(s.Anfang - 1);
    const auto e = static_cast<std::size_t>(s.Ende); // one past the token, 0-based
    while (a < e && (q[a] == ' ' || q[a] == '\t'))
        ++a;
    // Setting bit 0x20 folds case, so "On" and "ON" match too. The length is tested before q[a +
    // 2] is read, which keeps that read inside the token; a longer word that merely begins with
    // these letters is no handler, as a separator must follow them.
    const bool on = e - a >= 2 && (q[a] | 0x20) == 'o' && (q[a + 1] | 0x20) == 'n' &&
                    (e - a == 2 || Trennzeichen.contains(static_cast<unsigned char>(q[a + 2])));
    return !on;
}

// The token codes at which the lines below stop.
constexpr TMenge TryEnde{syExcept, syFinally};
constexpr TMenge ExceptEnde{syExcept};
constexpr TMenge ExceptionDoEnde{syDo, syElse, syEnd};
} // namespace

void tExceptFinallyZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                                  TMemo* mem, TParser* parser, Canvas* paintBox) {
    tUntilZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // Replaces the "until" sets that the base call has just stored, so this must come after it.
    EndeSymbole = festeMenge(TryEnde);
    Blockende = festeMenge(TryEnde);
}

void tExceptFinallyZeile::initNaechster() {
    Naechster =
        erzeugeNeu<tExceptFinallyZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

std::uint8_t tExceptFinallyZeile::beenden(std::int32_t& i, std::int32_t& last, bool&, bool&, bool&,
                                          bool& finished) {
    finished = true;
    last = i - 1;
    schliesseVor(last);
    // Two keywords can end the part, so the one found is returned; TTryKopf::erfasse picks the
    // second part by it.
    return codeBei(*Parser, i);
}

std::uint8_t tExceptFinallyZeile::erfasseRumpfZeile(std::int32_t start, std::int32_t& last,
                                                    bool& continued, bool& atEnd, bool& blockOpen,
                                                    bool& finished) {
    if (KettenNr > 1 &&
        beginntVerschachteltenVersuch(*this, start, last, continued, atEnd, blockOpen, finished))
        return syTry;
    return tUntilZeile::erfasseRumpfZeile(start, last, continued, atEnd, blockOpen, finished);
}

void tTryRumpf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                        TParser* parser, Canvas* paintBox) {
    TRumpf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Blockmodus = true;
    Rahmen = false;
}

void tTryRumpf::initNaechster() {
    Naechster = erzeugeNeu<tExceptFinallyZeile>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}

void tExceptionZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                              TMemo* mem, TParser* parser, Canvas* paintBox) {
    tOfZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    EndeSymbole = festeMenge(ExceptEnde);
}

void tExceptionZeile::initNaechster() {
    Naechster =
        erzeugeNeu<tExceptionZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

// Takes exactly one token as the caption, however the text goes on: with "except" at token 20,
// last is 20 and syExcept is returned, the code TExceptionKopf has in RumpfBeginn for its body to
// follow. At the end of the text the line stays empty and atEnd is set.
std::uint8_t tExceptionZeile::erfasse(std::int32_t start, std::int32_t& last, bool&, bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    const TParser& p = *Parser;
    last = start;
    const std::uint8_t code = codeBei(p, start);
    if (code == syTextende) {
        atEnd = true;
        Zeilentext.clear();
        return code;
    }
    TextAnfang = symbolBei(p, start).Anfang;
    TextEnde = symbolBei(p, start).Ende;
    holeText();
    return code;
}

void tExceptionDoZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                                TMemo* mem, TParser* parser, Canvas* paintBox) {
    tKonstantenZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // The same three codes stand in RumpfBeginn of TException_sKopf; a code missing there would
    // end the head line without a body being captured.
    EndeSymbole = festeMenge(ExceptionDoEnde);
}

void tExceptionDoZeile::initNaechster() {
    Naechster =
        erzeugeNeu<tExceptionDoZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

void TException_sRumpf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right,
                                std::int32_t bottom) {
    Canvas& c = *PaintBox;
    const TStiftStil alt = c.penStyle();
    c.setPenStyle(TStiftStil::dot);
    linie(right, y, right, bottom);
    linie(x, bottom, right, bottom);
    c.setPenStyle(alt);
    K->zeichne(x + 10, y + 10, right, bottom);
}

void TException_sKopf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                               TMemo* mem, TParser* parser, Canvas* paintBox) {
    TKonstantenKopf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Tiefe = tiefe;
    RumpfBeginn = {syDo, syElse, syEnd};
}

void TException_sKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem,
                                  TParser* parser, Canvas* paintBox) {
    // Lowered before the parts are made, so both get the reduced depth: 4 becomes 3. Tiefe must be
    // at least 1 here, as 0 would wrap to 255.
    Tiefe = static_cast<std::uint8_t>(Tiefe - 1);
    KopfZeilen = erzeugeNeu<tExceptionDoZeile>(code, Tiefe, 0, mem, parser, paintBox);
    Rumpf = erzeugeNeu<TException_sRumpf>(code, Tiefe, 0, mem, parser, paintBox);
}

void TException_sKopf::kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Canvas& c = *PaintBox;
    const TStiftStil alt = c.penStyle();
    c.setPenStyle(TStiftStil::dot);
    linie(x1, y2, x2, y2);
    linie(x2, y1, x2, y2);
    c.setPenStyle(alt);
}

void TException_sKopf::DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                   std::int32_t y2) {
    gepunktetesRechteck(Druckerflaeche(), Tiefe, x1, y1, x2, y2);
}

void TExceptionRumpf::initNaechster() {
    Naechster = erzeugeNeu<TException_sKopf>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}

void TExceptionKopf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                             TMemo* mem, TParser* parser, Canvas* paintBox) {
    TCaseKopf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Tiefe = tiefe;
    RumpfBeginn = {syExcept};
}

void TExceptionKopf::initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t, TMemo* mem,
                                TParser* parser, Canvas* paintBox) {
    KopfZeilen = erzeugeNeu<tExceptionZeile>(code, tiefe, 0, mem, parser, paintBox);
    Rumpf = erzeugeNeu<TExceptionRumpf>(code, Tiefe, 0, mem, parser, paintBox);
}

void TExceptionKopf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right,
                             std::int32_t bottom) {
    if (!initPos(x, y, right, bottom)) return;
    // The box encloses the caption alone: with y 50 and KopfHoehe 30 it spans 50 to 80, and the
    // handlers follow from 80 at the full width.
    kasten(x, y, right, y + KopfHoehe);
    zeichneKopf();
    if (Rumpf) Rumpf->zeichne(x, y + KopfHoehe, right, bottom);
}

void TExceptionKopf::Drucken(std::int32_t x, std::int32_t y, std::int32_t right,
                             std::int32_t bottom, std::int32_t) {
    if (!initDruckPos(x, y, right, bottom)) return;
    // Box coordinates are negated for the printer while positions passed on stay positive: y 200
    // and KopfDruckHoehe 60 give a box from -200 to -260 and a body from 260.
    DruckKasten(x, -y, right, -(y + KopfDruckHoehe));
    druckenKopf();
    if (Rumpf) Rumpf->Drucken(x, y + KopfDruckHoehe, right, bottom, 0);
}

void TExceptionKopf::kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    gepunktetesRechteck(*PaintBox, Tiefe, x1, y1, x2, y2);
}

void TExceptionKopf::DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2) {
    gepunktetesRechteck(Druckerflaeche(), Tiefe, x1, y1, x2, y2);
}

void tFinallyRumpf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                            TMemo* mem, TParser* parser, Canvas* paintBox) {
    TPseudoRumpf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Blockmodus = true;
}

void tFinallyRumpf::initNaechster() {
    Naechster = erzeugeNeu<tThenRumpfZeile>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}

void TTryKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem,
                          TParser* parser, Canvas* paintBox) {
    Tiefe = static_cast<std::uint8_t>(Tiefe - 1);
    KopfZeilen = erzeugeNeu<tTryRumpf>(code, Tiefe, 0, mem, parser, paintBox);
    // Left empty until erfasse knows the keyword; a try part that ends otherwise gets no second
    // part.
    Rumpf.reset();
}

std::uint8_t TTryKopf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                               bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    const TParser& p = *Parser;
    // The try part stops before the keyword, so with "except" at token 30 last is 29,
    // naechsterStart gives 30, and the look ahead for handlers begins at 31.
    std::uint8_t t = KopfZeilen->erfasse(start, last, continued, atEnd);
    // Under the modern rules an except part of plain statements is a
    // statement list with its figures, as a finally part is.
    const bool schlicht = t == syExcept && p.regelwerk() == Regelwerk::modern &&
                          schlichteAnweisungen(p, naechsterStart(p, last) + 1);
    if (t == syExcept && !schlicht) {
        if (atEnd) return t;
        Rumpf = erzeugeNeu<TExceptionKopf>(syExcept, Tiefe, 0, Mem, Parser, PaintBox);
        t = Rumpf->erfasse(naechsterStart(p, last), last, continued, atEnd);
    }
    if (t == syFinally || schlicht) {
        if (atEnd) return t;
        Rumpf = erzeugeNeu<tFinallyRumpf>(Anfangssymbol, Tiefe, 0, Mem, Parser, PaintBox);
        t = Rumpf->erfasse(naechsterStart(p, last), last, continued, atEnd);
        Rumpf->leereLoeschen(0);
    }
    return t;
}

void TTryKopf::Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) {
    TWithKopf::Maus(X, Y, dX, dY);
    // The try part is a body with nested constructs of its own, so it needs the mouse position as
    // well; dX and dY pass through both calls.
    if (KopfZeilen) KopfZeilen->Maus(X, Y, dX, dY);
}
