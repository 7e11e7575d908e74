#pragma once
// The initialization part of a unit, with its finalization part when there
// is one: a rectangle with the command bar "initialisation..." (or
// "initialisation...finalisation..."), the initialization statements and,
// below them, the finalization statements, up to the unit's final "end.".
#include "constructs/mit.h"
#include "constructs/repeat.h"

// A line of the initialization part: ends it at "finalization" or at the
// unit's closing "end" (taking the "." after it).
class tInitZeile : public tUntilZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    std::uint8_t beenden(std::int32_t& i, std::int32_t& last, bool& continued, bool& atEnd,
                         bool& blockOpen, bool& finished) override;
    const char* Klassenname() const override { return "tInitZeile"; }
};

// A line of the finalization part: the closing "end" runs on to the ".".
class tFinalizationZeile : public tRumpfZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    std::uint8_t beenden(std::int32_t& i, std::int32_t& last, bool& continued, bool& atEnd,
                         bool& blockOpen, bool& finished) override;
    // The part's own "finalization", which the first line starts with, is its
    // text even where finalization opens a part (modern rules).
    std::uint8_t erfasseRumpfZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                   bool& atEnd, bool& blockOpen, bool& finished) override;
    std::uint8_t test(std::int32_t& i, std::int32_t& last, bool& blockOpen, bool& finished,
                      bool& continued, bool& atEnd, bool& done) override;
    const char* Klassenname() const override { return "tFinalizationZeile"; }

  private:
    std::int32_t Schluesselwort = 0; // index of the keyword the part starts with
};

// The initialization statements: a block from the "initialization" token on,
// without frame.
class tInitRumpf : public TRumpf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tInitRumpf"; }
};

// The finalization statements, drawn as a pseudo body.
class tFinalizationRumpf : public TPseudoRumpf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tFinalizationRumpf"; }
};

// KopfZeilen is the initialization part (a tInitRumpf), Rumpf the
// finalization part or none. It has the depth of the body that holds it.
class TInitKopf : public TWKopf {
  public:
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    // Folded: the bar alone; otherwise the loop geometry plus the bar height.
    void geoBerechnen(TGroesse& groesse) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    // Clicks reach both parts (the blocks in them fold), unless the element
    // is folded.
    void Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) override;
    // The finalization part flush with the left edge below the
    // initialization part.
    void zeichneRumpf() override;
    // On paper the finalization part is set 10 in.
    void druckenRumpf() override;
    const char* Klassenname() const override { return "TInitKopf"; }
};
