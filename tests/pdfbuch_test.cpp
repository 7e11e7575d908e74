// The PDF as a book: page labels that say what the footers say, bookmarks
// for every routine nested as the routines are, and footers that tell files
// of the same name apart; read back with qpdf --json.
#include "programmlauf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>

namespace {

std::string ausgabeVon(const std::string& befehl) {
    std::string text;
    FILE* p = ::popen(befehl.c_str(), "r");
    if (!p) return text;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;)
        text.append(puffer, n);
    ::pclose(p);
    return text;
}

// The bookmarks of a PDF, one a line, indented by two blanks per level, and
// its page labels, one a line.
std::string lesezeichen(const std::string& pdf) {
    return ausgabeVon("qpdf --json --json-key=outlines " + inAnfuehrung(pdf) +
                      " | python3 -c 'import json, sys\n"
                      "def z(o, t):\n"
                      "    for x in o:\n"
                      "        print(\"  \" * t + x[\"title\"]); z(x[\"kids\"], t + 1)\n"
                      "z(json.load(sys.stdin)[\"outlines\"], 0)'");
}
std::vector<std::string> seitenmarken(const std::string& pdf) {
    const std::string t = ausgabeVon("qpdf --json --json-key=pagelabels " + inAnfuehrung(pdf) +
                                     " | python3 -c 'import json, sys\n"
                                     "for l in json.load(sys.stdin)[\"pagelabels\"]:\n"
                                     "    print(l[\"label\"].get(\"/P\", \"\")[2:])'");
    std::vector<std::string> r;
    for (std::size_t a = 0, e; (e = t.find('\n', a)) != std::string::npos; a = e + 1)
        r.push_back(t.substr(a, e - a));
    return r;
}

// Every match of the first group of muster in text, in order.
std::vector<std::string> alle(const std::string& text, const std::string& muster) {
    std::vector<std::string> r;
    const std::regex re(muster);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        r.push_back((*it)[1].str());
    return r;
}

const char* const Einheit = "unit a;\r\ninterface\r\nimplementation\r\n"
                            "procedure TFoo.Bar;\r\n  procedure Inner;\r\n  begin\r\n  end;\r\n"
                            "begin\r\n  Inner;\r\nend;\r\n"
                            "function Twice(x: integer): integer;\r\nbegin\r\nend;\r\nend.\r\n";

} // namespace

TEST_F(VeltranoTest, PdfPagesAreLabelledAsTheirFootersAndEveryRoutineIsBookmarked) {
    schreibeBytes(Dir / "a.pas", Einheit);
    ASSERT_EQ(lauf({"--pdf", Dir / "a.pdf", Dir / "a.pas"}, {}, true).Status, 0);
    // The footers the print shows, in page order.
    const TLauf spur = lauf({"--trace", "--print", Dir / "a.pas"}, {}, true);
    const std::vector<std::string> fuesse =
        alle(spur.Aus, "text -?[0-9]+ -?[0-9]+ \"((Table of contents: )?a\\.pas [0-9]+[A-Z])\"");
    ASSERT_GE(fuesse.size(), 2u);
    EXPECT_EQ(seitenmarken(Dir / "a.pdf"), fuesse);
    // The contents list's entries are links to the pages before it where
    // their elements begin, in the order of the list.
    const std::string links = ausgabeVon(
        "qpdf --json " + inAnfuehrung(Dir / "a.pdf") +
        " | python3 -c 'import json, sys\n"
        "d = json.load(sys.stdin)\n"
        "o = d[\"qpdf\"][1]\n"
        "seiten = [p[\"object\"] for p in d[\"pages\"]]\n"
        "a = o[\"obj:\" + seiten[-1]][\"value\"].get(\"/Annots\", [])\n"
        "print(len(seiten), *[seiten.index(o[\"obj:\" + x][\"value\"][\"/Dest\"][0]) + 1 "
        "for x in a])'");
    const std::vector<std::string> zahlen = alle(links, "([0-9]+)");
    ASSERT_GE(zahlen.size(), 4u) << links;
    const int letzte = std::stoi(zahlen[0]);
    for (std::size_t i = 1; i < zahlen.size(); ++i) {
        EXPECT_LT(std::stoi(zahlen[i]), letzte) << links;
        if (i > 1) EXPECT_GE(std::stoi(zahlen[i]), std::stoi(zahlen[i - 1])) << links;
    }
    // Bookmarks: the routines, the nested one below its routine.
    EXPECT_EQ(lesezeichen(Dir / "a.pdf"), "4: procedure TFoo.Bar; ...\n  5: procedure Inner; ...\n"
                                          "11: function Twice(x: integer): integer; ...\n");
}

