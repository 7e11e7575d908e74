/*
 * Captures a body by alternating between lines and constructs. TRumpf::erfasse keeps one pending
 * line in Naechster, lets it read tokens, moves it into K and, when the returned code opens a
 * construct, hands over to struktur; the next round starts at last + 1. Lines change the body's
 * Blockmodus and beendet through references, so a begin read by a line decides how the body's loop
 * ends. Within a line, test examines the tokens and sets done when it has ended the line, while
 * beenden closes it at a terminator.
 */
#include "model/rumpf.h"

#include "platform/meldung.h"
#include "source/fehlermeldung.h"
#include "source/parser.h"
#include "source/symbolmengen.h"

namespace {
// The token codes at which the lines below stop.
constexpr TMenge RumpfZeilenEnde{sySemikolon, syEnd, syUntil, syFinally};
// Inside a block ";" must not end the body, so only end remains here; test treats ";" there as a
// line break.
constexpr TMenge RumpfBlockEnde{syEnd};
} // namespace

// --- TRumpf ---

void TRumpf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                     TParser* parser, Canvas* paintBox) {
    TKomplex::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Blockmodus = false;
    beendet = false;
    Rahmen = true;
    KonstruktAbstand = 5;
    KonstruktDruckAbstand = 5;
}

void TRumpf::initNaechster() {
    auto z = erzeugeNeu<tRumpfZeile>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
    // test reads both settings from the line and not from the body, so they have to be copied
    // before the line captures.
    z->EndeLassen = EndeLassen;
    z->EigenesElse = EigenesElse;
    Naechster = std::move(z);
}

void TRumpf::naechstenEinfuegen(std::uint16_t abstand, std::uint16_t druckAbstand) {
    // Naechster is null after the release, so erfasse has to create a new line before its next
    // round.
    K->einfuegen(Naechster.release(), abstand, druckAbstand);
}

std::uint8_t TRumpf::erfasse(std::int32_t start, std::int32_t& last, bool& continued, bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    bool konstrukt = false;
    continued = false;
    atEnd = false;
    // A first element that was put into Naechster beforehand is kept.
    if (!Naechster) initNaechster();
    std::uint8_t r = 0;
    for (;;) {
        r = Naechster->erfasseRumpf(start, last, continued, atEnd, Blockmodus, beendet);
        naechstenEinfuegen(0, 0);
        // A finalization that ended the body (the end of an initialization
        // part) opens nothing here.
        if (StrukturAnfaenge.contains(r) && !(r == syFinalization && beendet)) {
            // The line stopped right before the opening token.
            konstrukt = true;
            r = struktur(r, last + 1, last, continued, atEnd);
        }
        // After a line that stopped at last = 4 before a keyword at token 5, struktur started at 5
        // and moved last on, so the next line begins behind the whole construct.
        start = last + 1;
        // Outside a block the first construct is the body's only statement.
        if (atEnd || beendet || (konstrukt && !Blockmodus)) break;
        initNaechster();
    }
    K->leereLoeschen();
    return r;
}

void TRumpf::geoBerechnen(TGroesse& groesse) {
    K->geoBerechnen(groesse);
    // The 10 is the inset at which zeichne starts the content: content 200 wide gives a body 210
    // wide. Both places must change together. The bar's height is not added here.
    groesse.Breite += 10;
    addiereHoehe(groesse.Hoehe, 10);
}

void TRumpf::DruckBerechnen(TGroesse& groesse) {
    K->DruckBerechnen(groesse);
    groesse.Breite += 10;
    addiereHoehe(groesse.Hoehe, 10);
}

void TRumpf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    if (Rahmen) kasten(x, y, right, bottom);
    std::int32_t leiste = 0;
    if (BefehlLeiste) {
        BefehlLeiste->zeichne(x, y, right, bottom);
        // A folded body shows its bar alone; the content is not drawn at all.
        if (BefehlLeiste->gefaltet) return;
        leiste = BefehlLeiste->gibHoehe();
    }
    // With a bar 20 high the content starts at y + 30, without one at y + 10.
    K->zeichne(x + 10, y + 10 + leiste, right, bottom);
}

