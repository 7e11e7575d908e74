/*
 * Captures an if statement from the token table, then measures it and draws or prints it as a head
 * above two branches side by side. TIfKopf::erfasse takes the head up to "then", the then branch
 * and, where an else follows, the else branch; each part reports in last the token it ended on,
 * and the next one starts behind it. geoBerechnen must run before zeichne, and DruckBerechnen
 * before Drucken, because the drawing methods place the parts by the sizes stored there.
 */
#include "constructs/wenn.h"

#include "constructs/zugriff.h"
#include "model/seitenmasse.h"
#include "platform/einstellungen.h"

namespace {
// The token codes at which the lines below stop.
constexpr TMenge ThenEnde{syThen};
// The else belongs here because in "if a then b else c" no ";" stands between b and else.
constexpr TMenge ThenRumpfEnde{sySemikolon, syElse};
} // namespace

void tIfThenZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                           TParser* parser, Canvas* paintBox) {
    tDoZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    EndeSymbole = festeMenge(ThenEnde);
    EndeWeglassen = true;
}

void tIfThenZeile::initNaechster() {
    Naechster = erzeugeNeu<tIfThenZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

void tThenRumpfZeile::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                              TMemo* mem, TParser* parser, Canvas* paintBox) {
    tRumpfZeile::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    EndeSymbole = festeMenge(ThenRumpfEnde);
}

void tThenRumpfZeile::initNaechster() {
    Naechster =
        erzeugeNeu<tThenRumpfZeile>(Anfangssymbol, Tiefe, KettenNr, nullptr, Parser, PaintBox);
}

// On entry i is the token that stopped the line; on return last is the final token the line keeps.
// With "end" at 5, a blank at 6 and ";" at 7, last becomes 7 and the code of ";" is returned. With
// a token at 7 that is neither ";" nor else, last stays 5 but the code of 7 is returned, so the
// caller learns what follows without the line taking it.
std::uint8_t tThenRumpfZeile::beenden(std::int32_t& i, std::int32_t& last, bool&, bool& atEnd,
                                      bool&, bool& finished) {
    const TParser& p = *Parser;
    finished = true;
    last = i;
    if (codeBei(p, i) == syEnd) {
        // The end of a block: what follows it decides.
        i = ueberspringeFueller(p, i + 1);
        if (codeBei(p, i) == syTextende) {
            atEnd = true;
            // Going back to the "end" makes the tests below see syEnd, so the line closes on it
            // and atEnd reports the end of the text.
            i = last;
        }
        if (codeBei(p, i) == sySemikolon) last = i;
    }
    if (codeBei(p, i) == syElse) {
        // The else stays outside the line: with else at 7, last is 6, and TIfKopf::erfasse goes on
        // at 7.
        last = i - 1;
        schliesseVor(last);
        return syElse;
    }
    TextEnde = symbolBei(p, last).Ende;
    holeText();
    return codeBei(p, i);
}

std::uint8_t tThenRumpfZeile::erfasseRumpfZeile(std::int32_t start, std::int32_t& last,
                                                bool& continued, bool& atEnd, bool& blockOpen,
                                                bool& finished) {
    // Only for the construct code syTry; with another code, or when no nested try opened, the base
    // captures the line from the same start.
    if (Anfangssymbol == syTry &&
        beginntVerschachteltenVersuch(*this, start, last, continued, atEnd, blockOpen, finished))
        return syTry;
    return tRumpfZeile::erfasseRumpfZeile(start, last, continued, atEnd, blockOpen, finished);
}

bool beginntVerschachteltenVersuch(tRumpfZeile& z, std::int32_t start, std::int32_t& last,
                                   bool& continued, bool& atEnd, bool& blockOpen, bool& finished) {
    if (codeBei(*z.Parser, start) != syTry) return false;
    z.TextAnfang = symbolBei(*z.Parser, start).Anfang;
    std::int32_t i = start;
    bool done = false;
    const std::uint8_t r = z.test(i, last, blockOpen, finished, continued, atEnd, done);
    return done && r == syTry;
}

