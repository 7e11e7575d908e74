// Bodies and body lines: where statements end, blocks, constructs inside
// bodies, the end of the text, and the nesting bound.
#include "modell.h"

#include "constructs/laden.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Captures a single body without a document around it and keeps what the capture reported, so that
// a test can look at the tree and at where the capture stopped.
class Rumpf : public ModellTest {
  protected:
    // Captures the source as a plain body from its first token.
    std::unique_ptr<TRumpf> koerper(const std::string& quelle, bool block = false) {
        bool ok = false;
        // The body is handed a raw pointer to this parser, so the parser lives in the fixture. The
        // next call replaces it; a body from an earlier call must not be used after that.
        Parser = std::make_unique<TParser>(crlf(quelle), nullptr, ok, 0, Regelwerk::klassisch);
        auto r = erzeugeNeu<TRumpf>(syWhile, 1, 0, nullptr, Parser.get(), &Leinwand);
        // Set before the capture, as it is the mode the body starts in; a body that begins with
        // "begin" can also switch it on itself.
        r->Blockmodus = block;
        Code = r->erfasse(1, Last, Continued, AtEnd);
        return r;
    }
    // The texts of each node's chain.
    static std::vector<std::vector<std::string>> ketten(TKomplex& k) {
        // One inner list for each node, holding the elements linked through Naechster. A line
        // gives its text, a construct its class name in angle brackets, as in "<TWKopf>".
        std::vector<std::vector<std::string>> r;
        for (tKnoten* n = k.K->erster; n; n = n->weiter) {
            r.emplace_back();
            for (TStruk* z = n->Objekt; z; z = z->Naechster.get())
                r.back().push_back(z->alsZeile() ? z->alsZeile()->Zeilentext.str()
                                                 : std::string("<") + z->Klassenname() + ">");
        }
        return r;
    }
    // Nesting beyond the bound, under the fixture's rule set.
    void jenseitsDerGrenze();
    std::unique_ptr<TParser> Parser;
    // Filled by the latest capture: Last is the index of the last token taken, so Last + 1 is
    // where a caller would go on.
    std::int32_t Last = 0;
    bool Continued = false, AtEnd = false;
    std::uint8_t Code = 0;
};

using Ketten = std::vector<std::vector<std::string>>;

TEST_F(Rumpf, WhereABodyEnds) {
    struct Fall {
        const char* quelle;
        Ketten ketten;
        std::uint8_t code;
        const char* rest; // the text of the token after the last one taken
    };
    // A semicolon belongs to the body and is taken, while an end or until that closes something
    // further out is left as the next token. In the last row the code already says syElse although
    // the next token is the blank before the else, so the else itself is not taken.
    const Fall faelle[] = {
        {"y; z;", {{"y;"}}, sySemikolon, " z"},
        {"y end", {{"y "}}, syEnd, "end"},
        {"y until c", {{"y "}}, syUntil, "until"},
        {"begin a; b end; c;", {{"begin", "a;", "b end;"}}, sySemikolon, " c"},
        {"while c do y; z;", {{""}, {"<TWKopf>"}}, sySemikolon, " z"},
        {"begin a; begin b end; c end", {{"begin", "a;", "begin", "b end;"}}, sySemikolon, " c "},
        {"begin a end else b;", {{"begin", "a end"}}, syElse, " "},
    };
    for (const Fall& f : faelle) {
        auto r = koerper(f.quelle);
        // The empty line before a construct is dropped after capture.
        Ketten erwartet = f.ketten;
        // The while row lists the empty line to show it, and it is removed here, leaving only
        // {"<TWKopf>"} to compare. front() needs at least one chain in each row.
        if (erwartet.front() == std::vector<std::string>{""}) erwartet.erase(erwartet.begin());
        EXPECT_EQ(ketten(*r), erwartet) << f.quelle;
        EXPECT_EQ(Code, f.code) << f.quelle;
        std::string rest;
        const TSymbol& s = Parser->Symbol(Last + 1);
        Parser->gibText(rest, 255, s.Anfang, s.Ende);
        EXPECT_EQ(rest, f.rest) << f.quelle;
        EXPECT_FALSE(AtEnd) << f.quelle;
    }
    EXPECT_TRUE(Meldungen.Texte.empty());
}

// The statement "a := b + c;" spans three source lines and gives three lines in the chain. Block
// mode was not asked for here, so the check on it shows that the capture turned it on.
TEST_F(Rumpf, InABlockEveryStatementAndSourceLineIsALineOfOneChain) {
    auto r = koerper("begin\n  a :=\n    b +\n    c;\n  d\nend;");
    EXPECT_EQ(ketten(*r), (Ketten{{"begin", "a := ", "b + ", "c;", "d ", "end;"}}));
    EXPECT_TRUE(r->Blockmodus);
    EXPECT_TRUE(r->beendet);
}

// Only blanks follow the end, so the capture reports the end of the text, but the block is closed
// and no message is due.
TEST_F(Rumpf, ABlockClosedJustBeforeTheEndOfTheTextEndsQuietly) {
    auto r = koerper("begin a end  \n  ");
    EXPECT_TRUE(AtEnd);
    EXPECT_EQ(Code, syTextende);
    EXPECT_EQ(ketten(*r), (Ketten{{"begin", "a end"}}));
    EXPECT_TRUE(Meldungen.Texte.empty());
}

