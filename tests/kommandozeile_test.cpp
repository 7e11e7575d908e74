/*
 * Checks how werteAus turns a list of command-line words into a TAuswertung: on success Ok is true
 * and Aufruf holds the parsed call, otherwise Fehler holds the reason. Most tests here are tables
 * of word lists, run row by row, with the words printed in the failure message so that the broken
 * row can be found. Accepted calls are compared either as a whole, through the text made by
 * beschreibe, or field by field where a test is about one option. Rejected calls are matched by a
 * fragment of Fehler, so the wording around that fragment may change freely.
 */
#include "app/kommandozeile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using W = std::vector<std::string>;

// Flattens a call into one line of text, so that a single EXPECT_EQ compares several fields and a
// failure shows both sides readably. The call aufruf(TModus::Spur, "a.pas", "", "", true, true)
// becomes the mode's number followed by " quelle=a.pas aus= ini= print unfold". Fields left out
// here, such as Quellen, Seiten, Massstab, Format and Zeile, are not compared by this text; a new
// field goes unnoticed by the mode table until it is added here.
std::string beschreibe(const TAufruf& a) {
    std::ostringstream s;
    s << static_cast<int>(a.Modus) << " quelle=" << a.Quelle << " aus=" << a.Ausgabe
      << " ini=" << a.Einstellungen << (a.Druck ? " print" : "") << (a.Aufklappen ? " unfold" : "")
      << (a.Regeln == Regelwerk::klassisch ? " classic" : "");
    return s.str();
}

// Builds the expected call for a table row. Fields without a parameter, Regeln among them, keep
// the value a fresh TAufruf has, so each row also expects the default rule set unless beschreibe
// ignores the field.
TAufruf aufruf(TModus m, std::string quelle, std::string ausgabe = "", std::string ini = "",
               bool druck = false, bool auf = false) {
    TAufruf a;
    a.Modus = m;
    a.Quelle = std::move(quelle);
    a.Ausgabe = std::move(ausgabe);
    a.Einstellungen = std::move(ini);
    a.Druck = druck;
    a.Aufklappen = auf;
    return a;
}

} // namespace

// The rows vary the position of options and source as well as the mode: "--tokens a.pas" and
// "a.pas --tokens" must give the same call, and so must "--settings s.ini" and "--settings=s.ini".
// After "--" a word is no longer read as an option, so "--tokens -- --tree" has the source
// "--tree". A lone "-" is a source too, not an unknown option.
TEST(Kommandozeile, EveryModeOfTheContract) {
    struct Fall {
        W woerter;
        TAufruf erwartet;
    };
    const Fall faelle[] = {
        {{}, aufruf(TModus::Fenster, "")},
        {{"a.pas"}, aufruf(TModus::Fenster, "a.pas")},
        {{"--settings", "s.ini", "a.pas"}, aufruf(TModus::Fenster, "a.pas", "", "s.ini")},
        {{"a.pas", "--settings=s.ini"}, aufruf(TModus::Fenster, "a.pas", "", "s.ini")},
        {{"--tokens", "a.pas"}, aufruf(TModus::Tokens, "a.pas")},
        {{"a.pas", "--tokens"}, aufruf(TModus::Tokens, "a.pas")},
        {{"--tree", "a.pas", "--settings", "s"}, aufruf(TModus::Baum, "a.pas", "", "s")},
        {{"--trace", "a.pas"}, aufruf(TModus::Spur, "a.pas")},
        {{"--trace", "--print", "--unfold", "a.pas"},
         aufruf(TModus::Spur, "a.pas", "", "", true, true)},
        {{"--unfold", "--trace", "a.pas"}, aufruf(TModus::Spur, "a.pas", "", "", false, true)},
        {{"--pdf", "out.pdf", "a.pas"}, aufruf(TModus::Pdf, "a.pas", "out.pdf")},
        {{"--pdf=out", "a.pas"}, aufruf(TModus::Pdf, "a.pas", "out")},
        {{"a.pas", "--html", "o.html"}, aufruf(TModus::Html, "a.pas", "o.html")},
        {{"--unfold", "--html=o.html", "a.pas"},
         aufruf(TModus::Html, "a.pas", "o.html", "", false, true)},
        {{"--image", "b.PNG", "a.pas"}, aufruf(TModus::Bild, "a.pas", "b.PNG")},
        {{"--image", "b.svg", "--unfold", "a.pas"},
         aufruf(TModus::Bild, "a.pas", "b.svg", "", false, true)},
        {{"--stats", "--unfold", "a.pas"}, aufruf(TModus::Statistik, "a.pas", "", "", false, true)},
        {{"--help"}, aufruf(TModus::Hilfe, "")},
        {{"--version"}, aufruf(TModus::Version, "")},
        {{"--tokens", "--", "--tree"}, aufruf(TModus::Tokens, "--tree")},
        {{"--tokens", "-"}, aufruf(TModus::Tokens, "-")},
        {{"--tokens", ""}, aufruf(TModus::Tokens, "")},
    };
    for (const Fall& f : faelle) {
        const TAuswertung a = werteAus(f.woerter);
        // ASSERT stops the test here, because the call of a rejected row has nothing meaningful to
        // compare; the EXPECT below it lets the remaining rows run.
        ASSERT_TRUE(a.Ok) << ::testing::PrintToString(f.woerter) << ": " << a.Fehler;
        EXPECT_EQ(beschreibe(a.Aufruf), beschreibe(f.erwartet))
            << ::testing::PrintToString(f.woerter);
    }
}