// A program's and an include file's routines stand at the top of the file:
// their contents entries name the pages their print noted, and each has its
// bookmark, nested as the routines are.
TEST_F(VeltranoTest, PdfOfAProgramOrAnIncludeFileBookmarksItsRoutinesAndListsTheirPages) {
    struct Fall {
        const char* datei;
        const char* text;
        const char* lesezeichen;
    };
    for (const Fall& f : std::vector<Fall>{
             {"p.pas",
              "program p;\r\nprocedure A;\r\n  procedure B;\r\n  begin\r\n  end;\r\n"
              "begin\r\n  B;\r\nend;\r\nfunction F: integer;\r\nbegin\r\nend;\r\n"
              "begin\r\n  A;\r\nend.\r\n",
              "2: procedure A; ...\n  3: procedure B; ...\n9: function F: integer; ...\n"},
             {"i.inc",
              "procedure I1;\r\nbegin\r\nend;\r\nfunction I2: integer;\r\nbegin\r\nend;\r\n",
              "1: procedure I1; ...\n4: function I2: integer; ...\n"}}) {
        SCOPED_TRACE(f.datei);
        schreibeBytes(Dir / f.datei, f.text);
        ASSERT_EQ(lauf({"--pdf", Dir / "a.pdf", Dir / f.datei}, {}, true).Status, 0);
        EXPECT_EQ(lesezeichen(Dir / "a.pdf"), f.lesezeichen);
        const std::string text = ausgabeVon("pdftotext " + inAnfuehrung(Dir / "a.pdf") + " -");
        const std::vector<std::string> seiten =
            alle(text, "(?:procedure|function) [^\n]*printpage:([0-9]+)");
        ASSERT_EQ(seiten.size(), 2u) << text;
        for (const std::string& s : seiten)
            EXPECT_EQ(s, "1") << text;
    }
}

TEST_F(VeltranoTest, PdfOfManySourcesNamesEachByItsPathInFootersLabelsAndBookmarks) {
    std::filesystem::create_directories(Dir.pfad() / "q/x");
    std::filesystem::create_directories(Dir.pfad() / "q/y");
    schreibeBytes(Dir / "q/x/same.pas", Einheit);
    schreibeBytes(Dir / "q/y/same.pas", Einheit);
    ASSERT_EQ(lauf({"--pdf", Dir / "q.pdf", Dir / "q"}, {}, true).Status, 0);
    const std::vector<std::string> marken = seitenmarken(Dir / "q.pdf");
    ASSERT_GE(marken.size(), 5u);
    EXPECT_EQ(marken[0], "Overview 1A");
    EXPECT_EQ(marken[1], "x/same.pas 1A");
    EXPECT_NE(std::find(marken.begin(), marken.end(), "y/same.pas 1A"), marken.end());
    // The printed footer says the same.
    const std::string text =
        ausgabeVon("pdftotext -f 2 -l 2 " + inAnfuehrung(Dir / "q.pdf") + " -");
    EXPECT_NE(text.find("x/same.pas 1A"), std::string::npos) << text;
    const std::string routinen = "  4: procedure TFoo.Bar; ...\n    5: procedure Inner; ...\n"
                                 "  11: function Twice(x: integer): integer; ...\n";
    EXPECT_EQ(lesezeichen(Dir / "q.pdf"), "x/same.pas\n" + routinen + "y/same.pas\n" + routinen);
    // Each line of the overview is a link to the first page of its file, the
    // page its line names; the link lies over the line.
    const std::string links =
        ausgabeVon("qpdf --json " + inAnfuehrung(Dir / "q.pdf") +
                   " | python3 -c 'import json, sys\n"
                   "d = json.load(sys.stdin)\n"
                   "o = d[\"qpdf\"][1]\n"
                   "seiten = [p[\"object\"] for p in d[\"pages\"]]\n"
                   "for a in o[\"obj:\" + seiten[0]][\"value\"][\"/Annots\"]:\n"
                   "    v = o[\"obj:\" + a][\"value\"]\n"
                   "    print(seiten.index(v[\"/Dest\"][0]) + 1, round(842 - v[\"/Rect\"][3]), "
                   "round(842 - v[\"/Rect\"][1]))'");
    const std::string zeilen = ausgabeVon("pdftotext -bbox -f 1 -l 1 " +
                                          inAnfuehrung(Dir / "q.pdf") + " - | grep same.pas");
    const std::vector<std::string> oben = alle(zeilen, "yMin=\"([0-9]+)");
    ASSERT_EQ(oben.size(), 2u) << zeilen;
    const std::vector<std::string> ziele = alle(links, "([0-9]+) [0-9]+ [0-9]+\n");
    const auto y = std::find(marken.begin(), marken.end(), "y/same.pas 1A") - marken.begin();
    EXPECT_EQ(ziele, (std::vector<std::string>{"2", std::to_string(y + 1)})) << links;
    const std::vector<std::string> von = alle(links, "[0-9]+ ([0-9]+) [0-9]+\n");
    const std::vector<std::string> bis = alle(links, "[0-9]+ [0-9]+ ([0-9]+)\n");
    ASSERT_EQ(von.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_LE(std::stoi(von[i]), std::stoi(oben[i]) + 1) << links << zeilen;
        EXPECT_GT(std::stoi(bis[i]), std::stoi(oben[i]) + 4) << links << zeilen;
    }
}

