#pragma once
// The if statement as the alternative figure: the condition across the full
// width with two slanted lines and the then and else labels, below it the
// then branch on the left and the else branch on the right. An if without
// else still shows an empty else branch.
#include "constructs/schleife.h"

// The head line: from "if" up to but not including "then".
class tIfThenZeile : public tDoZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tIfThenZeile"; }
};

// A line of the then branch: the branch ends at ";" or before "else"; after
// the "end" of a block the next significant token decides.
class tThenRumpfZeile : public tRumpfZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    // Returns syElse when an "else" follows (never taking it), otherwise the
    // code of the token at which the line stopped.
    std::uint8_t beenden(std::int32_t& i, std::int32_t& last, bool& continued, bool& atEnd,
                         bool& blockOpen, bool& finished) override;
    // In the finally part of a try a line that starts on "try" starts a
    // nested try.
    std::uint8_t erfasseRumpfZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                   bool& atEnd, bool& blockOpen, bool& finished) override;
    const char* Klassenname() const override { return "tThenRumpfZeile"; }
};

// The lines of a try's parts carry the construct code of "try", which lets
// the part's first line take the try's own keyword as text. Any other line
// of these parts that starts on "try" starts a nested try: the line ends
// before it and the result is syTry (true). False when the line does not
// start on "try" or no construct may open (the nesting bound).
bool beginntVerschachteltenVersuch(tRumpfZeile& z, std::int32_t start, std::int32_t& last,
                                   bool& continued, bool& atEnd, bool& blockOpen, bool& finished);

class TThenRumpf : public TRumpf {
  public:
    void initNaechster() override;
    const char* Klassenname() const override { return "TThenRumpf"; }
};

// KopfZeilen is the condition, Rumpf the then branch, ElseRumpf the else
// branch (a plain body, owned).
class TIfKopf : public TWKopf {
  public:
    std::int32_t ElseBreite = 0, ElseHoehe = 0;
    std::int32_t ElseDruckBreite = 0, ElseDruckHoehe = 0;
    std::unique_ptr<TRumpf> ElseRumpf;

    void initGroesse() override;
    void initDruckGroesse() override;
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void geoBerechnen(TGroesse& groesse) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    // Reads the print character height and NBreite of the page set-up.
    void DruckBerechnen(TGroesse& groesse) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    void Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) override;

    TRumpf* gibElseRumpf() const override { return ElseRumpf.get(); }
    const char* Klassenname() const override { return "TIfKopf"; }
};
