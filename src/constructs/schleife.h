#pragma once
// While and for loops, and the template head of almost every construct:
// TWKopf fixes the order in which a head draws and prints itself (outer box,
// head lines, body) and exposes the head part and the body part as virtual
// operations that derived heads override.
#include "model/kopf.h"
#include "model/rumpf.h"

// A head line running up to and including "do".
class tDoZeile : public tkompZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tDoZeile"; }
};

class TWKopf : public TKopf {
  public:
    // When the head lines end on one of these, the body is captured.
    TMenge RumpfBeginn;

    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void geoBerechnen(TGroesse& groesse) override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void DruckBerechnen(TGroesse& groesse) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;

    // The head and body parts of drawing and printing; they use the position
    // stored by zeichne (Links, Oben, ...) or by initDruckPos.
    virtual void zeichneKopf();
    virtual void zeichneRumpf();
    // Records the print position; false when the element cannot be visible.
    virtual bool initDruckPos(std::int32_t x, std::int32_t y, std::int32_t right,
                              std::int32_t bottom);
    virtual void druckenKopf();
    virtual void druckenRumpf();

    const char* Klassenname() const override { return "TWKopf"; }
};