TEST(Kommandozeile, ClassicRulesForEveryModeAndModernOtherwise) {
    // --classic goes with every mode, wherever it stands before "--".
    const W faelle[] = {
        {"--classic"},
        {"--classic", "a.pas"},
        {"a.pas", "--classic", "--settings", "s.ini"},
        {"--tokens", "--classic", "a.pas"},
        {"--classic", "--tree", "a.pas"},
        {"--trace", "--print", "--classic", "a.pas"},
        {"--pdf", "o.pdf", "--classic", "a.pas"},
        {"--image", "o.png", "a.pas", "--classic"},
        {"--stats", "--unfold", "--classic", "a.pas"},
        {"--classic", "--help"},
    };
    for (const W& w : faelle) {
        const TAuswertung a = werteAus(w);
        ASSERT_TRUE(a.Ok) << ::testing::PrintToString(w) << ": " << a.Fehler;
        EXPECT_EQ(a.Aufruf.Regeln, Regelwerk::klassisch) << ::testing::PrintToString(w);
    }
    EXPECT_EQ(werteAus({"--tree", "a.pas"}).Aufruf.Regeln, Regelwerk::modern);
    EXPECT_EQ(werteAus({}).Aufruf.Regeln, Regelwerk::modern);
    // The "--" turns "--classic" into the source, so the word must show up in Quelle and must not
    // switch the rules.
    const TAuswertung danach = werteAus({"--tree", "--", "--classic"});
    EXPECT_EQ(danach.Aufruf.Quelle, "--classic");
    EXPECT_EQ(danach.Aufruf.Regeln, Regelwerk::modern);
    // Ties the usage text to the parser: the option has to stay mentioned there.
    EXPECT_NE(std::string(Gebrauch()).find("--classic"), std::string::npos);
}

// This mode collects its sources in Quellen, in the order given, with flags allowed between them.
// "src/" must come through unchanged: the parser keeps a folder as a word and does not replace it
// by its contents.
TEST(Kommandozeile, RoutinesTakeManySourcesAndCsv) {
    const TAuswertung a = werteAus({"--routines", "--csv", "src/", "b.pas", "--include-inc"});
    ASSERT_TRUE(a.Ok) << a.Fehler;
    EXPECT_EQ(a.Aufruf.Modus, TModus::Routinen);
    EXPECT_TRUE(a.Aufruf.Csv);
    EXPECT_TRUE(a.Aufruf.MitInc);
    EXPECT_EQ(a.Aufruf.Quellen, (W{"src/", "b.pas"}));
    EXPECT_FALSE(werteAus({"--routines", "a.pas"}).Aufruf.Csv);
    // Csv is tied to one mode, so elsewhere it is an error rather than being ignored.
    EXPECT_NE(werteAus({"--tree", "--csv", "a.pas"}).Fehler.find("--csv belongs to --routines"),
              std::string::npos);
    EXPECT_NE(werteAus({"--routines"}).Fehler.find("--routines needs a SOURCE"), std::string::npos);
}

