// The site of a code base of three units in two folders: the files it
// writes, its index data, and the links and callers of its pages.
#include "export/htmlseite.h"
#include "export/webauftritt.h"
#include "meldungen.h"
#include "testhilfen.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The JSON data of the element with that id in a page.
std::string daten(const std::string& seite, const std::string& id) {
    // The search is for the exact text of the tag, so another attribute order or spacing counts as
    // not found. The result is then empty, and the caller's comparison fails instead of substr
    // throwing.
    const std::string anfang = "<script type=\"application/json\" id=\"" + id + "\">";
    const std::size_t a = seite.find(anfang);
    if (a == std::string::npos) return {};
    const std::size_t von = a + anfang.size();
    // Without a closing tag, find gives npos; npos - von still exceeds what is left, so the rest
    // of the page is returned.
    return seite.substr(von, seite.find("</script>", von) - von);
}

} // namespace

TEST(Webauftritt, PageNamesFollowThePathsAndNeverMeet) {
    // The shared folder src is dropped. X.PAS differs from x.pas in case alone and still gets -2,
    // so the two don't meet where file names ignore case; src/index gets it because index.html is
    // the site's own start page.
    EXPECT_EQ(Seitennamen({"src/a/x.pas", "src/b/x.pas", "src/b/X.PAS", "src/index"}),
              (std::vector<std::string>{"a/x.pas.html", "b/x.pas.html", "b/X.PAS-2.html",
                                        "index-2.html"}));
    // Nothing leads out of the site's folder.
    EXPECT_EQ(Seitennamen({"../x.pas", "y.pas"}),
              (std::vector<std::string>{"__/x.pas.html", "y.pas.html"}));
    // With a single path, all its folders are shared, so just the file name is left.
    EXPECT_EQ(Seitennamen({"/abs/p.pas"}), (std::vector<std::string>{"p.pas.html"}));
    // The slash stays as the separator of folders. The percent sign is escaped too, or a browser
    // would read it as the start of an escape.
    EXPECT_EQ(alsUrl("a b/c#d%.pas"), "a%20b/c%23d%25.pas");
}

TEST(Webauftritt, ASiteOfThreeUnitsLinksUsesCallsAndCallers) {
    TTestVerzeichnis dir;
    std::filesystem::create_directories(dir / "p/lib");
    schreibeBytes(dir / "p/main.pas", crlf("unit Main;\ninterface\nuses Tools, Base;\n"
                                           "implementation\nprocedure Run;\nbegin\n  Help;\n"
                                           "  Core;\nend;\nend.\n"));
    schreibeBytes(dir / "p/lib/tools.pas",
                  crlf("unit Tools;\ninterface\nuses Base;\nprocedure Help;\nimplementation\n"
                       "procedure Help;\nbegin\n  Core;\nend;\nend.\n"));
    schreibeBytes(dir / "p/lib/base.pas",
                  crlf("unit Base;\ninterface\nprocedure Core;\nimplementation\n"
                       "procedure Core;\nbegin\nend;\nend.\n"));
    TMeldungsliste meldungen;
    // The missing input makes the result 1, yet the folder beside it is still written in full.
    ASSERT_EQ(
        schreibeWebauftritt({.Angaben = {dir / "p", dir / "fehlt.pas"}, .Ausgabe = dir / "site/"}),
        1);
    // Must stop the test on failure, as the next line reads the first message.
    ASSERT_EQ(meldungen.Texte.size(), 1u);
    EXPECT_NE(meldungen.Texte[0].find("fehlt.pas"), std::string::npos);
    std::vector<std::string> alle;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "site"))
        if (e.is_regular_file())
            alle.push_back(std::filesystem::relative(e.path(), dir / "site").generic_string());
    // Directory iteration has no fixed order, so the list is sorted before it is compared.
    std::sort(alle.begin(), alle.end());
    EXPECT_EQ(alle,
              (std::vector<std::string>{"index.html", "lib/base.pas.html", "lib/tools.pas.html",
                                        "main.pas.html", "suche.html", "suchindex.js",
                                        "veltrano.css", "veltrano.js", "volltext-0.js"}));

    const std::string index = liesBytes(dir / "site/suchindex.js");
    EXPECT_NE(index.find("[\"lib/base.pas.html\",\"lib/base.pas\",\"Base\",\"unit\",1,1]"),
              std::string::npos)
        << index;
    EXPECT_NE(index.find("[\"Run\",2,5,5,0,0]"), std::string::npos) << index;

    const std::string main = liesBytes(dir / "site/main.pas.html");
    // The keys are source lines of main.pas, and the targets are relative to its page at the top
    // of the site.
    EXPECT_EQ(daten(main, "verweise"),
              "{\"3\":[[\"Tools\",\"lib/tools.pas.html\"],[\"Base\",\"lib/base.pas.html\"]],"
              "\"7\":[[\"Help\",\"lib/tools.pas.html#Help\"]],"
              "\"8\":[[\"Core\",\"lib/base.pas.html#Core\"]]}");
    // The shared files, found from a page one folder down, and no path of
    // this machine in the page.
    const std::string base = liesBytes(dir / "site/lib/base.pas.html");
    EXPECT_NE(base.find("href=\"../veltrano.css\""), std::string::npos);
    EXPECT_NE(base.find("src=\"../veltrano.js\""), std::string::npos);
    EXPECT_EQ(base.find(dir.pfad().string()), std::string::npos);
    EXPECT_EQ(daten(base, "routinen"),
              "[{\"n\":\"Core\",\"l\":5,\"c\":[[\"Tools: Help\",\"../lib/tools.pas.html#Help\"],"
              "[\"Main: Run\",\"../main.pas.html#Run\"]]}]");

    // The shared style asks the browser for no ligatures under the default
    // rules only.
    EXPECT_NE(liesBytes(dir / "site/veltrano.css").find(Zeichenweisestil), std::string::npos);
    ASSERT_EQ(schreibeWebauftritt({.Angaben = {dir / "p/lib/base.pas"},
                                   .Regeln = Regelwerk::klassisch,
                                   .Ausgabe = dir / "klassisch/"}),
              0);
    // Compares the whole file, so anything added to the style under these rules fails.
    EXPECT_EQ(liesBytes(dir / "klassisch/veltrano.css"), Auftrittsstil());
}
