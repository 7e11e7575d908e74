// The source buffer: line counting, gibZeile, gibText with its line cursor and
// comment hiding, progress, and the messages of bad requests.
#include "model/programmwerte.h"
#include "platform/datei.h"
#include "platform/einstellungen.h"
#include "platform/fortschritt.h"
#include "platform/meldung.h"
#include "source/fehlermeldung.h"
#include "source/parser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// Keeps each message as a pair of kind and text in the order of arrival, so a test can check the
// number, order and wording of messages, or that none came.
class Meldungen : public TMeldungsziel {
  public:
    std::vector<std::pair<TMeldungsArt, std::string>> liste;
    void zeige(TMeldungsArt art, const std::string& text) override {
        liste.emplace_back(art, text);
    }
};

// Stands in for the progress bar: it keeps each position in order, so tests can check that the bar
// moves only forward and stays in range, and notes whether it is shown.
class Fortschritt : public TFortschritt {
  public:
    std::vector<int> positionen;
    bool gezeigt = false;
    void setzePosition(int pos) override { positionen.push_back(pos); }
    void zeige() override { gezeigt = true; }
    void verberge() override { gezeigt = false; }
};

// The message target is program-wide while meldungen belongs to one test's fixture, so TearDown
// takes it out again before the fixture dies; otherwise a later message would go to a dead object.
class Parser : public ::testing::Test {
  protected:
    Meldungen meldungen;
    void SetUp() override {
        setzeProgrammwerteZurueck();
        setzeMeldungsziel(&meldungen);
    }
    void TearDown() override {
        setzeMeldungsziel(nullptr);
        setzeProgrammwerteZurueck();
    }
    // Builds a parser from text under the classic rules with no progress bar. The success flag is
    // dropped, so a test that cares about it has to call the constructor itself.
    static TParser aus(const std::string& text) {
        bool ok = false;
        return TParser(text, nullptr, ok, 0, Regelwerk::klassisch);
    }
};

// The blank at the end is part of the message; the comparisons below are exact.
const std::string Meldung3 = "Internal fault: inadmissible request to parser ";

// A carriage return starts a new line only if a byte follows it: "a\r" has one line, "\r\n" has
// two, and "\r\r" has two because nothing follows the second one. Line feeds alone do not count,
// so "a\nb\nc" is one line.
TEST_F(Parser, CountsLinesByCarriageReturns) {
    const std::vector<std::pair<std::string, int>> faelle = {
        {"x", 1},   {"a\r\nb\r\n", 3}, {"a\r\nb", 2}, {"a\nb\nc", 1},
        {"a\r", 1}, {"\r\r", 2},       {"\r\n", 2},   {"a\rb", 2},
    };
    for (const auto& [text, zeilen] : faelle) {
        bool ok = false;
        TParser p(text, nullptr, ok, 0, Regelwerk::klassisch);
        EXPECT_TRUE(ok) << text;
        EXPECT_EQ(p.gibZeilenAnzahl(), zeilen) << text;
    }
}

TEST_F(Parser, EmptyTextIsNotOkAndSaysNothing) {
    // Starts as true, so the false below must come from the constructor.
    bool ok = true;
    TParser p(std::string(), nullptr, ok, 0, Regelwerk::klassisch);
    EXPECT_FALSE(ok);
    EXPECT_EQ(p.gibZeilenAnzahl(), 0);
    EXPECT_EQ(p.SymbolAnzahl, 0);
    EXPECT_TRUE(meldungen.liste.empty());
    int nr = 1;
    std::string s = "alt";
    // With no lines even number 1 is out of range: nr comes back as 0 and the old content of s is
    // cleared.
    p.gibZeile(nr, s);
    EXPECT_EQ(nr, 0);
    EXPECT_EQ(s, "");
}

// The limit is inclusive: MaxTextLaenge bytes are taken, one more throws. The flag must be false
// even then, as the caller still holds it after the exception.
TEST_F(Parser, RefusesTextsOverTheLimit) {
    bool ok = true;
    EXPECT_THROW(TParser(std::string(MaxTextLaenge + 1, 'a'), nullptr, ok, 0, Regelwerk::klassisch),
                 TDateiFehler);
    EXPECT_FALSE(ok);
    TParser p(std::string(MaxTextLaenge, 'a'), nullptr, ok, 0, Regelwerk::klassisch);
    EXPECT_TRUE(ok);
}