// A page list is kept as pairs of first and last page: "5-6,9" becomes {5, 6} and {9, 9}, a single
// page being a range with equal ends. Without --pages, alle() must hold.
TEST(Kommandozeile, PagesOfAPdfAndTheScaleOfAPicture) {
    TAuswertung a = werteAus({"--pdf", "o.pdf", "--pages", "5-6,9", "a.pas"});
    ASSERT_TRUE(a.Ok) << a.Fehler;
    EXPECT_EQ(a.Aufruf.Seiten.Stuecke,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 6}, {9, 9}}));
    EXPECT_TRUE(werteAus({"--pdf", "o.pdf", "a.pas"}).Aufruf.Seiten.alle());
    a = werteAus({"--image", "o.png", "--scale=25%", "a.pas"});
    ASSERT_TRUE(a.Ok) << a.Fehler;
    EXPECT_EQ(a.Aufruf.Massstab, 25);
    // Zero stands for "no scale given". It cannot be confused with a given value, because
    // --scale=0 is rejected and the accepted percentages run from 1 to 400.
    EXPECT_EQ(werteAus({"--image", "o.svg", "a.pas"}).Aufruf.Massstab, 0);
}

TEST(Kommandozeile, WrongWordsSayWhatIsWrong) {
    struct Fall {
        W woerter;
        // Only a part of the message, looked up with find. Short fragments such as "cannot be
        // combined" leave open which option is named first.
        const char* grund;
    };
    // An option that wants a file name does not swallow a following option: "--pdf --tokens a"
    // reports the missing name. "--pages a.pas" does take the next word and then fails on its
    // content. Outputs are refused when they look like Pascal sources, whatever the case of the
    // extension (src/Unit.PP), and when they name a given source by another path: "d/../x" is the
    // same file as "x". A scale of 401 lies just past the upper limit, and 2.5 is not whole.
    const Fall faelle[] = {
        {{"--tokens"}, "--tokens needs a SOURCE"},
        {{"--tokens", "a", "b"}, "--tokens takes exactly one SOURCE"},
        {{"a.pas", "b.pas"}, "only one SOURCE"},
        {{"--tokens", "--tree", "a"}, "--tokens and --tree cannot be combined"},
        {{"--help", "--version"}, "cannot be combined"},
        {{"--tokens", "a.pas", "--tokens"}, "--tokens is given twice"},
        {{"--pdf=o.pdf", "--pdf", "p.pdf", "a.pas"}, "--pdf is given twice"},
        {{"--help", "a.pas"}, "--help takes no SOURCE"},
        {{"--frobnicate", "a"}, "unknown option --frobnicate"},
        {{"-x", "a"}, "unknown option -x"},
        {{"--pdf"}, "--pdf needs a file name"},
        {{"--pdf", "--tokens", "a"}, "--pdf needs a file name"},
        {{"--pdf=", "a"}, "--pdf needs a file name"},
        {{"--settings"}, "--settings needs a file name"},
        {{"--settings", "a", "--settings", "b"}, "--settings is given twice"},
        {{"--trace", "--unfold", "--unfold", "a"}, "--unfold is given twice"},
        {{"--classic", "--tree", "--classic", "a"}, "--classic is given twice"},
        {{"--classic=1", "a"}, "--classic takes no value"},
        {{"--tokens=a"}, "--tokens takes no value"},
        {{"--print", "a.pas"}, "--print belongs to --trace"},
        {{"--stats", "--print", "a.pas"}, "--print belongs to --trace"},
        {{"--tokens", "--unfold", "a.pas"}, "--unfold belongs to"},
        {{"--pdf", "o.pdf", "--unfold", "a.pas"}, "--unfold belongs to"},
        {{"--html", "a.pas"}, "--html needs a SOURCE"},
        {{"--unfold", "a.pas"}, "--unfold belongs to"},
        {{"--image", "o.jpg", "a.pas"}, "--image writes a .png or a .svg file"},
        {{"--image", "png", "a.pas"}, "--image writes"},
        // OUT forgotten: the first source would become the output.
        {{"--pdf", "a.pas", "b.pas", "c.pas"}, "--pdf would write over the source a.pas"},
        {{"--pdf", "src/Unit.PP", "src/"}, "--pdf would write over the source src/Unit.PP"},
        {{"--html", "a.inc", "b.pas"}, "--html would write over the source a.inc"},
        {{"--html=./notes.txt", "notes.txt"}, "--html would write over the source ./notes.txt"},
        {{"--pdf", "d/../x", "b.dpr", "x"}, "--pdf would write over the source d/../x"},
        {{"--pdf", "o.pdf", "a.pas", "--pages"}, "--pages needs a list of pages"},
        {{"--pdf", "o.pdf", "--pages", "a.pas"}, "--pages a.pas: \"a\" is not a page number"},
        {{"--pdf", "o.pdf", "--pages=6-5", "a.pas"}, "--pages 6-5: 6-5 runs backwards"},
        {{"--pdf", "o.pdf", "--pages=0", "a.pas"}, "--pages 0: pages are counted from 1"},
        {{"--pdf", "o.pdf", "--pages=2", "a.pas", "b.pas"}, "--pages belongs to --pdf OUT.pdf"},
        {{"--image", "o.png", "--pages=2", "a.pas"}, "--pages belongs to --pdf"},
        {{"--pdf", "o.pdf", "--pages=1", "--pages=2", "a.pas"}, "--pages is given twice"},
        {{"--image", "o.png", "--scale=0", "a.pas"}, "--scale 0: give a whole percentage"},
        {{"--image", "o.png", "--scale=401", "a.pas"}, "from 1 to 400"},
        {{"--image", "o.png", "--scale=2.5", "a.pas"}, "--scale 2.5: give a whole percentage"},
        {{"--image", "o.png", "a.pas", "--scale"}, "--scale needs a percentage"},
        {{"--image", "d/", "--scale=10", "a.pas"}, "--scale belongs to --image OUT.png"},
        {{"--pdf", "o.pdf", "--scale=10", "a.pas"}, "--scale belongs to --image OUT.png"},
        {{"--image", "o.svg", "--scale=10", "a.pas"}, "an SVG keeps full size"},
    };
    for (const Fall& f : faelle) {
        const TAuswertung a = werteAus(f.woerter);
        EXPECT_FALSE(a.Ok) << ::testing::PrintToString(f.woerter);
        EXPECT_NE(a.Fehler.find(f.grund), std::string::npos)
            << ::testing::PrintToString(f.woerter) << ": " << a.Fehler;
        // The reason has to fit on one line, so a message with a line break fails even if it
        // contains the expected fragment.
        EXPECT_EQ(a.Fehler.find('\n'), std::string::npos);
    }
}

