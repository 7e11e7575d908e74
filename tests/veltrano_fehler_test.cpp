// The executable under faults a user or an attacker can arrange: hostile file
// names, links, files that are no regular files, settings out of range.
#include "programmlauf.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const KleineUnit = "unit A;\r\ninterface\r\nimplementation\r\n"
                               "procedure P;\r\nbegin\r\n  x := 1;\r\nend;\r\nend.\r\n";

// Every line of a stderr text is one message of ours: it starts with
// "veltrano: " and holds no control byte.
void jedeZeileEineMeldung(const std::string& fehler) {
    std::istringstream ein(fehler);
    std::string zeile;
    int n = 0;
    while (std::getline(ein, zeile)) {
        ++n;
        EXPECT_EQ(zeile.rfind("veltrano: ", 0), 0u) << zeile;
        for (char c : zeile)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                << "control byte " << int(c) << " in: " << zeile;
    }
    EXPECT_GT(n, 0);
}

} // namespace

// A file name may hold a line end and an escape sequence: among the messages
// of many sources it must neither forge a line nor move the cursor.
TEST_F(VeltranoTest, ControlBytesOfNamesReachStderrAsQuestionMarks) {
    const std::string boese = "a\n0 errors, all written\x1b[2J";
    std::filesystem::create_directory(Dir.pfad() / "q");
    schreibeBytes(Dir / ("q/" + boese + ".pas"), "");
    schreibeBytes(Dir / "q/gut.pas", KleineUnit);
    for (const bool modern : {false, true}) {
        for (const std::vector<std::string>& woerter : std::vector<std::vector<std::string>>{
                 {"--pdf", Dir / "o.pdf", Dir / "q"},
                 {"--image", Dir / "bilder/", Dir / "q"},
                 {"--image", Dir / "bilder/", Dir / "q", Dir / (boese + "-fehlt.pas")}}) {
            SCOPED_TRACE(::testing::PrintToString(woerter) + (modern ? " modern" : " classic"));
            TLauf l = lauf(woerter, {}, modern);
            EXPECT_EQ(l.Status, 1);
            jedeZeileEineMeldung(l.Fehler);
            EXPECT_NE(l.Fehler.find("a?0 errors, all written?[2J.pas"), std::string::npos)
                << l.Fehler;
        }
    }
    TLauf falsch = lauf({"--bogus\n0 errors\x1b[2J", Dir / "q/gut.pas"});
    EXPECT_EQ(falsch.Status, 2);
    EXPECT_EQ(falsch.Fehler.rfind("veltrano: unknown option --bogus?0 errors?[2J\nusage: ", 0), 0u)
        << falsch.Fehler;
}

namespace {

// What xmllint reports against the file, as XML or with html as HTML; empty
// when it holds nothing wrong. The HTML parser of libxml2 knows no HTML5
// elements (header, main, section): it names them "invalid" and goes on,
// which is no fault of the page.
std::string xmlFehler(const TTestVerzeichnis& dir, const std::string& datei, bool html) {
    const std::string bericht = dir / "xmllint";
    const std::string befehl = std::string("xmllint --noout ") + (html ? "--html " : "") +
                               inAnfuehrung(datei) + " 2>" + inAnfuehrung(bericht);
    const int status = std::system(befehl.c_str());
    std::istringstream ein(liesBytes(bericht));
    std::string zeile, fehler;
    while (std::getline(ein, zeile))
        if (zeile.find(" error : ") != std::string::npos &&
            !(html && zeile.find("HTML parser error : Tag ") != std::string::npos &&
              zeile.size() > 8 && zeile.compare(zeile.size() - 8, 8, " invalid") == 0))
            fehler += zeile + "\n";
    if (!html && status != 0 && fehler.empty()) fehler = "xmllint failed: " + liesBytes(bericht);
    return fehler;
}

// A unit whose lines hold every byte value but CR and LF, and a UTF-8 one
// with control bytes and the noncharacters U+FFFE and U+FFFF.
std::string jedesByte() {
    std::string q = "program B;\r\nbegin\r\n";
    for (int i = 0; i < 256; i += 16) {
        q += "  x := ";
        for (int b = i; b < i + 16; ++b)
            if (b != '\r' && b != '\n' && b != '\'' && b != '{') q += char(b);
        q += ";\r\n";
    }
    return q + "  x := '{''}';\r\nend.\r\n";
}
const char* const Utf8MitSteuerzeichen =
    "program U; { \xC3\xA4 }\r\nbegin\r\n  s := 'a\x01"
    "b\x1F\x7F\xEF\xBF\xBE\xEF\xBF\xBF\xF0\x9F\x98\x80\tc\x0B';\r\nend.\r\n";

} // namespace

// Characters XML forbids are written as U+FFFD, so that every SVG and every
// web page is well-formed whatever bytes the source holds, and shows the
// same mark for them.
TEST_F(VeltranoTest, SvgAndHtmlOutputsAreWellFormedOverEveryByteValue) {
    std::filesystem::create_directory(Dir.pfad() / "q");
    schreibeBytes(Dir / "q/alle.pas", jedesByte());
    schreibeBytes(Dir / "q/utf8.pas", Utf8MitSteuerzeichen);
    // A name with a control byte reaches the page's title.
    schreibeBytes(Dir / "q/t\x01.pas", Utf8MitSteuerzeichen);
    for (const bool modern : {false, true}) {
        const std::string art = modern ? " modern" : " classic";
        for (const char* quelle : {"alle.pas", "utf8.pas", "t\x01.pas"}) {
            const std::string q = Dir / (std::string("q/") + quelle);
            for (const bool auf : {false, true}) {
                SCOPED_TRACE(quelle + art + (auf ? " unfolded" : " folded"));
                std::vector<std::string> svg = {"--image", Dir / "a.svg", q};
                std::vector<std::string> html = {"--html", Dir / "a.html", q};
                if (auf) {
                    svg.push_back("--unfold");
                    html.push_back("--unfold");
                }
                TLauf bild = lauf(svg, {}, modern);
                ASSERT_EQ(bild.Status, 0) << bild.Fehler;
                EXPECT_EQ(xmlFehler(Dir, Dir / "a.svg", false), "");
                if (auf)
                    EXPECT_NE(liesBytes(Dir / "a.svg").find("\xEF\xBF\xBD"), std::string::npos);
                TLauf seite = lauf(html, {}, modern);
                ASSERT_EQ(seite.Status, 0) << seite.Fehler;
                const std::string page = liesBytes(Dir / "a.html");
                EXPECT_EQ(xmlFehler(Dir, Dir / "a.html", true), "");
                for (const char* verboten : {"\\u0001", "\\u001f", "\\u0000", "\xEF\xBF\xBF"})
                    EXPECT_EQ(page.find(verboten), std::string::npos) << verboten;
                EXPECT_NE(page.find("\\ufffd"), std::string::npos);
            }
        }
        SCOPED_TRACE("OUTDIR/" + art);
        TLauf ordner = lauf({"--image", Dir / "bilder/", "--unfold", Dir / "q"}, {}, modern);
        ASSERT_EQ(ordner.Status, 0) << ordner.Fehler;
        for (const std::string& n : dateinamen(Dir.pfad() / "bilder"))
            EXPECT_EQ(xmlFehler(Dir, Dir / ("bilder/" + n), false), "") << n;
    }
}
