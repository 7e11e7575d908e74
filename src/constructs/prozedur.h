#pragma once
// Procedures, functions, constructors and destructors: the heading in a box
// with rounded corners under a command bar, the body (local declarations,
// nested routines, the statement block) hung on a tree below it. Every
// routine starts again at depth 0.
#include "constructs/schleife.h"

// The heading line: from the routine keyword to the first local
// declaration, nested routine or block, including directives.
class tProcZeile : public tkompZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    std::uint8_t beendeZeile(std::int32_t& index, std::int32_t& last, bool& continued,
                             bool& atEnd) override;
    const char* Klassenname() const override { return "tProcZeile"; }
};

class TProcRumpf : public TRumpf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initKollection() override;
    void initNaechster() override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    const char* Klassenname() const override { return "TProcRumpf"; }
};

class tProcKopf : public TWKopf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    void geoBerechnen(TGroesse& groesse) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void DruckBerechnen(TGroesse& groesse) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    void Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) override;
    void kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void zeichneRumpf() override;
    void druckenKopf() override;
    void druckenRumpf() override;
    const char* Klassenname() const override { return "tProcKopf"; }

  protected:
    // The bar caption: the first heading line as displayed, then "...".
    std::string leistenText();
};
