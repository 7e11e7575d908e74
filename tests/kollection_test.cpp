// Collections: stacking with gaps, drawing down to the visible edge, clicks
// for the drawn run, the contents walk, tidying, the iterator, and the
// side-by-side variant.
#include "modell.h"

namespace {

class Kollection : public ModellTest {
  protected:
    // Appends a fixed element and returns it (the collection owns it).
    static TFest& dazu(tKollection& k, std::int32_t b, std::int32_t h, std::uint16_t abstand,
                       std::uint8_t code = 0) {
        auto* e = new TFest(b, h, code);
        // The one gap serves for both arguments, and the tests expect the same places on screen
        // and on paper.
        k.einfuegen(e, abstand, abstand);
        return *e;
    }
    using Aufrufe = std::vector<std::vector<std::int32_t>>;
};

TEST_F(Kollection, AnEmptyCollectionAddsNothingAndDrawsNothing) {
    tKollection k;
    // Starts with non-zero sizes to show that a collection adds to what it is given and does not
    // reset it.
    TGroesse g{7, 9};
    k.geoBerechnen(g);
    k.DruckBerechnen(g);
    EXPECT_EQ(g.Breite, 7u);
    EXPECT_EQ(g.Hoehe, 9);
    k.zeichne(0, 0, 100, 100);
    k.Drucken(0, 0, 100, 100);
    bool last = false;
    EXPECT_EQ(k.gibObjekte(true, last), nullptr);
    // last is true even without an element, so a loop that runs until last also ends on an empty
    // collection.
    EXPECT_TRUE(last);
}

TEST_F(Kollection, ElementsStackWithTheirGapsBelowThem) {
    tKollection k;
    TFest& a = dazu(k, 40, 10, 5);
    TFest& b = dazu(k, 70, 20, 0);
    TFest& c = dazu(k, 60, 30, 5);
    TGroesse g{0, 0};
    k.geoBerechnen(g);
    // 10 + 5 + 20 + 0 + 30 + 5 = 70: the gap below the last element counts too. The width is that
    // of the widest element, not a sum.
    EXPECT_EQ(g.Hoehe, 70);
    EXPECT_EQ(g.Breite, 70u);
    k.zeichne(3, 100, 0, 0);
    EXPECT_EQ(a.Gezeichnet, (Aufrufe{{3, 100, 43, 110}}));
    // The first element ends at 110 and its gap of 5 puts this one at 115. Right and bottom come
    // from the element's own size, 3 + 70 and 115 + 20, not from the zeros passed in.
    EXPECT_EQ(b.Gezeichnet, (Aufrufe{{3, 115, 73, 135}}));
    EXPECT_EQ(c.Gezeichnet, (Aufrufe{{3, 135, 63, 165}}));
    TGroesse p{0, 0};
    k.DruckBerechnen(p);
    k.Drucken(3, 100, 0, 0);
    EXPECT_EQ(c.Gedruckt, (Aufrufe{{3, 135, 63, 165}}));
}

TEST_F(Kollection, DrawingSkipsWhatLiesAboveAndStopsBelowTheVisibleEdge) {
    tKollection k;
    TFest& a = dazu(k, 10, 10, 0);
    TFest& b = dazu(k, 10, 10, 0);
    TFest& c = dazu(k, 10, 10, 0);
    TFest& d = dazu(k, 10, 10, 0);
    TGroesse g{0, 0};
    k.geoBerechnen(g);
    // The fourth element starts at 19, below this edge, so drawing stops before it.
    Zeichengrenze = 15;
    k.zeichne(0, -11, 0, 0); // a ends at -1, b at 9, c starts at 9, d at 19
    EXPECT_TRUE(a.Gezeichnet.empty());
    EXPECT_EQ(b.Gezeichnet.size(), 1u);
    EXPECT_EQ(c.Gezeichnet.size(), 1u);
    EXPECT_TRUE(d.Gezeichnet.empty());
    std::vector<bool> sichtbar;
    for (tKnoten* n = k.erster; n; n = n->weiter)
        sichtbar.push_back(n->sichtbar);
    // The flags are what a click goes by later, so skipped elements must have theirs cleared.
    EXPECT_EQ(sichtbar, (std::vector<bool>{false, true, true, false}));
    std::int32_t dx = 0, dy = 0;
    k.Maus(1, 1, dx, dy);
    // The point lies inside the second element only, yet the third gets the click as well: the
    // collection hands it to the whole drawn run and leaves the hit test to the elements.
    EXPECT_EQ(a.Klicks + b.Klicks + c.Klicks + d.Klicks, 2);
    EXPECT_EQ(b.Klicks, 1);
}

TEST_F(Kollection, TheContentsListHoldsOnlyTheListedElements) {
    tKollection k;
    TFest& schleife = dazu(k, 50, 10, 5, syWhile);
    TFest& routine = dazu(k, 60, 20, 5, syProcedure);
    TFest& block = dazu(k, 40, 30, 5, syBegin);
    TGroesse g{0, 0};
    k.InhaltBerechnen(g);
    // The loop adds neither its height of 10 nor its gap of 5, so the next entry starts right at
    // the top.
    EXPECT_EQ(g.Hoehe, 20 + 30 + 5 + 5);
    EXPECT_EQ(g.Breite, 60u);
    k.InhaltDrucken(10, 100, 0, 0);
    EXPECT_TRUE(schleife.Eintraege.empty());
    EXPECT_EQ(routine.Eintraege, (Aufrufe{{10, 100, 70, 120}}));
    // 100 + 20 + 5 = 125, as if the loop were not there.
    EXPECT_EQ(block.Eintraege, (Aufrufe{{10, 125, 50, 155}}));
}

TEST_F(Kollection, PrintingPassesOverWhatLiesOutsideThePrintWindow) {
    tKollection k;
    std::vector<TFest*> e; // element i at 25 i, 20 high
    for (int i = 0; i < 100; ++i)
        e.push_back(&dazu(k, 10, 20, 5));
    TGroesse g{0, 0};
    k.DruckBerechnen(g);
    // Both edges count. At offset 0, element 40 starts at 1000 and element 44 at 1100, and both
    // are printed, while 39 ends at 995 and is not. At -1500 even the last one ends at 995, so
    // nothing is left.
    setzeDruckfenster(1000, 1100);
    // The slices of a tall element move it up; the next strip starts at the
    // top again.
    const struct {
        std::int32_t y;
        int erstes, letztes; // the elements printed, -1: none
    } faelle[] = {{0, 40, 44},     {-1000, 80, 84}, {-1400, 96, 99}, {-1500, -1, -1},
                  {-1600, -1, -1}, {0, 40, 44},     {-1000, 80, 84}};
    // All rows use the same collection in this order, so a place remembered from one call must not
    // spoil the next when y jumps back from -1600 to 0.
    for (const auto& f : faelle) {
        k.Drucken(3, f.y, 0, 0);
        std::vector<int> gedruckt;
        for (int i = 0; i < 100; ++i)
            if (!e[i]->Gedruckt.empty()) {
                EXPECT_EQ(e[i]->Gedruckt, (Aufrufe{{3, f.y + 25 * i, 13, f.y + 25 * i + 20}}));
                gedruckt.push_back(i);
                e[i]->Gedruckt.clear();
            }
        std::vector<int> erwartet;
        // The test for -1 keeps the list empty; without it the row -1, -1 would expect an element
        // number -1.
        for (int i = f.erstes; f.erstes >= 0 && i <= f.letztes; ++i)
            erwartet.push_back(i);
        EXPECT_EQ(gedruckt, erwartet) << "at " << f.y;
    }
    // Without a window everything is printed.
    hebeDruckfensterAuf();
    k.Drucken(3, -1000, 0, 0);
    EXPECT_EQ(e[0]->Gedruckt.size() + e[99]->Gedruckt.size(), 2u);
}

TEST_F(Kollection, TidyingDropsEmptyElementsAndMovesTheRestOfAChainUp) {
    tKollection k;
    // Empty and without a follower, so its whole node goes.
    dazu(k, 1, 1, 0).Laenge = 0;
    TFest& leer = dazu(k, 1, 1, 0);
    leer.Laenge = 0;
    auto zweite = std::make_unique<TFest>(2, 2);
    TFest* rest = zweite.get();
    // This element is empty too, but has a follower, which must take its place in the node instead
    // of being deleted with it.
    leer.Naechster = std::move(zweite);
    dazu(k, 3, 3, 0);
    k.leereLoeschen();
    ASSERT_NE(k.erster, nullptr);
    EXPECT_EQ(k.erster->Objekt, rest);
    // The node stays and keeps its number; only its object was exchanged.
    EXPECT_EQ(k.erster->Nummer, 2);
    ASSERT_NE(k.erster->weiter, nullptr);
    EXPECT_EQ(k.erster->weiter->weiter, nullptr);
    // Removing a node does not lower Anzahl: two nodes are left, but three were appended.
    EXPECT_EQ(k.Anzahl, 3);
    // Appending after tidying still goes to the end.
    TFest& neu = dazu(k, 4, 4, 0);
    EXPECT_EQ(k.erster->weiter->weiter->Objekt, &neu);
}

TEST_F(Kollection, TheIteratorTellsWhenTheLastElementComes) {
    tKollection k;
    TFest& a = dazu(k, 1, 1, 0);
    TFest& b = dazu(k, 1, 1, 0);
    // Starts as true, so the first call has to set it to false itself.
    bool last = true;
    EXPECT_EQ(k.gibObjekte(true, last), &a);
    EXPECT_FALSE(last);
    EXPECT_EQ(k.gibObjekte(false, last), &b);
    EXPECT_TRUE(last);
    // Lets go of the nodes without deleting their elements, which is why the test deletes both
    // itself.
    k.Aufloesen();
    EXPECT_EQ(k.erster, nullptr);
    delete &a;
    delete &b;
}

TEST_F(Kollection, SideBySideElementsAddTheirWidthsAndAllGetTheClick) {
    tKollectionNE k;
    TFest& a = dazu(k, 50, 30, 5);
    TFest& b = dazu(k, 80, 60, 5);
    TGroesse g{0, 0};
    k.geoBerechnen(g);
    // 50 + 80 = 130: the gaps of 5 do not count here, and the height is the larger of the two.
    EXPECT_EQ(g.Breite, 130u);
    EXPECT_EQ(g.Hoehe, 60);
    k.zeichne(10, 20, 300, 400);
    EXPECT_EQ(a.Gezeichnet, (Aufrufe{{10, 20, 300, 400}}));
    // Starts where the first one ends, at 10 + 50. Right and bottom are handed on unchanged,
    // unlike in the stacked collection.
    EXPECT_EQ(b.Gezeichnet, (Aufrufe{{60, 20, 300, 400}}));
    std::int32_t dx = 0, dy = 0;
    k.Maus(0, 0, dx, dy);
    EXPECT_EQ(a.Klicks + b.Klicks, 2);
}

} // namespace
