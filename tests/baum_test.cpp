// The tree collection: the stem and branches on screen, on paper and in the
// contents list, and where the children hang.
#include "modell.h"

namespace {

class Baum : public ModellTest {
  protected:
    tBaum baum{&Leinwand, 0, TMenge{syBegin, syVar, syProcedure}};
    TFest& dazu(std::int32_t b, std::int32_t h, std::int32_t leiste = 0, std::uint8_t code = 0,
                std::uint16_t abstand = 10) {
        auto* e = new TFest(b, h, code);
        e->Leiste = leiste;
        baum.einfuegen(e, abstand, abstand);
        return *e;
    }
    using Aufrufe = std::vector<std::vector<std::int32_t>>;
    static std::vector<std::string> striche(const std::vector<std::string>& spur) {
        std::vector<std::string> s;
        for (const std::string& z : spur)
            if (z.rfind("moveto", 0) == 0 || z.rfind("lineto", 0) == 0) s.push_back(z);
        return s;
    }
};

TEST_F(Baum, AChildHangsOnABranchFromTheStem) {
    TFest& kind = dazu(50, 40);
    TGroesse g{0, 0};
    baum.geoBerechnen(g);
    EXPECT_EQ(g.Hoehe, 40 + 10);
    EXPECT_EQ(g.Breite, 30u + 50);
    spur();
    baum.zeichne(100, 200, 0, 0);
    EXPECT_EQ(spur(), (std::vector<std::string>{"font color 0x000000", "pen color 0xFF0000",
                                                "moveto 110 200", "lineto 110 215",
                                                "lineto 130 215", "pen color 0x000000"}));
    EXPECT_EQ(kind.Gezeichnet, (Aufrufe{{130, 215, 180, 255}}));
}

TEST_F(Baum, ChildrenWithBarsHangTheirBarsOnTheBranches) {
    TFest& erstes = dazu(50, 40, 15);
    TFest& zweites = dazu(50, 20, 15);
    TFest& ohne = dazu(50, 20, 0);
    TGroesse g{0, 0};
    baum.geoBerechnen(g);
    spur();
    baum.zeichne(0, 0, 0, 0);
    // First branch at 15, the first bar's middle (7 below its top) on it.
    EXPECT_EQ(erstes.Gezeichnet, (Aufrufe{{30, 8, 80, 48}}));
    // Next branch one element and gap further: 15 + 50; top 3 above it.
    EXPECT_EQ(zweites.Gezeichnet, (Aufrufe{{30, 62, 80, 85}}));
    // A child without bar keeps the offset of the one before.
    EXPECT_EQ(ohne.Gezeichnet, (Aufrufe{{30, 92, 80, 115}}));
    EXPECT_EQ(striche(spur()).size(), 9u);
}

TEST_F(Baum, DrawingStopsBelowTheEdgeButDrawsTheStemAboveTheTop) {
    TFest& oben = dazu(10, 100);
    TFest& mitte = dazu(10, 100);
    TFest& unten = dazu(10, 100);
    TGroesse g{0, 0};
    baum.geoBerechnen(g);
    // The stem's end after the second child lies at -25, below the edge.
    Zeichengrenze = -30;
    spur();
    baum.zeichne(0, -150, 0, 0);
    EXPECT_TRUE(oben.Gezeichnet.empty());
    EXPECT_EQ(mitte.Gezeichnet.size(), 1u);
    EXPECT_TRUE(unten.Gezeichnet.empty());
    EXPECT_EQ(striche(spur()),
              (std::vector<std::string>{"moveto 10 -150", "lineto 10 -135", "lineto 30 -135",
                                        "moveto 10 -135", "lineto 10 -25", "lineto 30 -25"}));
}

TEST_F(Baum, OnPaperOnlyTheBranchKindsGetABranch) {
    TFest& var = dazu(40, 30, 0, syVar);
    TFest& zeile = dazu(40, 20, 0, 0);
    TFest& block = dazu(40, 50, 15, syBegin);
    TGroesse g{0, 0};
    baum.DruckBerechnen(g);
    EXPECT_EQ(g.Hoehe, 30 + 20 + 50 + 30 + 15);
    EXPECT_EQ(g.Breite, 70u);
    Drucker.Flaeche.Zeilen.clear();
    baum.Drucken(100, 0, 0, 0);
    EXPECT_EQ(striche(Drucker.Flaeche.Zeilen),
              (std::vector<std::string>{"moveto 110 0", "lineto 110 -15", "lineto 130 -15",
                                        "moveto 110 -15", "lineto 110 -55", "moveto 110 -55",
                                        "lineto 110 -85", "lineto 130 -85"}));
    EXPECT_EQ(var.Gedruckt, (Aufrufe{{130, 15, 170, 45}}));
    EXPECT_EQ(zeile.Gedruckt, (Aufrufe{{130, 55, 170, 75}}));
    EXPECT_EQ(block.Gedruckt, (Aufrufe{{130, 82, 170, 135}}));
}

TEST_F(Baum, OnPaperTheStemIsDrawnWhereItCrossesThePrintWindow) {
    TFest& erstes = dazu(40, 100);
    TFest& hohes = dazu(40, 3000);
    TFest& drittes = dazu(40, 100, 0, syVar);
    TGroesse g{0, 0};
    baum.DruckBerechnen(g);
    setzeDruckfenster(1000, 2000);
    Drucker.Flaeche.Zeilen.clear();
    baum.Drucken(100, 0, 0, 0);
    // The stem from the first branch (15) to the second (125) lies above the
    // window; the one from the second down to the third (3135) crosses it.
    EXPECT_EQ(
        striche(Drucker.Flaeche.Zeilen),
        (std::vector<std::string>{"moveto 110 -125", "lineto 110 -3135", "lineto 130 -3135"}));
    EXPECT_TRUE(erstes.Gedruckt.empty());
    EXPECT_EQ(hohes.Gedruckt, (Aufrufe{{130, 125, 170, 3125}}));
    EXPECT_TRUE(drittes.Gedruckt.empty());
}

// A unit taller than a page is printed slice by slice, the tree moved up a
// page at a time under the same window; a slice starts where the window began
// in the one before. Each slice must print what a walk from the top prints.
TEST_F(Baum, SlicesOfATallTreePrintWhatAWalkFromTheTopPrints) {
    std::vector<TFest*> kinder;
    for (int i = 0; i < 300; ++i) {
        const std::uint8_t art = i % 4 == 0 ? syVar : i % 4 == 1 ? syBegin : 0;
        kinder.push_back(&dazu(40 + i % 7, 20 + (i * 37) % 90, i % 150 == 0 ? 30 : 0, art,
                               static_cast<std::uint16_t>(5 + i % 3)));
    }
    // Children closer together than half a bar: one of them starts below the
    // window's bottom, yet its place reaches up into the window.
    for (int i = 0; i < 3000; ++i)
        kinder.push_back(&dazu(40, 1, 0, 0, 1));
    for (bool inhalt : {false, true}) {
        TGroesse g{0, 0};
        if (inhalt)
            baum.InhaltBerechnen(g);
        else
            baum.DruckBerechnen(g);
        // vergessen: every slice walks from the top, as without resume points.
        auto drucke = [&](bool vergessen) {
            Drucker.Flaeche.Zeilen.clear();
            for (TFest* k : kinder) {
                k->Gedruckt.clear();
                k->Eintraege.clear();
            }
            std::vector<std::string> alles;
            setzeDruckfenster(-30, 2830);
            for (std::int32_t y = 0; y > -(g.Hoehe + 5600); y -= 2800) {
                if (vergessen) setzeDruckfenster(-30, 2830);
                if (inhalt)
                    baum.InhaltDrucken(100, y, 0, 0);
                else
                    baum.Drucken(100, y, 0, 0);
                alles.insert(alles.end(), Drucker.Flaeche.Zeilen.begin(),
                             Drucker.Flaeche.Zeilen.end());
                alles.push_back("slice " + std::to_string(y));
                Drucker.Flaeche.Zeilen.clear();
            }
            for (TFest* k : kinder)
                for (const auto& a : inhalt ? k->Eintraege : k->Gedruckt)
                    alles.push_back(std::to_string(a[0]) + " " + std::to_string(a[1]) + " " +
                                    std::to_string(a[2]) + " " + std::to_string(a[3]));
            return alles;
        };
        // Where each child lies in a walk without a window, at the top.
        hebeDruckfensterAuf();
        for (TFest* k : kinder) {
            k->Gedruckt.clear();
            k->Eintraege.clear();
        }
        if (inhalt)
            baum.InhaltDrucken(100, 0, 0, 0);
        else
            baum.Drucken(100, 0, 0, 0);
        std::vector<std::vector<std::int32_t>> oben;
        for (TFest* k : kinder) {
            const auto& a = inhalt ? k->Eintraege : k->Gedruckt;
            oben.push_back(a.empty() ? std::vector<std::int32_t>{} : a.front());
        }
        const std::vector<std::string> vomAnfang = drucke(true);
        EXPECT_GT(vomAnfang.size(), 300u) << inhalt;
        EXPECT_EQ(drucke(false), vomAnfang) << inhalt;
        // Every slice asks exactly the children that reach into the window.
        for (std::size_t i = 0; i < kinder.size(); ++i) {
            Aufrufe soll;
            if (!oben[i].empty())
                for (std::int32_t y = 0; y > -(g.Hoehe + 5600); y -= 2800)
                    if (oben[i][3] + y >= -30 && oben[i][1] + y <= 2830)
                        soll.push_back({oben[i][0], oben[i][1] + y, oben[i][2], oben[i][3] + y});
            EXPECT_EQ(inhalt ? kinder[i]->Eintraege : kinder[i]->Gedruckt, soll) << i;
        }
    }
    hebeDruckfensterAuf();
}

TEST_F(Baum, TheContentsListShowsTheListedChildrenOneGapApart) {
    TFest& var = dazu(40, 30, 0, syVar);
    TFest& zeile = dazu(40, 20, 0, 0);
    TFest& block = dazu(40, 50, 0, syBegin);
    TGroesse g{0, 0};
    baum.InhaltBerechnen(g);
    EXPECT_EQ(g.Hoehe, 30 + 50 + 20 + 15);
    Drucker.Flaeche.Zeilen.clear();
    baum.InhaltDrucken(0, 0, 0, 0);
    EXPECT_TRUE(zeile.Eintraege.empty());
    EXPECT_EQ(var.Eintraege, (Aufrufe{{30, 15, 70, 45}}));
    EXPECT_EQ(block.Eintraege, (Aufrufe{{30, 55, 70, 105}}));
    EXPECT_EQ(striche(Drucker.Flaeche.Zeilen).size(), 6u);
}

} // namespace
