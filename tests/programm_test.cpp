// Whole files: the program and unit shapes, the section heads and their
// bars, object lists and the printed section heads.
#include "modell.h"

namespace {

class Programm : public ModellTest {};

// Several tests share this text and expect its exact tree, captions and object list, so a changed
// line here has to be carried over to all of them.
const std::string Einheit = "unit Tools;\n"
                            "interface\n"
                            "uses A;\n"
                            "procedure P;\n"
                            "implementation\n"
                            "procedure P;\n"
                            "begin\n"
                            "  x := 1;\n"
                            "end;\n"
                            "end.\n";

// Neighbouring simple lines form one chain, of which only the first is an element of the root; a
// block ends the chain. "procedure X;" stays a simple line, because no implementation precedes it.
// "begin X end." is one source line but gives two body lines.
TEST_F(Programm, AProgramFileAlternatesLineChainsAndBlocks) {
    // The ";" and "." after the blocks belong to their closing lines.
    EXPECT_EQ(gestaltVon("program P;\nuses A;\nprocedure X;\nbegin\n  a;\nend;\nbegin X end.\n"),
              "TProgrammRumpf\n"
              "  * tZeile \"program P; \"\n"
              "    tZeile \"uses A; \"\n"
              "    tZeile \"procedure X; \"\n"
              "  * TBlock [begin...end]\n"
              "    * tRumpfZeile \"begin\"\n"
              "      tRumpfZeile \"a;\"\n"
              "      tRumpfZeile \"end;\"\n"
              "  * TBlock [begin...end]\n"
              "    * tRumpfZeile \"begin\"\n"
              "      tRumpfZeile \"X end.\"\n");
    EXPECT_TRUE(Meldungen.Texte.empty());
}

// The same "procedure P;" is a simple line under interface and a routine head with a body under
// implementation. The uses clause becomes a second head line of the interface, and the final
// "end." an element of the implementation.
TEST_F(Programm, AUnitHangsItsSectionsOnTheUnitHead) {
    EXPECT_EQ(gestaltVon(Einheit), "TProgrammRumpf\n"
                                   "  * tUnitKopf [unit Tools;...]\n"
                                   "    h tusesZeile \"unit Tools;\"\n"
                                   "    b TUnitRumpf\n"
                                   "      * tinterfKopf [interface ...]\n"
                                   "        h tProcZeile \"interface \"\n"
                                   "        h tProcZeile \"uses A; \"\n"
                                   "        b TInterfRumpf\n"
                                   "          * tkompZeile \"procedure P; \"\n"
                                   "      * tImpleKopf [implementation ...]\n"
                                   "        h tProcZeile \"implementation \"\n"
                                   "        b TImpleRumpf\n"
                                   "          * tProcKopf [procedure P; ...]\n"
                                   "            h tProcZeile \"procedure P; \"\n"
                                   "            b TProcRumpf\n"
                                   "              * TBlock [begin...end]\n"
                                   "                * tRumpfZeile \"begin\"\n"
                                   "                  tRumpfZeile \"x := 1;\"\n"
                                   "                  tRumpfZeile \"end;\"\n"
                                   "          * tkompZeile \"end. \"\n");
    TStruk& unit = nth(*D.Wurzel, 0);
    EXPECT_EQ(unit.Tiefe, 0);
    // Sections do not count as nesting: they have depth 0 like the unit that holds them.
    for (tKnoten* k = koll(rumpf(unit)).erster; k; k = k->weiter)
        EXPECT_EQ(k->Objekt->Tiefe, 0);
}

TEST_F(Programm, TheUnitOpensFoldedSectionsAndItsBarsFollowTheLineNumbers) {
    // Both settings must be in place before the capture, which decides the folding and builds the
    // captions.
    Einstellungen.gefBeiStart = true;
    Einstellungen.Zeilennummerierung = true;
    erfasse(Einheit);
    auto& unit = dynamic_cast<tUnitKopf&>(nth(*D.Wurzel, 0));
    // The unit itself opens although folding at the start is on; otherwise its sections, which do
    // start folded, would be out of sight.
    EXPECT_FALSE(unit.BefehlLeiste->gefaltet);
    EXPECT_EQ(unit.BefehlLeiste->Beschriftung, "1: unit Tools;...");
    for (tKnoten* k = koll(*unit.Rumpf).erster; k; k = k->weiter)
        EXPECT_TRUE(dynamic_cast<TKomplex&>(*k->Objekt).BefehlLeiste->gefaltet);
    Einstellungen.Zeilennummerierung = false;
    // The caption follows the changed setting through the geometry pass alone, without capturing
    // the text again.
    geometrie();
    EXPECT_EQ(unit.BefehlLeiste->Beschriftung, "unit Tools;...");
}

TEST_F(Programm, ImplementationRightAfterTheHeadingAndRightAfterInterface) {
    // An interface without declarations must not swallow the implementation.
    for (const char* quelle :
         {"unit U;\nimplementation\nprocedure P;\nbegin end;\nend.\n",
          "unit U;\ninterface\nimplementation\nprocedure P;\nbegin end;\nend.\n"}) {
        erfasse(quelle);
        // Taken from the end, because the implementation is the first section in one source and
        // the second in the other.
        TStruk& imple = nth(rumpf(nth(*D.Wurzel, 0)), -1);
        ASSERT_STREQ(imple.Klassenname(), "tImpleKopf") << quelle;
        EXPECT_STREQ(nth(rumpf(imple), 0).Klassenname(), "tProcKopf") << quelle;
    }
    erfasse("unit U;\ninterface\nimplementation\nbegin end.\n");
    auto& interf = dynamic_cast<tinterfKopf&>(nth(rumpf(nth(*D.Wurzel, 0)), 0));
    EXPECT_EQ(dynamic_cast<tZeile&>(*interf.KopfZeilen).Zeilentext, "interface ");
    // The head has one line and no successor. A second head line is where a uses clause would go,
    // and "implementation" must not be taken for one.
    EXPECT_EQ(interf.KopfZeilen->Naechster, nullptr);
}

TEST_F(Programm, RoutineKeywordsStartHeadsOnlyAfterImplementation) {
    // The keyword implementation switches the routine heads on, even without a unit head. The
    // section then hangs directly on the root.
    EXPECT_EQ(gestaltVon("procedure A;\nimplementation\nprocedure B;\nbegin end;\n"),
              "TProgrammRumpf\n"
              "  * tZeile \"procedure A; \"\n"
              "  * tImpleKopf [implementation ...]\n"
              "    h tProcZeile \"implementation \"\n"
              "    b TImpleRumpf\n"
              "      * tProcKopf [procedure B; ...]\n"
              "        h tProcZeile \"procedure B; \"\n"
              "        b TProcRumpf\n"
              "          * TBlock [begin...end]\n"
              "            * tRumpfZeile \"begin\"\n"
              "              tRumpfZeile \"end;\"\n");
}

TEST_F(Programm, ALineClosedByTheEndOfTheTextKeepsEverythingUpToIt) {
    erfasse("unit U;\ninterface\nimplementation\ninitialization\n  a;\nend  { bye }\n");
    // The initialization part keeps its lines in the body at its head.
    TStruk& init = nth(rumpf(nth(rumpf(nth(*D.Wurzel, 0)), -1)), -1);
    // The last element may be the start of a chain, so the loop goes on through Naechster to the
    // line that was closed last.
    TStruk* z = &nth(*dynamic_cast<TKopf&>(init).KopfZeilen, -1);
    while (z->Naechster)
        z = z->Naechster.get();
    ASSERT_NE(z->alsZeile(), nullptr);
    // There is no full stop after end, so the end of the text closes the line. Comment and inner
    // blanks are kept, and the line end becomes the trailing blank.
    EXPECT_EQ(z->alsZeile()->Zeilentext, "end  { bye } ");
    EXPECT_TRUE(Meldungen.Texte.empty());
}

TEST_F(Programm, CapturingTheSameFileAgainGivesTheSameTree) {
    const std::string erst = gestaltVon(Einheit);
    // The set of construct starts is global and still holds syProcedure after a unit. The next
    // capture has to begin with the initial set, or "procedure A;" below would become a routine
    // head instead of a simple line.
    EXPECT_TRUE(StrukturAnfaenge.contains(syProcedure));
    EXPECT_EQ(gestaltVon(Einheit), erst);
    // A program after a unit starts again from the initial construct starts.
    EXPECT_EQ(gestaltVon("procedure A;\n"), "TProgrammRumpf\n  * tZeile \"procedure A; \"\n");
}

TEST_F(Programm, UnitObjectsListEachSectionAfterItsHead) {
    erfasse(Einheit);
    auto& unit = dynamic_cast<tUnitKopf&>(nth(*D.Wurzel, 0));
    tKollection liste;
    unit.gibObjekte(liste);
    std::vector<std::string> klassen;
    for (tKnoten* k = liste.erster; k; k = k->weiter) {
        // The names are copied into strings here, so the comparison below does not need the nodes
        // after Aufloesen.
        klassen.push_back(k->Objekt->Klassenname());
        EXPECT_EQ(k->Abstand, 5);
        EXPECT_EQ(k->DruckAbstand, 5);
    }
    liste.Aufloesen();
    // The unit is not in its own list, and the routine appears without the block in its body.
    EXPECT_EQ(klassen, (std::vector<std::string>{"tinterfKopf", "tkompZeile", "tImpleKopf",
                                                 "tProcKopf", "tkompZeile"}));
}

TEST_F(Programm, OnPaperASectionHeadIsItsHeadTextInARoundedBox) {
    erfasse("unit Tools;\ninterface\nimplementation\nend.\n");
    auto& unit = dynamic_cast<tUnitKopf&>(nth(*D.Wurzel, 0));
    TGroesse g{0, 0};
    unit.DruckBerechnen(g);
    // "unit Tools;" is 11 characters of 15 print units: 165 + 2 + 5 = 172.
    EXPECT_EQ(g.Breite, 172u + 20);
    EXPECT_EQ(g.Hoehe, 31 + 10);
    // Emptied after the measuring, so that the index below counts from the first entry of this
    // drawing.
    Drucker.Flaeche.Zeilen.clear();
    unit.Drucken(100, 50, 0, 0, 3);
    EXPECT_EQ(unit.Seite, 3);
    const auto& z = Drucker.Flaeche.Zeilen;
    ASSERT_GE(z.size(), 2u);
    // Paper coordinates run downwards as negative numbers: the top 50 becomes -50 and the bottom
    // is -(50 + 41) = -91. The right edge is 100 + 192 = 292.
    EXPECT_EQ(z[1], "roundrect 100 -50 292 -91 10 10");
    // A single text entry shows that the unit prints its own head and leaves its sections out.
    EXPECT_EQ(std::count_if(z.begin(), z.end(),
                            [](const std::string& s) { return s.rfind("text ", 0) == 0; }),
              1);
}

TEST_F(Programm, TheRootSetsTheVisibleEdgeAndSkipsWhatLiesAbove) {
    erfasse("a;\nbegin b end.\nc;\n");
    geometrie();
    // The result is dropped: the call empties the trace, so that the check below sees the drawing
    // alone.
    spur();
    // With its top at -1000 the whole tree lies above the visible area. Nothing may be drawn, and
    // the elements must be marked as not visible, yet the lower edge 200 is still stored in
    // Zeichengrenze.
    D.Wurzel->zeichne(0, -1000, 300, 200);
    EXPECT_EQ(Zeichengrenze, 200);
    EXPECT_TRUE(spur().empty());
    for (tKnoten* k = D.Wurzel->K->erster; k; k = k->weiter)
        EXPECT_FALSE(k->sichtbar);
    // The lower edge 10 cuts through the first element, which counts as visible. The block after
    // it starts below that edge.
    D.Wurzel->zeichne(0, 0, 300, 10);
    EXPECT_TRUE(D.Wurzel->K->erster->sichtbar);
    EXPECT_FALSE(D.Wurzel->K->erster->weiter->sichtbar);
}

} // namespace
