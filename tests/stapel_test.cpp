// Many sources in one run: finding the sources, naming the outputs, the work
// on many threads, the kept print job and the PDF outline.
#include "app/baumdump.h"
#include "constructs/programm.h"
#include "export/arbeit.h"
#include "export/pdfdatei.h"
#include "export/pdfzusammen.h"
#include "export/quellen.h"
#include "platform/aufzeichnungsdrucker.h"
#include "testhilfen.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <sstream>

#include <unistd.h>

namespace {

// The paths are made relative as text alone, without asking the file system. Links are therefore
// not resolved, and a file reached through q/link keeps that name in the comparison.
std::vector<std::string> relativ(const TTestVerzeichnis& dir, const std::vector<std::string>& v) {
    std::vector<std::string> r;
    for (const std::string& p : v)
        r.push_back(std::filesystem::path(p).lexically_relative(dir.pfad()).string());
    return r;
}

} // namespace

TEST(Quellen, FoldersGivePascalSourcesInPathOrderAndNamedFilesAreTakenAsTheyAre) {
    TTestVerzeichnis dir;
    std::filesystem::create_directories(dir.pfad() / "q/b");
    for (const char* n : {"q/z.pas", "q/b/y.PP", "q/b/x.dpr", "q/a.lpr", "q/m.p", "q/t.inc",
                          "q/readme.txt", "notes.txt"})
        schreibeBytes(dir / n, "begin end.");

    // The ending is compared without regard to case (y.PP is found) and matters only for files
    // found in folders: q/readme.txt is left out, while notes.txt, named directly, is taken and
    // keeps its place after the folder's files. The missing path costs one error and does not stop
    // the rest.
    const TQuellenliste ohne = sammleQuellen({dir / "q", dir / "notes.txt", dir / "fehlt"}, false);
    EXPECT_EQ(relativ(dir, ohne.Dateien),
              (std::vector<std::string>{"q/a.lpr", "q/b/x.dpr", "q/b/y.PP", "q/m.p", "q/z.pas",
                                        "notes.txt"}));
    ASSERT_EQ(ohne.Fehler.size(), 1u);
    EXPECT_NE(ohne.Fehler[0].find(dir / "fehlt"), std::string::npos) << ohne.Fehler[0];

    // *.inc only when asked for; a file met twice is taken once.
    const TQuellenliste mit = sammleQuellen({dir / "q", dir / "q/z.pas"}, true);
    EXPECT_EQ(relativ(dir, mit.Dateien),
              (std::vector<std::string>{"q/a.lpr", "q/b/x.dpr", "q/b/y.PP", "q/m.p", "q/t.inc",
                                        "q/z.pas"}));
    EXPECT_TRUE(mit.Fehler.empty());
}

TEST(Quellen, LinksToFoldersAreFollowedOnceAndLoopsAndUnreadableFoldersAreNamed) {
    TTestVerzeichnis dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.pfad() / "q/b");
    fs::create_directories(dir.pfad() / "aussen");
    schreibeBytes(dir / "q/b/x.pas", "begin end.");
    schreibeBytes(dir / "aussen/e.pas", "begin end.");
    // Three links, three outcomes: q/link leads to a folder not seen before and is entered; q/b2
    // leads to q/b, already read, and is passed over without a message; q/b/zurueck leads up to q
    // and is reported, since following it would never end.
    fs::create_directory_symlink(dir.pfad() / "aussen", dir.pfad() / "q/link");
    fs::create_directory_symlink(dir.pfad() / "q/b", dir.pfad() / "q/b2");      // b again
    fs::create_directory_symlink(dir.pfad() / "q", dir.pfad() / "q/b/zurueck"); // a loop
    const TQuellenliste l = sammleQuellen({dir / "q"}, false);
    EXPECT_EQ(relativ(dir, l.Dateien), (std::vector<std::string>{"q/b/x.pas", "q/link/e.pas"}));
    ASSERT_EQ(l.Fehler.size(), 1u);
    EXPECT_EQ(l.Fehler[0], "skipped " + (dir / "q/b/zurueck") +
                               ": the link leads back into a folder above it (a loop)");
}

