// Finding one's way in a diagram: text matches, the way to an element,
// opening the bars on it, folding subtrees, the line of a source line, and
// where an element lies on the screen.
#include "model/navigation.h"
#include "modell.h"

namespace {

const char* const Quelle = "unit U;\n"           // 1
                           "interface\n"         // 2
                           "implementation\n"    // 3
                           "procedure Eins;\n"   // 4
                           "begin\n"             // 5
                           "  if A then\n"       // 6
                           "    Zaehler := 1\n"  // 7
                           "  else\n"            // 8
                           "    Zaehler := 2;\n" // 9
                           "\n"                  // 10
                           "  while B do\n"      // 11
                           "  begin\n"           // 12
                           "    Rufe(Zaehler,\n" // 13
                           "      ZaehlerX);\n"  // 14
                           "  end;\n"            // 15
                           "end;\n"              // 16
                           "\n"                  // 17
                           "end.\n";             // 18

class Navigation : public ModellTest {
  protected:
    TProgrammRumpf& lade(bool gefaltet) {
        Einstellungen.gefBeiStart = gefaltet;
        return erfasse(Quelle);
    }
    // A line's text without the blank its line end became.
    static std::string ohneEnde(std::string s) {
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return s;
    }
    static std::vector<std::string> texte(const std::vector<tZeile*>& zeilen) {
        std::vector<std::string> t;
        for (const tZeile* z : zeilen)
            t.push_back(ohneEnde(z->Zeilentext.str()));
        return t;
    }
    // The fold states in the order of the walk, which goes into folded parts too; Quelle yields
    // five, and the tests compare them by position. The walk is called as ::durchlaufe because the
    // fixture inherits a member of that name.
    static std::vector<bool> gefaltet(TStruk& root) {
        std::vector<bool> f;
        TWeg weg;
        auto sammle = [&f](TStruk& z, const TWeg&) {
            if (TKomplex* k = z.alsKomplex(); k && k->BefehlLeiste)
                f.push_back(k->BefehlLeiste->gefaltet);
            return TGang::Weiter;
        };
        ::durchlaufe(root, weg, sammle);
        return f;
    }
    static TSuchmuster muster(const std::string& text, bool gross = false, bool wort = false) {
        TSuchmuster m;
        m.Text = text;
        m.Gross = gross;
        m.Wort = wort;
        return m;
    }
};

TEST(Suchtext, MatchesAsPascalReadsNames) {
    struct Fall {
        const char* text;
        const char* muster;
        bool gross, wort;
        std::size_t ergebnis;
    };
    const std::size_t kein = std::string_view::npos;
    // The results are byte offsets: as a word, zaehler is found at 12 in ZaehlerX := Zaehler,
    // since the X runs on from the first one. An underscore continues a name as a letter does, and
    // an empty pattern matches nowhere.
    for (const Fall& f : {
             Fall{"Rufe(Zaehler)", "zaehler", false, false, 5},
             Fall{"Rufe(Zaehler)", "zaehler", true, false, kein},
             Fall{"Rufe(Zaehler)", "Zaehler", true, false, 5},
             Fall{"ZaehlerX := Zaehler", "zaehler", false, true, 12},
             Fall{"Zaehler_2 := 0", "zaehler", false, true, kein},
             Fall{"x:=Zaehler;", "ZAEHLER", false, true, 3},
             Fall{"Zaehler", "Zaehler", false, true, 0},
             Fall{"Z\xc3\xa4hler", "Z", false, true, kein}, // a letter beyond ASCII is a letter
             Fall{"abc", "", false, false, kein},
             Fall{"ab", "abc", false, false, kein},
         }) {
        TSuchmuster m;
        m.Text = f.muster;
        m.Gross = f.gross;
        m.Wort = f.wort;
        EXPECT_EQ(findeText(f.text, m), f.ergebnis) << f.text << " / " << f.muster;
    }
    TSuchmuster m;
    m.Text = "a";
    EXPECT_EQ(findeText("a-a", m, 1), 2u);
}

TEST_F(Navigation, FindsLinesInFoldedPartsInDiagramOrder) {
    TProgrammRumpf& w = lade(true);
    const std::vector<bool> vorher = gefaltet(w);
    // Guards the test: without folded bars the search below would prove nothing about folded
    // parts.
    ASSERT_EQ(std::count(vorher.begin(), vorher.end(), true), 4);
    EXPECT_EQ(
        texte(findeZeilen(w, muster("zaehler"))),
        (std::vector<std::string>{"Zaehler := 1", "Zaehler := 2;", "Rufe(Zaehler,", "ZaehlerX);"}));
    // As a whole word the search drops ZaehlerX); but keeps Rufe(Zaehler, where a parenthesis and
    // a comma bound the name.
    EXPECT_EQ(texte(findeZeilen(w, muster("zaehler", false, true))),
              (std::vector<std::string>{"Zaehler := 1", "Zaehler := 2;", "Rufe(Zaehler,"}));
    EXPECT_EQ(findeZeilen(w, muster("zaehler"), 1).size(), 1u);
    EXPECT_TRUE(findeZeilen(w, muster("Nirgends")).empty());
    // Searching changes no bar.
    EXPECT_EQ(gefaltet(w), vorher);
}

TEST_F(Navigation, FindsSourceLines) {
    lade(false);
    EXPECT_EQ(findeQuellzeilen(*D.Parser, muster("zaehler")),
              (std::vector<std::int32_t>{7, 9, 13, 14}));
    // With Gross set the case has to match, and the source writes begin in small letters.
    EXPECT_EQ(findeQuellzeilen(*D.Parser, muster("BEGIN", true)), std::vector<std::int32_t>{});
    EXPECT_EQ(findeQuellzeilen(*D.Parser, muster("begin"), 2), (std::vector<std::int32_t>{5, 12}));
}

TEST_F(Navigation, OpeningTheWayShowsAMatchAndMeasuresOnlyWhatChanged) {
    TProgrammRumpf& w = lade(true);
    // The window keeps sizes between passes; only what changed is measured.
    Geometriestand = 7;
    const TGroesse vorher = geometrie();
    tZeile* fund = findeZeilen(w, muster("ZaehlerX")).at(0);
    const TWeg weg = wegZu(w, fund);
    ASSERT_EQ(weg.ziel(), fund);
    EXPECT_EQ(weg.Schritte.front().Element, &w);
    EXPECT_TRUE(oeffneWeg(weg));
    // The result tells whether a bar changed, so the second call on a way already open gives
    // false.
    EXPECT_FALSE(oeffneWeg(weg));
    for (const TWegSchritt& s : weg.Schritte)
        if (TKomplex* k = s.Element->alsKomplex(); k && k->BefehlLeiste) {
            EXPECT_FALSE(k->BefehlLeiste->gefaltet) << k->Klassenname();
        }
    // The interface is not on the way and stays folded.
    const std::vector<bool> f = gefaltet(w);
    EXPECT_EQ(f, (std::vector<bool>{false, true, false, false, false}));
    const TGroesse nachher = geometrie();
    EXPECT_GT(nachher.Hoehe, vorher.Hoehe);
    // A new Geometriestand makes the kept sizes stale, so this pass measures everything; the
    // partial pass before it must have come to the same size.
    ++Geometriestand;
    const TGroesse alles = geometrie();
    EXPECT_EQ(nachher.Hoehe, alles.Hoehe);
    EXPECT_EQ(nachher.Breite, alles.Breite);
    // The value is program-wide and neither SetUp nor TearDown resets it, so it is put back for
    // the next test.
    Geometriestand = 0;
    EXPECT_TRUE(wegZu(w, nullptr).Schritte.empty());
}

TEST_F(Navigation, SetsTheBarsOfTheDiagramOrOfOneConstruct) {
    TProgrammRumpf& w = lade(false);
    Geometriestand = 3;
    const TGroesse offen = geometrie();
    // The way to the root ends at the root itself, so the call covers every bar in the diagram.
    // The result again tells whether one changed: folding them a second time gives false.
    EXPECT_TRUE(setzeLeisten(wegZu(w, &w), true));
    for (bool f : gefaltet(w))
        EXPECT_TRUE(f);
    EXPECT_LT(geometrie().Hoehe, offen.Hoehe);
    EXPECT_FALSE(setzeLeisten(wegZu(w, &w), true));
    // Opening the routine's subtree opens it and its block, and the bars on
    // the way to it are left as they are.
    tZeile* kopf = findeZeilen(w, muster("procedure Eins")).at(0);
    TWeg weg = wegZu(w, kopf);
    weg.Schritte.pop_back(); // the head line's construct
    // Climbs from the head line to the nearest construct with a bar, here the routine. alsKomplex
    // is tested first, since an element that is no composite has no BefehlLeiste to ask for.
    while (!weg.ziel()->alsKomplex() || !weg.ziel()->alsKomplex()->BefehlLeiste)
        weg.Schritte.pop_back();
    EXPECT_TRUE(setzeLeisten(weg, false));
    std::vector<bool> f = gefaltet(w);
    // Only the last two bars, the routine and its block, are open; the other three keep the fold
    // set above.
    EXPECT_EQ(f, (std::vector<bool>{true, true, true, false, false})) << gestalt(w);
    EXPECT_TRUE(setzeLeisten(wegZu(w, &w), false));
    f = gefaltet(w);
    EXPECT_EQ(std::count(f.begin(), f.end(), true), 0);
    EXPECT_EQ(geometrie().Hoehe, offen.Hoehe);
    Geometriestand = 0;
}

TEST_F(Navigation, TheLineOfASourceLine) {
    TProgrammRumpf& w = lade(false);
    struct Fall {
        std::int32_t nr;
        const char* text;
    };
    // A blank line belongs to the line above; of two lines starting on one
    // source line the first in the diagram.
    for (const Fall& f :
         {Fall{0, "unit U;"}, Fall{1, "unit U;"}, Fall{6, "if A"}, Fall{7, "Zaehler := 1"},
          Fall{10, "Zaehler := 2;"}, Fall{14, "ZaehlerX);"}, Fall{17, "end;"}, Fall{500, "end."}}) {
        tZeile* z = zeileZu(w, f.nr);
        ASSERT_NE(z, nullptr) << f.nr;
        EXPECT_EQ(ohneEnde(z->Zeilentext.str()), f.text) << f.nr;
    }
}

TEST_F(Navigation, TheSourceLinesOfAnElement) {
    TProgrammRumpf& w = lade(false);
    tZeile* rufe = findeZeilen(w, muster("Rufe")).at(0);
    const TZeilenbereich zeile = zeilenbereich(*rufe, *D.Parser);
    EXPECT_EQ(zeile.Erste, 13);
    EXPECT_EQ(zeile.Letzte, 13);
    // The while statement: from its head to its last line.
    TWeg weg = wegZu(w, findeZeilen(w, muster("while")).at(0));
    // The way ends at the head line; without it the target is the while statement around it.
    weg.Schritte.pop_back();
    const TZeilenbereich schleife = zeilenbereich(*weg.ziel(), *D.Parser);
    EXPECT_EQ(schleife.Erste, 11);
    EXPECT_EQ(schleife.Letzte, 15);
    const TZeilenbereich alles = zeilenbereich(w, *D.Parser);
    EXPECT_EQ(alles.Erste, 1);
    EXPECT_EQ(alles.Letzte, 18);
}

// A unit of many routines hung on trees, with long statement chains: every
// line is placed by drawing small windows where a drawing of the whole
// diagram puts it.
TEST_F(Navigation, PlacesEveryLineWhereTheWholeDrawingPutsIt) {
    std::string q = "unit U;\ninterface\nprocedure A;\nimplementation\n";
    for (int i = 0; i < 60; ++i) {
        q += "procedure R" + std::to_string(i) + ";\nvar X: Integer;\nbegin\n";
        // Zero to six assignments give the routines different heights.
        for (int j = 0; j < i % 7; ++j)
            q += "  X := " + std::to_string(j) + ";\n";
        q += "  if X > 0 then\n  begin\n    case X of\n      1: A;\n      2: begin A; A; end;\n"
             "    end;\n  end\n  else\n    A;\n  while X < 9 do\n    Inc(X);\nend;\n";
    }
    // A loop whose head lines stand taller than the windows: its body lies
    // far below where the loop starts.
    q += "procedure Hoch;\nbegin\n  while A";
    // The head grows to 201 lines, while the windows used below are only 60 high.
    for (int i = 0; i < 200; ++i)
        q += " and\n    B" + std::to_string(i);
    q += " do\n  begin\n    Tief;\n  end;\nend;\n";
    q += "end.\n";
    TProgrammRumpf& w = erfasse(q);
    const TGroesse g = geometrie();
    std::vector<std::pair<tZeile*, std::int32_t>> soll;
    w.zeichne(0, 0, static_cast<std::int32_t>(g.Breite), g.Hoehe);
    TWeg weg;
    auto sammle = [&soll](TStruk& z, const TWeg&) {
        // Only lines the last drawing reached carry its Zeichenlauf; Oben of the others would be
        // out of date. The positions are copied now because findeLage draws again and moves them.
        if (tZeile* zeile = z.alsZeile(); zeile && zeile->Zeichenstand == Zeichenlauf)
            soll.emplace_back(zeile, zeile->Oben);
        return TGang::Weiter;
    };
    ::durchlaufe(w, weg, sammle);
    ASSERT_GT(soll.size(), 1000u);
    EXPECT_GT(g.Hoehe, 20000);
    std::size_t falsch = 0;
    // Every seventh line is enough for the bulk, but the last 300 are all checked, as they hold
    // the tall loop: with 2000 lines the step would be 7 below index 1700 and 1 from there on.
    for (std::size_t i = 0; i < soll.size(); i += (i + 300 < soll.size() ? 7 : 1)) {
        std::int32_t y = -1;
        const bool gefunden = findeLage(w, wegZu(w, soll[i].first), 400, 60, y);
        if (!gefunden || y != soll[i].second) ++falsch;
        EXPECT_TRUE(gefunden) << soll[i].first->Zeilentext;
        EXPECT_EQ(y, soll[i].second)
            << soll[i].first->Zeilentext << " line " << soll[i].first->Zeilennummer;
        // Stops at the sixth wrong line to keep the output short.
        if (falsch > 5) break;
    }
}

TEST_F(Navigation, TheElementAtAPointOfTheLastDrawing) {
    TProgrammRumpf& w = lade(false);
    const TGroesse g = geometrie();
    w.zeichne(0, 0, static_cast<std::int32_t>(g.Breite), g.Hoehe);
    tZeile* rufe = findeZeilen(w, muster("Rufe")).at(0);
    // The rectangle and the lookup both go by the last drawing, so a point 2 pixels inside must
    // lead back to the line.
    const TRechteck r = zeilenRechteck(*rufe);
    EXPECT_EQ(elementAm(w, r.Links + 2, r.Oben + 2, false).ziel(), rufe);
    // With a bar asked for: the innermost construct with a bar around it.
    const TWeg bau = elementAm(w, r.Links + 2, r.Oben + 2, true);
    ASSERT_NE(bau.ziel(), nullptr);
    TKomplex* k = bau.ziel()->alsKomplex();
    ASSERT_NE(k, nullptr);
    EXPECT_NE(k->BefehlLeiste, nullptr);
    EXPECT_EQ(k->BefehlLeiste->Beschriftung, "begin...end");
    // Folded, the construct hides the line.
    k->BefehlLeiste->gefaltet = true;
    // The flag was set directly, so the kept sizes have to be declared stale. The new drawing is
    // needed because elementAm goes by drawn positions, while r still names the old place of the
    // line.
    ++Geometriestand;
    const TGroesse h = geometrie();
    w.zeichne(0, 0, static_cast<std::int32_t>(h.Breite), h.Hoehe);
    EXPECT_NE(elementAm(w, r.Links + 2, r.Oben + 2, false).ziel(), rufe);
    Geometriestand = 0;
    // A point outside the diagram gives a way without a target.
    EXPECT_EQ(elementAm(w, -50, -50, false).ziel(), nullptr);
}

} // namespace
