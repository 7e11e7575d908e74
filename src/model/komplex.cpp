/*
 * Draws and operates the fold bar of a composite, and passes the composite's measuring, drawing,
 * printing and mouse calls on to its collection K. The bar's zeichne stores the rectangle and
 * notes which corner boxes it drew; Maus tests clicks against exactly that, so a click is judged
 * by the last drawing. The contents list takes its own path: initInhalt clears the page,
 * InhaltBerechnen builds and measures the entry, and InhaltDrucken prints the text stored there,
 * so measuring must come first.
 */
#include "model/komplex.h"

#include "model/erfassungslauf.h"
#include "platform/drucker.h"
#include "platform/einstellungen.h"
#include "platform/farbvorlagen.h"
#include "platform/kodierung.h"

// --- TLeiste ---

void TLeiste::erzeuge(const std::string& text, Canvas* paintBox, std::uint8_t tiefe,
                      bool eckknoepfe) {
    Beschriftung = text;
    PaintBox = paintBox;
    Tiefe = reduzierteTiefe(tiefe);
    Eckknoepfe = eckknoepfe;
    Kastengroesse = 15;
    Fuellfarbe = 0x00FFFF;
    // LeistenOffen overrides the setting: while it is set, a new bar starts open even with
    // gefBeiStart on.
    gefaltet = Einstellungen.gefBeiStart && !Erfassungslauf().LeistenOffen;
}

std::unique_ptr<TLeiste> erzeugeLeiste(const std::string& text, Canvas* paintBox,
                                       std::uint8_t tiefe, bool eckknoepfe) {
    auto l = std::make_unique<TLeiste>();
    l->erzeuge(text, paintBox, tiefe, eckknoepfe);
    return l;
}

// Breite and Hoehe keep the old caption's values until the next geoBerechnen.
void TLeiste::Text(const std::string& s) {
    Beschriftung = s;
}

// The bar stacks above the content, so its height is added to groesse while its width only raises
// groesse.Breite if larger. A caption 80 wide and 10 high gives a width of 15 + 80 + 10 = 105 and
// a height of 14, raised to the box's 15.
void TLeiste::geoBerechnen(TGroesse& groesse) {
    Canvas& c = *PaintBox;
    Hoehe = c.textHeight(Beschriftung) + 4;
    if (Hoehe < Kastengroesse) Hoehe = Kastengroesse;
    Breite = Kastengroesse + c.textWidth(Beschriftung) + 10;
    addiereHoehe(groesse.Hoehe, Hoehe);
    if (breiter(Breite, groesse.Breite)) groesse.Breite = static_cast<std::uint32_t>(Breite);
}

std::int32_t TLeiste::raumFuerEcken(std::int32_t inhaltHoehe) {
    // The limit is exclusive: 200 reserves nothing, 201 reserves 15. The result is kept because
    // zeichne decides on the bottom boxes by it, so this has to run before the drawing.
    Eckstreifen = EckenUnterDemInhalt && Eckknoepfe && inhaltHoehe > 200 ? Kastengroesse : 0;
    return Eckstreifen;
}

// One fold box: the rectangle, the yellow interior up to the border drawn in
// the pen colour, and the minus stroke.
void TLeiste::eckkasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::int32_t fx, std::int32_t fy, std::int32_t sx1, std::int32_t sx2,
                        std::int32_t sy, TFarbe stift) {
    Canvas& c = *PaintBox;
    c.rectangle(x1, y1, x2, y2);
    c.setBrushColor(AufDunklerSeite ? Dunkelseite : Fuellfarbe);
    // The fill spreads from (fx, fy) until it meets stift, so that point must lie inside the frame
    // and stift must be the colour the frame was drawn in.
    c.floodFill(fx, fy, stift);
    c.moveTo(sx1, sy);
    c.lineTo(sx2, sy);
}