void TThenRumpf::initNaechster() {
    Naechster = erzeugeNeu<tThenRumpfZeile>(Anfangssymbol, Tiefe, 0, nullptr, Parser, PaintBox);
}

void TIfKopf::initGroesse() {
    TWKopf::initGroesse();
    ElseBreite = ElseHoehe = 0;
}

void TIfKopf::initDruckGroesse() {
    TWKopf::initDruckGroesse();
    ElseDruckBreite = ElseDruckHoehe = 0;
}

// The depth and chain number passed in are ignored: the parts take the member Tiefe, which must be
// set before, and chain number 0. The else body is created even for an if without else, so the
// methods below use it without a null test.
void TIfKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem, TParser* parser,
                         Canvas* paintBox) {
    KopfZeilen = erzeugeNeu<tIfThenZeile>(code, Tiefe, 0, mem, parser, paintBox);
    Rumpf = erzeugeNeu<TThenRumpf>(code, Tiefe, 0, mem, parser, paintBox);
    ElseRumpf = erzeugeNeu<TRumpf>(code, Tiefe, 0, mem, parser, paintBox);
}

std::uint8_t TIfKopf::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                              bool& atEnd) {
    const TParser& p = *Parser;
    if (Tiefe > 11) redVTiefe();
    TextAnfang = symbolBei(p, start).Anfang;
    std::uint8_t t = KopfZeilen->erfasse(start, last, continued, atEnd);
    // Without a "then", or at the end of the text, both branches stay uncaptured and the caller
    // gets the code that stopped the head.
    if (t != syThen || atEnd) return t;
    t = Rumpf->erfasse(naechsterStart(p, last), last, continued, atEnd);
    // An else after blanks and comments the then branch left opens the else
    // branch too; under the modern rules not after a ";", which ends the if
    // (such an else is a case's).
    const bool nachSemikolon = t == sySemikolon && p.regelwerk() == Regelwerk::modern;
    if (t == syElse || (!nachSemikolon && codeBei(p, ueberspringeFueller(p, last + 1)) == syElse)) {
        // EigenesElse is the index of the else token itself, while the capture starts right behind
        // last, fillers included: with last 8, a blank at 9 and else at 10, it is 10 and the
        // capture starts at 9.
        ElseRumpf->EigenesElse = ueberspringeFueller(p, naechsterStart(p, last));
        t = ElseRumpf->erfasse(naechsterStart(p, last), last, continued, atEnd);
    }
    TWKopf::leereLoeschen(0);
    ElseRumpf->leereLoeschen(0);
    return t;
}

void TIfKopf::geoBerechnen(TGroesse& groesse) {
    initGroesse();
    if (KopfZeilen) messeTeil(*KopfZeilen, KopfBreite, KopfHoehe);
    // Room for what zeichne puts round the text: it starts 10 below the top and 40 from the left,
    // past the slanted line, with the same left over below and on the right.
    KopfHoehe += 20;
    KopfBreite += 80;
    hebeBreite(groesse, KopfBreite);
    messeTeil(*Rumpf, RumpfBreite, RumpfHoehe);
    Hoehe = RumpfHoehe + KopfHoehe;
    messeTeil(*ElseRumpf, ElseBreite, ElseHoehe);
    // Both branches hang from the same head, so the taller one sets the height: head 40, then 60
    // and else 90 give 130, not 100.
    if (ElseHoehe > RumpfHoehe) Hoehe = ElseHoehe + KopfHoehe;
    hebeBreite(groesse, RumpfBreite + 20);
    addiereHoehe(groesse.Hoehe, Hoehe);
    hebeBreite(groesse, RumpfBreite + ElseBreite);
    Breite = static_cast<std::int32_t>(groesse.Breite);
}

