#pragma once
// The with statement as a light frame: a dotted rectangle around the header
// and the body, and a body without a frame of its own (a pseudo body: only a
// dotted line along its top edge). A with does not count as a nesting level.
#include "constructs/schleife.h"

// A body shown without a frame: a dotted line along its top edge, its
// elements 10 in and 10 below. Only the screen drawing differs from TRumpf.
class TPseudoRumpf : public TRumpf {
  public:
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    const char* Klassenname() const override { return "TPseudoRumpf"; }
};

class TWithKopf : public TWKopf {
  public:
    // Undoes the head's depth step, then creates the header and the body.
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    // The outer box: a dotted rectangle (outline in the pen, interior in the
    // current brush).
    void kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    // The same on paper; the caller has negated the vertical values.
    void DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    // The body across the full width, below the head area.
    void zeichneRumpf() override;
    const char* Klassenname() const override { return "TWithKopf"; }
};

// A rectangle with the dotted pen in the colour of tiefe on canvas c; the pen
// style is kept in the shared saved-style variable meanwhile and restored.
void gepunktetesRechteck(Canvas& c, std::uint8_t tiefe, std::int32_t x1, std::int32_t y1,
                         std::int32_t x2, std::int32_t y2);