TEST_F(VeltranoTest, PdfOfManySourcesLinksEachContentsEntryToThePageItNames) {
    std::filesystem::create_directories(Dir.pfad() / "q/x");
    std::filesystem::create_directories(Dir.pfad() / "q/y");
    schreibeBytes(Dir / "q/x/same.pas", Einheit);
    // y's routines fill several pages: its entries name pages after the first.
    std::string lang = "unit b;\r\ninterface\r\nimplementation\r\n";
    for (int r = 0; r < 30; ++r) {
        lang += "procedure P" + std::to_string(r) + ";\r\nbegin\r\n";
        for (int z = 0; z < 12; ++z)
            lang += "  Step" + std::to_string(z) + ";\r\n";
        lang += "end;\r\n";
    }
    schreibeBytes(Dir / "q/y/same.pas", lang + "end.\r\n");
    ASSERT_EQ(lauf({"--pdf", Dir / "q.pdf", Dir / "q"}, {}, true).Status, 0);
    // For each link on a contents page: that page's label, the page number
    // its entry names (the first entry text at the top left of the link's
    // box, which ends in "printpage:N") and the label of the page it leads to.
    const std::string pdf = inAnfuehrung(Dir / "q.pdf");
    const std::string links = ausgabeVon(
        "qpdf --json " + pdf + " > " + inAnfuehrung(Dir / "q.json") + " && pdftotext -bbox " + pdf +
        " - | python3 -c 'import json, re, sys\n"
        "d = json.load(open(sys.argv[1]))\n"
        "o = d[\"qpdf\"][1]\n"
        "seiten = [p[\"object\"] for p in d[\"pages\"]]\n"
        "marken = [l[\"label\"][\"/P\"][2:] for l in d[\"pagelabels\"]]\n"
        "woerter = [[]]\n"
        "for z in sys.stdin:\n"
        "    if \"</page>\" in z: woerter.append([])\n"
        "    w = re.search(r\"xMin=.([0-9.]+). yMin=.([0-9.]+).*printpage:([0-9]+)<\", z)\n"
        "    if w: woerter[-1].append((float(w[1]), float(w[2]), w[3]))\n"
        "for i, s in enumerate(seiten):\n"
        "    if not marken[i].startswith(\"Table of contents: \"): continue\n"
        "    print(\"page\", len(woerter[i]))\n"
        "    a = o[\"obj:\" + s][\"value\"].get(\"/Annots\", [])\n"
        "    for a in o[\"obj:\" + a][\"value\"] if isinstance(a, str) else a:\n"
        "        v = o[\"obj:\" + a][\"value\"]\n"
        "        x0, y0, x1, y1 = v[\"/Rect\"]\n"
        "        innen = sorted((y - (842 - y1), x - x0, n) for x, y, n in woerter[i]\n"
        "                       if x0 <= x <= x1 and 842 - y1 <= y <= 842 - y0)\n"
        "        print(marken[i][19:] + \"|\" + (innen[0][2] if innen else \"?\") + \"|\" +\n"
        "              marken[seiten.index(v[\"/Dest\"][0])])\n"
        "' " +
        inAnfuehrung(Dir / "q.json"));
    // Each contents page has a link for each of its entries.
    const std::vector<std::string> eintraege = alle(links, "page ([0-9]+)\n");
    std::size_t verweise = 0;
    for (const std::string& n : eintraege)
        verweise += static_cast<std::size_t>(std::stoi(n));
    ASSERT_EQ(eintraege.size(), 2u) << links;
    const std::regex zeile("([^|\n]+) [0-9]+A\\|([0-9]+)\\|(.*)");
    std::size_t gesehen = 0;
    bool spaeter = false; // an entry of a later page than the first
    for (auto it = std::sregex_iterator(links.begin(), links.end(), zeile);
         it != std::sregex_iterator(); ++it, ++gesehen) {
        const std::string datei = (*it)[1].str(), seite = (*it)[2].str();
        EXPECT_EQ((*it)[3].str(), datei + " " + seite + "A") << links;
        spaeter = spaeter || seite != "1";
    }
    EXPECT_GE(gesehen, 6u) << links;
    EXPECT_EQ(gesehen, verweise) << links;
    EXPECT_TRUE(spaeter) << links;
}
