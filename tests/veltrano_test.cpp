// The executable as scripts see it: exit status, stdout and stderr.
#include "programmlauf.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

// Runs the built program as a child process and checks what a shell script would get from it: exit
// status, both output streams and the files left in the test's own directory. Each test writes its
// sources into Dir, calls lauf with the words of the command line, and compares the TLauf it gets
// back. The statuses expected here follow one scheme: 0 for success, 1 for a source that cannot be
// used, 2 for wrong words, 3 for trouble with output, settings, display or drawing module. Tests
// of a failing run often plant "old" in the output file first, so that an untouched file can be
// told from a rewritten one.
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
    // The three rows are an option without its value, an unknown option, and two plain names
    // without a mode. Stdout has to stay empty in each case, so that a script reading it never
    // takes the usage text for a result.
    for (const std::vector<std::string>& w :
         std::vector<std::vector<std::string>>{{"--tokens"}, {"--bogus", "a.pas"}, {"a", "b"}}) {
        TLauf l = lauf(w);
        EXPECT_EQ(l.Status, 2) << ::testing::PrintToString(w);
        EXPECT_EQ(l.Aus, "");
        EXPECT_NE(l.Fehler.find("usage: veltrano"), std::string::npos) << l.Fehler;
    }
}

TEST_F(VeltranoTest, TheDesktopWithoutADisplaySaysSoInsteadOfAborting) {
    for (const std::vector<std::string>& w :
         std::vector<std::vector<std::string>>{{}, {"--classic", Dir / "a.pas"}}) {
        // The second argument of lauf carries environment settings, the third picks the modern
        // rules. Clearing QT_QPA_PLATFORM along with the two display variables matters: a value
        // such as offscreen inherited from the test run would let Qt start without a display, and
        // status 3 would not come.
        TLauf l = lauf(w, {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}, true);
        EXPECT_EQ(l.Status, 3) << ::testing::PrintToString(w);
        // A single line on stderr also shows that Qt's own report about a missing platform plugin
        // does not get through.
        EXPECT_EQ(zeilen(l.Fehler), 1) << l.Fehler;
        EXPECT_NE(l.Fehler.find("no display"), std::string::npos) << l.Fehler;
    }
}

TEST_F(VeltranoTest, TreeTraceAndStatsDescribeTheCapturedDiagram) {
    schreibeBytes(Dir / "a.pas", "program P;\r\nbegin\r\n  while x do y;\r\nend.\r\n");

    TLauf baum = lauf({"--tree", Dir / "a.pas"});
    ASSERT_EQ(baum.Status, 0) << baum.Fehler;
    EXPECT_EQ(baum.Fehler, "");
    EXPECT_EQ(baum.Aus.rfind("{\"file\":", 0), 0u) << baum.Aus;
    // The source has four line breaks and the count is 5: the empty piece behind the last CR LF
    // counts as a line too.
    EXPECT_NE(baum.Aus.find("\"lines\":5"), std::string::npos) << baum.Aus;
    EXPECT_NE(baum.Aus.find("\"class\":\"TBlock\""), std::string::npos) << baum.Aus;
    EXPECT_NE(baum.Aus.find("\"class\":\"TWKopf\""), std::string::npos) << baum.Aus;

    TLauf zahlen = lauf({"--stats", Dir / "a.pas"});
    ASSERT_EQ(zahlen.Status, 0) << zahlen.Fehler;
    std::istringstream z(zahlen.Aus);
    std::vector<std::string> namen;
    std::string name;
    long wert = -1;
    // The loop ends at the first pair that does not parse, normally at the end of the output. A
    // value that is no number would end it early, and the comparison of the names below would then
    // fail on a list that is too short.
    while (z >> name >> wert) {
        namen.push_back(name);
        EXPECT_GE(wert, 0) << name;
    }
    // Comparing the whole vector fixes the order of the names as well, so a new figure or a
    // swapped pair fails here.
    EXPECT_EQ(namen, (std::vector<std::string>{"lines", "tokens", "elements", "width", "height"}));

    // Folded at start, the block shows its bar only; unfolded, the loop's text appears.
    TLauf gefaltet = lauf({"--trace", Dir / "a.pas"});
    TLauf offen = lauf({"--trace", "--unfold", Dir / "a.pas"});
    ASSERT_EQ(gefaltet.Status, 0) << gefaltet.Fehler;
    ASSERT_EQ(offen.Status, 0) << offen.Fehler;
    // The folded trace is searched without the quotes, so the loop's text may not turn up even
    // inside a longer string. The unfolded one is searched with them and must hold it as a
    // complete text.
    EXPECT_EQ(gefaltet.Aus.find("while x do"), std::string::npos);
    EXPECT_NE(offen.Aus.find("\"while x do\""), std::string::npos) << offen.Aus;
    std::istringstream zeilenweise(offen.Aus);
    std::string zeile;
    while (std::getline(zeilenweise, zeile)) {
        // For a verb without operands find gives npos, and substr then returns the whole line, so
        // such lines are checked as well.
        const std::string verb = zeile.substr(0, zeile.find(' '));
        static const std::vector<std::string> verben = {"moveto",    "lineto",  "text", "rect",
                                                        "roundrect", "fill",    "pen",  "brush",
                                                        "font",      "mapping", "page"};
        // The list is closed: a drawing call with a new verb fails here until the verb is added to
        // it.
        EXPECT_NE(std::find(verben.begin(), verben.end(), verb), verben.end()) << zeile;
    }
}

TEST_F(VeltranoTest, TokensPrintsTheTableOneEntryALine) {
    schreibeBytes(Dir / "a.pas", "begin\nend.\n");
    TLauf l = lauf({"--tokens", Dir / "a.pas"});
    ASSERT_EQ(l.Status, 0) << l.Fehler;
    EXPECT_EQ(l.Fehler, "");
    ASSERT_GT(zeilen(l.Aus), 1);
    // Entry 1 covers characters 1 to 5, the word "begin": positions count from 1 and the end is
    // the last character itself, not the one behind it.
    EXPECT_EQ(l.Aus.rfind("1 3 1 5\n", 0), 0u) << l.Aus;
    std::istringstream zeilenweise(l.Aus);
    std::string zeile;
    int erwarteterIndex = 1;
    while (std::getline(zeilenweise, zeile)) {
        int index = 0, code = 0, anfang = 0, ende = 0;
        char rest = 0;
        // The trailing %c is there to fail. With nothing behind the fourth number sscanf returns
        // 4; a fifth field, a blank or a stray CR would be read into rest and make it 5. A line
        // with fewer numbers gives less than 4.
        EXPECT_EQ(std::sscanf(zeile.c_str(), "%d %d %d %d%c", &index, &code, &anfang, &ende, &rest),
                  4)
            << zeile;
        // The indices have to run 1, 2, 3 without a gap or a repeat. The counter advances even
        // after a mismatch, because EXPECT_EQ goes on with the next line.
        EXPECT_EQ(index, erwarteterIndex++);
    }
}

TEST_F(VeltranoTest, UnusableSourcesExitWithOneAndOneLine) {
    schreibeBytes(Dir / "leer.pas", "");
    // One byte more than the 6000000 that the message has to name, so the test sits right on the
    // far side of the limit.
    schreibeBytes(Dir / "gross.pas", std::string(6000001, ' '));
    struct Fall {
        std::string pfad, grund;
    };
    // Each row pairs a path with the words its message must contain. The last one passes the test
    // directory itself: these four modes want a single file and refuse a folder, while --pdf and
    // --image further down accept one.
    for (const Fall& f :
         {Fall{Dir / "fehlt.pas", "No such file"}, Fall{Dir / "leer.pas", "is empty"},
          Fall{Dir / "gross.pas", "6000000"}, Fall{Dir.pfad().string(), "Is a directory"}}) {
        for (const char* modus : {"--tokens", "--tree", "--trace", "--stats"}) {
            TLauf l = lauf({modus, f.pfad});
            EXPECT_EQ(l.Status, 1) << modus << " " << f.pfad;
            EXPECT_EQ(l.Aus, "");
            EXPECT_EQ(zeilen(l.Fehler), 1) << l.Fehler;
            // The message has to carry the path as it was given, so that a script working through
            // many files can tell which one failed.
            EXPECT_NE(l.Fehler.find(f.pfad), std::string::npos) << l.Fehler;
            EXPECT_NE(l.Fehler.find(f.grund), std::string::npos) << l.Fehler;
        }
    }
}

