// Every construct of the dispatch at once: which element each keyword
// creates, and inputs nested far beyond the nesting bound.
#include "constructs/deklaration.h"
#include "constructs/init.h"
#include "constructs/laden.h"
#include "constructs/versuch.h"
#include "constructs/wenn.h"

#include "konstrukte.h"

namespace {
class Konstrukte : public ModellTest {};

TEST_F(Konstrukte, EachKeywordCreatesItsElement) {
    TProgrammRumpf& w = erfasse("unit U;\ninterface\nimplementation\n"
                                "type T = Integer;\nvar V: T;\nconst C = 1;\nlabel 9;\n"
                                "procedure P;\nbegin\n"
                                "  repeat a until b;\n  if a then b;\n  case a of 1: b; end;\n"
                                "  with a do b;\n  try a; finally b; end;\n  asm nop end;\n"
                                "  while a do b;\nend;\n"
                                "initialization\n  a;\nend.\n");
    // zaehle tests with dynamic_cast, so objects of derived classes count for their base as well.
    // That is why the try also appears among the TWithKopf, and why the four declaration sections
    // are found both as tTypeBlock and as tAsmBlock.
    EXPECT_EQ(zaehle<TRepeatKopf>(w), 1);
    EXPECT_EQ(zaehle<TIfKopf>(w), 1);
    EXPECT_EQ(zaehle<TCaseKopf>(w), 1);
    EXPECT_EQ(zaehle<TTryKopf>(w), 1);
    EXPECT_EQ(zaehle<TWithKopf>(w), 2) << "the with and the try";
    EXPECT_EQ(zaehle<tAsmBlock>(w), 5) << "the asm block and four declaration sections";
    EXPECT_EQ(zaehle<tTypeBlock>(w), 4);
    EXPECT_EQ(zaehle<TInitKopf>(w), 1);
    // The count of four does not tell which sections were made; Anfangssymbol does, so each
    // keyword is looked up on its own.
    for (std::uint8_t code : {syType, syVar, syConst, syLabel}) {
        bool gefunden = false;
        besucheAlle(w, [&](TStruk& e) {
            gefunden |= dynamic_cast<tTypeBlock*>(&e) && e.Anfangssymbol == code;
        });
        EXPECT_TRUE(gefunden) << int{code};
    }
    EXPECT_TRUE(Meldungen.Texte.empty());
}

// Reserves the full length first, so that a hundred thousand appends do not keep moving the text:
// "repeat\n" repeated that often is 700000 bytes.
std::string wiederholt(const std::string& s, int n) {
    std::string r;
    r.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

TEST_F(Konstrukte, AHundredThousandNestedConstructsDoNotOverflowTheStack) {
    const int n = 100000;
    struct Fall {
        std::string quelle;
        std::function<int(TStruk&)> zaehlen;
    };
    // The mixed row repeats only n / 5 times because each round opens five constructs, which again
    // makes 100000. Rows that mix constructs count TKopf, the others their own class.
    const Fall faelle[] = {
        {wiederholt("repeat\n", n) + "x;\n" + wiederholt("until c;\n", n), zaehle<TRepeatKopf>},
        {wiederholt("case c of 1:\n", n) + "x;\n" + wiederholt("end;\n", n), zaehle<TCaseKopf>},
        {wiederholt("try\n", n) + "x;\n" + wiederholt("except end;\n", n), zaehle<TTryKopf>},
        {wiederholt("try\n", n) + "x;\n" + wiederholt("finally end;\n", n), zaehle<TTryKopf>},
        {wiederholt("with r do\n", n) + "x;\n", zaehle<TWithKopf>},
        {wiederholt("if c then\n", n) + "x\n" + wiederholt("else y\n", n), zaehle<TIfKopf>},
        {wiederholt("repeat try case c of 1: with r do if c then\n", n / 5), zaehle<TKopf>},
        // What the modern rules read differently, as deep.
        {wiederholt("if c then begin var i := 0;\n", n), zaehle<TIfKopf>},
        {"implementation\ntype t = " + wiederholt("r: record\n", n) + wiederholt("end;\n", n) +
             "procedure p;\nbegin with r do x;\nend;\n",
         zaehle<TKopf>},
    };
    // Both rule sets hold the bound and the stack.
    for (Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern}) {
        Regeln = regeln;
        for (const Fall& f : faelle) {
            mitHauptstapel([&] {
                TProgrammRumpf& w = erfasse(f.quelle);
                const int koepfe = f.zaehlen(w);
                EXPECT_GT(koepfe, 0);
                // The source nests 100000 deep, but the tree may hold only a number of heads tied
                // to MaxSchachtelung: the depth is cut off, not followed to the end.
                EXPECT_LE(koepfe, 2 * MaxSchachtelung);
                EXPECT_GT(durchlaufe().size(), f.quelle.size());
                // Releases the tree inside the lambda, so that destroying it runs on the same
                // stack as capturing it and is covered by the test too.
                D = TDokument{};
            });
        }
    }
}
} // namespace
