/*
 * Feeds short Pascal sources through the parser and checks the construct built for a try
 * statement: its tree, its screen and paper drawings and its reaction to a click. KopfZeilen
 * carries the protected part, and Rumpf carries the except or finally part or stays null.
 * Structure checks read the tree straight after capture. Drawing checks need the layout first,
 * geometrie() before zeichne() and DruckBerechnen() before Drucken(), and then compare the
 * recorded output as text.
 */
#include "constructs/deklaration.h"
#include "constructs/versuch.h"

#include "konstrukte.h"

namespace {
class Versuch : public ModellTest {
  protected:
    // The source must contain a try, but it need not be the outermost statement: one test finds it
    // inside a while. Callers go on using the returned reference, so the captured tree has to
    // outlive this call.
    TTryKopf& versuch(const std::string& quelle) {
        TTryKopf* k = finde<TTryKopf>(erfasse(quelle));
        EXPECT_NE(k, nullptr);
        return *k;
    }
};

// Handlers become sibling columns under the except label. The closing "end;" gets a column of its
// own with an empty body, so one handler gives two TException_sKopf.
TEST_F(Versuch, ProtectedLinesAnExceptHeadAndHandlersSideBySide) {
    EXPECT_EQ(gestalt(versuch("try\n  a;\n  b;\nexcept\n  on E: Exception do c;\nend;\n")),
              "TTryKopf\n"
              "  h tTryRumpf\n"
              "    * tExceptFinallyZeile \"try \"\n"
              "      tExceptFinallyZeile \"a;\"\n"
              "      tExceptFinallyZeile \"b;\"\n"
              "  b TExceptionKopf\n"
              "    h tExceptionZeile \"except\"\n"
              "    b TExceptionRumpf\n"
              "      * TException_sKopf\n"
              "        h tExceptionDoZeile \"on E: Exception do\"\n"
              "        b TException_sRumpf\n"
              "          * tRumpfZeile \"c;\"\n"
              "      * TException_sKopf\n"
              "        h tExceptionDoZeile \"end;\"\n"
              "        b TException_sRumpf\n");
}

// The finally part keeps its own "end;" as its last line and stops there; "x;" after it must not
// appear in the tree.
TEST_F(Versuch, AFinallyPartRunsToTheEndOfTheTry) {
    EXPECT_EQ(gestalt(versuch("try\n  a;\nfinally\n  b;\nend;\nx;\n")),
              "TTryKopf\n"
              "  h tTryRumpf\n"
              "    * tExceptFinallyZeile \"try \"\n"
              "      tExceptFinallyZeile \"a;\"\n"
              "  b tFinallyRumpf\n"
              "    * tThenRumpfZeile \"finally \"\n"
              "      tThenRumpfZeile \"b;\"\n"
              "      tThenRumpfZeile \"end;\"\n");
}

// With no "on" clause there is no handler column, so the statement and the "end;" share the label
// of the one marked EndZweig.
TEST_F(Versuch, PlainStatementsOfAnExceptPartLabelTheClosingColumn) {
    TTryKopf& k = versuch("try a; except ShowMessage('Error'); end;");
    auto* zweig = finde<TException_sKopf>(*k.Rumpf);
    ASSERT_NE(zweig, nullptr);
    EXPECT_TRUE(zweig->EndZweig);
    EXPECT_EQ(kettenTexte(zweig->KopfZeilen.get()), (Texte{"ShowMessage('Error'); end;"}));
}

TEST_F(Versuch, ANestedTryIsAConstructOfTheProtectedBlock) {
    TTryKopf& k = versuch("try\n  a;\n  try b; finally c; end;\n  d;\nexcept\nend;\n");
    TStruk& geschuetzt = *k.KopfZeilen;
    EXPECT_EQ(zaehle<TTryKopf>(geschuetzt), 1);
    // The nested try splits the protected lines, so "d;" stands alone in the last chain instead of
    // joining "a;".
    EXPECT_EQ(kettenTexte(elemente(*dynamic_cast<TRumpf&>(geschuetzt).K).back()), (Texte{"d;"}));
    EXPECT_NE(dynamic_cast<TExceptionKopf*>(k.Rumpf.get()), nullptr);
}

// The inner except and finally must not end the outer protected part, nor the inner "end;" the
// outer try. Each part therefore holds exactly one nested try, and "c;" and the outer "end;" still
// land in the outer finally part.
TEST_F(Versuch, ATryOnALineOfItsOwnIsANestedTryInBothParts) {
    TTryKopf& k = versuch("try\n  try\n    a;\n  except\n  end;\nfinally\n  try\n    b;\n"
                          "  finally\n  end;\n  c;\nend;\n");
    EXPECT_EQ(zaehle<TTryKopf>(*k.KopfZeilen), 1);
    ASSERT_NE(dynamic_cast<tFinallyRumpf*>(k.Rumpf.get()), nullptr);
    EXPECT_EQ(zaehle<TTryKopf>(*k.Rumpf), 1);
    EXPECT_EQ(kettenTexte(elemente(*dynamic_cast<TRumpf&>(*k.Rumpf).K).back()),
              (Texte{"c;", "end;"}));
}

TEST_F(Versuch, WithoutExceptOrFinallyThereIsNoSecondPart) {
    TTryKopf& k = versuch("try\n  a;\n  b;\n");
    EXPECT_EQ(k.Rumpf, nullptr);
    geometrie();
    // Called for its side effect: earlier output is dropped, so that the first entry of f is the
    // frame of the try.
    spur();
    k.zeichne(0, 0, 500, 500);
    const Texte f = figur(spur());
    EXPECT_EQ(f.front(),
              "dot rect 0 0 " + std::to_string(k.Breite) + " " + std::to_string(k.Hoehe));
    // Three lines start at y 20 and step by 15, giving 20, 35 and 50.
    EXPECT_EQ(texteVon(f),
              (Texte{"text 20 20 \"try \"", "text 20 35 \"a;\"", "text 20 50 \"b;\""}));
}

// Calls erfasse directly to see its out parameter. A comment and blanks after "end" still count as
// the end of the source, while "; x" does not; syEnd is returned in both cases.
TEST_F(Versuch, TheClosingLabelEndsTheCaptureWhenOnlyFillFollows) {
    for (const auto& [quelle, amEnde] : {std::pair{"try a; except end { note }\n  ", true},
                                         std::pair{"try a; except end; x", false}}) {
        TDokument d = erfasseText(crlf(quelle), Regelwerk::klassisch, &Leinwand);
        // The construct receives a raw pointer to the parser owned by d, so d must live through
        // the capture.
        auto k = erzeugeNeu<TTryKopf>(syTry, 0, 0, nullptr, d.Parser.get(), &Leinwand);
        std::int32_t last = 0;
        bool weiter = false, ende = false;
        EXPECT_EQ(k->erfasse(1, last, weiter, ende), syEnd) << quelle;
        EXPECT_EQ(ende, amEnde) << quelle;
    }
}

TEST_F(Versuch, DottedFramesAndHandlerColumnsInTheirDepthColours) {
    TTryKopf& k = versuch("while w do try a; except on E: X do b; end;");
    EXPECT_EQ(k.Tiefe, 1);
    geometrie();
    EXPECT_EQ(k.Breite, 208);
    EXPECT_EQ(k.Hoehe, 190);
    spur();
    k.zeichne(0, 0, 500, 500);
    const std::string d = farbeDerTiefe(1) + " ", d1 = farbeDerTiefe(2) + " ";
    // The except label fills y 45 to 100, the handler labels 100 to 135 and their bodies 135 to
    // 190. The first column's right edge is at 101 while the second starts at 100, so they overlap
    // by one; the second runs to the full width of 208. Only the label edges take the next depth's
    // colour.
    EXPECT_EQ(
        figur(spur(), true),
        (Texte{d + "dot rect 0 0 208 190", d + "text 20 20 \"try a;\"", d + "dot rect 0 45 208 100",
               d + "text 10 55 \"except\"", d1 + "dot 0 135 101 135", d1 + "dot 101 100 101 135",
               d + "text 10 110 \"on E: X do\"", d + "dot 101 135 101 190", d + "dot 0 190 101 190",
               d + "text 10 145 \"b;\"", d1 + "dot 100 135 208 135", d1 + "dot 208 100 208 135",
               d + "text 110 110 \"end;\"", d + "dot 208 135 208 190", d + "dot 100 190 208 190"}));
    // Dotted frames change the pen, and it must be solid again for whatever is drawn next.
    EXPECT_EQ(Leinwand.penStyle(), TStiftStil::solid);
}

TEST_F(Versuch, OnPaperTheFinallyPartIsAnOrdinaryBodySetIn) {
    TTryKopf& k = versuch("try a; finally b; end;");
    TGroesse g;
    k.DruckBerechnen(g);
    EXPECT_EQ(k.DruckBreite, 207);
    EXPECT_EQ(k.DruckHoehe, 153);
    Drucker.Flaeche.Zeilen.clear();
    k.Drucken(0, 0, 207, 153, 0);
    const Texte f = figur(Drucker.Flaeche.Zeilen);
    // On paper y grows downwards as negative values, so a height of 153 ends at -153.
    EXPECT_EQ(f.front(), "dot rect 0 0 207 -153");
    EXPECT_EQ(texteVon(f), (Texte{"text 20 -20 \"try a;\"", "text 30 -71 \"finally b;\"",
                                  "text 30 -101 \"end;\""}));
    EXPECT_TRUE(enthaelt(f, "solid 20 -61 207 -61")) << "the finally part's solid box";
}

TEST_F(Versuch, OnPaperHandlerLabelsAreWholeDottedBoxes) {
    TTryKopf& k = versuch("try a; except on E: X do b; end;");
    TGroesse g;
    k.DruckBerechnen(g);
    Drucker.Flaeche.Zeilen.clear();
    k.Drucken(0, 0, k.DruckBreite, k.DruckHoehe, 0);
    const Texte f = figur(Drucker.Flaeche.Zeilen);
    auto* handler = finde<TException_sKopf>(k);
    ASSERT_NE(handler, nullptr);
    const std::int32_t x = handler->DruckLinks, y = handler->DruckOben;
    // The expected box is built from the handler's own print fields, with y negated and the right
    // edge one past the label width, so it holds wherever the column lands.
    EXPECT_TRUE(enthaelt(f, "dot rect " + std::to_string(x) + " " + std::to_string(-y) + " " +
                                std::to_string(x + handler->KopfDruckBreite + 1) + " " +
                                std::to_string(-(y + handler->KopfDruckHoehe))));
}

TEST_F(Versuch, AClickReachesTheBarsInTheProtectedPart) {
    // Set before the capture, since the asm block is created there; the click must then leave it
    // unfolded.
    Einstellungen.gefBeiStart = true;
    TTryKopf& k = versuch("try\n  asm nop end;\nfinally\nend;\n");
    auto* block = finde<tAsmBlock>(*k.KopfZeilen);
    ASSERT_NE(block, nullptr);
    geometrie();
    k.zeichne(0, 0, 500, 500);
    std::int32_t dx = 0, dy = 0;
    // The point lies 3 units inside the block's top left corner and is passed to the outer try,
    // which has to hand it down through the protected part.
    k.Maus(block->Links + 3, block->Oben + 3, dx, dy);
    EXPECT_FALSE(block->BefehlLeiste->gefaltet);
}
} // namespace