// A FIFO, socket or device as the source is refused at once in every mode:
// opening a FIFO would wait for a writer forever.
TEST_F(VeltranoTest, ASourceThatIsNoRegularFileIsRefusedWithoutWaiting) {
    // Nobody ever opens the other end of this FIFO, so a program that opened it for reading would
    // hang. Mode 0600 lets the test's own user open it, which means the refusal cannot come from
    // missing permission.
    ASSERT_EQ(::mkfifo((Dir / "fifo.pas").c_str(), 0600), 0);
    struct Fall {
        std::string pfad, grund;
    };
    // /dev/zero is the opposite trap to the FIFO: it opens at once but never reaches an end, so
    // reading it whole would not finish either.
    for (const Fall& f : {Fall{Dir / "fifo.pas", "FIFO"}, Fall{"/dev/zero", "device"}}) {
        for (const std::vector<std::string>& modus :
             std::vector<std::vector<std::string>>{{"--tokens"},
                                                   {"--tree"},
                                                   {"--trace"},
                                                   {"--trace", "--print"},
                                                   {"--stats"},
                                                   {"--pdf", Dir / "a.pdf"},
                                                   {"--image", Dir / "a.png"}}) {
            std::vector<std::string> woerter = modus;
            woerter.push_back(f.pfad);
            // The second argument also takes a command to run the program under. If the program
            // hangs, timeout ends it after 20 seconds and itself exits with 124, so the test fails
            // at the status below instead of blocking the suite.
            TLauf l = lauf(woerter, {"timeout", "20"});
            SCOPED_TRACE(::testing::PrintToString(woerter));
            EXPECT_EQ(l.Status, 1);
            EXPECT_EQ(zeilen(l.Fehler), 1) << l.Fehler;
            EXPECT_NE(l.Fehler.find(f.pfad + ": not a regular file but a " + f.grund),
                      std::string::npos)
                << l.Fehler;
        }
    }
    // Checked after both loops, because the --pdf and --image rows ran once for each source and
    // neither may have left a file.
    EXPECT_FALSE(std::filesystem::exists(Dir / "a.pdf"));
    EXPECT_FALSE(std::filesystem::exists(Dir / "a.png"));
}

namespace {

// A unit with a single routine, the usual source of the tests below. Its PDF has two pages, the
// diagram and the contents list, and its routine starts folded, so --unfold visibly changes the
// picture. Changing this text shifts the page counts and the quoted strings that depend on it.
const char* const KleineUnit = "unit A;\r\ninterface\r\nimplementation\r\n"
                               "procedure P;\r\nbegin\r\n  x := 1;\r\nend;\r\nend.\r\n";

int pdfSeiten(const std::string& pdf) {
    int n = 0;
    // The line break in the search text keeps the page tree's "/Type /Pages" from being counted,
    // since an "s" stands where the break is expected. The count therefore relies on the writer
    // ending the line right after the type.
    for (std::size_t p = pdf.find("/Type /Page\n"); p != std::string::npos;
         p = pdf.find("/Type /Page\n", p + 1))
        ++n;
    return n;
}

// The height of a PNG picture, from its header.
std::uint32_t pngHoehe(const std::string& png) {
    // Bytes 20 to 23 are read below, so anything shorter has no complete height. The 0 returned
    // for it makes the comparisons of the callers fail rather than reading past the end.
    if (png.size() < 24) return 0;
    std::uint32_t h = 0;
    // A PNG starts with 8 bytes of signature, then 4 of chunk length, 4 of chunk name, 4 of width
    // and 4 of height, highest byte first. The bytes 00 00 01 2C give 1 * 256 + 44 = 300. Without
    // the cast a byte from 0x80 up would be negative where char is signed, and its sign bits would
    // overwrite the higher bytes.
    for (int i = 20; i < 24; ++i)
        h = (h << 8) | static_cast<unsigned char>(png[i]);
    return h;
}

} // namespace

TEST_F(VeltranoTest, TracePrintWritesThePrintedDocumentsPages) {
    schreibeBytes(Dir / "a.pas", KleineUnit);
    TLauf l = lauf({"--trace", "--print", Dir / "a.pas"});
    ASSERT_EQ(l.Status, 0) << l.Fehler;
    EXPECT_EQ(l.Fehler, "");
    // The leading line break ties the match to the start of a line, and the run of three lines
    // fixes their order: the page opens, an empty-looking text comes at the origin, and only then
    // is the metric mapping set. zaehleSpur below relies on that mapping line.
    EXPECT_NE(l.Aus.find("\npage begin\ntext 0 0 \" \"\nmapping lometric\n"), std::string::npos);
    EXPECT_NE(l.Aus.find("\"a.pas 1A\"\npen color 0x000000\n"), std::string::npos);
    EXPECT_NE(l.Aus.find("\npage new\n"), std::string::npos); // the contents list
    EXPECT_NE(l.Aus.find("\"Table of contents: a.pas 1A\""), std::string::npos);
    // "page end" and its line break are 9 characters. Ending on them shows that the last page was
    // closed and nothing was written after it.
    EXPECT_EQ(l.Aus.substr(l.Aus.size() - 9), "page end\n");
}

TEST_F(VeltranoTest, PrintSettingsThePageCannotTakeAreRefusedWithoutOutput) {
    schreibeBytes(Dir / "a.pas", KleineUnit);
    // One height too large for the page and two negative ones. The last is the smallest 32-bit
    // integer, which has no positive counterpart, so a check that first negated the value or took
    // its amount would overflow.
    for (const std::string hoehe : {"700", "-1", "-2147483648"}) {
        SCOPED_TRACE(hoehe);
        // The settings file is written in a single-byte encoding where F6 is the o with two dots.
        // The escape ends by itself before the "h", which is no hex digit; a letter from a to f in
        // that place would be swallowed into it.
        schreibeBytes(Dir / "s.ini", "[Druck]\r\nZeichenh\xF6he=" + hoehe + "\r\n");
        schreibeBytes(Dir / "a.pdf", "old");
        TLauf spur = lauf({"--settings", Dir / "s.ini", "--trace", "--print", Dir / "a.pas"});
        EXPECT_EQ(spur.Status, 3);
        // Not even the first "page begin" may appear: the height has to be refused before the
        // trace starts, or a script would be left with half a document.
        EXPECT_EQ(spur.Aus.find("page"), std::string::npos);
        EXPECT_EQ(zeilen(spur.Fehler), 1) << spur.Fehler;
        EXPECT_NE(spur.Fehler.find("print character height " + hoehe), std::string::npos)
            << spur.Fehler;
        TLauf pdf = lauf({"--settings", Dir / "s.ini", "--pdf", Dir / "a.pdf", Dir / "a.pas"});
        EXPECT_EQ(pdf.Status, 3);
        EXPECT_NE(pdf.Fehler.find("print character height " + hoehe), std::string::npos)
            << pdf.Fehler;
        // Comparing inside EXPECT_TRUE keeps the bytes of a whole PDF out of the failure message,
        // which EXPECT_EQ would print.
        EXPECT_TRUE(liesBytes(Dir / "a.pdf") == "old");
    }
}

// The drawing calls of a printed trace that the page of 2000 x 2800 print
// units cannot show, and all drawing calls.
struct TSpurzaehlung {
    // Unsichtbar is a part of Alle: whatever raises the first has raised the second as well.
    long Unsichtbar = 0, Alle = 0;
};

