#pragma once
// The case statement: the selector across the full width with one slanted
// line, below it the branches side by side, each a column with its label box
// on top and its body below. The closing "end" is a last column with an empty
// body that stretches to the right edge. On paper the branches are printed
// one below the other in the loop form.
#include "constructs/schleife.h"

// The selector line: from "case" up to and including "of".
class tOfZeile : public tDoZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tOfZeile"; }
};

// A branch label: up to and including ":", "else" or "end"; after the
// closing "end" a following ";" is taken into the label.
class tKonstantenZeile : public tDoZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    std::uint8_t erfasseZeile(std::int32_t start, std::int32_t& last, bool& continued,
                              bool& atEnd) override;
    const char* Klassenname() const override { return "tKonstantenZeile"; }
};

// One branch: KopfZeilen is the label, Rumpf the body. It has the depth of
// the case head that holds it.
class TKonstantenKopf : public TWKopf {
  public:
    // Set when the label ended on "end": the closing column.
    bool EndZweig = false;

    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    // Returns the code that ended the label, not the one that ended the body.
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    // The branch in the place of a body line: a closing column ends the row.
    std::uint8_t erfasseRumpf(std::int32_t start, std::int32_t& last, bool& continued, bool& atEnd,
                              bool& blockOpen, bool& finished) override;
    void geoBerechnen(TGroesse& groesse) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void DruckBerechnen(TGroesse& groesse) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    const char* Klassenname() const override { return "TKonstantenKopf"; }

  protected:
    using Messung = void (*)(TStruk&, std::int32_t&, std::int32_t&);
    // The column's size on screen or on paper: label area = label + 20,
    // widths + 20, the label and body widths made equal.
    void spaltenMass(TGroesse& groesse, Messung messe, std::int32_t& kopfBreite,
                     std::int32_t& kopfHoehe, std::int32_t& rumpfBreite, std::int32_t& rumpfHoehe,
                     std::int32_t& breite, std::int32_t& hoehe);
    // The right edge of the column: its own width, or the limit for the
    // closing column.
    std::int32_t spaltenRand(std::int32_t x, std::int32_t breite, std::int32_t right) const {
        return EndZweig ? right : x + breite + 1;
    }
};

// The branch row: branch after branch until the closing column or the end of
// the text, laid side by side.
class TCaseRumpf : public TRumpf {
  public:
    void initKollection() override;
    void initNaechster() override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    const char* Klassenname() const override { return "TCaseRumpf"; }
};

// KopfZeilen is the selector, Rumpf the branch row.
class TCaseKopf : public TWKopf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    void geoBerechnen(TGroesse& groesse) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    const char* Klassenname() const override { return "TCaseKopf"; }
};
