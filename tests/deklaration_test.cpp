/*
 * Checks how assembler blocks and declaration sections become blocks of the tree: the caption of
 * their bar, the source lines they hold, and that keywords inside them start no construct. The
 * tests parse a short source with erfasse and compare the blocks as text, or count and pick
 * objects by class. The last one also runs the geometry and compares what a block draws.
 */
#include "constructs/deklaration.h"

#include "konstrukte.h"

namespace {
class Deklaration : public ModellTest {
  protected:
    // Each block of the tree as "bar: line/line/...".
    Texte bloecke(const std::string& quelle) {
        Texte t;
        // The cast also lets the declaration sections through, but not a plain begin block, so the
        // result lists only blocks that keep raw source lines.
        besucheAlle(erfasse(quelle), [&](TStruk& e) {
            auto* b = dynamic_cast<tAsmBlock*>(&e);
            if (!b) return;
            std::string s = b->BefehlLeiste->Beschriftung + ":";
            for (TStruk* k : elemente(*b->K))
                for (const std::string& l : kettenTexte(k))
                    s += " " + l + "/";
            t.push_back(s);
        });
        return t;
    }
};

TEST_F(Deklaration, AnAssemblerBlockTakesEverySourceLineAndEveryPiece) {
    EXPECT_EQ(bloecke("asm\n  mov eax, 1\nend;\n"), (Texte{"asm...end: asm / mov eax, 1 / end;/"}));
    // One source line gives two pieces, cut after the semicolon.
    EXPECT_EQ(bloecke("asm mov eax, 1; ret end;"),
              (Texte{"asm...end: asm mov eax, 1;/ ret end;/"}));
}

TEST_F(Deklaration, ConstructKeywordsInAssemblerTextStartNothing) {
    TProgrammRumpf& w = erfasse("asm\n  if x then\n  case begin\nend;\nwhile a do b;\n");
    EXPECT_EQ(zaehle<tAsmBlock>(w), 1);
    EXPECT_EQ(zaehle<TKopf>(w), 1) << "only the while after the block";
    EXPECT_EQ(zaehle<TBlock>(w), 1) << "the asm block itself";
}

TEST_F(Deklaration, DeclarationSectionsKeepTheirLinesAndIndentation) {
    EXPECT_EQ(bloecke("unit U;\ninterface\nimplementation\nvar a: Integer;\n  b: string;\n"
                      "begin\nend.\n"),
              (Texte{"var...: var a: Integer; /   b: string; /"}));
    // Index 1 passes over the var block, which counts as a TBlock too; the class name then shows
    // that the second one is a plain block.
    auto* block = finde<TBlock>(*D.Wurzel, 1);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(block->Klassenname()), "TBlock") << "begin is left to the section";
}

TEST_F(Deklaration, AClassDeclarationStaysWholeInsideItsTypeSection) {
    EXPECT_EQ(bloecke("unit U;\ninterface\ntype\n  T = class\n    procedure A;\n  end;\n"
                      "const C = 1;\nprocedure X;\nimplementation\n"),
              (Texte{"type...: type /   T = class /     procedure A; /   end; /",
                     "const...: const C = 1; /"}));
}

TEST_F(Deklaration, TheBarNamesTheSection) {
    EXPECT_EQ(bloecke("unit U;\ninterface\nimplementation\nlabel 1;\ntype T = Integer;\n"
                      "const C = 1;\nvar V: T;\n"),
              (Texte{"label...: label 1; /", "type...: type T = Integer; /",
                     "const...: const C = 1; /", "var...: var V: T; /"}));
}

TEST_F(Deklaration, ADeclarationBlockDrawsAsABlockWithItsLinesTenIn) {
    Einstellungen.Zeilennummerierung = true;
    TProgrammRumpf& w = erfasse("unit U;\ninterface\nvar\n    X: Integer;\nimplementation\n");
    auto* block = finde<tTypeBlock>(w);
    ASSERT_NE(block, nullptr);
    // The geometry comes first because drawing uses its positions; the spur call after it drops
    // what was recorded until then, so only the block's own output is compared.
    geometrie();
    spur();
    block->zeichne(0, 0, 300, 100);
    // Below the bar, 10 in; each line number, then the text with its
    // indentation.
    EXPECT_EQ(texteVon(figur(spur())),
              (Texte{"text 10 25 \"3: \"", "text 36 25 \"var \"", "text 10 40 \"4: \"",
                     "text 36 40 \"    X: Integer; \""}));
}
} // namespace