void TLeiste::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    Canvas& c = *PaintBox;
    const std::int32_t S = Kastengroesse;
    // Cleared before the early returns below; otherwise Maus would still accept corners that only
    // an earlier drawing showed.
    KnopfLinksUnten = KnopfRechtsOben = KnopfRechtsUnten = false;
    Links = x;
    Oben = y;
    Rechts = right;
    Unten = bottom;
    c.setFontColor(Tiefenfarbe(Tiefe));
    // Both colours are read before eckkasten changes the brush: the pen colour bounds the fills,
    // and the brush is put back on every way out.
    const TFarbe stift = c.penColor();
    const TFarbe pinsel = c.brushColor();
    eckkasten(Links, Oben, Links + S, Oben + S, Links + 1, Oben + 1, Links + 2, Links + S - 2,
              Oben + S / 2, stift);
    if (gefaltet) {
        // The upright stroke turns the minus into a plus.
        c.moveTo(Links + S / 2, Oben + 2);
        c.lineTo(Links + S / 2, Oben + S - 2);
        c.setFontColor(Tiefenfarbe(Tiefe));
        c.setBrushColor(pinsel);
        c.textOut(Links + S + 2, Oben + 2, Beschriftung);
        return;
    }
    if (!Eckknoepfe) {
        c.setBrushColor(pinsel);
        return;
    }
    if (EckenUnterDemInhalt ? Eckstreifen > 0 : Unten - Oben > 200) {
        // The corners run from the outer one inwards, so y2 is less than y1. With Unten 300 the
        // box spans 285 to 300, is filled from y 298 and has its stroke at 293.
        eckkasten(Links, Unten, Links + S, Unten - S, Links + 1, Unten - 2, Links + 2,
                  Links + S - 2, Unten - S / 2, stift);
        KnopfLinksUnten = true;
    }
    if (Rechts - Links > 300) {
        eckkasten(Rechts, Oben, Rechts - S, Oben + S, Rechts - 2, Oben + 1, Rechts - 2,
                  Rechts - S + 2, Oben + S / 2, stift);
        KnopfRechtsOben = true;
    }
    // The fourth box needs both neighbours, so it appears only on a composite that is both tall
    // and wide enough.
    if (KnopfLinksUnten && KnopfRechtsOben) {
        eckkasten(Rechts, Unten, Rechts - S, Unten - S, Rechts - 2, Unten - 2, Rechts - 2,
                  Rechts - S + 2, Unten - S / 2, stift);
        KnopfRechtsUnten = true;
    }
    c.setBrushColor(pinsel);
}

void TLeiste::Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) {
    const std::int32_t S = Kastengroesse;
    auto in = [](std::int32_t v, std::int32_t von, std::int32_t bis) {
        return von <= v && v <= bis;
    };
    // Both ends count: with Links at 100, X from 100 to 115 hits the box. This box folds and
    // unfolds without touching dX and dY.
    if (in(X, Links, Links + S) && in(Y, Oben, Oben + S)) {
        gefaltet = !gefaltet;
        ++Faltwechsel;
        return;
    }
    const bool ecke = (in(X, Links, Links + S) && in(Y, Unten - S, Unten) && KnopfLinksUnten) ||
                      (in(X, Rechts - S, Rechts) && in(Y, Oben, Oben + S) && KnopfRechtsOben) ||
                      (in(X, Rechts - S, Rechts) && in(Y, Unten - S, Unten) && KnopfRechtsUnten);
    if (!ecke) return;
    ++Faltwechsel;
    // The corner flags last until the next drawing, so a second click before it can find the bar
    // already folded and opens it again.
    if (gefaltet) {
        gefaltet = false;
    } else {
        gefaltet = true;
        // Folding from a corner reports the full extent of the open rectangle; Links 40 and Rechts
        // 440 give a dX of 400.
        dX = Rechts - Links;
        dY = Unten - Oben;
    }
}

// --- TKomplex ---

TKomplex::~TKomplex() = default;

void TKomplex::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                       TParser* parser, Canvas* paintBox) {
    TStruk::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // Virtual, so a derived class can choose the kind of collection. The bar is dropped afterwards
    // and must be attached after erzeuge.
    initKollection();
    BefehlLeiste.reset();
    Seite = 0;
}

void TKomplex::erzeugeMitKollection(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                                    TMemo* mem, TParser* parser, Canvas* paintBox,
                                    std::unique_ptr<tKollection> koll) {
    TStruk::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    K = std::move(koll);
    BefehlLeiste.reset();
    Seite = 0;
}

void TKomplex::initKollection() {
    K = std::make_unique<tKollection>();
}

void TKomplex::initZeiger(std::uint8_t, std::uint8_t, std::int32_t, TMemo*, TParser*, Canvas*) {}

bool TKomplex::initPos(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    Links = x;
    Oben = y;
    Rechts = right;
    Unten = bottom;
    // Marks the rectangle as belonging to the current drawing; navigation compares the two stamps
    // before relying on it. Rectangle and stamp are stored even when the result is false.
    Zeichenstand = Zeichenlauf;
    return !(right < 0 && bottom < 0);
}