// For --image the output decides how many sources are allowed: "out/" ends in a slash and is a
// folder, which takes several, while "o.svg" is one file and takes exactly one. A PDF takes
// several sources in any case.
TEST(Kommandozeile, PdfAndImagesIntoAFolderTakeManySources) {
    struct Fall {
        W woerter;
        std::vector<std::string> quellen;
        std::string format;
        bool mitInc;
    };
    // Format is expected to be "svg" wherever --format is absent, even in the PDF rows. Only the
    // row with --format=png differs.
    const Fall faelle[] = {
        {{"--pdf", "o.pdf", "a.pas", "src/"}, {"a.pas", "src/"}, "svg", false},
        {{"--pdf", "o.pdf", "--include-inc", "src"}, {"src"}, "svg", true},
        {{"--image", "out/", "a.pas", "b.pas"}, {"a.pas", "b.pas"}, "svg", false},
        {{"--image", "out/", "--format=png", "--unfold", "src"}, {"src"}, "png", false},
        {{"--image", "o.svg", "a.pas"}, {"a.pas"}, "svg", false},
    };
    for (const Fall& f : faelle) {
        const TAuswertung a = werteAus(f.woerter);
        ASSERT_TRUE(a.Ok) << ::testing::PrintToString(f.woerter) << ": " << a.Fehler;
        EXPECT_EQ(a.Aufruf.Quellen, f.quellen) << ::testing::PrintToString(f.woerter);
        // Quelle repeats the first entry of Quellen, so both fields have to be kept in step. The
        // front() call also means that no row may have an empty list of sources.
        EXPECT_EQ(a.Aufruf.Quelle, f.quellen.front());
        EXPECT_EQ(a.Aufruf.Format, f.format);
        EXPECT_EQ(a.Aufruf.MitInc, f.mitInc);
    }

    // --format is refused for a single output file even when it agrees with the extension, as in
    // "--format png --image o.png". --include-inc likewise needs a folder when used with --image.
    const std::pair<W, const char*> falsche[] = {
        {{"--image", "o.svg", "a", "b"}, "--image takes exactly one SOURCE"},
        {{"--pdf", "o.pdf"}, "--pdf needs a SOURCE"},
        {{"--image", "out/"}, "--image needs a SOURCE"},
        {{"--format", "png", "--image", "o.png", "a"}, "--format belongs to --image OUTDIR/"},
        {{"--image", "out/", "--format", "jpg", "a"}, "--format is svg or png"},
        {{"--tree", "--include-inc", "a"}, "--include-inc belongs to --pdf and --image OUTDIR/"},
        {{"--image", "o.png", "--include-inc", "a"}, "--include-inc belongs to"},
    };
    for (const auto& [woerter, grund] : falsche) {
        const TAuswertung a = werteAus(woerter);
        EXPECT_FALSE(a.Ok) << ::testing::PrintToString(woerter);
        EXPECT_NE(a.Fehler.find(grund), std::string::npos)
            << ::testing::PrintToString(woerter) << ": " << a.Fehler;
    }
}

