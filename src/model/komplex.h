#pragma once
// TKomplex: the element that contains other elements, in its collection K,
// and may carry a command bar. TLeiste: the command bar, a fold box at the
// top-left corner (and, for large composites, at the other corners).
// Folding changes only the screen.
#include "model/kollection.h"
#include "model/struk.h"
#include "model/vorrat.h"
#include "model/zeilentext.h"

#include <memory>
#include <string>

class TLeiste {
  public:
    TLeiste() = default;
    virtual ~TLeiste() = default;
    // From the element store, as the elements (model/vorrat.h).
    static void* operator new(std::size_t groesse) { return vorratHolen(groesse); }
    static void operator delete(void* p, std::size_t groesse) { vorratZurueck(p, groesse); }

    // The composite's rectangle given to the last zeichne.
    std::int32_t Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    std::int32_t Breite = 0, Hoehe = 0; // from the last geoBerechnen
    std::uint8_t Tiefe = 0;
    bool gefaltet = false;
    // Which corner boxes the last drawing drew.
    bool KnopfLinksUnten = false, KnopfRechtsOben = false, KnopfRechtsUnten = false;
    bool Eckknoepfe = false; // corner boxes allowed
    // Where the bottom corner boxes go. Without it they are drawn over the
    // bottom corners of a composite taller than 200, where its last line's
    // number may stand. With it (the modern rules) the composite leaves a
    // strip of Eckstreifen below its content for them, and they are drawn
    // exactly when it does.
    bool EckenUnterDemInhalt = false;
    std::int32_t Eckstreifen = 0; // from the last raumFuerEcken
    std::uint16_t Kastengroesse = 15;
    TFarbe Fuellfarbe = 0x00FFFF;
    std::string Beschriftung;
    Canvas* PaintBox = nullptr; // not owned

    // Starts folded when the setting gefBeiStart is on.
    virtual void erzeuge(const std::string& text, Canvas* paintBox, std::uint8_t tiefe,
                         bool eckknoepfe);
    virtual void Text(const std::string& s);
    virtual void Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY);
    virtual void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom);
    void geoBerechnen(TGroesse& groesse);
    std::int32_t gibHoehe() const { return Kastengroesse; }
    // The height the composite adds below its open content, inhaltHoehe
    // high with the bar, for the bottom corner boxes: a box's height when
    // they go below the content of a composite taller than 200, else 0.
    std::int32_t raumFuerEcken(std::int32_t inhaltHoehe);

  private:
    void eckkasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                   std::int32_t fx, std::int32_t fy, std::int32_t sx1, std::int32_t sx2,
                   std::int32_t sy, TFarbe stift);
};

std::unique_ptr<TLeiste> erzeugeLeiste(const std::string& text, Canvas* paintBox,
                                       std::uint8_t tiefe, bool eckknoepfe);

class TKopf;

class TKomplex : public TStruk {
  public:
    std::unique_ptr<tKollection> K; // always present after construction
    std::unique_ptr<TLeiste> BefehlLeiste;
    TZeilentext Inhaltszeile; // the contents-list entry, at most 255 bytes
    std::int32_t Seite = 0;   // first printed page, 0 while none is recorded

    ~TKomplex() override;

    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void geoBerechnen(TGroesse& groesse) override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void leereLoeschen(std::int32_t kettenNr) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void DruckBerechnen(TGroesse& groesse) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    void Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) override;
    std::int32_t gibLeistenHoehe() override;
    void InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t right,
                       std::int32_t bottom) override;
    void InhaltBerechnen(TGroesse& groesse) override;
    void initInhalt() override;

    // The second constructor: koll (taken over) becomes K instead of a new one.
    virtual void erzeugeMitKollection(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                                      TMemo* mem, TParser* parser, Canvas* paintBox,
                                      std::unique_ptr<tKollection> koll);
    virtual void initKollection();
    // Creates the owned parts of a derived class (head lines, bodies).
    virtual void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                            TMemo* mem, TParser* parser, Canvas* paintBox);
    // Stores the rectangle; false when right and bottom are both negative.
    virtual bool initPos(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom);

    const char* Klassenname() const override { return "TKomplex"; }
    TKomplex* alsKomplex() override { return this; }
    // The composite as a head (head lines and a body), or none.
    virtual TKopf* alsKopf() { return nullptr; }
};