void TRumpf::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                     std::int32_t) {
    // The y values are negated for the frame alone; K gets them positive. Folding plays no part
    // here, so a folded body still prints its content.
    if (Rahmen) DruckKasten(x, -y, right, -bottom);
    K->Drucken(x + 10, y + 10, right, bottom);
}

void TRumpf::initGroesse() {
    K->initGroesse();
}

// --- tRumpfZeile ---

void tRumpfZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                          TParser* parser, Canvas* paintBox) {
    tkompZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    EndeSymbole = festeMenge(RumpfZeilenEnde);
    Blockende = festeMenge(RumpfBlockEnde);
}

void tRumpfZeile::initNaechster() {
    auto z = erzeugeNeu<tRumpfZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
    z->EndeLassen = EndeLassen;
    z->EigenesElse = EigenesElse;
    Naechster = std::move(z);
}

std::uint8_t tRumpfZeile::erfasseRumpf(std::int32_t start, std::int32_t& last, bool& continued,
                                       bool& atEnd, bool& blockOpen, bool& finished) {
    // Body lines are entered through erfasseRumpfZeile, because their erfasseRumpf would start a
    // second chain loop inside this one. Other line types use their own erfasseRumpf.
    return kettenschleife(start, last, [&](tZeile& z, std::int32_t s) -> std::uint8_t {
        if (tRumpfZeile* rz = z.alsRumpfZeile())
            return rz->erfasseRumpfZeile(s, last, continued, atEnd, blockOpen, finished);
        return z.erfasseRumpf(s, last, continued, atEnd, blockOpen, finished);
    });
}

std::uint8_t tRumpfZeile::weiterNachToken(std::int32_t i, std::int32_t& last, bool& continued) {
    continued = true;
    last = i;
    TextEnde = Parser->Symbol(i).Ende;
    holeText();
    initNaechster();
    weiterInNaechstem();
    return code(i);
}

std::uint8_t tRumpfZeile::erfasseRumpfZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                            bool& atEnd, bool& blockOpen, bool& finished) {
    if (Tiefe > 11) redVTiefe();
    std::int32_t i = start;
    TextAnfang = Parser->Symbol(i).Anfang;
    // erzeuge gave this line the terminators for use outside a block. A continuation within an
    // open block swaps them here, or until and finally would still count as its ends.
    if (blockOpen) EndeSymbole = Blockende;
    if (code(i) == syTextende) {
        Fehlermeldung(2);
        atEnd = true;
        last = i;
        return syTextende;
    }
    // A leading begin is a line by itself: with begin at token 7 the line's text is that token,
    // and the continuation starts at 8.
    if ((code(i) == syBegin || code(i) == syInitialization) && !EndeSymbole.contains(code(i)) &&
        !innererBlock(code(i), blockOpen)) {
        blockOpen = true;
        EndeSymbole = Blockende;
        return weiterNachToken(i, last, continued);
    }
    bool done = false;
    // In an asm or try part, a line starting with that same keyword skips the test for it, since
    // test could take it for the start of another construct.
    if (!((Anfangssymbol == syAsm || Anfangssymbol == syTry) && code(i) == Anfangssymbol)) {
        const std::uint8_t r = test(i, last, blockOpen, finished, continued, atEnd, done);
        if (done) return r;
    }
    // A terminator as the first token closes the line at once. The exception is the first line of
    // the chain when that token is the keyword the part was opened with.
    if (EndeSymbole.contains(code(i)) && !(KettenNr == 1 && code(i) == Anfangssymbol))
        return beenden(i, last, continued, atEnd, blockOpen, finished);
    // The first token is already examined, so i advances before each test. test also sees a
    // terminator before the loop condition does, which lets it break the line at a ";" inside a
    // block; outside one it leaves the ";" and beenden takes it.
    do {
        ++i;
        const std::uint8_t r = test(i, last, blockOpen, finished, continued, atEnd, done);
        if (done) return r;
    } while (!EndeSymbole.contains(code(i)) && code(i) != syTextende);
    if (code(i) == syTextende) {
        atEnd = true;
        // The end-of-text entry is no part of the line, so last names the token before it.
        --i;
        last = i;
        TextEnde = Parser->Symbol(i).Ende;
        holeText();
        return syTextende;
    }
    return beenden(i, last, continued, atEnd, blockOpen, finished);
}

