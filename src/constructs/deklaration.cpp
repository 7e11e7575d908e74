/*
 * Captures source text that is kept as lines instead of being split into statements: asm blocks
 * and the type, var, const and label sections. A block creates the first line of a chain, and each
 * line creates its successor with its own class. For every token, test either handles it and sets
 * done, or leaves done false and returns syOhne. Declaration lines pick their terminators on
 * creation from imInterface and imImplementation, so those flags must be right before a section is
 * captured.
 */
#include "constructs/deklaration.h"

#include "constructs/zugriff.h"
#include "source/symbolmengen.h"

namespace {
// The token codes at which the lines below stop.
constexpr TMenge TypeEndeImplementation{syAsm,        syType,      syVar,           syConst,
                                        syLabel,      syProcedure, syFunction,      syConstructor,
                                        syDestructor, syBegin,     syInitialization};
// An "end" is no terminator here, so one that closes a record does not cut the section short; test
// looks for the final "end." itself.
constexpr TMenge TypeEndeInterface{syType,      syVar,      syConst,
                                   syProcedure, syFunction, syImplementation};
// Used when neither section flag is set. Here "end" is a terminator, while the routine keywords
// are not.
constexpr TMenge TypeEnde{syType, syVar,   syConst,         syImplementation,
                          syEnd,  syBegin, syInitialization};
} // namespace

void tAsmRumpfZeile::initNaechster() {
    Naechster =
        erzeugeNeu<tAsmRumpfZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

std::uint8_t tAsmRumpfZeile::test(std::int32_t& i, std::int32_t& last, bool& blockOpen,
                                  bool& finished, bool& continued, bool&, bool& done) {
    const std::uint8_t c = codeBei(*Parser, i);
    done = true;
    // Stepping back by one keeps the "end" out of the line: last names the token before it, and
    // "end" is left for the enclosing block.
    if (!blockOpen && c == syEnd) {
        finished = true;
        --i;
        last = i;
        schliesseVor(last);
        return syEnd;
    }
    // Once blockOpen is set, the check for "end" above no longer applies; a ";" now continues the
    // chain, and the terminators come from Blockende.
    if (!blockOpen && (c == syBegin || c == syInitialization)) {
        blockOpen = true;
        EndeSymbole = Blockende;
        return weiterNachToken(i, last, continued);
    }
    if ((c == sySemikolon && blockOpen) || c == syZeilenende)
        return weiterNachToken(i, last, continued);
    done = false;
    return syOhne;
}

void tTypeRumpfZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                              TMemo* mem, TParser* parser, Canvas* paintBox) {
    // The base step comes first so that the set chosen below is the one that stays.
    tAsmRumpfZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    if (imImplementation)
        EndeSymbole = festeMenge(TypeEndeImplementation);
    else if (imInterface)
        EndeSymbole = festeMenge(TypeEndeInterface);
    else
        EndeSymbole = festeMenge(TypeEnde);
    Blockende = EndeSymbole;
}

void tTypeRumpfZeile::holeText() {
    // The plain line's text, not tkompZeile's: the indentation stays.
    tZeile::holeText();
    setzeNummerntext();
}

void tTypeRumpfZeile::initNaechster() {
    Naechster =
        erzeugeNeu<tTypeRumpfZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

// The terminator is reported but not consumed: with it at token 20, last becomes 19 and capture
// can resume at 20.
std::uint8_t tTypeRumpfZeile::beenden(std::int32_t& i, std::int32_t& last, bool&, bool&, bool&,
                                      bool& finished) {
    finished = true;
    last = i - 1;
    schliesseVor(last);
    return codeBei(*Parser, i);
}

std::uint8_t tTypeRumpfZeile::test(std::int32_t& i, std::int32_t& last, bool& blockOpen,
                                   bool& finished, bool& continued, bool& atEnd, bool& done) {
    const std::uint8_t c = codeBei(*Parser, i);
    // Under the modern rules the final "end." of the file closes a section
    // too: a unit may end right after its declarations.
    if (c == syEnd && Parser->regelwerk() == Regelwerk::modern &&
        codeBei(*Parser, ueberspringeFueller(*Parser, i + 1)) == syPunkt) {
        done = true;
        return beenden(i, last, continued, atEnd, blockOpen, finished);
    }
    done = c == syZeilenende;
    return done ? weiterNachToken(i, last, continued) : std::uint8_t{syOhne};
}

void tAsmBlock::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                        TParser* parser, Canvas* paintBox) {
    TBlock::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    if (BefehlLeiste) BefehlLeiste->Text("asm...end");
}

void tAsmBlock::initNaechster() {
    Naechster = erzeugeNeu<tAsmRumpfZeile>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}

void tTypeBlock::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                         TParser* parser, Canvas* paintBox) {
    // This call labels the bar "asm...end", so it must run before the switch that replaces the
    // label.
    tAsmBlock::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    if (!BefehlLeiste) return;
    switch (code) {
    case syType:
        BefehlLeiste->Text("type...");
        break;
    case syVar:
        BefehlLeiste->Text("var...");
        break;
    case syConst:
        BefehlLeiste->Text("const...");
        break;
    case syLabel:
        BefehlLeiste->Text("label...");
        break;
    default:
        break;
    }
}

std::uint8_t tTypeBlock::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                 bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    continued = false;
    atEnd = false;
    if (!Naechster) initNaechster();
    bool offen = false, fertig = false;
    // One call takes the whole section because the lines chain themselves, so no loop is needed.
    // The code returned is passed up so that the caller sees what ended the section.
    const std::uint8_t code = Naechster->erfasseRumpf(start, last, continued, atEnd, offen, fertig);
    naechstenEinfuegen(0, 0);
    K->leereLoeschen();
    return code;
}

void tTypeBlock::initNaechster() {
    Naechster = erzeugeNeu<tTypeRumpfZeile>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}
