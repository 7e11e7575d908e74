/*
 * Captures what follows a unit's initialization or finalization keyword as one foldable element
 * with up to two stacked bodies. TInitKopf::erfasse runs the first body and looks at the token
 * code it returns: finalization makes it create the second. The line classes settle in beenden
 * where a part ends, by moving last, the index of the last token taken, and by returning a code.
 * Each line creates a successor of its own type, so the same end rules hold along the chain.
 */
#include "constructs/init.h"

#include "constructs/zugriff.h"

namespace {
// The token codes at which the lines below stop.
constexpr TMenge InitEnde{syFinalization, syEnd};
constexpr TMenge FinalizationEnde{syEnd};
} // namespace

void tInitZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                         TParser* parser, Canvas* paintBox) {
    tUntilZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // Set after the base call, so that these sets replace anything the base stores in the same
    // fields.
    EndeSymbole = festeMenge(InitEnde);
    Blockende = festeMenge(InitEnde);
}

void tInitZeile::initNaechster() {
    Naechster = erzeugeNeu<tInitZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

// At finalization the line ends one token before i; otherwise it runs on to the full stop. With
// end at 40 and the full stop at 41, last becomes 41 and the code of token 40 is returned. A
// finalization met at 45 before any full stop gives last 44 and its own code.
std::uint8_t tInitZeile::beenden(std::int32_t& i, std::int32_t& last, bool&, bool& atEnd, bool&,
                                 bool& finished) {
    const TParser& p = *Parser;
    std::uint8_t c = codeBei(p, i);
    if (c == syFinalization) {
        last = i - 1;
    } else {
        last = i;
        while (codeBei(p, last) != syFinalization && codeBei(p, last) != syPunkt &&
               codeBei(p, last) != syTextende)
            ++last;
        if (codeBei(p, last) == syFinalization) {
            c = syFinalization;
            // The keyword stays outside this line, because the finalization body has to start with
            // it.
            --last;
        } else if (codeBei(p, last) == syTextende) {
            atEnd = true;
            c = syTextende;
        }
    }
    finished = true;
    TextEnde = zeilenEnde(p, last);
    holeText();
    return c;
}

void tFinalizationZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                                 TMemo* mem, TParser* parser, Canvas* paintBox) {
    tRumpfZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    EndeSymbole = festeMenge(FinalizationEnde);
}

void tFinalizationZeile::initNaechster() {
    Naechster =
        erzeugeNeu<tFinalizationZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

// Unlike tInitZeile, this returns the code of the token where the search stopped, full stop or
// text end, not that of token i.
std::uint8_t tFinalizationZeile::beenden(std::int32_t& i, std::int32_t& last, bool&, bool& atEnd,
                                         bool&, bool& finished) {
    const TParser& p = *Parser;
    finished = true;
    last = i;
    while (codeBei(p, last) != syPunkt && codeBei(p, last) != syTextende)
        ++last;
    if (codeBei(p, last) == syTextende) atEnd = true;
    TextEnde = zeilenEnde(p, last);
    holeText();
    return codeBei(p, last);
}

std::uint8_t tFinalizationZeile::erfasseRumpfZeile(std::int32_t start, std::int32_t& last,
                                                   bool& continued, bool& atEnd, bool& blockOpen,
                                                   bool& finished) {
    // Capture counts tokens from 1, so the 0 given to later lines of the chain matches no token.
    Schluesselwort = KettenNr == 1 ? start : 0;
    return tRumpfZeile::erfasseRumpfZeile(start, last, continued, atEnd, blockOpen, finished);
}

std::uint8_t tFinalizationZeile::test(std::int32_t& i, std::int32_t& last, bool& blockOpen,
                                      bool& finished, bool& continued, bool& atEnd, bool& done) {
    // Index and code must both match, so a further finalization later in the part still goes to
    // the base test.
    if (i == Schluesselwort && codeBei(*Parser, i) == syFinalization) {
        done = false;
        return 0;
    }
    return tRumpfZeile::test(i, last, blockOpen, finished, continued, atEnd, done);
}

void tInitRumpf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                         TParser* parser, Canvas* paintBox) {
    TRumpf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Blockmodus = true;
    Rahmen = false;
}

