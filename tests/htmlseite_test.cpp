// The web page of a diagram: one file that needs nothing from elsewhere, data
// that no text of the source can break out of, and the same tree as the dump.
#include "export/htmlseite.h"
#include "modell.h"

#include <cctype>
#include <sstream>

namespace {

class HtmlSeite : public ModellTest {
  protected:
    // The page of the captured source, with the tree and the source lines as
    // the dump writes them.
    std::string seite(const std::string& quelle) {
        erfasse(quelle);
        std::ostringstream baum, zeilen, aus;
        schreibeBaum(baum, "a.pas", D);
        schreibeQuelltext(zeilen, *D.Parser);
        Baum = baum.str();
        Zeilen = zeilen.str();
        schreibeHtmlSeite(aus, THtmlInhalt{"a<&>.pas", Baum, Zeilen}, Einstellungen);
        return aus.str();
    }

    // The text of the data element with the id, escapes of "<" read back.
    static std::string daten(const std::string& seite, const std::string& id) {
        const std::string anfang = "<script type=\"application/json\" id=\"" + id + "\">";
        const std::size_t a = seite.find(anfang);
        if (a == std::string::npos) return "(missing)";
        const std::size_t von = a + anfang.size();
        const std::size_t bis = seite.find("</script>", von);
        std::string s = seite.substr(von, bis - von);
        for (std::size_t p; (p = s.find("\\u003c")) != std::string::npos;)
            s.replace(p, 6, "<");
        return s;
    }

    static int zaehle(const std::string& s, const std::string& teil) {
        int n = 0;
        for (std::size_t p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1))
            ++n;
        return n;
    }

    std::string Baum, Zeilen;
};

// Texts a source can hold that would end or bend a script element early.
const char* const Heimtueckisch = "unit A;\n"
                                  "interface\n"
                                  "implementation\n"
                                  "procedure P;\n"
                                  "begin\n"
                                  "  s := '</script><script>alert(1)</script>';\n"
                                  "  t := '<!-- <script>';\n"
                                  "  if a < b then c := '</SCRIPT >';\n"
                                  "end;\n"
                                  "end.\n";

TEST_F(HtmlSeite, TheEmbeddedDataIsTheTreeDumpAndTheSourceLines) {
    const std::string s = seite(Heimtueckisch);
    EXPECT_EQ(daten(s, "baum"), Baum);
    EXPECT_EQ(daten(s, "quelle"), Zeilen);
    EXPECT_NE(Baum.find("</script><script>alert(1)"), std::string::npos)
        << "the fixture must reach the tree";
    // Every line the parser counts, the empty one after the last line end too.
    EXPECT_EQ(Zeilen, "[\"unit A;\",\"interface\",\"implementation\",\"procedure P;\","
                      "\"begin\",\"  s := '</script><script>alert(1)</script>';\","
                      "\"  t := '<!-- <script>';\",\"  if a < b then c := '</SCRIPT >';\","
                      "\"end;\",\"end.\",\"\"]");
}

TEST_F(HtmlSeite, NoTextOfTheSourceEndsOrOpensAnElement) {
    const std::string s = seite(Heimtueckisch);
    // The page's own elements only: three data elements and the script.
    EXPECT_EQ(zaehle(s, "<script"), 4);
    EXPECT_EQ(zaehle(s, "</script>"), 4);
    std::string klein = s;
    for (char& c : klein)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(zaehle(klein, "</script"), 4);
    EXPECT_EQ(zaehle(klein, "<!--"), 0);
    EXPECT_NE(s.find("<title>a&lt;&amp;&gt;.pas</title>"), std::string::npos);
}

TEST_F(HtmlSeite, ScriptDataKeepsEveryByteButTheLessThanSign) {
    struct Fall {
        const char *json, *erwartet;
    };
    for (const Fall& f : {Fall{"{\"t\":\"a</b\"}", "{\"t\":\"a\\u003c/b\"}"},
                          Fall{"[\"<!--\",\"x>y&z\"]", "[\"\\u003c!--\",\"x>y&z\"]"},
                          Fall{"\"\xC3\xA4\\\\<\"", "\"\xC3\xA4\\\\\\u003c\""}, Fall{"", ""}})
        EXPECT_EQ(alsSkriptDaten(f.json), f.erwartet) << f.json;
}

// What XML forbids is shown as U+FFFD in every output, the page too: escaped
// control characters and the two noncharacters become it; tab, line ends and
// an escaped backslash before "u0001" stay as they are.
TEST_F(HtmlSeite, ScriptDataShowsWhatXmlForbidsAsTheReplacementCharacter) {
    struct Fall {
        const char *json, *erwartet;
    };
    for (const Fall& f : {Fall{"\"a\\u0001b\\u001F\\u0000\"", "\"a\\ufffdb\\ufffd\\ufffd\""},
                          Fall{"\"\\u0009\\u000a\\u000D\\u0020\\u007f\"",
                               "\"\\u0009\\u000a\\u000D\\u0020\\u007f\""},
                          Fall{"\"\\\\u0001\"", "\"\\\\u0001\""},
                          Fall{"\"\\ufffe\xEF\xBF\xBF\xEF\xBF\xBE\xEF\xBF\xBD\"",
                               "\"\\ufffd\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}})
        EXPECT_EQ(alsSkriptDaten(f.json), f.erwartet) << f.json;
}

TEST_F(HtmlSeite, NothingIsFetchedFromElsewhere) {
    const std::string s = seite(Heimtueckisch);
    for (const char* fremd :
         {"http:", "https:", "ftp:", "file:", "src=", "href=", "<link", "@import", "@font-face",
          "url(", "<iframe", "<img", "fetch(", "XMLHttpRequest", "WebSocket"}) {
        const std::size_t p = s.find(fremd);
        EXPECT_EQ(p, std::string::npos)
            << fremd << ": " << s.substr(p == std::string::npos ? 0 : p, 60);
    }
    // The script and the style are in the page itself.
    EXPECT_NE(s.find("<style>\n/* The diagram page."), std::string::npos);
    EXPECT_NE(s.find("<script>\n// The diagram page:"), std::string::npos);
    EXPECT_NE(s.find("<input type=\"search\""), std::string::npos);
}

TEST_F(HtmlSeite, TheSettingsTheScreenDiagramUsesGoWithThePage) {
    TEinstellungen e;
    e.Zeilennummerierung = false;
    e.ThenZweig = "J";
    e.ElseZweig = "\xE4";   // a Windows-1252 a-umlaut typed into the settings file
    e.Farben[0] = 0x0000FF; // red, the platform's colours being 0x00BBGGRR
    e.Farben[11] = 0x123456;
    EXPECT_EQ(einstellungenAlsJson(e),
              "{\"numbers\":false,\"then\":\"J\",\"else\":\"\\u00e4\",\"colours\":["
              "\"#ff0000\",\"#008000\",\"#ff0000\",\"#0000ff\",\"#00ff00\",\"#800000\","
              "\"#000080\",\"#808000\",\"#800080\",\"#ff00ff\",\"#00ffff\",\"#563412\"]}");
    e.ThenZweig = "";
    e.ElseZweig = "<";
    EXPECT_NE(einstellungenAlsJson(e).find("\"then\":\"\",\"else\":\"\\u003c\""),
              std::string::npos);
}

} // namespace