TEST(Quellen, AFolderThatCannotBeReadIsNamedAndTheRestTaken) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    TTestVerzeichnis dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.pfad() / "r/zu");
    schreibeBytes(dir / "r/a.pas", "begin end.");
    fs::permissions(dir.pfad() / "r/zu", fs::perms::none);
    const TQuellenliste r = sammleQuellen({dir / "r"}, false);
    // The rights are given back before the first check, because a failing ASSERT leaves the test
    // at once and the folder would stay locked when the directory is to be removed.
    fs::permissions(dir.pfad() / "r/zu", fs::perms::owner_all);
    EXPECT_EQ(relativ(dir, r.Dateien), (std::vector<std::string>{"r/a.pas"}));
    ASSERT_EQ(r.Fehler.size(), 1u);
    // Only the start of the message is compared; the reason after the colon is left open.
    EXPECT_EQ(r.Fehler[0].rfind("skipped " + (dir / "r/zu") + ": ", 0), 0u) << r.Fehler[0];
}

TEST(Quellen, OutputNamesAreMadeUniqueWhateverTheCase) {
    // Names are compared without case but written with their own. The second "unit" becomes
    // unit-2; "Unit" clashes with both, so it becomes Unit-3; the source really called unit-2
    // finds its name taken and becomes unit-2-2.
    EXPECT_EQ(
        Ausgabenamen({"a/unit.pas", "b/unit.pp", "c/Unit.pas", "d/unit-2.pas", "e/x.pas"}, ".svg"),
        (std::vector<std::string>{"unit.svg", "unit-2.svg", "Unit-3.svg", "unit-2-2.svg",
                                  "x.svg"}));
}

TEST(Arbeit, ProgressCountsWithThousandsSeparators) {
    EXPECT_EQ(Fortschrittstext(37, 240, 1204), "37/240 files, 1,204 pages");
    EXPECT_EQ(Fortschrittstext(1, 1, 1), "1/1 files, 1 page");
    // A page count of -1 leaves the pages out of the text altogether.
    EXPECT_EQ(Fortschrittstext(3, 1000000, -1), "3/1,000,000 files");
    EXPECT_EQ(mitTausendern(999), "999");
    EXPECT_EQ(mitTausendern(1000), "1,000");
}

TEST(Arbeit, EveryItemIsDoneOnceAndReportedInOrderAfterItIsDone) {
    constexpr std::size_t n = 200;
    // The counters are atomic because the work runs on several threads at once. The order list and
    // the flag are plain variables, so the test counts on verteile making its report calls one at
    // a time.
    std::vector<std::atomic<int>> getan(n);
    std::vector<std::size_t> reihenfolge;
    bool zuFrueh = false;
    verteile(
        n, 8, [&](std::size_t i) { ++getan[i]; },
        [&](std::size_t i) {
            // The report for an item must come after its work, so its counter already has to be 1
            // here; 0 would mean it was reported too early, 2 that it was done twice.
            if (getan[i] != 1) zuFrueh = true;
            reihenfolge.push_back(i);
        });
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(getan[i], 1) << i;
    EXPECT_FALSE(zuFrueh);
    ASSERT_EQ(reihenfolge.size(), n);
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(reihenfolge[i], i);
}

namespace {

// Sources of different kinds: the unit sections, a program with routines and
// blocks tall enough for several pages, and an empty file.
std::vector<std::pair<std::string, std::string>> Mustertexte() {
    std::string lang = "program Lang;\nprocedure P;\nbegin\n";
    for (int i = 0; i < 400; ++i)
        lang += "  if a then b := " + std::to_string(i) + " else c;\n";
    lang += "end;\nbegin\n  P;\nend.\n";
    return {
        {"unit.pas", "unit U;\ninterface\nprocedure A;\nimplementation\nprocedure A;\nbegin\n"
                     "  while x do y;\nend;\nend.\n"},
        {"lang.pas", lang},
        {"fall.pas", "begin\n  case k of\n    1: a;\n    2: repeat b until c;\n  end;\nend.\n"},
        {"leer.pas", ""},
    };
}

// The tree and the printed document's trace of one source, on this thread.
std::string beschreibe(const std::string& pfad) {
    // Each call is also handed the stream itself, so anything it writes there comes before its
    // return value, and both become part of the text compared later.
    std::ostringstream aus;
    aus << zeigeBaum(pfad, Regelwerk::modern, aus) << '\n';
    aus << zeigeDruckspur(pfad, Regelwerk::modern, false, aus) << '\n';
    aus << zeigeSpur(pfad, Regelwerk::modern, true, aus) << '\n'; // every bar open
    return aus.str();
}

} // namespace

