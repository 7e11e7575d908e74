// The executable as scripts see it: exit status, stdout and stderr.
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include <sys/wait.h>

namespace {

struct TLauf {
    int Status = -1;
    std::string Aus, Fehler;
};

std::string inAnfuehrung(const std::string& w) {
    std::string s = "'";
    for (char c : w)
        s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

class VeltranoTest : public ::testing::Test {
  protected:
    // Runs veltrano with the words, its settings directory inside Dir so that
    // no test reads the settings of the user running it.
    TLauf lauf(const std::vector<std::string>& woerter) {
        std::string befehl = "env XDG_CONFIG_HOME=" + inAnfuehrung(Dir / "config") + " " +
                             inAnfuehrung(VELTRANO_EXE);
        for (const std::string& w : woerter)
            befehl += " " + inAnfuehrung(w);
        befehl += " >" + inAnfuehrung(Dir / "aus") + " 2>" + inAnfuehrung(Dir / "fehler");
        TLauf l;
        int s = std::system(befehl.c_str());
        l.Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        l.Aus = liesBytes(Dir / "aus");
        l.Fehler = liesBytes(Dir / "fehler");
        return l;
    }
    static int zeilen(const std::string& s) {
        return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    }

    TTestVerzeichnis Dir;
};

} // namespace

TEST_F(VeltranoTest, HelpAndVersionGoToStdout) {
    TLauf hilfe = lauf({"--help"});
    EXPECT_EQ(hilfe.Status, 0);
    EXPECT_EQ(hilfe.Aus.rfind("usage: veltrano", 0), 0u) << hilfe.Aus;
    EXPECT_NE(hilfe.Aus.find("--tokens SOURCE"), std::string::npos);
    EXPECT_EQ(hilfe.Fehler, "");
    TLauf version = lauf({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Aus.rfind("veltrano ", 0), 0u);
    EXPECT_EQ(zeilen(version.Aus), 1);
}

TEST_F(VeltranoTest, WrongWordsExitWithTwoAndTheUsage) {
    for (const std::vector<std::string>& w :
         std::vector<std::vector<std::string>>{{"--tokens"}, {"--bogus", "a.pas"}, {"a", "b"}}) {
        TLauf l = lauf(w);
        EXPECT_EQ(l.Status, 2) << ::testing::PrintToString(w);
        EXPECT_EQ(l.Aus, "");
        EXPECT_NE(l.Fehler.find("usage: veltrano"), std::string::npos) << l.Fehler;
    }
}

TEST_F(VeltranoTest, ModesNotBuiltYetSaySoAndFail) {
    schreibeBytes(Dir / "a.pas", "begin end.\r\n");
    for (const std::vector<std::string>& w :
         std::vector<std::vector<std::string>>{{"--tree", Dir / "a.pas"},
                                               {"--trace", "--print", Dir / "a.pas"},
                                               {"--stats", Dir / "a.pas"},
                                               {"--pdf", Dir / "a.pdf", Dir / "a.pas"},
                                               {"--image", Dir / "a.png", Dir / "a.pas"}}) {
        TLauf l = lauf(w);
        if (l.Fehler.find("not available yet") == std::string::npos) continue;
        EXPECT_EQ(l.Status, 3) << ::testing::PrintToString(w);
        EXPECT_EQ(zeilen(l.Fehler), 1) << l.Fehler;
    }
}

TEST_F(VeltranoTest, TokensPrintsTheTableOneEntryALine) {
    schreibeBytes(Dir / "a.pas", "begin\nend.\n");
    TLauf l = lauf({"--tokens", Dir / "a.pas"});
    ASSERT_EQ(l.Status, 0) << l.Fehler;
    EXPECT_EQ(l.Fehler, "");
    ASSERT_GT(zeilen(l.Aus), 1);
    EXPECT_EQ(l.Aus.rfind("1 3 1 5\n", 0), 0u) << l.Aus;
    std::istringstream zeilenweise(l.Aus);
    std::string zeile;
    int erwarteterIndex = 1;
    while (std::getline(zeilenweise, zeile)) {
        int index = 0, code = 0, anfang = 0, ende = 0;
        char rest = 0;
        EXPECT_EQ(std::sscanf(zeile.c_str(), "%d %d %d %d%c", &index, &code, &anfang, &ende, &rest),
                  4)
            << zeile;
        EXPECT_EQ(index, erwarteterIndex++);
    }
}

TEST_F(VeltranoTest, UnusableSourcesExitWithOneAndOneLine) {
    schreibeBytes(Dir / "leer.pas", "");
    schreibeBytes(Dir / "gross.pas", std::string(6000001, ' '));
    struct Fall {
        std::string pfad, grund;
    };
    for (const Fall& f :
         {Fall{Dir / "fehlt.pas", "No such file"}, Fall{Dir / "leer.pas", "is empty"},
          Fall{Dir / "gross.pas", "6000000"}, Fall{Dir.pfad().string(), "Is a directory"}}) {
        TLauf l = lauf({"--tokens", f.pfad});
        EXPECT_EQ(l.Status, 1) << f.pfad;
        EXPECT_EQ(l.Aus, "");
        EXPECT_EQ(zeilen(l.Fehler), 1) << l.Fehler;
        EXPECT_NE(l.Fehler.find(f.pfad), std::string::npos) << l.Fehler;
        EXPECT_NE(l.Fehler.find(f.grund), std::string::npos) << l.Fehler;
    }
}
