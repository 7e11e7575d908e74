#pragma once
// tBaum: the collection of routine and unit bodies. Its children hang on
// branches of a stem that runs down its left side; each branch leads to the
// middle of the child's command bar. Same layout on screen, paper and in the
// contents list.
#include "model/kollection.h"

class tBaum : public tKollection {
  public:
    std::int32_t BaumX = 0, BaumY = 0;          // origin of the last screen drawing
    std::int32_t DruckX = 0, DruckY = 0;        // origin of the last printing
    std::int32_t Einzug = 20, DruckEinzug = 20; // branch length
    std::int32_t Rand = 10, DruckRand = 10;     // stem distance from the left edge
    std::int32_t Stufe = 15, DruckStufe = 15;   // drop of the stem to the first branch
    std::uint8_t Tiefe = 0;
    TFarbe Linienfarbe = 0xFF0000;
    // Children whose construct code is in it get a branch on paper.
    TMenge Baumsymbole;

    // The constructor is the tree's erzeuge.
    tBaum(Canvas* paintBox, std::uint8_t tiefe, const TMenge& baumsymbole);

    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void geoBerechnen(TGroesse& groesse) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void DruckBerechnen(TGroesse& groesse) override;
    void InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t right,
                       std::int32_t bottom) override;
    void InhaltBerechnen(TGroesse& groesse) override;

    const char* Klassenname() const override { return "tBaum"; }

  private:
    // How far above its place on the stem a child may start on paper: half
    // of the branch's share of its bar, which meets the bar's middle. The
    // largest of the children, set by the print and contents measures (bars
    // are at most 65535 high until then).
    std::int32_t LeistenVersatz = 65535 / 2;
    void merkeLeistenVersatz();

    // The print and contents walks differ only in which children they visit,
    // which get a branch and what the child is asked to do.
    // marke names the walk's resume points (one for each kind of walk).
    template <class Besuchen, class Zweig, class Aufruf>
    void druckGang(const void* marke, std::int32_t x, std::int32_t y, Besuchen besuchen,
                   Zweig zweig, Aufruf aufruf);
};
