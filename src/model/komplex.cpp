/*
 * Passes measuring, drawing, printing and clicks on to a composite's collection, and implements
 * the foldable bar that a composite may carry. The bar's zeichne stores its rectangle and which
 * corner boxes it drew, and Maus tests clicks against exactly that state, so a click is matched to
 * the last drawing. TKomplex::geoBerechnen and zeichne leave the bar out; here only Maus,
 * gibLeistenHoehe and InhaltBerechnen use it. The contents list depends on order: initInhalt
 * clears the page numbers, InhaltBerechnen builds the entry from the Seite recorded by then, and
 * InhaltDrucken prints that stored text.
 */
#include "model/komplex.h"

#include "platform/einstellungen.h"

thread_local bool LeistenOffenErfassen = false;

// --- TLeiste ---

void TLeiste::erzeuge(const std::string& text, Canvas* paintBox, std::uint8_t tiefe,
                      bool eckknoepfe) {
    Beschriftung = text;
    PaintBox = paintBox;
    Tiefe = reduzierteTiefe(tiefe);
    Eckknoepfe = eckknoepfe;
    Kastengroesse = 15;
    Fuellfarbe = 0x00FFFF;
    gefaltet = Einstellungen.gefBeiStart && !LeistenOffenErfassen;
}

std::unique_ptr<TLeiste> erzeugeLeiste(const std::string& text, Canvas* paintBox,
                                       std::uint8_t tiefe, bool eckknoepfe) {
    auto l = std::make_unique<TLeiste>();
    l->erzeuge(text, paintBox, tiefe, eckknoepfe);
    return l;
}

void TLeiste::Text(const std::string& s) {
    Beschriftung = s;
}

void TLeiste::geoBerechnen(TGroesse& groesse) {
    Canvas& c = *PaintBox;
    // The bar is never lower than its fold box: a text 9 high gives 13 and is raised to 15, one 14
    // high gives 18. The height is added to what groesse already holds, while the width only
    // replaces a smaller one.
    Hoehe = c.textHeight(Beschriftung) + 4;
    if (Hoehe < Kastengroesse) Hoehe = Kastengroesse;
    Breite = Kastengroesse + c.textWidth(Beschriftung) + 10;
    addiereHoehe(groesse.Hoehe, Hoehe);
    if (breiter(Breite, groesse.Breite)) groesse.Breite = static_cast<std::uint32_t>(Breite);
}

// One fold box: the rectangle, the yellow interior up to the border drawn in
// the pen colour, and the minus stroke.
void TLeiste::eckkasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::int32_t fx, std::int32_t fy, std::int32_t sx1, std::int32_t sx2,
                        std::int32_t sy, TFarbe stift) {
    // The fill spreads from (fx, fy) until it meets the colour stift, so the rectangle has to be
    // drawn first, in that pen colour, and the starting point has to lie inside it. The brush
    // stays at Fuellfarbe afterwards; zeichne restores the earlier one before each return.
    Canvas& c = *PaintBox;
    c.rectangle(x1, y1, x2, y2);
    c.setBrushColor(Fuellfarbe);
    c.floodFill(fx, fy, stift);
    c.moveTo(sx1, sy);
    c.lineTo(sx2, sy);
}

void TLeiste::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    Canvas& c = *PaintBox;
    const std::int32_t S = Kastengroesse;
    // Cleared before anything else because a folded bar returns early; otherwise Maus would still
    // accept corner boxes left from an earlier, open drawing.
    KnopfLinksUnten = KnopfRechtsOben = KnopfRechtsUnten = false;
    Links = x;
    Oben = y;
    Rechts = right;
    Unten = bottom;
    c.setFontColor(Tiefenfarbe(Tiefe));
    const TFarbe stift = c.penColor();
    const TFarbe pinsel = c.brushColor();
    eckkasten(Links, Oben, Links + S, Oben + S, Links + 1, Oben + 1, Links + 2, Links + S - 2,
              Oben + S / 2, stift);
    if (gefaltet) {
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
    // Both limits are strict. A rectangle 301 wide and 200 high gets the top-right box but not the
    // bottom-left one, and therefore no bottom-right box either, since that needs both.
    if (Unten - Oben > 200) {
        eckkasten(Links, Unten, Links + S, Unten - S, Links + 1, Unten - 2, Links + 2,
                  Links + S - 2, Unten - S / 2, stift);
        KnopfLinksUnten = true;
    }
    if (Rechts - Links > 300) {
        eckkasten(Rechts, Oben, Rechts - S, Oben + S, Rechts - 2, Oben + 1, Rechts - 2,
                  Rechts - S + 2, Oben + S / 2, stift);
        KnopfRechtsOben = true;
    }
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
    // Both edges count as hits: with Links 10 and a box of 15, X from 10 to 25 matches. This box
    // toggles the bar and leaves dX and dY as the caller set them.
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
    if (gefaltet) {
        gefaltet = false;
    } else {
        gefaltet = true;
        // Folding at one of the other corners reports the size of the rectangle last drawn, which
        // still has its open extent here.
        dX = Rechts - Links;
        dY = Unten - Oben;
    }
}

// --- TKomplex ---

TKomplex::~TKomplex() = default;

void TKomplex::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                       TParser* parser, Canvas* paintBox) {
    TStruk::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    // A virtual call, so a derived class can supply another kind of collection. It reaches the
    // override because erzeuge runs on a finished object, not inside a C++ constructor.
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
    // Marks the element as placed by the current drawing, even when the result is false. The
    // navigation code compares this mark with Zeichenlauf before it relies on the stored
    // rectangle.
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
    // The base composite captures nothing itself: it hands the start position to the next element
    // in the chain, and the end of the chain yields 0.
    if (Tiefe > 11) redVTiefe();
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

void TKomplex::InhaltBerechnen(TGroesse& groesse) {
    // A bar captioned "if" on page 7 gives "if/printpage:7"; without a bar the entry starts at the
    // slash. The size is assigned, not added to groesse, and its 15 extra units leave room for the
    // offset of 5 at which InhaltDrucken places the text.
    Inhaltszeile.setze(*this, (BefehlLeiste ? BefehlLeiste->Beschriftung : std::string()) +
                                  "/printpage:" + std::to_string(Seite));
    Canvas& c = Druckerflaeche();
    groesse.Breite = static_cast<std::uint32_t>(c.textWidth(Inhaltszeile.alsString()) + 15);
    groesse.Hoehe = c.textHeight(Inhaltszeile.alsString()) + 15;
}

void TKomplex::InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t right,
                             std::int32_t bottom) {
    // Heights are negated for the printer canvas: an entry at y 100 has its text at -105.
    DruckKasten(x, -y, right, -bottom);
    Canvas& c = Druckerflaeche();
    c.setFontColor(Tiefenfarbe(Tiefe));
    c.textOut(x + 5, -(y + 5), Inhaltszeile.alsString());
}
