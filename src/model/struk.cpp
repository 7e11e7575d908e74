/*
 * Gives diagram elements their default behaviour: set-up, destruction of a chain, and frames and
 * lines in the depth colour. Measuring, drawing and printing do nothing for the element itself and
 * hand the call to Naechster, so a derived class that overrides one of them has to keep the chain
 * going. Both frame routines go through the virtual line routines, which clamp coordinates before
 * they reach the screen or printer canvas. erzeuge has to run before any screen drawing, since it
 * supplies PaintBox.
 */
#include "model/struk.h"

#include "platform/drucker.h"
#include "platform/einstellungen.h"

thread_local constinit std::int64_t LebendeElemente = 0;

TStruk::~TStruk() {
    --LebendeElemente;
    // Unlink each successor before it dies, so no destructor sees a chain.
    std::unique_ptr<TStruk> n = std::move(Naechster);
    while (n) {
        std::unique_ptr<TStruk> rest = std::move(n->Naechster);
        n = std::move(rest);
    }
}

void TStruk::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t, TMemo* mem,
                     TParser* parser, Canvas* paintBox) {
    Anfangssymbol = code;
    // Reduced here as well as at capture: parts that never capture (the body
    // of a head that ran into the end of the text) keep a depth in range.
    Tiefe = tiefe;
    if (Tiefe > 11) redVTiefe();
    Mem = mem;
    Parser = parser;
    PaintBox = paintBox;
    EndeSymbole = festeMenge(LeereMenge);
}

void TStruk::loescheKette() {
    // The destructor takes the successors along, so the element must come from the heap and its
    // owner must have released it before this call.
    delete this;
}

std::unique_ptr<TStruk> TStruk::loesche() {
    // The chain is moved out first, since the destructor would otherwise destroy it too. The
    // caller must already have given up its owning pointer, as tZeile::leereLoeschen does with
    // release().
    std::unique_ptr<TStruk> rest = std::move(Naechster);
    delete this;
    return rest;
}

void TStruk::initNaechster() {}

void TStruk::geoBerechnen(TGroesse& groesse) {
    if (Naechster) Naechster->geoBerechnen(groesse);
}

std::uint8_t TStruk::erfasse(std::int32_t, std::int32_t&, bool&, bool&) {
    return 0;
}

void TStruk::leereLoeschen(std::int32_t) {}

std::uint16_t TStruk::gibLaenge() {
    return 65000;
}

std::uint8_t TStruk::erfasseRumpf(std::int32_t, std::int32_t&, bool&, bool&, bool&, bool&) {
    if (Tiefe > 11) redVTiefe();
    return 0;
}

void TStruk::zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
    if (Naechster) Naechster->zeichne(x, y, right, bottom);
}

void TStruk::DruckBerechnen(TGroesse& groesse) {
    if (Naechster) Naechster->DruckBerechnen(groesse);
}

void TStruk::Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                     std::int32_t) {
    // The last argument is not passed on: the successor receives 0.
    if (Naechster) Naechster->Drucken(x, y, right, bottom, 0);
}

void TStruk::Maus(std::int32_t, std::int32_t, std::int32_t&, std::int32_t&) {}

std::int32_t TStruk::gibLeistenHoehe() {
    return 0;
}

void TStruk::gibText(std::string& text) {
    text.clear();
}

void TStruk::kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    PaintBox->setPenColor(Tiefenfarbe(Tiefe));
    linie(x1, y1, x2, y1);
    linie(x1, y1, x1, y2);
    linie(x2, y2, x2, y1);
    linie(x2, y2, x1, y2);
}

void TStruk::DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Druckerflaeche().setPenColor(Tiefenfarbe(Tiefe));
    DruckLinie(x1, y1, x2, y1);
    DruckLinie(x1, y1, x1, y2);
    DruckLinie(x2, y2, x2, y1);
    DruckLinie(x2, y2, x1, y2);
}

void TStruk::linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Canvas& c = *PaintBox;
    c.setPenColor(Tiefenfarbe(Tiefe));
    // Each coordinate is clamped on its own, so level and upright lines stay level and upright; an
    // end at y 40000 is drawn at 32000.
    c.moveTo(begrenze(x1), begrenze(y1));
    c.lineTo(begrenze(x2), begrenze(y2));
}

void TStruk::DruckLinie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Canvas& c = Druckerflaeche();
    c.setPenColor(Tiefenfarbe(Tiefe));
    c.moveTo(begrenze(x1), begrenze(y1));
    c.lineTo(begrenze(x2), begrenze(y2));
}

void TStruk::initDruckGroesse() {
    DruckBreite = 0;
    DruckHoehe = 0;
}

void TStruk::InhaltDrucken(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void TStruk::InhaltBerechnen(TGroesse&) {}
void TStruk::initInhalt() {}

void TStruk::initGroesse() {
    Breite = 0;
    Hoehe = 0;
}

void TStruk::redVTiefe() {
    Tiefe = reduzierteTiefe(Tiefe);
}

std::int32_t TStruk::begrenze(std::int32_t wert) {
    if (wert > 32000) return 32000;
    if (wert < -32000) return -32000;
    return wert;
}

Canvas& TStruk::Druckerflaeche() {
    return Printer()->canvas();
}
