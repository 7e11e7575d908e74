// The element base: depth reduction, boxes and lines in the depth colour with
// clamped coordinates, the defaults of non-line elements, and destruction of
// chains.
#include "modell.h"

namespace {

class Struk : public ModellTest {};

TEST_F(Struk, DepthsAboveElevenAreReducedByElevenAtATime) {
    // The result lies between 1 and 11 for every depth but 0, so this is not a plain remainder: 22
    // loses eleven once and stays at 11, where 22 % 11 would give 0. 255 takes 23 steps and ends
    // at 2.
    const std::pair<int, int> faelle[] = {{12, 1}, {22, 11}, {23, 1}, {11, 11}, {0, 0}, {255, 2}};
    for (auto [vorher, nachher] : faelle) {
        TStruk e;
        e.Tiefe = static_cast<std::uint8_t>(vorher);
        e.redVTiefe();
        EXPECT_EQ(e.Tiefe, nachher) << vorher;
    }
    // A loop created at depth 11 becomes depth 12 and draws in the colour of 1.
    std::string q;
    // Twelve loops nested in each other. The first has depth 1, so ten steps inwards reach the one
    // with depth 11, and the loop inside it is the twelfth.
    for (int i = 0; i < 12; ++i)
        q += "while c do\n";
    erfasse(q + "x;\n");
    TStruk* e = &nth(*D.Wurzel, 0);
    for (int i = 1; i < 11; ++i)
        e = &nth(rumpf(*e), 0);
    EXPECT_EQ(e->Tiefe, 11);
    EXPECT_EQ(nth(rumpf(*e), 0).Tiefe, 1);
}

TEST_F(Struk, ABoxIsFourStrokesInTheDepthColourClampedToTheCanvasRange) {
    TStruk e;
    e.erzeuge(0, 2, 0, nullptr, nullptr, &Leinwand);
    e.kasten(5, -40000, 40000, 7);
    const std::string farbe = "pen color " + farbText(Tiefenfarbe(2));
    // The colour is set once for the box and again for each of its strokes, which run top, left,
    // right, bottom. The limit of 32000 applies to each coordinate by itself, so 5 and 7 stay as
    // given.
    EXPECT_EQ(spur(),
              (std::vector<std::string>{farbe, farbe, "moveto 5 -32000", "lineto 32000 -32000", //
                                        farbe, "moveto 5 -32000", "lineto 5 7",                 //
                                        farbe, "moveto 32000 7", "lineto 32000 -32000",         //
                                        farbe, "moveto 32000 7", "lineto 5 7"}));
    EXPECT_EQ(Leinwand.penStyle(), TStiftStil::solid);
}

TEST_F(Struk, ElementsThatAreNoLinesAreNeverEmptyAndHaveNoText) {
    erfasse("while x do y;\n");
    TStruk& schleife = nth(*D.Wurzel, 0);
    // Starts out filled, to show that gibText clears the string and does not merely leave it
    // alone.
    std::string text = "alt";
    schleife.gibText(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(schleife.gibLaenge(), 65000);
    EXPECT_EQ(rumpf(schleife).gibLaenge(), 65000);
}

// Counts the destructions of its instances.
class TGezaehlt : public TStruk {
  public:
    explicit TGezaehlt(int& n) : N(n) {}
    ~TGezaehlt() override { ++N; }
    // A reference, so the counter outlives the elements and can be read after they are gone.
    int& N;
};

TEST_F(Struk, ChainsAreDestroyedWholeOrOneElementAtATime) {
    int zerstoert = 0;
    // Returns the head as a bare pointer; its followers are owned through Naechster. The caller
    // must end the head with loescheKette or loesche.
    auto kette = [&] {
        auto* a = new TGezaehlt(zerstoert);
        a->Naechster = std::make_unique<TGezaehlt>(zerstoert);
        a->Naechster->Naechster = std::make_unique<TGezaehlt>(zerstoert);
        return a;
    };
    kette()->loescheKette();
    EXPECT_EQ(zerstoert, 3);
    zerstoert = 0;
    // Only the head is destroyed; the two followers come back as an owned chain and go when that
    // pointer is reset.
    std::unique_ptr<TStruk> rest = kette()->loesche();
    EXPECT_EQ(zerstoert, 1);
    ASSERT_TRUE(rest && rest->Naechster);
    rest.reset();
    EXPECT_EQ(zerstoert, 3);
}

} // namespace