void TIfKopf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    if (!initPos(x, y, right, bottom)) return;
    const std::int32_t w = Breite, h = Hoehe, ha = KopfHoehe;
    kasten(x, y, x + w, y + h);
    linie(x, y + ha, x + w, y + ha);
    linie(x, y, x + 40, y + ha);
    linie(x + w, y, x + w - 40, y + ha);
    Canvas& c = *PaintBox;
    c.setFontColor(Tiefenfarbe(Tiefe));
    const std::int32_t mitte = y + static_cast<std::int32_t>(static_cast<std::uint32_t>(ha) >> 1);
    const std::string& dann = Einstellungen.ThenZweig;
    const std::string& sonst = Einstellungen.ElseZweig;
    if (!dann.empty()) c.textOut(x + 10, mitte, dann);
    if (!sonst.empty()) c.textOut(x + w - 8 - c.textWidth(sonst), mitte, sonst);
    if (KopfZeilen) KopfZeilen->zeichne(x + 40, y + 10, 0, 0);
    Rumpf->zeichne(x, y + ha, x + RumpfBreite, y + h);
    // One pixel to the left, so that the two branches share their border: with RumpfBreite 150 it
    // starts at x + 149. Its right edge is x + w, so width beyond the two branches goes to the
    // else side.
    ElseRumpf->zeichne(x + RumpfBreite - 1, y + ha, x + w, y + h);
}

void TIfKopf::DruckBerechnen(TGroesse& groesse) {
    initDruckGroesse();
    if (KopfZeilen) messeDruckTeil(*KopfZeilen, KopfDruckBreite, KopfDruckHoehe);
    KopfDruckHoehe += Einstellungen.Zeichenhoehe;
    KopfDruckBreite += 6 * NBreite;
    hebeBreite(groesse, KopfDruckBreite);
    messeDruckTeil(*Rumpf, RumpfDruckBreite, RumpfDruckHoehe);
    DruckHoehe = RumpfDruckHoehe + KopfDruckHoehe;
    messeDruckTeil(*ElseRumpf, ElseDruckBreite, ElseDruckHoehe);
    ElseDruckBreite += 20;
    if (ElseDruckHoehe > RumpfDruckHoehe) DruckHoehe = ElseDruckHoehe + KopfDruckHoehe;
    hebeBreite(groesse, RumpfDruckBreite + 20);
    addiereHoehe(groesse.Hoehe, DruckHoehe);
    hebeBreite(groesse, RumpfDruckBreite + ElseDruckBreite);
    DruckBreite = static_cast<std::int32_t>(groesse.Breite);
}

void TIfKopf::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                      std::int32_t) {
    if (!initDruckPos(x, y, right, bottom)) return;
    const std::int32_t C = Einstellungen.Zeichenhoehe;
    const std::int32_t N = NBreite;
    const std::int32_t w = DruckBreite, h = DruckHoehe, pha = KopfDruckHoehe;
    DruckKasten(x, -y, x + w, -(y + h));
    DruckLinie(x, -(y + pha), x + w, -(y + pha));
    DruckLinie(x, -y, x + 4 * N, -(y + pha));
    DruckLinie(x + w, -y, x + w - 4 * N, -(y + pha));
    Canvas& c = Druckerflaeche();
    c.setFontColor(Tiefenfarbe(Tiefe));
    const std::int32_t halb = static_cast<std::int32_t>(static_cast<std::uint32_t>(pha) >> 1);
    // A fifth of the character height above the middle of the head: with y 0, pha 300 and C 100
    // the line is at -130 instead of -150.
    const std::int32_t zeile = -(y + halb - C / 5);
    const std::string& dann = Einstellungen.ThenZweig;
    const std::string& sonst = Einstellungen.ElseZweig;
    if (!dann.empty()) c.textOut(x + N / 5, zeile, dann);
    if (!sonst.empty()) c.textOut(x + w - N / 5 - N, zeile, sonst);
    if (KopfZeilen) KopfZeilen->Drucken(x + 3 * N, y + 10, 0, 0, 0);
    Rumpf->Drucken(x, y + pha, x + RumpfDruckBreite, y + h, 0);
    ElseRumpf->Drucken(x + RumpfDruckBreite - 1, y + pha, x + w, y + h, 0);
}

void TIfKopf::Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) {
    TKopf::Maus(X, Y, dX, dY);
    ElseRumpf->Maus(X, Y, dX, dY);
}