TEST_F(Parser, ReadsFiles) {
    // The process number in the name keeps test runs at the same time out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("parser_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto schreibe = [&](const char* name, const std::string& inhalt) {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before a parser opens it. Binary mode keeps the line ends as given.
        std::ofstream(dir / name, std::ios::binary) << inhalt;
        return (dir / name).string();
    };
    bool ok = true;
    TParser leer(schreibe("leer.pas", ""), nullptr, ok, Regelwerk::klassisch);
    EXPECT_FALSE(ok);
    // Unlike a text handed over directly, a file with bare line feeds is split at them: two line
    // feeds give three lines, the last one empty, and the first line end is symbol 2.
    TParser lf(schreibe("lf.pas", "begin\nend.\n"), nullptr, ok, Regelwerk::klassisch);
    EXPECT_TRUE(ok);
    EXPECT_EQ(lf.gibZeilenAnzahl(), 3);
    EXPECT_EQ(lf.Code(1), syBegin);
    EXPECT_EQ(lf.Code(2), syZeilenende);
    // Set again so that the missing file itself has to turn it false.
    ok = true;
    EXPECT_THROW(TParser((dir / "fehlt.pas").string(), nullptr, ok, Regelwerk::klassisch),
                 TDateiFehler);
    EXPECT_FALSE(ok);
    std::filesystem::remove_all(dir);
}

TEST_F(Parser, GibZeileHandsOutLines) {
    TParser p = aus("ab\r\n\r\n\tc\0d\ne\r\nlast"s);
    const std::vector<std::string> zeilen = {"ab", "", "\tc\0d\ne"s, "last"};
    ASSERT_EQ(p.gibZeilenAnzahl(), 4);
    std::string s;
    for (int runde = 0; runde < 2; ++runde) // the cursor restarts after the last line
        for (int i = 1; i <= 4; ++i) {
            // gibZeile takes the number by reference and sets it to 0 for a line that does not
            // exist, so the loop counter is not handed over itself.
            int nr = i;
            p.gibZeile(nr, s);
            EXPECT_EQ(s, zeilen[i - 1]) << i;
            EXPECT_EQ(nr, i);
        }
    int nr = 5;
    p.gibZeile(nr, s);
    EXPECT_EQ(nr, 0);
    EXPECT_EQ(s, "");
    nr = 0;
    p.gibZeile(nr, s);
    EXPECT_EQ(nr, 0);
    EXPECT_EQ(s, "");
}

TEST_F(Parser, GibZeileEdgeCases) {
    std::string s;
    int nr = 3;
    TParser zwei = aus("a\r\nb\r\n");
    zwei.gibZeile(nr, s);
    EXPECT_EQ(nr, 3);
    EXPECT_EQ(s, "");

    TParser lf = aus("a\nb\n");
    nr = 1;
    lf.gibZeile(nr, s);
    EXPECT_EQ(s, "a\nb\n");

    // Lone CRs: each swallows the byte after it; no request runs off the text.
    for (const std::string text : {"\r\rX", "\r\r\rX", "a\rb", "\r", "x\r\r\n\r"}) {
        TParser p = aus(text);
        // Begins one past the last line and goes backwards, so the requests run against the
        // reading order of the line cursor.
        for (int i = p.gibZeilenAnzahl() + 1; i >= 1; --i) {
            nr = i;
            p.gibZeile(nr, s);
            EXPECT_LE(s.size(), text.size());
        }
        nr = 2;
        p.gibZeile(nr, s);
        EXPECT_EQ(s.find('\r'), std::string::npos);
    }
}

TEST_F(Parser, GibZeileGivesTheSameLinesInAnyOrder) {
    std::string text;
    std::vector<std::string> zeilen;
    // The fixed seed makes each run draw the same lines and requests, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 300; ++i) {
        std::string z(static_cast<std::size_t>(rng() % 12), 'x');
        // The six characters include a line feed but no carriage return, so each z stays a single
        // line.
        for (char& c : z)
            c = "ab \t\n;"[rng() % 6];
        zeilen.push_back(z);
        text += z + "\r\n";
    }
    zeilen.emplace_back(); // the empty last line after the final CR LF
    TParser p = aus(text);
    ASSERT_EQ(p.gibZeilenAnzahl(), static_cast<int>(zeilen.size()));
    std::string s;
    for (int k = 0; k < 2000; ++k) {
        int nr = static_cast<int>(rng() % zeilen.size()) + 1;
        const int gefragt = nr;
        p.gibZeile(nr, s);
        ASSERT_EQ(s, zeilen[static_cast<std::size_t>(gefragt - 1)]) << gefragt;
    }
    int nr = 5;
    p.gibZeile(nr, s);
    nr = 2;
    p.gibZeile(nr, s);
    EXPECT_EQ(s, zeilen[1]);
}