// The core's program-wide values (token-code sets, unit-section flags, page
// metrics, the printer, the print window, bars captured open) are each
// thread's own: diagrams made side by side come out as they do one after the
// other.
TEST(Arbeit, DiagramsMadeSideBySideEqualThoseMadeOneAfterTheOther) {
    TTestVerzeichnis dir;
    std::vector<std::string> pfade;
    for (const auto& [name, text] : Mustertexte()) {
        pfade.push_back(dir / name);
        schreibeBytes(pfade.back(), crlf(text));
    }
    // The reference texts are made first, one after the other on this thread, before any other
    // thread has touched the core.
    std::vector<std::string> einzeln;
    for (const std::string& p : pfade)
        einzeln.push_back(beschreibe(p));
    // Index 1 is lang.pas, the second entry of Mustertexte. Without a page change in its trace,
    // the comparison would say nothing about the page metrics.
    ASSERT_NE(einzeln[1].find("page new"), std::string::npos) << "the long program takes pages";

    // Four sources in six rounds give 24 items. Item i takes source i % 4, so items next to each
    // other work on different sources; item 5, for example, is lang.pas again.
    constexpr std::size_t Runden = 6;
    std::vector<std::string> zugleich(pfade.size() * Runden);
    verteile(
        zugleich.size(), 8,
        [&](std::size_t i) { zugleich[i] = beschreibe(pfade[i % pfade.size()]); },
        [](std::size_t) {});
    // Comparing inside EXPECT_TRUE makes a failure print the path instead of two very long traces.
    for (std::size_t i = 0; i < zugleich.size(); ++i)
        EXPECT_TRUE(zugleich[i] == einzeln[i % pfade.size()]) << pfade[i % pfade.size()];
}

namespace {

// A small PDF of the plain form: objects, one cross-reference table, trailer.
std::string kleinesPdf(int seiten) {
    std::string pdf = "%PDF-1.4\n";
    std::map<int, std::size_t> lagen;
    // Notes the offset before appending, since the cross-reference table must point at the first
    // byte of "N 0 obj". With two pages, object 1 lies at 9, object 2 at 41 and the pages at 90
    // and 161.
    auto objekt = [&](int nr, const std::string& inhalt) {
        lagen[nr] = pdf.size();
        pdf += std::to_string(nr) + " 0 obj\n" + inhalt + "\nendobj\n";
    };
    objekt(1, "<<\n/Title (t)\n>>");
    objekt(2, "<<\n/Type /Catalog\n/Pages 3 0 R\n>>");
    std::string kinder;
    for (int i = 0; i < seiten; ++i) {
        objekt(4 + i, "<<\n/Type /Page\n/Parent 3 0 R\n/MediaBox [0 0 595 842]\n>>");
        kinder += std::to_string(4 + i) + " 0 R\n";
    }
    // Object 3 comes after the pages because its list of kids is collected in the loop above. The
    // order in the file does not matter, as the table below is written by number: with two pages
    // object 3 lies at 232, behind object 5.
    objekt(3, "<<\n/Type /Pages\n/Kids \n[\n" + kinder + "]\n/Count " + std::to_string(seiten) +
                  "\n>>");
    const std::size_t xref = pdf.size();
    // Objects 1 to 3 and the pages, plus the free entry 0: two pages make 6, for the numbers 0 to
    // 5.
    const int groesse = 4 + seiten;
    pdf += "xref\n0 " + std::to_string(groesse) + "\n0000000000 65535 f \n";
    for (int i = 1; i < groesse; ++i) {
        char z[24];
        // An entry must be exactly 20 bytes long, as readers find entry i by multiplying: ten
        // digits, a blank, five digits, a blank, "n", a blank and the line feed. The blank before
        // the line feed is therefore not optional.
        std::snprintf(z, sizeof z, "%010zu 00000 n \n", lagen[i]);
        pdf += z;
    }
    pdf += "trailer\n<<\n/Size " + std::to_string(groesse) +
           " \n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + std::to_string(xref) + " \n%%EOF\n";
    return pdf;
}

} // namespace

TEST(Gliederung, TitlesAreUtf16WhetherTheSourceIsUtf8OrWindows1252) {
    // Text that is valid UTF-8 is read as such, anything else byte by byte as Windows-1252, where
    // 80 is the euro sign 20AC. U+1F600 lies beyond 16 bits and becomes the surrogate pair D83D
    // DE00. A tab turns into a blank, while other control characters and the noncharacter U+FFFF
    // turn into FFFD. The literal with \x01 is split because the "b" after it would otherwise be
    // read as a further hex digit.
    const std::pair<const char*, const char*> faelle[] = {
        {"A", "<FEFF0041>"},
        {"\xC3\xBC", "<FEFF00FC>"}, // UTF-8
        {"\xFC", "<FEFF00FC>"},     // Windows-1252
        {"\x80 \xFC", "<FEFF20AC002000FC>"},
        {"\xF0\x9F\x98\x80", "<FEFFD83DDE00>"},
        {"a\tb", "<FEFF006100200062>"},
        {"a\x01"
         "b\x1B",
         "<FEFF0061FFFD0062FFFD>"},
        {"\xEF\xBF\xBF", "<FEFFFFFD>"},
    };
    for (const auto& [text, titel] : faelle)
        EXPECT_EQ(pdfTitel(text), titel) << text;
}