TSpurzaehlung zaehleSpur(const std::string& spur) {
    TSpurzaehlung z;
    std::istringstream ein(spur);
    std::string zeile;
    // The pen position has to outlive the single line of the trace, because a lineto names only
    // its end point and starts where the last moveto or lineto stopped.
    long x = 0, y = 0;
    bool metrisch = false;
    // Tests whether the box around two corners, given in any order, touches the page. The y axis
    // points up with 0 at the top edge, so the page reaches from 0 down to -2800; each side gets
    // one unit of slack. A line from y -2900 to -2850 has its upper end below -2801 and misses;
    // one from -2900 to -2700 hits. A slanted line counts as hitting when its box does, even if
    // the line itself passes the corner.
    auto trifft = [](long x1, long y1, long x2, long y2) {
        return std::max(x1, x2) >= -1 && std::min(x1, x2) <= 2001 && std::max(y1, y2) >= -2801 &&
               std::min(y1, y2) <= 1;
    };
    while (std::getline(ein, zeile)) {
        std::istringstream w(zeile);
        std::string was;
        w >> was;
        long a = 0, b = 0, c = 0, d = 0;
        if (was == "mapping") metrisch = true;
        // Calls before the first mapping line are in other units and would be measured against the
        // wrong page, so they are skipped. The flag is never reset, so later pages are counted
        // from their first line.
        if (!metrisch) continue;
        if (was == "moveto") {
            w >> x >> y;
        } else if (was == "lineto") {
            w >> a >> b;
            ++z.Alle;
            // The bool counts as 0 or 1 in the sum. The pen is moved afterwards in either case,
            // since an invisible line still sets the start of the next one.
            z.Unsichtbar += !trifft(x, y, a, b);
            x = a;
            y = b;
        } else if (was == "rect" || was == "roundrect") {
            w >> a >> b >> c >> d;
            ++z.Alle;
            z.Unsichtbar += !trifft(a, b, c, d);
        } else if (was == "text") {
            w >> a >> b;
            ++z.Alle;
            // The trace gives no width for a text, so its box is taken to reach the right edge at
            // 2000 and 60 units down. With that edge the horizontal test holds for any a, and the
            // height alone decides: b = -2850 is below the page and counts as invisible, b = -2790
            // does not.
            z.Unsichtbar += !trifft(a, b, 2000, b - 60);
        }
    }
    return z;
}

// Printing deep nesting: every page lies inside hundreds of frames, and the
// modern rules pass on only what the page shows; the classic rules print each
// figure whole on every page it reaches.
TEST_F(VeltranoTest, APrintedPageOfDeepNestingHoldsOnlyWhatItShows) {
    struct TFall {
        const char *auf, *zu;
    };
    // Each row opens and closes one kind of figure, so each kind has to do its own clipping. The
    // if, case and try rows carry extra words in the closing part, because those figures have a
    // further branch or a second end to close.
    for (const TFall& f :
         {TFall{"while a do begin", "end;"}, TFall{"if a then begin", "end else y := 2;"},
          TFall{"case a of 1: begin", "end end;"}, TFall{"try", "finally y := 2; end;"},
          TFall{"with a do begin", "end;"}, TFall{"repeat", "until a;"}}) {
        SCOPED_TRACE(f.auf);
        std::string text = "program P;\r\nbegin\r\n";
        // 150 openings, one statement and 150 closings, with the program's frame around them, make
        // 304 lines. The closings need no reversed order, since all levels are alike.
        for (int i = 0; i < 150; ++i)
            text += std::string(f.auf) + "\r\n";
        text += "x := 1;\r\n";
        for (int i = 0; i < 150; ++i)
            text += std::string(f.zu) + "\r\n";
        schreibeBytes(Dir / "tief.pas", text + "end.\r\n");
        TLauf modern = lauf({"--trace", "--print", Dir / "tief.pas"}, {}, true);
        ASSERT_EQ(modern.Status, 0) << modern.Fehler;
        const TSpurzaehlung m = zaehleSpur(modern.Aus);
        // Without this lower bound an empty or truncated trace would pass the next check, because
        // nothing drawn also means nothing invisible.
        EXPECT_GT(m.Alle, 1000);
        EXPECT_EQ(m.Unsichtbar, 0);
        TLauf klassisch = lauf({"--trace", "--print", Dir / "tief.pas"});
        ASSERT_EQ(klassisch.Status, 0) << klassisch.Fehler;
        const TSpurzaehlung k = zaehleSpur(klassisch.Aus);
        // The classic calls that miss the page alone outnumber the complete modern trace. This
        // also proves that zaehleSpur does find invisible calls, so the 0 above means something.
        EXPECT_GT(k.Unsichtbar, m.Alle);
    }
}

TEST_F(VeltranoTest, PdfHoldsThePrintedPagesAndReplacesAnOldFileOnlyWhenComplete) {
    schreibeBytes(Dir / "a.pas", KleineUnit);
    schreibeBytes(Dir / "a.pdf", "old");
    // A source that cannot be read has to be noticed before the output is touched.
    TLauf fehlt = lauf({"--pdf", Dir / "a.pdf", Dir / "fehlt.pas"});
    EXPECT_EQ(fehlt.Status, 1);
    EXPECT_TRUE(liesBytes(Dir / "a.pdf") == "old");

    TLauf l = lauf({"--pdf", Dir / "a.pdf", Dir / "a.pas"});
    ASSERT_EQ(l.Status, 0) << l.Fehler;
    EXPECT_EQ(l.Fehler, "") << "a successful run says nothing on stderr";
    const std::string pdf = liesBytes(Dir / "a.pdf");
    // The size is tested before compare, because size() - 6 is unsigned and would wrap to a huge
    // position for a shorter string. The last 6 bytes are the end marker with its line break,
    // which a file cut short would lack.
    EXPECT_TRUE(pdf.rfind("%PDF-", 0) == 0 && pdf.size() > 6 &&
                pdf.compare(pdf.size() - 6, 6, "%%EOF\n") == 0);
    EXPECT_EQ(pdfSeiten(pdf), 2); // the diagram and the contents list
    const std::vector<std::string> dateien = dateinamen(Dir.pfad());
    // no temporary file is left beside the PDF
    EXPECT_EQ(dateien, (std::vector<std::string>{"a.pas", "a.pdf", "aus", "fehler"}));
}