void TKomplex::geoBerechnen(TGroesse& groesse) {
    if (K) K->geoBerechnen(groesse);
}

void TKomplex::DruckBerechnen(TGroesse& groesse) {
    if (K) K->DruckBerechnen(groesse);
}

std::uint8_t TKomplex::erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                               bool& atEnd) {
    if (Tiefe > 11) redVTiefe();
    // Nothing is captured into K here: the call goes on along the chain, and its end returns 0
    // with the three outputs unchanged.
    return Naechster ? Naechster->erfasse(start, last, continued, atEnd) : 0;
}

void TKomplex::leereLoeschen(std::int32_t) {
    if (K) K->leereLoeschen();
}

void TKomplex::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    if (K) K->zeichne(x, y, right, bottom);
}

void TKomplex::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                       std::int32_t) {
    if (K) K->Drucken(x, y, right, bottom);
}

void TKomplex::Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) {
    if (BefehlLeiste) BefehlLeiste->Maus(X, Y, dX, dY);
    if (K) K->Maus(X, Y, dX, dY);
}

std::int32_t TKomplex::gibLeistenHoehe() {
    return BefehlLeiste ? BefehlLeiste->gibHoehe() : 0;
}

void TKomplex::initInhalt() {
    Seite = 0;
    if (K) K->initInhalt();
}

namespace {

// The longest start of text that fits into breite with an ellipsis after it,
// cut between characters: "…" in UTF-8 when the text reads as UTF-8, else
// the Windows-1252 byte of it.
std::string gekuerzt(Canvas& c, const std::string& text, std::int64_t breite) {
    const bool utf8 = istUtf8(text);
    const std::string punkte = utf8 ? "\xE2\x80\xA6" : "\x85";
    auto anfang = [&](std::size_t n) {
        // Steps back from continuation bytes so that no character is split: "Maß" cut at byte 3
        // would halve the ß, so n becomes 2.
        if (utf8)
            while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
                --n;
        return text.substr(0, n) + punkte;
    };
    // Widths grow with the length: the longest start that fits, by halving.
    std::size_t passt = 0, zuLang = text.size();
    // Invariant: passt is taken to fit and zuLang not to, which the caller ensures by passing only
    // text that is too wide. If 6 of 10 bytes fit, the tries are 5, 7 and 6. A start of 0, the
    // ellipsis alone, is returned unmeasured.
    while (zuLang - passt > 1) {
        const std::size_t mitte = passt + (zuLang - passt) / 2;
        if (c.textWidth(anfang(mitte)) <= breite)
            passt = mitte;
        else
            zuLang = mitte;
    }
    return anfang(passt);
}

} // namespace

void TKomplex::InhaltBerechnen(TGroesse& groesse) {
    std::string eintrag = (BefehlLeiste ? BefehlLeiste->Beschriftung : std::string()) +
                          "/printpage:" + std::to_string(Seite);
    // With a limit of 500, a text 490 wide needs 505 and is cut to at most 485. A limit of 15 or
    // less would leave no width for text and is ignored.
    Canvas& c = Druckerflaeche();
    // The entry's box is its text and 15 units of frame and gap.
    if (const std::uint32_t grenze = InhaltMitDruckgroesse ? Inhaltsbreite() : 0;
        grenze > 15 && c.textWidth(eintrag) + 15 > static_cast<std::int64_t>(grenze))
        eintrag = gekuerzt(c, eintrag, static_cast<std::int64_t>(grenze) - 15);
    Inhaltszeile.setze(*this, eintrag);
    // Measured from the stored line, which holds at most 255 bytes, so the box matches what
    // InhaltDrucken prints. groesse is overwritten, not added to, and K does not count.
    groesse.Breite = static_cast<std::uint32_t>(c.textWidth(Inhaltszeile.alsString()) + 15);
    groesse.Hoehe = c.textHeight(Inhaltszeile.alsString()) + 15;
}

void TKomplex::InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t right,
                             std::int32_t bottom) {
    // Drawing calls take y negated, so y 100 puts the text at -105, while the link rectangle keeps
    // the positive values.
    DruckKasten(x, -y, right, -bottom);
    Canvas& c = Druckerflaeche();
    c.setFontColor(Tiefenfarbe(Tiefe));
    c.textOut(x + 5, -(y + 5), Inhaltszeile.alsString());
    // The entry leads to the page where the element begins.
    if (Seite > 0)
        if (TDrucker* d = Printer()) d->verweiseAuf({x, y, right, bottom, Seite});
}