TEST(Gliederung, ReferencesAreRenumberedAndNothingElse) {
    // With an offset of 10, "3 0 R" becomes "13 0 R" and the object's own number moves along. Two
    // numbers without the R stay as they are, and so does everything inside a string; the escaped
    // parenthesis does not end it, so the "2 0 R" after it is still text.
    const std::pair<const char*, const char*> faelle[] = {
        {"7 0 obj\n<<\n/Parent 3 0 R\n/Kids [4 0 R 12 0 R]\n>>\nendobj\n",
         "17 0 obj\n<<\n/Parent 13 0 R\n/Kids [14 0 R 22 0 R]\n>>\nendobj\n"},
        // numbers that are no references, names, strings
        {"5 0 obj\n<< /MediaBox [0 0 595 842] /W 1.5 0 /N 2 0 /F1 3 0 R >>\nendobj\n",
         "15 0 obj\n<< /MediaBox [0 0 595 842] /W 1.5 0 /N 2 0 /F1 13 0 R >>\nendobj\n"},
        {"6 0 obj\n<< /T (a 1 0 R \\) 2 0 R) /H <31 0 52> >>\nendobj\n",
         "16 0 obj\n<< /T (a 1 0 R \\) 2 0 R) /H <31 0 52> >>\nendobj\n"},
        // the data of a stream is left alone
        {"8 0 obj\n<<\n/Length 9 0 R\n>>\nstream\n1 0 R 2 0 R\nendstream\nendobj\n",
         "18 0 obj\n<<\n/Length 19 0 R\n>>\nstream\n1 0 R 2 0 R\nendstream\nendobj\n"},
        {"9 0 obj\n11\nendobj\n", "19 0 obj\n11\nendobj\n"},
    };
    for (const auto& [alt, neu] : faelle)
        EXPECT_EQ(nummeriereUm(alt, 10), neu) << alt;
}

// Two files made one: the pages in the order asked for, each page's tree
// reaching the new root, and an outline whose entries show the pages meant.
TEST(Gliederung, MergedFilesKeepTheirPagesInTheOrderAskedForWithAnOutline) {
    std::string aus;
    // The merged file is handed out piece by piece through this callback; returning true tells the
    // merger that the bytes were taken.
    TPdfZusammenfuehrung z([&](const char* d, std::size_t n) {
        aus.append(d, n);
        return true;
    });
    std::string fehler;
    const std::string a = kleinesPdf(2), b = kleinesPdf(3);
    const int ta = z.fuegeAn(a, fehler);
    const int tb = z.fuegeAn(b, fehler);
    ASSERT_EQ(ta, 0) << fehler;
    ASSERT_EQ(tb, 1) << fehler;
    EXPECT_EQ(z.Seiten(ta), 2u);
    EXPECT_EQ(z.Seiten(tb), 3u);
    // Cut at 200 bytes, the file ends inside its second page object. The refusal must leave the
    // two parts already added usable, which the successful end below shows.
    EXPECT_EQ(z.fuegeAn(a.substr(0, 200), fehler), -1);
    EXPECT_FALSE(fehler.empty());
    // Page numbers count from 0 in the merged order, not within a part: b.pas fills pages 0 to 2,
    // so its entry P on page 2 is its last page and a.pas starts at 3.
    const std::vector<TGliederungspunkt> punkte = {
        {"b.pas", 0, {{"P", 2, {}}}},
        {"a.pas", 3, {}},
    };
    // The parts are listed in the order wanted, here the reverse of the order in which they were
    // added.
    ASSERT_TRUE(z.schliesseAb({tb, ta}, punkte, "Veltrano: 2 files"));

    TPdfDatei d(aus);
    ASSERT_TRUE(d.lies(fehler)) << fehler;
    ASSERT_EQ(d.Seiten.size(), 5u);
    // b's pages first: b's objects were given numbers after a's.
    EXPECT_GT(d.Seiten[0], d.Seiten[4]);
    for (std::uint64_t s : d.Seiten) {
        std::string_view seite = d.dictionary(s);
        // The line feed belongs to the search text: without it, a /Pages node would match as well.
        EXPECT_NE(seite.find("/Type /Page\n"), std::string_view::npos) << seite;
    }
    const std::string katalog(d.dictionary(d.Wurzel));
    const std::size_t o = katalog.find("/Outlines ");
    ASSERT_NE(o, std::string::npos) << katalog;
    // From here the outline is followed as a viewer would do it: catalog, outline root, first
    // entry, its child, then its neighbour. The number added to each position is the length of the
    // key with its blank (10 for "/Outlines "), and stoul stops at the first character after the
    // object number.
    const std::string wurzel(d.dictionary(std::stoul(katalog.substr(o + 10))));
    EXPECT_NE(wurzel.find("/Count 2"), std::string::npos) << wurzel;
    const std::string erster(d.dictionary(std::stoul(wurzel.substr(wurzel.find("/First ") + 7))));
    EXPECT_NE(erster.find(pdfTitel("b.pas")), std::string::npos) << erster;
    EXPECT_NE(erster.find("/Dest [" + std::to_string(d.Seiten[0]) + " 0 R"), std::string::npos);
    // The size of the count is the number of entries below, here only P; the minus sign marks the
    // entry as closed.
    EXPECT_NE(erster.find("/Count -1"), std::string::npos) << "shown closed: " << erster;
    const std::string p(d.dictionary(std::stoul(erster.substr(erster.find("/First ") + 7))));
    EXPECT_NE(p.find("/Dest [" + std::to_string(d.Seiten[2]) + " 0 R"), std::string::npos) << p;
    const std::string zweiter(d.dictionary(std::stoul(erster.substr(erster.find("/Next ") + 6))));
    EXPECT_NE(zweiter.find("/Dest [" + std::to_string(d.Seiten[3]) + " 0 R"), std::string::npos)
        << zweiter;
    // Neither part's catalog or document information is taken over.
    std::size_t kataloge = 0;
    for (std::size_t q = aus.find("/Type /Catalog"); q != std::string::npos;
         q = aus.find("/Type /Catalog", q + 1))
        ++kataloge;
    EXPECT_EQ(kataloge, 1u);
    EXPECT_EQ(aus.find("/Title (t)"), std::string::npos);
}