// The order of the rules matters: ends that belong to an enclosing construct come first, then
// begin, then line breaks, then construct keywords. i is stepped back only when done is set, so
// the caller's loop never meets the same token twice.
std::uint8_t tRumpfZeile::test(std::int32_t& i, std::int32_t& last, bool& blockOpen, bool& finished,
                               bool& continued, bool&, bool& done) {
    done = false;
    const std::uint8_t c = code(i);
    // Under the modern rules a statement without ";" also ends before the
    // until, except or finally of an enclosing construct, and before the
    // finalization after an initialization part.
    const bool modern = Parser->regelwerk() == Regelwerk::modern;
    const bool fremdesEnde =
        (c == syUntil || c == syExcept || c == syFinally || c == syFinalization) &&
        !EndeSymbole.contains(c) && modern;
    // Likewise before an else, which belongs to the nearest if (or case)
    // that has none, unless it is the else the branch starts with.
    const bool fremdesElse = c == syElse && modern && !EndeSymbole.contains(c) && i != EigenesElse;
    if ((!blockOpen || EndeLassen) && (c == syEnd || fremdesEnde || fremdesElse)) {
        // The end belongs to an enclosing construct and is not taken.
        finished = true;
        // With the foreign end at token 9, last becomes 8 while the returned code is still that of
        // token 9; the enclosing construct finds it at last + 1.
        --i;
        last = i;
        schliesseVor(last);
        done = true;
        return c;
    }
    if ((c == syBegin || c == syInitialization) && !EndeSymbole.contains(c) &&
        !innererBlock(c, blockOpen)) {
        blockOpen = true;
        EndeSymbole = Blockende;
        done = true;
        return weiterNachToken(i, last, continued);
    }
    // A line end breaks the line in and outside a block, but ";" does so only in an open block.
    if ((c == sySemikolon && blockOpen) || c == syZeilenende) {
        done = true;
        return weiterNachToken(i, last, continued);
    }
    // A finalization that ends this line's own part (an initialization
    // part) opens nothing.
    if (StrukturAnfaenge.contains(c) && !(c == syFinalization && EndeSymbole.contains(c)) &&
        konstruktMoeglich()) {
        // The construct is then the body's only statement. erfasse still runs struktur for the
        // returned code and leaves its loop after that.
        if (KettenNr == 1 && !blockOpen) finished = true;
        --i;
        last = i;
        schliesseVor(last);
        done = true;
        return c;
    }
    return 0;
}

bool tRumpfZeile::innererBlock(std::uint8_t c, bool blockOpen) const {
    return c == syBegin && blockOpen && Parser->regelwerk() == Regelwerk::modern;
}

void tRumpfZeile::schliesseVor(std::int32_t last) {
    // A line that stops before the very first token takes nothing.
    if (last == 0) {
        Zeilentext.clear();
        return;
    }
    // When the stop came at the line's first token, last lies before TextAnfang's token and the
    // line covers no token.
    TextEnde = Parser->Symbol(last).Ende;
    holeText();
}

