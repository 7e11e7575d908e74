#pragma once
// TKopf: the head of a construct, with a chain of head lines and one body.
// The head owns both. Capture, geometry and drawing of heads come with the
// template head TWKopf (constructs).
#include "model/komplex.h"
#include "model/zeile.h"

#include <memory>

class TRumpf;

class TKopf : public TKomplex {
  public:
    // The first head line, further lines chained through Naechster. The try
    // and initialization heads keep a body here instead of a line.
    std::unique_ptr<TStruk> KopfZeilen;
    // The body; the try head keeps its except head here.
    std::unique_ptr<TStruk> Rumpf;
    std::int32_t KopfBreite = 0, KopfHoehe = 0, RumpfBreite = 0, RumpfHoehe = 0;
    std::int32_t KopfDruckBreite = 0, KopfDruckHoehe = 0, RumpfDruckBreite = 0, RumpfDruckHoehe = 0;

    TKopf();
    ~TKopf() override;

    // The TKomplex constructor, then the depth is raised by one and
    // initZeiger runs with the depth passed in.
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void leereLoeschen(std::int32_t kettenNr) override;
    void Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) override;
    void initDruckGroesse() override;
    void initGroesse() override;

    virtual void montiereRumpf() {}

    // The else branch of an if head, for the tree dump; none for other heads.
    virtual TRumpf* gibElseRumpf() const { return nullptr; }

    const char* Klassenname() const override { return "TKopf"; }
    TKopf* alsKopf() override { return this; }
};

// Measures a part of a head (head lines, a body) from an empty size pair
// into the given stored width and height, on screen or on paper.
inline void messeTeil(TStruk& teil, std::int32_t& breite, std::int32_t& hoehe) {
    TGroesse g{0, 0};
    teil.geoBerechnen(g);
    breite = static_cast<std::int32_t>(g.Breite);
    hoehe = g.Hoehe;
}
inline void messeDruckTeil(TStruk& teil, std::int32_t& breite, std::int32_t& hoehe) {
    TGroesse g{0, 0};
    teil.DruckBerechnen(g);
    breite = static_cast<std::int32_t>(g.Breite);
    hoehe = g.Hoehe;
}
// Makes the head and body widths equal to the larger of the two (unsigned).
inline void gleicheBreiten(std::int32_t& kopf, std::int32_t& rumpf) {
    if (breiter(rumpf, static_cast<std::uint32_t>(kopf)))
        kopf = rumpf;
    else
        rumpf = kopf;
}