// Every output on a file system that fills up, or whose flush to disk fails,
// wherever in the file that happens: exit 3 with the platform's reason, the
// older file as it was, and no temporary file left beside it. A tall PNG is
// written while its lower bands are still painted.
TEST_F(VeltranoTest, AFailedWriteOrFlushKeepsTheOlderOutputAndExitsWithThree) {
    schreibeBytes(Dir / "a.pas", KleineUnit);
    // 3000 assignments, drawn unfolded, give the tall picture that the third row of the table
    // below needs.
    std::string hoch = "program H;\r\nbegin\r\n";
    for (int i = 0; i < 3000; ++i)
        hoch += "  x := " + std::to_string(i) + ";\r\n";
    schreibeBytes(Dir / "hoch.pas", hoch + "end.\r\n");
    const std::filesystem::path voll = Dir.pfad() / "voll";
    // The outputs get a folder of their own, so that the simulated full disk can be limited to it
    // while the sources in Dir stay readable. It has to exist before canonical is called, which
    // throws for a missing path.
    std::filesystem::create_directory(voll);
    const std::string ordner = std::filesystem::canonical(voll).string() + "/";
    // LD_PRELOAD puts a small library before the C library in the child process, and
    // VELTRANO_VOLL_IN tells it which folder to act on. The path goes there with symbolic links
    // resolved. SCHREIBFEHLER_SO has to be a string literal, since it is joined to the text before
    // it at compile time.
    const std::vector<std::string> volleDisk = {"LD_PRELOAD=" SCHREIBFEHLER_SO,
                                                "VELTRANO_VOLL_IN=" + ordner};
    struct TAusgabe {
        std::string modus, endung, quelle;
        std::vector<std::string> mehr = {};
    };
    for (const auto& [modus, endung, quelle, mehr] :
         std::vector<TAusgabe>{{"--pdf", ".pdf", "a.pas"},
                               {"--image", ".png", "a.pas"},
                               {"--image", ".png", "hoch.pas", {"--unfold"}},
                               {"--image", ".svg", "a.pas"},
                               {"--html", ".html", "a.pas"}}) {
        const std::string ziel = (voll / ("a" + endung)).string();
        std::vector<std::string> argumente = {modus, ziel};
        argumente.insert(argumente.end(), mehr.begin(), mehr.end());
        argumente.push_back(Dir / quelle);
        // First a run with the library loaded but no fault requested. It shows that the library
        // alone does no harm, and it yields the full size from which the last failure point is
        // worked out.
        TLauf ganz = lauf(argumente, volleDisk);
        ASSERT_EQ(ganz.Status, 0) << ganz.Fehler;
        const auto groesse = static_cast<long long>(liesBytes(ziel).size());
        // The second failure point lies at byte 100, so a smaller output would finish before it
        // and the expected error would never come.
        ASSERT_GT(groesse, 100);
        struct TFall {
            std::string Umgebung, Grund;
        };
        // The write fails at the very start, early in the file, and one byte before the end: for
        // an output of 5000 bytes the third limit is 4999. The last row lets the writing succeed
        // and fails the flush. The reasons are the system's texts for ENOSPC and EIO.
        const std::vector<TFall> faelle = {
            {"VELTRANO_VOLL_NACH=0", "No space left on device"},
            {"VELTRANO_VOLL_NACH=100", "No space left on device"},
            {"VELTRANO_VOLL_NACH=" + std::to_string(groesse - 1), "No space left on device"},
            {"VELTRANO_FSYNC_FEHLER=1", "Input/output error"},
        };
        for (const TFall& f : faelle) {
            SCOPED_TRACE(modus + " " + endung + " " + quelle + " " + f.Umgebung);
            schreibeBytes(ziel, "old");
            // A fresh copy for each case, or the limits of the earlier cases would pile up in the
            // environment.
            std::vector<std::string> u = volleDisk;
            u.push_back(f.Umgebung);
            TLauf l = lauf(argumente, u);
            EXPECT_EQ(l.Status, 3);
            EXPECT_NE(l.Fehler.find(ziel), std::string::npos) << l.Fehler;
            EXPECT_NE(l.Fehler.find(f.Grund), std::string::npos) << l.Fehler;
            EXPECT_TRUE(liesBytes(ziel) == "old");
            // Outputs of earlier rows, such as a.pdf, still lie in this folder, so a fixed list of
            // names would not fit. They share the stem "a"; a leftover named a.pdf.x would have
            // the stem "a.pdf" and be reported.
            for (const auto& e : std::filesystem::directory_iterator(voll))
                EXPECT_EQ(e.path().stem(), "a") << "left behind: " << e.path();
        }
    }
}