TEST(Gliederung, PagesAreLabelledOnlyWhenEveryPageHasALabel) {
    // The file has two pages. Two labels fit and are written; a single one would leave the second
    // page without a label, so the catalog must not mention labels at all.
    for (const std::vector<std::string>& marken :
         {std::vector<std::string>{"a.pas 1A", "a.pas 1B"}, std::vector<std::string>{"a.pas 1A"}}) {
        std::string aus;
        TPdfZusammenfuehrung z([&](const char* d, std::size_t n) {
            aus.append(d, n);
            return true;
        });
        std::string fehler;
        ASSERT_EQ(z.fuegeAn(kleinesPdf(2), fehler), 0) << fehler;
        ASSERT_TRUE(z.schliesseAb({0}, {}, "t", marken));
        TPdfDatei d(aus);
        ASSERT_TRUE(d.lies(fehler)) << fehler;
        const std::string katalog(d.dictionary(d.Wurzel));
        const std::size_t l = katalog.find("/PageLabels ");
        if (marken.size() != 2) {
            EXPECT_EQ(l, std::string::npos) << katalog;
            continue;
        }
        ASSERT_NE(l, std::string::npos) << katalog;
        const std::string nums(d.dictionary(std::stoul(katalog.substr(l + 12))));
        // The number before each label is the index of the page from which it applies, counted
        // from 0.
        EXPECT_NE(nums.find("0 << /P " + pdfTitel("a.pas 1A") + " >>"), std::string::npos) << nums;
        EXPECT_NE(nums.find("1 << /P " + pdfTitel("a.pas 1B") + " >>"), std::string::npos) << nums;
    }
}

TEST(Gliederung, AFileOfAnotherFormIsRefusedWithAReason) {
    // The second case has its startxref pointing at an object instead of a plain table. The third
    // holds all objects of the two-page file but breaks off just as the table begins, so the
    // trailer is absent too.
    const std::string faelle[] = {
        "",
        "%PDF-1.5\n1 0 obj\n<< /Type /XRef >>\nendobj\nstartxref\n9\n%%EOF\n",
        kleinesPdf(2).substr(0, 300),
    };
    for (const std::string& pdf : faelle) {
        TPdfDatei d(pdf);
        std::string fehler;
        EXPECT_FALSE(d.lies(fehler));
        EXPECT_FALSE(fehler.empty());
    }
}
