/*
 * Builds the with element and draws its dotted parts. Screen box and paper box share
 * gepunktetesRechteck and differ only in the canvas they pass; the body draws its own top line and
 * then its content.
 */
#include "constructs/mit.h"

#include "platform/einstellungen.h"

void gepunktetesRechteck(Canvas& c, std::uint8_t tiefe, std::int32_t x1, std::int32_t y1,
                         std::int32_t x2, std::int32_t y2) {
    // Only the pen style is put back; the pen colour set here stays on the canvas after the
    // return.
    const TStiftStil vorher = c.penStyle();
    c.setPenStyle(TStiftStil::dot);
    c.setPenColor(Tiefenfarbe(tiefe));
    c.rectangle(TStruk::begrenze(x1), TStruk::begrenze(y1), TStruk::begrenze(x2),
                TStruk::begrenze(y2));
    c.setPenStyle(vorher);
}

void TPseudoRumpf::zeichne(std::int32_t x, std::int32_t y, std::int32_t right,
                           std::int32_t bottom) {
    Canvas& c = *PaintBox;
    const TStiftStil alt = c.penStyle();
    c.setPenStyle(TStiftStil::dot);
    linie(x, y, right, y);
    // Restored before the content is drawn, so that the dotted style does not reach the elements
    // inside.
    c.setPenStyle(alt);
    K->zeichne(x + 10, y + 10, right, bottom);
}

void TWithKopf::initZeiger(std::uint8_t code, std::uint8_t, std::int32_t, TMemo* mem,
                           TParser* parser, Canvas* paintBox) {
    // Lowered first, because both parts take this depth.
    Tiefe = static_cast<std::uint8_t>(Tiefe - 1);
    KopfZeilen = erzeugeNeu<tDoZeile>(code, Tiefe, 0, mem, parser, paintBox);
    Rumpf = erzeugeNeu<TPseudoRumpf>(code, Tiefe, 0, mem, parser, paintBox);
}

void TWithKopf::kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    gepunktetesRechteck(*PaintBox, Tiefe, x1, y1, x2, y2);
}

void TWithKopf::DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    gepunktetesRechteck(Druckerflaeche(), Tiefe, x1, y1, x2, y2);
}

void TWithKopf::zeichneRumpf() {
    if (Rumpf) Rumpf->zeichne(Links, Oben + KopfHoehe, Links + Breite, Oben + Hoehe);
}