// --line and --new-window belong to the window mode, which is chosen when no mode option is given.
// --new-window may stand alone, but --line needs a source to point into.
TEST(Kommandozeile, TheDesktopProgramTakesALineAndANewWindow) {
    const TAuswertung a = werteAus({"--line", "120", "a.pas"});
    ASSERT_TRUE(a.Ok) << a.Fehler;
    EXPECT_EQ(a.Aufruf.Modus, TModus::Fenster);
    EXPECT_EQ(a.Aufruf.Zeile, 120);
    EXPECT_FALSE(a.Aufruf.NeuesFenster);
    const TAuswertung n = werteAus({"--new-window", "a.pas", "--line=3"});
    ASSERT_TRUE(n.Ok) << n.Fehler;
    EXPECT_TRUE(n.Aufruf.NeuesFenster);
    EXPECT_EQ(n.Aufruf.Zeile, 3);
    EXPECT_TRUE(werteAus({"--new-window"}).Ok);
    // The number 1234567890 would fit a signed 32-bit integer and is still refused, so the
    // accepted range is narrower than that type. Each row needs at least two words, because the
    // failure message reads falsch[0] and falsch[1].
    for (const W& falsch :
         {W{"--line", "0", "a.pas"}, W{"--line", "12x", "a.pas"},
          W{"--line", "1234567890", "a.pas"}, W{"--line", "-3", "a.pas"}, W{"--line", "5"},
          W{"--tree", "--line", "5", "a.pas"}, W{"--pdf", "o.pdf", "--new-window", "a.pas"},
          W{"--line", "5", "--line", "6", "a.pas"}})
        EXPECT_FALSE(werteAus(falsch).Ok) << falsch[0] << " " << falsch[1];
}