TEST_F(Parser, GibTextJoinsLinesAndCuts) {
    // Positions count from 1: "ab" is 1 to 2, CR LF 3 to 4, "cd" 5 to 6, the next CR LF 7 to 8,
    // and the z run 9 to 308. The result is the line of the start position; a CR becomes a blank
    // and an LF vanishes.
    TParser p = aus("ab\r\ncd\r\n" + std::string(300, 'z'));
    std::string s;
    EXPECT_EQ(p.gibText(s, 255, 1, 6), 1);
    EXPECT_EQ(s, "ab cd");
    EXPECT_EQ(p.gibText(s, 255, 5, 6), 2);
    EXPECT_EQ(s, "cd");
    EXPECT_EQ(p.gibText(s, 255, 4, 4), 1); // the LF belongs to the line it ends
    EXPECT_EQ(s, "");
    // An end just one before the start is a valid empty request: it still gives the line and
    // raises no message.
    EXPECT_EQ(p.gibText(s, 255, 6, 5), 2);
    EXPECT_EQ(s, "");
    EXPECT_EQ(p.gibText(s, 255, 9, 308), 3);
    EXPECT_EQ(s, std::string(255, 'z'));
    EXPECT_EQ(p.gibText(s, 10, 1, 308), 1);
    EXPECT_EQ(s, "ab cd zzzz");
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST_F(Parser, GibTextHidesLineComments) {
    // The first comment begins at position 9 and the CR is at 13. Hiding stops at the CR, which
    // still gives its blank, hence two blanks before y in the second case. The slashes at 21 and
    // 22 are hidden from there on too, although they stand in a string literal.
    const std::string text = "x := 1; // c\r\ny := '//'; z";
    TParser p = aus(text);
    std::string s;
    struct Fall {
        int anfang, ende;
        const char* versteckt;
        const char* offen;
    };
    const std::vector<Fall> faelle = {
        {1, 12, "x := 1; ", "x := 1; // c"},
        {1, 15, "x := 1;  y", "x := 1; // c y"},
        {15, 26, "y := '", "y := '//'; z"},
        {9, 9, "/", "/"}, // the second slash lies beyond Ende
    };
    // One parser serves both settings, so gibText has to read ZKommAusbl at each call and not keep
    // it from construction.
    for (const Fall& f : faelle) {
        Einstellungen.ZKommAusbl = true;
        p.gibText(s, 255, f.anfang, f.ende);
        EXPECT_EQ(s, f.versteckt) << f.anfang;
        Einstellungen.ZKommAusbl = false;
        p.gibText(s, 255, f.anfang, f.ende);
        EXPECT_EQ(s, f.offen) << f.anfang;
    }
}

// Byte by byte, what gibText collects from positions a..e: line feeds
// dropped, carriage returns as blanks, with ausblenden the rest of a line
// from two slashes on hidden, at most grenze bytes.
std::string erwarteterText(const std::string& t, int a, int e, std::size_t grenze,
                           bool ausblenden) {
    std::string r;
    bool verborgen = false;
    // The limit counts bytes put out, not bytes read, so hidden text uses none of it.
    for (int p = a; p <= e && r.size() < grenze; ++p) {
        const char b = t[static_cast<std::size_t>(p - 1)];
        if (b == '\n') continue;
        if (b == '\r') {
            r += ' ';
            verborgen = false;
            continue;
        }
        // As p counts from 1, t[p] is the byte after b. The test p < e keeps a slash at the very
        // end visible, even if another follows it in the text.
        if (b == '/' && ausblenden && p < e && t[static_cast<std::size_t>(p)] == '/')
            verborgen = true;
        if (!verborgen) r += b;
    }
    return r;
}

TEST_F(Parser, GibTextTakesLongRunsAndEverySpecialByteWhereverItLies) {
    // Runs of 0 to 40 plain bytes between slashes, double slashes and line
    // ends, so that each falls at every place of a 16-byte step.
    std::string text;
    const char* besondere[] = {"/", "//", "\r\n", "// c\r\n"};
    for (int i = 0; i <= 40; ++i)
        text += std::string(static_cast<std::size_t>(i), static_cast<char>('a' + i % 26)) +
                besondere[i % 4];
    TParser p = aus(text);
    const int laenge = static_cast<int>(text.size());
    std::string s;
    for (bool ausblenden : {false, true}) {
        Einstellungen.ZKommAusbl = ausblenden;
        // 0 asks for nothing, 17 ends one byte past a 16-byte step, and 255 is the limit the other
        // tests use. Starts 7 apart reach each offset within 16 bytes, since 7 and 16 share no
        // factor.
        for (int grenze : {0, 1, 17, 255})
            for (int a = 1; a <= laenge; a += 7)
                for (int e = a; e <= laenge; e += 5) {
                    p.gibText(s, grenze, a, e);
                    ASSERT_EQ(
                        s, erwarteterText(text, a, e, static_cast<std::size_t>(grenze), ausblenden))
                        << a << ".." << e << " max " << grenze << " hide " << ausblenden;
                }
    }
}

TEST_F(Parser, GibTextRefusesPositionsOutsideTheText) {
    TParser p = aus("abc");
    std::string s = "alt";
    // For three bytes these are a start below 1, an end past the text, both past it, an end two
    // before the start, and a negative start. Each returns 0, leaves s as it was and gives one
    // message.
    const std::vector<std::pair<int, int>> faelle = {{0, 2}, {1, 4}, {4, 4}, {2, 0}, {-5, 2}};
    for (const auto& [a, e] : faelle) {
        EXPECT_EQ(p.gibText(s, 255, a, e), 0);
        EXPECT_EQ(s, "alt");
    }
    ASSERT_EQ(meldungen.liste.size(), faelle.size());
    EXPECT_EQ(meldungen.liste[0].first, TMeldungsArt::Bestaetigung);
    EXPECT_EQ(meldungen.liste[0].second, Meldung3);
}

TEST_F(Parser, GibTextFindsTheLineOfAnyPosition) {
    std::string text;
    std::mt19937 rng(3);
    for (int i = 0; i < 200; ++i)
        text += std::string(rng() % 5, 'a') + "\r\n";
    text += "end";
    TParser p = aus(text);
    // The line of p: one more than the line ends that lie wholly before it.
    auto zeileVon = [&](int pos) {
        int z = 1;
        for (int q = 1; q + 1 < pos; ++q)
            if (text[q - 1] == '\r') ++z;
        return z;
    };
    std::string s;
    for (int k = 0; k < 3000; ++k) {
        // Random positions jump both ways, so the line cursor must be right after going back as
        // well as forward.
        const int a = static_cast<int>(rng() % text.size()) + 1;
        ASSERT_EQ(p.gibText(s, 255, a, a), zeileVon(a)) << a;
    }
}

TEST_F(Parser, MovesTheProgressBar) {
    Fortschritt f;
    bool ok = false;
    std::string text;
    while (text.size() < 10000)
        text += "begin x := y; end;\r\n";
    // Exactly 10000 bytes make one step of the bar's half 10000 / 50 = 200 bytes, which gives the
    // bound of 52 positions below.
    text.resize(10000);
    TParser p(text, &f, ok, 0, Regelwerk::klassisch);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(f.gezeigt);
    ASSERT_GE(f.positionen.size(), 40u);
    EXPECT_EQ(f.positionen.front(), 0);
    EXPECT_LE(f.positionen.size(), 10000u / 200 + 2);
    for (std::size_t i = 1; i < f.positionen.size(); ++i) {
        EXPECT_LE(f.positionen[i - 1], f.positionen[i]);
        EXPECT_LE(f.positionen[i], 50);
    }
    EXPECT_GE(f.positionen.back(), 48);

    // Fetching texts runs the bar from 50 to 100.
    f.positionen.clear();
    std::string s;
    // The position is start / 200 + 50: 100 gives 50, 5000 gives 75 and 10000 gives 100.
    p.gibText(s, 255, 100, 101);
    p.gibText(s, 255, 150, 150); // not past the threshold: no move
    p.gibText(s, 255, 5000, 5000);
    ASSERT_EQ(f.positionen, (std::vector<int>{50, 75}));
    p.gibText(s, 255, 10000, 10000);
    EXPECT_EQ(f.positionen.back(), 100);
}

TEST_F(Parser, ProgressStaysInTheBarsRange) {
    Fortschritt f;
    bool ok = false;
    TParser p(std::string(99, 'a') + "\r\n", &f, ok, 0, Regelwerk::klassisch);
    std::string s;
    p.gibText(s, 255, 99, 99); // 99 div (101 div 50) + 50 would be 99
    p.gibText(s, 255, 101, 101);
    for (int pos : f.positionen) {
        EXPECT_GE(pos, 0);
        EXPECT_LE(pos, 100);
    }
    TParser kurz(std::string(50, 'a'), &f, ok, 0, Regelwerk::klassisch);
    // Drops what the constructor reported, so that only moves made by gibText would show.
    f.positionen.clear();
    kurz.gibText(s, 255, 30, 30);
    EXPECT_TRUE(f.positionen.empty()); // texts of 50 bytes or less never move it
}

// Nine numbers give just four messages, so the list also proves that the remaining calls stay
// silent and that the order is kept.
TEST_F(Parser, FehlermeldungShowsTheFixedMessages) {
    for (int nr : {0, 1, 2, 3, 4, 5, 6, 7, 255})
        Fehlermeldung(nr);
    const std::vector<std::pair<TMeldungsArt, std::string>> soll = {
        {TMeldungsArt::Information, "Unable to provide memory!"},
        {TMeldungsArt::Information, "Structure not terminated(Rumpfzeile)"},
        {TMeldungsArt::Bestaetigung, Meldung3},
        {TMeldungsArt::Information, "Installation incomplete. File missing."},
    };
    EXPECT_EQ(meldungen.liste, soll);
}

} // namespace