// An output onto something that is not a regular file: a FIFO is refused
// and stays a FIFO; a character device is written into, never replaced by a
// file (one made with mknod stands in for /dev/null where that is allowed).
TEST_F(VeltranoTest, AnOutputNeverReplacesAFifoOrADevice) {
    schreibeBytes(Dir / "a.pas", KleineUnit);
    ASSERT_EQ(::mkfifo((Dir / "fifo.png").c_str(), 0600), 0);
    // Major 1, minor 3 is the null device on Linux. Creating a device node usually needs root, so
    // for an ordinary user this is false and the device half below is left out.
    const bool geraet = ::mknod((Dir / "null.png").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    for (const std::vector<std::string>& modus :
         std::vector<std::vector<std::string>>{{"--pdf"}, {"--image", "--unfold"}}) {
        std::vector<std::string> woerter = modus;
        // The output name has to follow its mode directly, so it goes to index 1: {"--image",
        // "--unfold"} becomes --image OUT --unfold SOURCE. The device half relies on the same
        // index to swap the output.
        woerter.insert(woerter.begin() + 1, Dir / "fifo.png");
        woerter.push_back(Dir / "a.pas");
        // Opening a FIFO for writing waits for a reader, and there is none, so timeout bounds the
        // run here too.
        TLauf fifo = lauf(woerter, {"timeout", "20"});
        EXPECT_EQ(fifo.Status, 3) << fifo.Fehler;
        EXPECT_NE(fifo.Fehler.find(Dir / "fifo.png" + ": not a regular file but a FIFO"),
                  std::string::npos)
            << fifo.Fehler;
        struct stat st {};
        // lstat looks at the name itself. If the program had renamed a finished file over the
        // FIFO, the type found here would be that of a regular file.
        ASSERT_EQ(::lstat((Dir / "fifo.png").c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        if (!geraet) continue;
        woerter[1] = Dir / "null.png";
        TLauf null = lauf(woerter);
        EXPECT_EQ(null.Status, 0) << null.Fehler;
        ASSERT_EQ(::lstat((Dir / "null.png").c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    // Skipping comes last, so that the FIFO half has run by then. A failure recorded above still
    // counts as a failure; the skip only marks a run that was otherwise good as incomplete.
    if (!geraet) GTEST_SKIP() << "mknod is not allowed here: the device half was not checked";
}

// File names are bytes: an output named with bytes that are not UTF-8 gets
// exactly that name.
TEST_F(VeltranoTest, OutputsKeepTheBytesOfTheirNames) {
    // A lone E4 followed by a dot is not valid UTF-8, and FF occurs nowhere in it. A program that
    // passed the names through a Unicode string would replace or lose these bytes.
    schreibeBytes(Dir / "\xE4.pas", KleineUnit);
    for (const std::vector<std::string>& modus :
         std::vector<std::vector<std::string>>{{"--pdf", Dir / "a\xFF.pdf"},
                                               {"--image", Dir / "a\xFF.png"},
                                               {"--image", Dir / "a\xFF.svg"},
                                               {"--html", Dir / "a\xFF.html"}}) {
        std::vector<std::string> woerter = modus;
        woerter.push_back(Dir / "\xE4.pas");
        TLauf l = lauf(woerter);
        EXPECT_EQ(l.Status, 0) << l.Fehler;
        EXPECT_GT(liesBytes(modus[1]).size(), 100u) << modus[1];
    }
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(Dir.pfad()))
        namen.insert(e.path().filename().string());
    // The complete listing is compared, so a second file under a converted name would show up as
    // well as a missing one.
    EXPECT_EQ(namen, (std::set<std::string>{"a\xFF.html", "a\xFF.pdf", "a\xFF.png", "a\xFF.svg",
                                            "aus", "fehler", "\xE4.pas"}));
}

TEST_F(VeltranoTest, HtmlWritesTheWholePageOrLeavesTheOldFile) {
    schreibeBytes(Dir / "a.pas", KleineUnit);
    schreibeBytes(Dir / "a.html", "old");
    TLauf fehlt = lauf({"--html", Dir / "a.html", Dir / "fehlt.pas"});
    EXPECT_EQ(fehlt.Status, 1);
    EXPECT_NE(fehlt.Fehler.find("fehlt.pas"), std::string::npos) << fehlt.Fehler;
    EXPECT_TRUE(liesBytes(Dir / "a.html") == "old");
    // The source is fine here and the output folder is missing, hence 3 where the missing source
    // above gave 1.
    TLauf nirgends = lauf({"--html", Dir / "fehlt/a.html", Dir / "a.pas"});
    EXPECT_EQ(nirgends.Status, 3);
    EXPECT_EQ(zeilen(nirgends.Fehler), 1) << nirgends.Fehler;
    EXPECT_NE(nirgends.Fehler.find("fehlt/a.html"), std::string::npos) << nirgends.Fehler;

    TLauf l = lauf({"--html", Dir / "a.html", Dir / "a.pas"});
    ASSERT_EQ(l.Status, 0) << l.Fehler;
    EXPECT_EQ(l.Fehler, "");
    EXPECT_EQ(l.Aus, "");
    const std::string seite = liesBytes(Dir / "a.html");
    EXPECT_EQ(seite.rfind("<!DOCTYPE html>\n", 0), 0u);
    // "</html>" and its line break are 8 characters; a page cut off anywhere would not end on
    // them.
    EXPECT_EQ(seite.substr(seite.size() - 8), "</html>\n");
    EXPECT_NE(seite.find("<title>a.pas</title>"), std::string::npos);
    EXPECT_NE(seite.find("\"text\":\"procedure P; \""), std::string::npos);
    const std::vector<std::string> dateien = dateinamen(Dir.pfad());
    EXPECT_EQ(dateien, (std::vector<std::string>{"a.html", "a.pas", "aus", "fehler"}));
}

// The page embeds the tree that --tree writes, read by the same rule set, and
// takes the display settings of the settings file, as the screen does. The
// page names the source by its file name alone, where --tree names it as
// given.
TEST_F(VeltranoTest, HtmlEmbedsTheTreeOfTreeUnderTheSameRulesAndSettings) {
    // A class body with a nested section: the rule sets capture it apart.
    schreibeBytes(Dir / "a.pas", "unit A;\r\ninterface\r\ntype\r\n  TA = class\r\n  type\r\n"
                                 "    TB = Integer;\r\n  var\r\n    X: TB;\r\n  end;\r\n"
                                 "implementation\r\nprocedure P;\r\nbegin\r\nend;\r\nend.\r\n");
    // Each entry changes something the page shows: folding at start, the line numbers, the label
    // of the else branch and the first colour. 255 is expected as #ff0000, so the lowest byte of
    // the number is the red part.
    schreibeBytes(Dir / "s.ini", "[Moni]\r\ngefBeiStart=0\r\nZeilennummerierung=0\r\n"
                                 "ElseZweig=S\r\n[Farben]\r\n1=255\r\n");
    const std::string anfang = "<script type=\"application/json\" id=\"baum\">";
    struct Fall {
        bool modern;
        std::vector<std::string> vorne;
        const char* einstellungen;
    };
    std::vector<std::string> baeume;
    for (const Fall& f : std::vector<Fall>{
             {true,
              {},
              "{\"numbers\":true,\"then\":\"Y\",\"else\":\"N\",\"colours\":[\"#000000\","},
             {false,
              {},
              "{\"numbers\":true,\"then\":\"Y\",\"else\":\"N\",\"colours\":[\"#000000\","},
             {false,
              {"--settings", Dir / "s.ini"},
              "{\"numbers\":false,\"then\":\"Y\",\"else\":\"S\",\"colours\":[\"#ff0000\","}}) {
        SCOPED_TRACE(::testing::PrintToString(f.vorne) + (f.modern ? " modern" : " classic"));
        // Both command lines start from the same leading words, so the page and the tree it is
        // compared with are made under the same settings.
        std::vector<std::string> html = f.vorne, baum = f.vorne;
        html.insert(html.end(), {"--html", Dir / "a.html", Dir / "a.pas"});
        baum.insert(baum.end(), {"--tree", Dir / "a.pas"});
        ASSERT_EQ(lauf(html, {}, f.modern).Status, 0);
        baeume.push_back(lauf(baum, {}, f.modern).Aus);
        std::string erwartet = baeume.back();
        ASSERT_GT(erwartet.size(), 100u);
        const std::string gegeben = "{\"file\":\"" + (Dir / "a.pas") + "\",";
        // The replacement below cuts by length alone, so it must be certain that exactly this text
        // stands at the start.
        ASSERT_EQ(erwartet.rfind(gegeben, 0), 0u);
        erwartet.replace(0, gegeben.size(), "{\"file\":\"a.pas\",");
        const std::string seite = liesBytes(Dir / "a.html");
        const std::size_t a = seite.find(anfang);
        ASSERT_NE(a, std::string::npos);
        const std::size_t von = a + anfang.size();
        // The embedded text runs from behind the opening tag to the next closing one and has to
        // match --tree byte for byte, apart from the file name exchanged above.
        EXPECT_EQ(seite.substr(von, seite.find("</script>", von) - von), erwartet);
        EXPECT_NE(seite.find(f.einstellungen), std::string::npos);
    }
    EXPECT_NE(baeume[0], baeume[1]) << "the fixture must tell the rule sets apart";
    // --unfold opens the page with every bar open.
    ASSERT_EQ(lauf({"--html", Dir / "a.html", "--unfold", Dir / "a.pas"}).Status, 0);
    const std::string offen = liesBytes(Dir / "a.html");
    EXPECT_NE(offen.find("\"folded\":false"), std::string::npos);
    EXPECT_EQ(offen.find("\"folded\":true"), std::string::npos);
    // The counterpart to the check before it: the same source does have folded bars by default.
    // Without this, a source with nothing to fold would pass as unfolded.
    EXPECT_NE(baeume[1].find("\"folded\":true"), std::string::npos);
    EXPECT_EQ(baeume[2].find("\"folded\":true"), std::string::npos) << "gefBeiStart=0";
}

// A page is passed on: it names the source by its file name, never by the
// folders it was read from (given absolute or relative), and it stands alone,
// with no file beside it to load.
TEST_F(VeltranoTest, HtmlPageNamesTheSourceByItsFileNameAloneAndStandsAlone) {
    std::filesystem::create_directories(Dir.pfad() / "geheim/ordner");
    schreibeBytes(Dir / "geheim/ordner/a.pas", KleineUnit);
    const std::string absolut = Dir / "geheim/ordner/a.pas";
    // The same file by two routes. The relative path is worked out from the names alone, from the
    // directory the test runs in, and still contains the folder names that must not leak.
    for (const std::string& quelle :
         {absolut, std::filesystem::path(absolut)
                       .lexically_relative(std::filesystem::current_path())
                       .string()}) {
        SCOPED_TRACE(quelle);
        ASSERT_EQ(lauf({"--html", Dir / "a.html", quelle}).Status, 0);
        const std::string seite = liesBytes(Dir / "a.html");
        EXPECT_NE(seite.find("{\"file\":\"a.pas\","), std::string::npos);
        EXPECT_EQ(seite.find("geheim"), std::string::npos);
        // The test directory's own name is looked for too, since it is part of the absolute path.
        EXPECT_EQ(seite.find(Dir.pfad().filename().string()), std::string::npos);
        EXPECT_EQ(seite.find(" src="), std::string::npos);
        EXPECT_EQ(seite.find("<link"), std::string::npos);
    }
}

// The modes that do not draw with Qt start without loading it; the others
// load the drawing module from beside the program and, without it, say so.
TEST_F(VeltranoTest, OnlyTheModesThatDrawWithQtLoadIt) {
    schreibeBytes(Dir / "a.pas", "begin\r\n  a;\r\nend.\r\n");
    const std::vector<std::vector<std::string>> ohneQt = {
        {"--stats", Dir / "a.pas"},
        {"--tree", Dir / "a.pas"},
        {"--tokens", Dir / "a.pas"},
        {"--trace", "--print", Dir / "a.pas"},
        {"--html", Dir / "a.html", Dir / "a.pas"}};
    for (const auto& w : ohneQt) {
        // LD_DEBUG=files makes the dynamic loader of glibc report on stderr the libraries it
        // handles, those loaded at run time included. Stderr is therefore not empty here, and only
        // the library's name is looked for.
        TLauf l = lauf(w, {"LD_DEBUG=files"});
        EXPECT_EQ(l.Status, 0) << w[0];
        EXPECT_EQ(l.Fehler.find("libQt6"), std::string::npos) << w[0];
    }
    TLauf bild = lauf({"--image", Dir / "a.png", Dir / "a.pas"}, {"LD_DEBUG=files"});
    EXPECT_EQ(bild.Status, 0);
    // The control for the loop above: it proves that the loader's report would show Qt if it were
    // loaded.
    EXPECT_NE(bild.Fehler.find("libQt6Gui"), std::string::npos);

    const std::string kopie = Dir / "veltrano";
    // Only the executable is copied, so the drawing module is no longer beside it. Setting
    // Programm makes the following lauf calls in this test start the copy.
    std::filesystem::copy_file(VELTRANO_EXE, kopie);
    Programm = kopie;
    EXPECT_EQ(lauf({"--stats", Dir / "a.pas"}).Status, 0);
    for (const std::vector<std::string>& w :
         {std::vector<std::string>{"--image", Dir / "b.png", Dir / "a.pas"},
          std::vector<std::string>{"--pdf", Dir / "b.pdf", Dir / "a.pas"}}) {
        TLauf l = lauf(w);
        EXPECT_EQ(l.Status, 3) << w[0];
        EXPECT_NE(l.Fehler.find("cannot load the drawing module"), std::string::npos) << l.Fehler;
        EXPECT_FALSE(std::filesystem::exists(w[1])) << w[0];
    }
}

TEST_F(VeltranoTest, ImagesOfTheScreenDiagramAsPngOrSvgFoldedOrUnfolded) {
    schreibeBytes(Dir / "a.pas", KleineUnit);
    TLauf gefaltet = lauf({"--image", Dir / "a.png", Dir / "a.pas"});
    ASSERT_EQ(gefaltet.Status, 0) << gefaltet.Fehler;
    TLauf offen = lauf({"--image", Dir / "b.png", "--unfold", Dir / "a.pas"});
    ASSERT_EQ(offen.Status, 0) << offen.Fehler;
    const std::string a = liesBytes(Dir / "a.png"), b = liesBytes(Dir / "b.png");
    // The first byte of a PNG is 0x89, and the letters follow from index 1.
    EXPECT_EQ(a.substr(1, 3), "PNG");
    // Opening the routine has to add more than 20 pixels; a slight difference in height would not
    // show that its body was drawn.
    EXPECT_GT(pngHoehe(b), pngHoehe(a) + 20);
    TLauf svg = lauf({"--image", Dir / "a.svg", Dir / "a.pas"});
    ASSERT_EQ(svg.Status, 0) << svg.Fehler;
    EXPECT_NE(liesBytes(Dir / "a.svg").find("<svg"), std::string::npos);
}

TEST_F(VeltranoTest, EveryModeTakesTheClassicRulesOrTheModernOnes) {
    schreibeBytes(Dir / "a.pas", KleineUnit);
    const std::vector<std::vector<std::string>> modi = {
        {"--tokens"},
        {"--tree"},
        {"--trace"},
        {"--trace", "--print"},
        {"--stats"},
        {"--pdf", Dir / "a.pdf"},
        {"--image", Dir / "a.png"},
    };
    for (bool modern : {false, true}) {
        // The words are copied on purpose, because the source name is appended to them and modi is
        // used again for the other rule set.
        for (std::vector<std::string> w : modi) {
            // Both outputs go before each run, or a file left by an earlier one would satisfy the
            // check at the end of the loop. Removing a file that is not there is no error.
            std::filesystem::remove(Dir / "a.pdf");
            std::filesystem::remove(Dir / "a.png");
            w.push_back(Dir / "a.pas");
            TLauf l = lauf(w, {}, modern);
            EXPECT_EQ(l.Status, 0) << w[0] << (modern ? "" : " --classic") << ": " << l.Fehler;
            EXPECT_EQ(l.Fehler, "");
            // A mode proves its work either on stdout or by a file, so this one condition fits the
            // printing modes and the writing ones.
            EXPECT_TRUE(!l.Aus.empty() || std::filesystem::exists(Dir / "a.pdf") ||
                        std::filesystem::exists(Dir / "a.png"))
                << w[0];
        }
    }
}

TEST_F(VeltranoTest, TheRuleSetReachesTheDrawing) {
    // The classic rules read the inline declaration as a var section that
    // runs on over the "then"; the modern ones give the branch its body.
    schreibeBytes(Dir / "a.pas", "begin\r\n  var I := 0;\r\n  if I = 0 then A;\r\nend.\r\n");
    const TLauf klassisch = lauf({"--tree", Dir / "a.pas"});
    const TLauf modern = lauf({"--tree", Dir / "a.pas"}, {}, true);
    ASSERT_EQ(klassisch.Status, 0);
    ASSERT_EQ(modern.Status, 0);
    EXPECT_NE(modern.Aus.find("\"text\":\"then A;\""), std::string::npos) << modern.Aus;
    EXPECT_EQ(klassisch.Aus.find("\"text\":\"then A;\""), std::string::npos) << klassisch.Aus;
}

namespace {

// The second source where a test needs two. Its routine is Q and not P, so the outline of a joint
// PDF shows which source an entry came from.
const char* const KleinesProgramm = "program B;\r\nprocedure Q;\r\nbegin\r\n  y := 2;\r\nend;\r\n"
                                    "begin\r\n  Q;\r\nend.\r\n";

// What poppler shows of a PDF: the text of one page, or the outline.
std::string popplerText(const std::string& befehl) {
    std::string text;
    // If the command cannot be started the text stays empty, and its exit status is dropped. A
    // missing tool therefore shows up only in checks that expect some text; a check that something
    // is absent would pass. Stderr is part of the result only when the command redirects it.
    if (FILE* p = ::popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;)
            text.append(puffer, n);
        ::pclose(p);
    }
    return text;
}

} // namespace

// Text in a PDF is the source text under the default rules: no font joins
// "fi" or "ffl" into one glyph, so that copying and finding work; the classic
// rules keep the font's own shaping.
TEST_F(VeltranoTest, PdfTextHasNoLigaturesUnderTheDefaultRules) {
    // The words hold the letter groups fonts like to join: "fi" in inifiles and finally, "ffi" in
    // office, "fl" and "ff" in fluffy.
    schreibeBytes(Dir / "lig.pas", "unit inifiles;\r\ninterface\r\nimplementation\r\n"
                                   "procedure P;\r\nbegin\r\n  try\r\n    office := fluffy;\r\n"
                                   "  finally\r\n    x;\r\n  end;\r\nend;\r\nend.\r\n");
    ASSERT_EQ(lauf({"--pdf", Dir / "m.pdf", Dir / "lig.pas"}, {}, true).Status, 0);
    ASSERT_EQ(lauf({"--pdf", Dir / "k.pdf", Dir / "lig.pas"}).Status, 0);
    const std::string modern = popplerText("pdftotext " + inAnfuehrung(Dir / "m.pdf") + " -");
    const std::string klassisch = popplerText("pdftotext " + inAnfuehrung(Dir / "k.pdf") + " -");
    for (const char* wort : {"unit inifiles;", "office := fluffy;", "finally"})
        EXPECT_NE(modern.find(wort), std::string::npos) << wort << "\n" << modern;
    // U+FB00 .. U+FB06, the Latin ligatures, in UTF-8.
    EXPECT_EQ(modern.find("\xEF\xAC"), std::string::npos) << modern;
    // Asked only after the modern text has been checked, so a skip does not hide a failure there.
    if (klassisch.find("\xEF\xAC") == std::string::npos)
        GTEST_SKIP() << "the font here joins no letters, so the classic text shows none either";
    EXPECT_EQ(klassisch.find("finally"), std::string::npos) << klassisch;
}

// A web page's texts are drawn by the browser: under the default rules its
// style asks for no ligatures, the classic page's style is the one it was.
TEST_F(VeltranoTest, WebPageAsksForNoLigaturesUnderTheDefaultRules) {
    schreibeBytes(Dir / "a.pas", "unit a;\r\ninterface\r\nimplementation\r\nend.\r\n");
    ASSERT_EQ(lauf({"--html", Dir / "m.html", Dir / "a.pas"}, {}, true).Status, 0);
    ASSERT_EQ(lauf({"--html", Dir / "k.html", Dir / "a.pas"}).Status, 0);
    const std::string modern = liesBytes(Dir / "m.html");
    const std::string klassisch = liesBytes(Dir / "k.html");
    const std::string stil =
        "* { font-variant-ligatures: none; font-feature-settings: \"liga\" 0, \"clig\" 0; }\n"
        "</style>";
    EXPECT_NE(modern.find(stil), std::string::npos);
    EXPECT_EQ(klassisch.find("font-variant-ligatures"), std::string::npos);
    // The pages differ in nothing else.
    EXPECT_EQ(modern.size(), klassisch.size() + stil.size() - 8);
}

// Several sources into one PDF: the overview names each with the page its
// printout starts on, each printout is the one its source gives alone, the
// outline lists the sources and their routines, and a source that cannot be
// used is named and skipped.
TEST_F(VeltranoTest, PdfOverManySourcesStartsWithAnOverviewAndCarriesAnOutline) {
    std::filesystem::create_directories(Dir.pfad() / "q/sub");
    schreibeBytes(Dir / "q/a.pas", KleineUnit);
    schreibeBytes(Dir / "q/sub/b.pas", KleinesProgramm);
    // An empty source that must be reported, and below it a text file that must be passed over
    // without a word: the single line on stderr allows for just one of them.
    schreibeBytes(Dir / "q/sub/leer.pas", "");
    schreibeBytes(Dir / "q/notiz.txt", "no source");
    // Each source is printed alone first, so the page numbers expected of the joint PDF come from
    // measured lengths and not from fixed figures.
    ASSERT_EQ(lauf({"--pdf", Dir / "a.pdf", Dir / "q/a.pas"}).Status, 0);
    ASSERT_EQ(lauf({"--pdf", Dir / "b.pdf", Dir / "q/sub/b.pas"}).Status, 0);
    const int seitenA = pdfSeiten(liesBytes(Dir / "a.pdf"));
    const int seitenB = pdfSeiten(liesBytes(Dir / "b.pdf"));
    ASSERT_GT(seitenA, 0);

    schreibeBytes(Dir / "alle.pdf", "old");
    TLauf l = lauf({"--pdf", Dir / "alle.pdf", Dir / "q"});
    // The run reports the unusable source by its status although the PDF is written from the other
    // two.
    EXPECT_EQ(l.Status, 1);
    EXPECT_EQ(zeilen(l.Fehler), 1) << l.Fehler;
    EXPECT_NE(l.Fehler.find("leer.pas"), std::string::npos) << l.Fehler;
    const std::string pdf = liesBytes(Dir / "alle.pdf");
    // One overview page comes before the printouts. With 2 pages for a.pas it starts on page 2 and
    // sub/b.pas on page 2 + 2 = 4.
    EXPECT_EQ(pdfSeiten(pdf), 1 + seitenA + seitenB);
    EXPECT_EQ(pdf.compare(pdf.size() - 6, 6, "%%EOF\n"), 0);

    const std::string pdfPfad = inAnfuehrung(Dir / "alle.pdf");
    const std::string uebersicht =
        popplerText("pdftotext -layout -f 1 -l 1 " + pdfPfad + " - 2>&1");
    // ("files" may come out with the fi ligature)
    EXPECT_NE(uebersicht.find("Overview: 2 "), std::string::npos) << uebersicht;
    EXPECT_NE(uebersicht.find(", " + std::to_string(1 + seitenA + seitenB) + " pages"),
              std::string::npos)
        << uebersicht;
    // Returns the overview from the name to the end of its line, or an empty string when the name
    // is missing, in which case the search for the page number fails too.
    auto zeileMit = [&](const std::string& name) {
        const std::size_t p = uebersicht.find(name);
        return p == std::string::npos ? std::string()
                                      : uebersicht.substr(p, uebersicht.find('\n', p) - p);
    };
    EXPECT_NE(zeileMit("a.pas").find(" 2"), std::string::npos) << uebersicht;
    EXPECT_NE(zeileMit("sub/b.pas").find(" " + std::to_string(2 + seitenA)), std::string::npos)
        << uebersicht;
    // The printout of b.pas keeps its own footers.
    const std::string b = popplerText("pdftotext -f " + std::to_string(2 + seitenA) + " -l " +
                                      std::to_string(2 + seitenA) + " " + pdfPfad + " - 2>&1");
    // The footer still reads 1A although the sheet lies deeper in the joint PDF: the numbering
    // starts again with each source.
    EXPECT_NE(b.find("b.pas 1A"), std::string::npos) << b;

    const std::string gliederung = popplerText("pdftohtml -q -xml -i -stdout " + pdfPfad);
    EXPECT_NE(gliederung.find("<item page=\"2\">a.pas</item>"), std::string::npos) << gliederung;
    EXPECT_NE(gliederung.find("<item page=\"" + std::to_string(2 + seitenA) + "\">sub/b.pas"),
              std::string::npos)
        << gliederung;
    EXPECT_NE(gliederung.find("procedure P;"), std::string::npos) << gliederung;
    EXPECT_NE(gliederung.find("procedure Q;"), std::string::npos) << gliederung;

    // Settings the page cannot take: refused once, nothing written.
    schreibeBytes(Dir / "s.ini", "[Druck]\r\nZeichenh\xF6he=700\r\n");
    TLauf verweigert = lauf({"--settings", Dir / "s.ini", "--pdf", Dir / "alle.pdf", Dir / "q"});
    EXPECT_EQ(verweigert.Status, 3);
    EXPECT_EQ(zeilen(verweigert.Fehler), 1) << verweigert.Fehler;
    EXPECT_NE(verweigert.Fehler.find("print character height 700"), std::string::npos);
    // The PDF of the successful run above serves as the older file, and it must survive byte for
    // byte.
    EXPECT_TRUE(liesBytes(Dir / "alle.pdf") == pdf);

    // Nothing usable: no file is written.
    TLauf nichts = lauf({"--pdf", Dir / "nichts.pdf", Dir / "q/sub/leer.pas", Dir / "fehlt"});
    EXPECT_EQ(nichts.Status, 1);
    EXPECT_FALSE(std::filesystem::exists(Dir / "nichts.pdf"));
}

TEST_F(VeltranoTest, ASourceIsNeverWrittenOverByAForgottenOutputName) {
    // "--pdf *.pas" without OUT names the first source as the output.
    for (const char* modus : {"--pdf", "--html"}) {
        schreibeBytes(Dir / "a.pas", KleineUnit);
        schreibeBytes(Dir / "b.pas", KleinesProgramm);
        // The word behind the mode is taken as the output, so b.pas is the only source left here.
        // The refusal therefore cannot rest on finding the output among the sources of the run.
        TLauf l = lauf({modus, Dir / "a.pas", Dir / "b.pas"});
        EXPECT_EQ(l.Status, 2) << modus;
        EXPECT_NE(l.Fehler.find("would write over the source"), std::string::npos) << l.Fehler;
        EXPECT_EQ(liesBytes(Dir / "a.pas"), KleineUnit) << modus;
    }
}

TEST_F(VeltranoTest, FoldersWithoutASourceSaySoAndWriteNothing) {
    std::filesystem::create_directories(Dir.pfad() / "leer/sub");
    schreibeBytes(Dir / "leer/sub/notiz.txt", "no source");
    // The second half of each pair is the output relative to Dir. It serves both to find the name
    // in the message and to check that nothing was created; for the image row that includes the
    // folder itself.
    const std::vector<std::pair<std::vector<std::string>, std::string>> faelle = {
        {{"--pdf", Dir / "nichts.pdf", Dir / "leer"}, "nichts.pdf"},
        {{"--image", Dir / "bilder/", Dir / "leer"}, "bilder/"},
    };
    for (const auto& [woerter, ausgabe] : faelle) {
        TLauf l = lauf(woerter);
        EXPECT_EQ(l.Status, 1) << ausgabe;
        EXPECT_EQ(zeilen(l.Fehler), 1) << l.Fehler;
        EXPECT_NE(l.Fehler.find(ausgabe), std::string::npos) << l.Fehler;
        EXPECT_FALSE(std::filesystem::exists(Dir / ausgabe)) << ausgabe;
    }
}

TEST_F(VeltranoTest, ImagesIntoAFolderOnePerSourceWithUniqueNames) {
    std::filesystem::create_directories(Dir.pfad() / "q/sub");
    schreibeBytes(Dir / "q/a.pas", KleineUnit);
    schreibeBytes(Dir / "q/sub/a.pp", KleinesProgramm);
    schreibeBytes(Dir / "q/sub/b.inc", KleinesProgramm);
    // The slash at the end asks for a folder of pictures. The missing source costs the status, but
    // the others are still drawn.
    TLauf svg = lauf({"--image", Dir / "bilder/", Dir / "q", Dir / "fehlt.pas"});
    EXPECT_EQ(svg.Status, 1);
    EXPECT_NE(svg.Fehler.find("fehlt.pas"), std::string::npos) << svg.Fehler;
    const std::vector<std::string> namen = dateinamen(Dir.pfad() / "bilder");
    // a.pas and sub/a.pp would both become a.svg, so the second gets the number 2. b.inc has no
    // picture, because .inc files found in a folder count only with --include-inc, as the PNG run
    // below shows.
    EXPECT_EQ(namen, (std::vector<std::string>{"a-2.svg", "a.svg"}));
    // Each picture is the one its source gives alone, folded or unfolded.
    ASSERT_EQ(lauf({"--image", Dir / "einzeln.svg", Dir / "q/sub/a.pp"}).Status, 0);
    EXPECT_TRUE(liesBytes(Dir / "bilder/a-2.svg") == liesBytes(Dir / "einzeln.svg"));
    ASSERT_EQ(lauf({"--image", Dir / "offen/", "--unfold", Dir / "q/sub/a.pp"}).Status, 0);
    ASSERT_EQ(lauf({"--image", Dir / "offen.svg", "--unfold", Dir / "q/sub/a.pp"}).Status, 0);
    EXPECT_TRUE(liesBytes(Dir / "offen/a.svg") == liesBytes(Dir / "offen.svg"));
    // Folded and unfolded pictures must differ, or the two comparisons above would say nothing
    // about --unfold.
    EXPECT_FALSE(liesBytes(Dir / "offen.svg") == liesBytes(Dir / "einzeln.svg"));

    TLauf png = lauf({"--image", Dir / "png/", "--format", "png", "--include-inc", Dir / "q"});
    ASSERT_EQ(png.Status, 0) << png.Fehler;
    EXPECT_EQ(png.Fehler, "");
    for (const char* n : {"a.png", "a-2.png", "b.png"})
        EXPECT_EQ(liesBytes(Dir / (std::string("png/") + n)).substr(1, 3), "PNG") << n;
}

namespace {
// The width of a PNG picture, from its header.
std::uint32_t pngBreite(const std::string& png) {
    // The same header as in pngHoehe, with the width in the four bytes before the height, 16 to
    // 19.
    if (png.size() < 24) return 0;
    std::uint32_t b = 0;
    for (int i = 16; i < 20; ++i)
        b = (b << 8) | static_cast<unsigned char>(png[i]);
    return b;
}

// A unit of n routines of 30 lines each.
std::string routinenUnit(int n) {
    // Each routine takes 33 lines: its heading, begin, 30 assignments and end. With the 3 lines
    // before and the one after them, n = 20 gives 664 lines. For n = 3000 an assignment has at
    // most 16 bytes, so the whole stays well below the 6000000 bytes a source may have.
    std::string s = "unit A;\r\ninterface\r\nimplementation\r\n";
    for (int i = 0; i < n; ++i) {
        s += "procedure P" + std::to_string(i) + ";\r\nbegin\r\n";
        for (int z = 0; z < 30; ++z)
            s += "  x" + std::to_string(z) + " := " + std::to_string(i) + ";\r\n";
        s += "end;\r\n";
    }
    return s + "end.\r\n";
}
} // namespace

// --pages prints those sheets of the document, labelled as in the whole
// document; a range beyond it writes nothing and keeps the older file.
TEST_F(VeltranoTest, PdfPagesPrintsOnlyThosePagesOfTheDocument) {
    schreibeBytes(Dir / "a.pas", routinenUnit(20));
    for (const bool modern : {false, true}) {
        SCOPED_TRACE(modern ? "modern" : "classic");
        std::vector<std::string> woerter = {"--pdf", Dir / "ganz.pdf", Dir / "a.pas"};
        const TLauf g = lauf(woerter, {}, modern);
        ASSERT_EQ(g.Status, 0) << g.Fehler;
        const int ganz = pdfSeiten(liesBytes(Dir / "ganz.pdf"));
        // At least 5 pages make 2, 3 and the last one three different sheets with a gap before the
        // last. With 7 pages the range reads 2-3,7, and page 3 of the extract has to equal page 7
        // of the whole.
        ASSERT_GE(ganz, 5);
        woerter[1] = Dir / "teil.pdf";
        woerter.push_back("--pages=2-3," + std::to_string(ganz));
        TLauf l = lauf(woerter, {}, modern);
        ASSERT_EQ(l.Status, 0) << l.Fehler;
        EXPECT_EQ(pdfSeiten(liesBytes(Dir / "teil.pdf")), 3);
        auto text = [](const std::string& pdf, int seite) {
            const std::string s = std::to_string(seite);
            return popplerText("pdftotext -f " + s + " -l " + s + " " + pdf + " - 2>/dev/null");
        };
        EXPECT_EQ(text(Dir / "teil.pdf", 1), text(Dir / "ganz.pdf", 2));
        EXPECT_EQ(text(Dir / "teil.pdf", 3), text(Dir / "ganz.pdf", ganz));
        // Two failed extractions would both give an empty text and compare equal, so real content
        // is asked for as well. It also shows that the last sheet is the contents list.
        EXPECT_NE(text(Dir / "teil.pdf", 3).find("Table of contents"), std::string::npos);

        schreibeBytes(Dir / "teil.pdf", "old");
        // back() is still the --pages word appended above; a word added after it would be
        // overwritten here instead.
        woerter.back() = "--pages=" + std::to_string(ganz + 1);
        l = lauf(woerter, {}, modern);
        EXPECT_EQ(l.Status, 3);
        EXPECT_NE(l.Fehler.find("has " + std::to_string(ganz) + " pages"), std::string::npos)
            << l.Fehler;
        EXPECT_TRUE(liesBytes(Dir / "teil.pdf") == "old");
    }
}

// --scale draws a PNG at that size; a picture beyond the PNG's limits is
// scaled down to fit, which stderr says before it is drawn, and the run
// still succeeds.
TEST_F(VeltranoTest, APngAtAChosenScaleAndOneScaledDownToItsLimitSaysSo) {
    schreibeBytes(Dir / "a.pas", KleineUnit);
    ASSERT_EQ(lauf({"--image", Dir / "voll.png", Dir / "a.pas"}).Status, 0);
    TLauf halb = lauf({"--image", Dir / "halb.png", "--scale", "50", Dir / "a.pas"});
    ASSERT_EQ(halb.Status, 0) << halb.Fehler;
    EXPECT_EQ(halb.Fehler, "");
    const std::string voll = liesBytes(Dir / "voll.png"), h = liesBytes(Dir / "halb.png");
    // Integer division rounds down, so a full width of 301 would ask for 150.
    EXPECT_EQ(pngBreite(h), pngBreite(voll) / 2);
    EXPECT_EQ(pngHoehe(h), pngHoehe(voll) / 2);

    // 12,000 routines unfolded: far taller than a PNG may be.
    schreibeBytes(Dir / "lang.pas", routinenUnit(3000));
    TLauf lang = lauf({"--image", Dir / "lang.png", "--unfold", Dir / "lang.pas"});
    ASSERT_EQ(lang.Status, 0) << lang.Fehler;
    // The groups are width, height and percentage. regex_match has to cover all of stderr, so a
    // second line or a warning from elsewhere fails as well.
    const std::regex hinweis(
        R"re(veltrano: the diagram is ([0-9,]+) × ([0-9,]+) pixels; PNG is limited to 32 Mpixel, so it was scaled to ([0-9.]+) %; an SVG keeps full size\n)re");
    // The matches point into lang.Fehler and do not copy it, so that string must stay unchanged
    // until the last use of m.
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lang.Fehler, m, hinweis)) << lang.Fehler;
    // The pixel counts are written with commas between the thousands. stod would stop at the first
    // one and read "1,234" as 1.
    auto zahl = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ','), s.end());
        return std::stod(s);
    };
    const std::string png = liesBytes(Dir / "lang.png");
    const double mass = zahl(m[3]) / 100;
    // The percentage in the message is rounded, hence the 2 % of slack: 100,000 pixels at 8 %
    // allow 8000 give or take 160.
    EXPECT_NEAR(pngHoehe(png), zahl(m[2]) * mass, zahl(m[2]) * mass * 0.02);
    // The conversion to double comes before the product, which could wrap in 32 bits and slip
    // under the limit.
    EXPECT_LE(double(pngHoehe(png)) * pngBreite(png), 32e6);
}