void tInitRumpf::initNaechster() {
    Naechster = erzeugeNeu<tInitZeile>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}

void tFinalizationRumpf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                                 TMemo* mem, TParser* parser, Canvas* paintBox) {
    TPseudoRumpf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Blockmodus = true;
}

void tFinalizationRumpf::initNaechster() {
    Naechster = erzeugeNeu<tFinalizationZeile>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}

void TInitKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem,
                           TParser* parser, Canvas* paintBox) {
    // Lowered before the body is created, which takes its depth from here. Tiefe must be at least
    // 1, since an unsigned 0 would wrap to 255.
    Tiefe = static_cast<std::uint8_t>(Tiefe - 1);
    KopfZeilen = erzeugeNeu<tInitRumpf>(code, Tiefe, 0, mem, parser, paintBox);
    Rumpf.reset();
}

std::uint8_t TInitKopf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    // A finalization part without an initialization part (modern rules)
    // has an empty initialization part.
    std::uint8_t code = syFinalization;
    // For a part that opens with finalization at token 30, last becomes 29, and the search for the
    // body's start sets out from there.
    if (Anfangssymbol == syFinalization)
        last = start - 1;
    else
        code = KopfZeilen->erfasse(start, last, continued, atEnd);
    if (code == syFinalization) {
        if (atEnd) return code;
        Rumpf = erzeugeNeu<tFinalizationRumpf>(Anfangssymbol, Tiefe, 0, Mem, Parser, PaintBox);
        code = Rumpf->erfasse(naechsterStart(*Parser, last), last, continued, atEnd);
        Rumpf->leereLoeschen(0);
    }
    // Made last, because the caption depends on whether a finalization body was created.
    BefehlLeiste = erzeugeLeiste(Rumpf ? "initialisation...finalisation..." : "initialisation...",
                                 PaintBox, Tiefe, true);
    return code;
}

void TInitKopf::geoBerechnen(TGroesse& groesse) {
    if (BefehlLeiste && BefehlLeiste->gefaltet) {
        initGroesse();
        BefehlLeiste->geoBerechnen(groesse);
        return;
    }
    TWKopf::geoBerechnen(groesse);
    if (BefehlLeiste) addiereHoehe(groesse.Hoehe, BefehlLeiste->gibHoehe());
}

void TInitKopf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    if (!initPos(x, y, right, bottom)) return;
    if (BefehlLeiste) {
        const bool gefaltet = BefehlLeiste->gefaltet;
        // Folded, the box is drawn first and the bar after it; open, the bar comes first and the
        // box, header and body follow.
        if (gefaltet) kasten(x, y, right, bottom);
        BefehlLeiste->zeichne(x, y, right, bottom);
        if (gefaltet) return;
    }
    kasten(x, y, right, bottom);
    zeichneKopf();
    zeichneRumpf();
}

void TInitKopf::Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) {
    // What a folded element holds was not drawn: only its bar takes clicks.
    const bool offen = !BefehlLeiste || !BefehlLeiste->gefaltet;
    // The fold state was read before this call, so a change the bar makes to it counts only from
    // the next click.
    if (BefehlLeiste) BefehlLeiste->Maus(X, Y, dX, dY);
    if (!offen) return;
    if (KopfZeilen) KopfZeilen->Maus(X, Y, dX, dY);
    if (Rumpf) Rumpf->Maus(X, Y, dX, dY);
}

void TInitKopf::zeichneRumpf() {
    if (Rumpf) Rumpf->zeichne(Links, Oben + KopfHoehe, Links + Breite, Oben + Hoehe);
}

void TInitKopf::druckenRumpf() {
    if (Rumpf)
        Rumpf->Drucken(DruckLinks + 10, DruckOben + KopfDruckHoehe, DruckLinks + DruckBreite,
                       DruckOben + DruckHoehe, 0);
}