std::uint8_t tRumpfZeile::beenden(std::int32_t& i, std::int32_t& last, bool&, bool& atEnd,
                                  bool& blockOpen, bool& finished) {
    finished = true;
    last = i;
    const std::int32_t ende = i;
    if (blockOpen && code(i) == syEnd) {
        // With end at token 20, a filler at 21 and ";" at 22, last becomes 22 and the ";" is
        // taken. With another word at 22, last stays 20. In both cases i has moved on, so the code
        // returned is that of token 22, not of end.
        ++i;
        while (Fuellsymbole.contains(code(i)))
            ++i;
        if (code(i) == syTextende) {
            atEnd = true;
            last = i;
        }
        if (code(i) == syPunkt || code(i) == sySemikolon) last = i;
    }
    // A ";" is taken with the line, but end, until and finally are left to the enclosing
    // construct: with until at token 6, last becomes 5 and the code of until is returned.
    if (!blockOpen && (code(i) == syEnd || code(i) == syUntil || code(i) == syFinally)) --last;
    // Ending on the end-of-text entry, the line shows its text up to the
    // last comment or the "end", without the blanks and line ends after it.
    std::int32_t t = last;
    if (code(t) == syTextende) do
            --t;
        while (t > ende && (code(t) == syLeer || code(t) == syZeilenende));
    TextEnde = Parser->Symbol(t).Ende;
    holeText();
    return code(i);
}

// --- nesting bound and keyword lines ---

void beginneSchachtelung() {
    // Must not run while a TSchachtelungsStufe is alive, whose destructor would then take the
    // count below zero. TiefsteSchachtelung and Begrenzt are left alone and carry over to the next
    // capture.
    Erfassungslauf().Schachtelung = 0;
    Erfassungslauf().GrenzeGemeldet = false;
}

// Counts 0 to 999 allow a construct, 1000 refuses it. A refusal sets Begrenzt and may show the
// message, so test asks this last, when the token would otherwise open a construct.
bool konstruktMoeglich() {
    TErfassungslauf& lauf = Erfassungslauf();
    if (lauf.Schachtelung < MaxSchachtelung) {
        if (lauf.Schachtelung > lauf.TiefsteSchachtelung)
            lauf.TiefsteSchachtelung = lauf.Schachtelung;
        return true;
    }
    lauf.Begrenzt = true;
    if (!lauf.GrenzeGemeldet) {
        lauf.GrenzeGemeldet = true;
        Meldungsziel().zeige(TMeldungsArt::Information,
                             "The structure is nested too deeply; deeper constructs are shown as "
                             "plain lines.");
    }
    return false;
}

void tTextZeile::initNaechster() {
    Naechster = erzeugeNeu<tTextZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

std::uint8_t tTextZeile::erfasseRumpfZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                           bool& atEnd, bool& blockOpen, bool& finished) {
    // Only the first line of the chain has a keyword to pass over. Continuations start behind
    // token 0, so 0 matches none of their tokens.
    Schluesselwort = KettenNr == 1 ? start : 0;
    return tRumpfZeile::erfasseRumpfZeile(start, last, continued, atEnd, blockOpen, finished);
}

std::uint8_t tTextZeile::test(std::int32_t& i, std::int32_t& last, bool& blockOpen, bool& finished,
                              bool& continued, bool& atEnd, bool& done) {
    // Without this the keyword could stop the line before its own start, and the text would not
    // advance.
    if (i == Schluesselwort) {
        done = false;
        return 0;
    }
    return tRumpfZeile::test(i, last, blockOpen, finished, continued, atEnd, done);
}

std::uint8_t TRumpf::alsTextZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                  bool& atEnd) {
    // These flags are local, so a begin or a terminator met by this line leaves the body's
    // Blockmodus and beendet unchanged.
    bool blockOffen = false, fertig = false;
    Naechster = erzeugeNeu<tTextZeile>(syOhne, Tiefe, 0, nullptr, Parser, PaintBox);
    const std::uint8_t r =
        Naechster->erfasseRumpf(start, last, continued, atEnd, blockOffen, fertig);
    naechstenEinfuegen(static_cast<std::uint16_t>(KonstruktAbstand),
                       static_cast<std::uint16_t>(KonstruktDruckAbstand));
    return r;
}