// The unclosed block keeps the lines it has read. The messages are not cleared between the two
// captures, so the empty source adds the second one.
TEST_F(Rumpf, ABodyThatStartsAtTheEndOfTheTextIsReportedOnce) {
    auto r = koerper("begin a;", true);
    EXPECT_TRUE(AtEnd);
    EXPECT_EQ(Meldungen.Texte, std::vector<std::string>{"Structure not terminated(Rumpfzeile)"});
    EXPECT_EQ(ketten(*r), (Ketten{{"begin", "a;"}}));
    koerper("");
    EXPECT_EQ(Meldungen.Texte.size(), 2u);
}

// The second capture stops in the interface and no longer has syProcedure among the starts, which
// shows that the widening from the first capture does not carry over.
TEST_F(Rumpf, TheInterfaceWidensTheConstructStartsForTheRestOfTheCapture) {
    erfasse("unit U;\ninterface\nimplementation\nend.\n");
    for (int c : {syType, syVar, syConst, syLabel, syProcedure, syDestructor, syReserviert1})
        EXPECT_TRUE(StrukturAnfaenge.contains(c)) << c;
    EXPECT_FALSE(imInterface);
    EXPECT_TRUE(imImplementation);
    erfasse("unit U;\ninterface\nvar a: integer;\n");
    EXPECT_TRUE(imInterface);
    EXPECT_FALSE(StrukturAnfaenge.contains(syProcedure));
}

// Counts the elements of class name and the occurrences of word in line
// texts below e.
void zaehle(TStruk& e, const char* name, const std::string& wort, int& elemente, int& woerter) {
    // Adds to both counters without resetting them, so the caller must set them to zero.
    besucheAlle(e, [&](TStruk& z) {
        if (std::string(z.Klassenname()) == name) ++elemente;
        if (tZeile* l = z.alsZeile())
            for (std::size_t p = l->Zeilentext.view().find(wort); p != std::string::npos;
                 p = l->Zeilentext.view().find(wort, p + 1))
                ++woerter;
    });
}

TEST_F(Rumpf, BeyondTheNestingBoundConstructKeywordsBecomeText) {
    for (Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern}) {
        Regeln = regeln;
        // The checks in jenseitsDerGrenze expect totals of 1 and then 2 messages, so each rule set
        // has to start with an empty list.
        Meldungen.Texte.clear();
        jenseitsDerGrenze();
    }
}

void Rumpf::jenseitsDerGrenze() {
    // With 25 loops more than the bound, the first MaxSchachtelung become heads and the other 25
    // stay as text. The word must still be found n times, which proves that none was lost.
    const int n = MaxSchachtelung + 25;
    std::string quelle;
    for (int i = 0; i < n; ++i)
        quelle += "while c do\n";
    quelle += "x;\n";
    erfasse(quelle);
    int koepfe = 0, woerter = 0;
    zaehle(*D.Wurzel, "TWKopf", "while", koepfe, woerter);
    EXPECT_EQ(koepfe, MaxSchachtelung);
    EXPECT_EQ(woerter, n);
    EXPECT_EQ(Meldungen.Texte.size(), 1u);
    // Routines nest through their bodies; the bound holds there too.
    std::string routinen = "implementation\n";
    for (int i = 0; i < n; ++i)
        routinen += "procedure p;\n";
    erfasse(routinen);
    // The counters still hold the figures of the loops.
    koepfe = woerter = 0;
    zaehle(*D.Wurzel, "tProcKopf", "procedure", koepfe, woerter);
    EXPECT_EQ(woerter, n);
    // Only an upper limit is checked for routines, unlike the exact number for the loops above.
    EXPECT_LE(koepfe, MaxSchachtelung);
    EXPECT_EQ(Meldungen.Texte.size(), 2u);
}

// Three shapes of size: many statements in a row, one statement continued over many lines, and
// 200000 constructs inside one another.
TEST_F(Rumpf, HugeInputsNeitherOverflowTheStackNorLoseText) {
    for (Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern}) {
        Regeln = regeln;
        Meldungen.Texte.clear();
        std::string anweisungen = "begin\n", fortsetzung = "x :=\n", geschachtelt;
        for (int i = 0; i < 200000; ++i)
            anweisungen += "a;\n";
        anweisungen += "end.\n";
        for (int i = 0; i < 200000; ++i)
            fortsetzung += "1 +\n";
        fortsetzung += "1;\n";
        for (int i = 0; i < 100000; ++i)
            geschachtelt += "if c then begin while c do\n";
        for (const std::string* q : {&anweisungen, &fortsetzung, &geschachtelt}) {
            // Cleared for each source, so the count after the loop concerns only the nested one,
            // which comes last.
            Meldungen.Texte.clear();
            // Capture, walk and release all happen inside this call. Emptying D here matters,
            // since freeing a very long or deep tree can use up the stack just as building it can.
            mitHauptstapel([&] {
                erfasse(*q);
                EXPECT_GT(durchlaufe().size(), q->size());
                D = TDokument{};
            });
        }
        // The nesting bound is reported once, whatever the depth beyond it.
        EXPECT_EQ(std::count_if(Meldungen.Texte.begin(), Meldungen.Texte.end(),
                                [](const std::string& m) { return m.find("nested") != m.npos; }),
                  1);
    }
}

} // namespace
