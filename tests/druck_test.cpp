// Page composition on the recording printer, with stand-in elements of fixed
// printed sizes that write their name where their top-left corner lands.
#include "model/kollection.h"
#include "printing/seite.h"
#include "seitenbild.h"
#include "source/symbole.h"
#include "source/symbolmengen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// The body draws with whatever pen, brush and font are set, so what it records shows the state
// that page composition left behind. The two pairs of overrides match the two printing modes:
// DruckBerechnen and Drucken for the structure itself, InhaltBerechnen and InhaltDrucken for its
// line in the contents list.
class TKlotz : public TStruk {
  public:
    TKlotz(std::string name, std::int32_t breite, std::int32_t hoehe, std::uint8_t code = syOhne)
        : Name(std::move(name)), B(breite), H(hoehe) {
        // The construct code is what lets a test turn the same box into a begin block or a
        // procedure; PageGroups uses it to move a page break.
        Anfangssymbol = code;
    }
    std::string Name;
    std::int32_t B, H;
    std::int32_t EintragB = 100, EintragH = 50; // size of the contents entry
    // One entry per call, so an element cut into slices or strips has several, and one that only
    // took part in a contents list has none.
    std::vector<std::int32_t> Seiten;           // page numbers passed to Drucken

    // The size is accumulated into g rather than returned: heights add up from element to element,
    // while the width is replaced only by a larger one and so ends as the widest.
    void DruckBerechnen(TGroesse& g) override {
        addiereHoehe(g.Hoehe, H);
        if (breiter(B, g.Breite)) g.Breite = static_cast<std::uint32_t>(B);
    }
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t b,
                 std::int32_t seite) override {
        Seiten.push_back(seite);
        Canvas& c = Druckerflaeche();
        // The coordinates arrive counting downwards, while the printer's lometric axis points up,
        // hence the minus signs. r and b are the right and bottom edges, not sizes: a box 300 wide
        // and 2700 high at the margin of 200 is recorded as "rect 200 0 500 -2700".
        c.rectangle(x, -y, r, -b);
        c.textOut(x, -y, Name);
    }
    void InhaltBerechnen(TGroesse& g) override {
        addiereHoehe(g.Hoehe, EintragH);
        if (breiter(EintragB, g.Breite)) g.Breite = static_cast<std::uint32_t>(EintragB);
    }
    // Does not touch Seiten, so a test can tell a contents run from a structure run by that list
    // staying empty.
    void InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t b) override {
        Canvas& c = Druckerflaeche();
        c.rectangle(x, -y, r, -b);
        c.textOut(x, -y, Name + " entry");
    }
};

class DruckTest : public ::testing::Test {
  protected:
    void SetUp() override { initSymbolMengen(); }

    // Hands the new element to the collection and returns the pointer so that a test can read
    // Seiten or change EintragH later; the tests do not delete it themselves. The distance is
    // given for both gap arguments.
    TKlotz* neu(std::string name, std::int32_t breite, std::int32_t hoehe,
                std::uint8_t code = syOhne, std::uint16_t abstand = 5) {
        auto* e = new TKlotz(std::move(name), breite, hoehe, code);
        koll.einfuegen(e, abstand, abstand);
        return e;
    }
    // Prints the collection as the document does: job, set-up, pages, end.
    std::vector<TSeitenbild> drucke(bool inhalt = false) {
        // The order matters: DruckEinrichten writes to the page that beginDoc opened and sets the
        // units and NBreite that Druck reckons with. The pages are collected only after endDoc,
        // when the last one is complete.
        umgebung.Drucker.beginDoc();
        DruckEinrichten(&umgebung.Bildschirm);
        koll.Druck("Probe", inhalt, &umgebung.Bildschirm);
        umgebung.Drucker.endDoc();
        return umgebung.seiten();
    }

    TDruckUmgebung umgebung;
    tKollection koll;
};

// The names of the stand-ins on each page, and the page labels.
std::vector<std::vector<std::string>> namenJeSeite(const std::vector<TSeitenbild>& seiten) {
    std::vector<std::vector<std::string>> r;
    for (const auto& s : seiten) {
        r.emplace_back();
        for (const auto& t : s.texte())
            if (t.rfind("Probe ", 0) != 0 && t != " ") r.back().push_back(t);
    }
    return r;
}
// Flattens the labels of all pages into one list in page order; a page without a footer adds
// nothing, so the length of the list can differ from the number of pages.
std::vector<std::string> beschriftungen(const std::vector<TSeitenbild>& seiten) {
    std::vector<std::string> r;
    for (const auto& s : seiten)
        for (const auto& t : s.texteMit("Probe "))
            r.push_back(t);
    return r;
}
// Where the text t was written on a page (canvas coordinates).
std::pair<int, int> ort(const TSeitenbild& s, const std::string& t) {
    int x = 0, y = 0;
    const std::string z = s.textZeile(t);
    // A text that was not found is reported here but does not stop the test: the function then
    // returns 0, 0, and the comparison in the caller may fail as well.
    EXPECT_EQ(std::sscanf(z.c_str(), "text %d %d", &x, &y), 2) << t;
    return {x, y};
}

using Namen = std::vector<std::vector<std::string>>;
using Texte = std::vector<std::string>;

} // namespace

// With character height 30 the footer band takes three heights, 2800 - 3 * 30 = 2710, and slices
// overlap by one more, 2710 - 30 = 2680. A strip loses the filing margin of 200 and the width of
// one "N": 2000 - 200 - 15 = 1785.
TEST_F(DruckTest, TheA4PageWithTheDefaultSettings) {
    umgebung.Drucker.beginDoc();
    DruckEinrichten(&umgebung.Bildschirm);
    EXPECT_EQ(Blattbreite, 2000);
    EXPECT_EQ(Blatthoehe, 2800);
    EXPECT_EQ(NBreite, 15); // "N" at height 30 on the recording canvas
    const TSeitenschritte s = Seitenschritte();
    EXPECT_EQ(s.Nutzhoehe, 2710);
    EXPECT_EQ(s.Scheibenschritt, 2680);
    EXPECT_EQ(s.Streifenschritt, 1800 - 15);
    // The overload with explicit values reads no globals for them: width, height, width of "N",
    // character height, margin. Here 2000 - 20 - 200 = 1780.
    EXPECT_EQ(Seitenschritte(2000, 2800, 20, 30, 200).Streifenschritt, 1780);
}

TEST_F(DruckTest, SetUpSwitchesToPrintUnitsWithTheStructurePagesPenBrushAndFont) {
    TAufzeichnungsCanvas& pb = umgebung.Bildschirm;
    pb.setFontName("Arial");
    pb.setFontColor(0x123456);
    pb.setFontStyle(fsBold);
    pb.setPenWidth(2);
    pb.setPenColor(0x0000FF);
    pb.setPenStyle(TStiftStil::dot);
    pb.setBrushColor(0x00FF00);
    pb.setBrushStyle(TPinselStil::clear);
    // The height is the one font attribute taken from the settings; name, colour and style come
    // from the screen canvas, as do pen and brush. It must be set before DruckEinrichten, which
    // also derives NBreite from it: half of 42 is 21 on the recording canvas.
    Einstellungen.Zeichenhoehe = 42;
    DruckEinrichten(&pb);
    EXPECT_EQ(umgebung.Drucker.Flaeche.Zeilen,
              (Texte{"text 0 0 \" \"", "mapping lometric", "font height 42", "font name \"Arial\"",
                     "font color 0x123456", "font style bold", "pen width 2", "pen color 0x0000FF",
                     "pen style dot", "brush color 0x00FF00", "brush style clear"}));
    EXPECT_EQ(NBreite, 21);
}

TEST_F(DruckTest, FooterCoversTheBandWritesTheLabelAndTheFilingMarkAndRestoresPenAndBrush) {
    Canvas& c = umgebung.Drucker.Flaeche;
    c.setFontColor(0x008000); // as the last element's text left it
    c.setPenColor(0x0000FF);
    c.setPenStyle(TStiftStil::dot);
    c.setBrushColor(0x00FF00);
    c.setBrushStyle(TPinselStil::clear);
    c.setFontHeight(30);
    // Drops the record of the preparation above, so that the list compared below holds only what
    // Seitenfuss does itself.
    umgebung.Drucker.Flaeche.Zeilen.clear();
    Seitenfuss("Probe", 3, 'B');
    // The white brush and pen must be set before the rectangle, which reaches from the usable
    // height to 500 units past the page's end. The label stands one character height below the top
    // of that band, 2710 + 30 = 2740, and the filing mark at half the page height. The last five
    // entries put back the state found on entry; without them an element that sets no pen of its
    // own would go on in the footer's.
    EXPECT_EQ(
        umgebung.Drucker.Flaeche.Zeilen,
        (Texte{"brush style solid", "brush color 0xFFFFFF", "pen style solid", "pen color 0xFFFFFF",
               "rect 0 -2710 2000 -3300",
               // "Probe 3B" is 8 x 15 wide, centred on 1000
               "font color 0x000000", "text 940 -2740 \"Probe 3B\"", "pen color 0x000000",
               "moveto 0 -1400", "lineto 100 -1400", "brush style clear", "brush color 0x00FF00",
               "pen style dot", "pen color 0x0000FF", "font color 0x008000"}));
    EXPECT_EQ(c.penColor(), 0x0000FFu);
    EXPECT_EQ(c.fontColor(), 0x008000u);
    EXPECT_EQ(c.brushStyle(), TPinselStil::clear);
}

// One row of PageGroups; the elements are named "a", "b", "c" in the order of their heights, and
// the expected pages use these names.
struct TGruppenFall {
    const char* was;
    std::vector<std::pair<std::int32_t, std::uint8_t>> hoehen; // height, construct code
    Namen seiten;
};

// Each element counts with its height plus the gap of 5 that follows it, so 1500 + 5 + 1000 + 5 =
// 2510 fits into 2710, and a single 2705 fills the page exactly. If the next element overflows,
// the page is cut after a begin block or initialization part on it: 1000, 1000 and 500 come to
// 2515, but 800 more overflow, so "a" stays alone and the rest, 2315, share the next page.
TEST_F(DruckTest, PageGroups) {
    const std::vector<TGruppenFall> faelle = {
        {"all on one page", {{100, syOhne}, {200, syOhne}}, {{"a", "b"}}},
        {"2510 fits, the third goes on",
         {{1500, syOhne}, {1000, syOhne}, {600, syOhne}},
         {{"a", "b"}, {"c"}}},
        {"exactly the usable height fits", {{2705, syOhne}, {10, syOhne}}, {{"a"}, {"b"}}},
        {"break after a begin block",
         {{1000, syBegin}, {1000, syOhne}, {500, syOhne}, {800, syOhne}},
         {{"a"}, {"b", "c", "d"}}},
        {"break after an initialization part",
         {{1000, syInitialization}, {1000, syOhne}, {500, syOhne}, {800, syOhne}},
         {{"a"}, {"b", "c", "d"}}},
        {"without a block the page is filled",
         {{1000, syWhile}, {1000, syOhne}, {500, syOhne}, {800, syOhne}},
         {{"a", "b", "c"}, {"d"}}},
        {"a block that ends the page changes nothing",
         {{1000, syOhne}, {1000, syBegin}, {1000, syOhne}},
         {{"a", "b"}, {"c"}}},
        {"no overflow, no early break", {{1000, syBegin}, {1000, syOhne}}, {{"a", "b"}}},
    };
    for (const auto& f : faelle) {
        // A fresh printer and collection for each case, since recorded pages and inserted elements
        // would otherwise carry over into the next one.
        TDruckUmgebung u;
        tKollection k;
        std::string name = "a";
        for (auto [h, code] : f.hoehen) {
            k.einfuegen(new TKlotz(name, 300, h, code), 5, 5);
            ++name[0];
        }
        u.Drucker.beginDoc();
        DruckEinrichten(&u.Bildschirm);
        k.Druck("Probe", false, &u.Bildschirm);
        u.Drucker.endDoc();
        const auto seiten = u.seiten();
        EXPECT_EQ(namenJeSeite(seiten), f.seiten) << f.was;
        Texte erwartet;
        // Every box is 300 wide and needs just one strip, so the strip letter stays "A" while the
        // number counts the groups.
        for (std::size_t i = 1; i <= f.seiten.size(); ++i)
            erwartet.push_back("Probe " + std::to_string(i) + "A");
        EXPECT_EQ(beschriftungen(seiten), erwartet) << f.was;
    }
}

TEST_F(DruckTest, ElementsStandBelowEachOtherAtTheFilingMargin) {
    TKlotz* a = neu("a", 300, 1500);
    // The gap of 7 belongs below "b": it stands at 1505, which is the height of "a" plus the 5
    // given with "a". On a new page the offset starts again at 0, as "c" shows.
    TKlotz* b = neu("b", 300, 1000, syOhne, 7);
    TKlotz* c = neu("c", 300, 600);
    const auto seiten = drucke();
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(ort(seiten[0], "a"), std::make_pair(200, 0));
    EXPECT_EQ(ort(seiten[0], "b"), std::make_pair(200, -1505));
    EXPECT_EQ(ort(seiten[1], "c"), std::make_pair(200, 0));
    EXPECT_EQ(seiten[0].textZeile("Probe 1A"), "text 940 -2740 \"Probe 1A\"");
    EXPECT_EQ(a->Seiten, std::vector<std::int32_t>{1});
    EXPECT_EQ(b->Seiten, std::vector<std::int32_t>{1});
    EXPECT_EQ(c->Seiten, std::vector<std::int32_t>{2});
}

TEST_F(DruckTest, AnOversizedElementTakesOnePageNumberPerSlice) {
    neu("a", 300, 100);
    // Taller than a page, so it gets pages of its own: "a" is not joined by its first slice, nor
    // does "c" use the space left under its last one.
    TKlotz* gross = neu("big", 300, 6000);
    TKlotz* c = neu("c", 300, 100);
    const auto seiten = drucke();
    EXPECT_EQ(namenJeSeite(seiten), (Namen{{"a"}, {"big"}, {"big"}, {"big"}, {"c"}}));
    EXPECT_EQ(beschriftungen(seiten),
              (Texte{"Probe 1A", "Probe 2A", "Probe 3A", "Probe 4A", "Probe 5A"}));
    // Each slice shows the next 2680 units: one character height of overlap.
    EXPECT_EQ(ort(seiten[1], "big"), std::make_pair(200, 0));
    // Later slices are made by moving the whole element up, so its top-left corner lands above the
    // page, at positive y in the printer's axis.
    EXPECT_EQ(ort(seiten[2], "big"), std::make_pair(200, 2680));
    EXPECT_EQ(ort(seiten[3], "big"), std::make_pair(200, 5360));
    EXPECT_EQ(gross->Seiten, (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(c->Seiten, std::vector<std::int32_t>{5});
}

TEST_F(DruckTest, SlicesGoOnWhileTheElementReachesBelowTheLastSlice) {
    // Slice offsets 0, 2680, 5360, ...; a slice shows 2710 units of which the
    // last 30 are shown again by the next one. No slice repeats only what
    // the one before it showed.
    const std::vector<std::pair<std::int32_t, std::size_t>> faelle = {
        {2711, 2}, {5359, 2}, {5389, 2}, {5390, 3}, {6000, 3}, {8070, 4}};
    // The second slice begins at 2680 and shows 2710 units, down to 5389. A height of 5389
    // therefore ends with it, while 5390 needs a third; in the same way 5360 + 2710 = 8070 is the
    // first height to need a fourth.
    for (auto [hoehe, scheiben] : faelle) {
        TDruckUmgebung u;
        tKollection k;
        auto* e = new TKlotz("e", 300, hoehe);
        k.einfuegen(e, 5, 5);
        u.Drucker.beginDoc();
        DruckEinrichten(&u.Bildschirm);
        k.Druck("Probe", false, &u.Bildschirm);
        u.Drucker.endDoc();
        // Drucken runs once per slice, so the calls and the pages must agree; a larger page count
        // would mean a page without any part of the element.
        EXPECT_EQ(e->Seiten.size(), scheiben) << hoehe;
        EXPECT_EQ(u.seiten().size(), scheiben) << hoehe;
    }
}

TEST_F(DruckTest, AWideGroupIsPrintedAsStripsWithTheSamePageNumber) {
    Einstellungen.Zeichenhoehe = 40; // "N" 20 wide: strip step 2000 - 20 - 200
    // Two strips cover 2 * 1780 = 3560 of the 4000 units, so a third is needed. The narrow "b" is
    // drawn in each of them too, shifted off the paper to the left, because the group is printed
    // as a whole.
    neu("wide", 4000, 100);
    neu("b", 300, 100);
    neu("tall", 300, 2600); // 2815 > H = 2680: next page
    const auto seiten = drucke();
    EXPECT_EQ(namenJeSeite(seiten), (Namen{{"wide", "b"}, {"wide", "b"}, {"wide", "b"}, {"tall"}}));
    EXPECT_EQ(beschriftungen(seiten), (Texte{"Probe 1A", "Probe 1B", "Probe 1C", "Probe 2A"}));
    EXPECT_EQ(ort(seiten[0], "wide").first, 200);
    EXPECT_EQ(ort(seiten[1], "wide").first, 200 - 1780);
    EXPECT_EQ(ort(seiten[2], "wide").first, 200 - 2 * 1780);
    EXPECT_EQ(ort(seiten[2], "b"), std::make_pair(200 - 2 * 1780, -105));
    EXPECT_EQ(ort(seiten[3], "tall").first, 200);
}

TEST_F(DruckTest, ATallWideElementRepeatsItsSlicesInEveryStripWithoutATrailingPage) {
    Einstellungen.Zeichenhoehe = 40; // H 2680, slice step 2640, strip step 1780
    TKlotz* e = neu("big", 4000, 6000);
    const auto seiten = drucke();
    // The strips are the outer loop and the slices the inner one: the page number goes back to 1
    // for each letter, and seiten[4] is the second slice of strip "B", shifted by one step in both
    // directions.
    EXPECT_EQ(beschriftungen(seiten),
              (Texte{"Probe 1A", "Probe 2A", "Probe 3A", "Probe 1B", "Probe 2B", "Probe 3B",
                     "Probe 1C", "Probe 2C", "Probe 3C"}));
    EXPECT_EQ(seiten.size(), 9u);
    EXPECT_EQ(e->Seiten, (std::vector<std::int32_t>{1, 2, 3, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(ort(seiten[4], "big"), std::make_pair(200 - 1780, 2640));
    EXPECT_EQ(umgebung.Drucker.Flaeche.Zeilen.back(), "page end");
}

TEST_F(DruckTest, TheFooterCoversWhatAnElementDrewBelowTheUsableHeight) {
    neu("a", 300, 2700); // its box reaches 10 units into the footer band
    neu("b", 300, 2700);
    const auto seiten = drucke();
    ASSERT_EQ(seiten.size(), 2u);
    for (const auto& s : seiten) {
        const auto& z = s.Zeilen;
        auto band = std::find(z.begin(), z.end(), "rect 0 -2710 2000 -3300");
        ASSERT_NE(band, z.end());
        // drawn with a white pen and a solid white brush
        EXPECT_EQ(*(band - 1), "pen color 0xFFFFFF");
        // The distances back from the rectangle rely on the order in which Seitenfuss sets brush
        // style, brush colour, pen style and pen colour; changing that order there means changing
        // them here.
        EXPECT_EQ(*(band - 3), "brush color 0xFFFFFF");
        EXPECT_EQ(*(band - 4), "brush style solid");
        // after every line of the element
        auto box = std::find(z.begin(), z.end(), "rect 200 0 500 -2700");
        // Also fails when the box was not recorded at all, since find then returns the end, which
        // lies behind the band.
        EXPECT_LT(box, band);
    }
}

TEST_F(DruckTest, TheContentsListIsPaginatedByItsEntries) {
    TKlotz* a = neu("a", 300, 3000, syProcedure); // taller than a page when printed
    neu("b", 300, 3000, syProcedure);
    TKlotz* c = neu("c", 300, 10, syProcedure);
    // Takes effect although the element is already inserted, because InhaltBerechnen reads the
    // field when the list is printed. The first two entries need 55 units each, and 6000 more
    // overflow, so this one starts a page and takes slices at 0, 2680 and 5360.
    c->EintragH = 6000; // e.g. a unit's entry with those of all its routines
    const auto seiten = drucke(true);
    EXPECT_EQ(namenJeSeite(seiten),
              (Namen{{"a entry", "b entry"}, {"c entry"}, {"c entry"}, {"c entry"}}));
    EXPECT_EQ(ort(seiten[0], "b entry"), std::make_pair(200, -55));
    EXPECT_EQ(ort(seiten[2], "c entry"), std::make_pair(200, 2680));
    EXPECT_TRUE(a->Seiten.empty());
}

TEST_F(DruckTest, AnEmptyCollectionPrintsNoPage) {
    const auto seiten = drucke();
    ASSERT_EQ(seiten.size(), 1u); // the page the job began with, set up only
    EXPECT_TRUE(beschriftungen(seiten).empty());
}

// One row of settings together with the text that the refusal must contain.
struct TVerweigerungsFall {
    std::int32_t zeichenhoehe, heftrand;
    const char* meldung; // part of the message, "" when printing goes ahead
};

TEST_F(DruckTest, SettingsThatStopPaginationAreRefusedBeforeAnythingIsPrinted) {
    // The limits follow from three character heights for the footer and one for the overlap: 2800
    // - 3 * 699 = 703 leaves a slice step of 4, whereas 2800 - 3 * 700 = 700 leaves 0, with which
    // the offset would never move down the element.
    const std::vector<TVerweigerungsFall> faelle = {
        {699, 200, ""},
        {700, 200, "print character height 700"},   // slice step 0
        {1000, 200, "print character height 1000"}, // usable height negative
        {30, 500, ""},                              // the margin's range: 0 to 500
        {30, 0, ""},
        {30, 501, "filing margin 501 is outside its range"},
        {30, -1, "filing margin -1 is outside its range"},
        {30, -200, "at least 0 and at most 500"},
        {30, INT32_MIN, "filing margin -2147483648"},
        {30, 1985, "filing margin 1985"},
        {30, 5000, "filing margin 5000"},
        {5000, 0, "print character height 5000"},
    };
    for (const auto& f : faelle) {
        TDruckUmgebung u;
        Einstellungen.Zeichenhoehe = f.zeichenhoehe;
        Einstellungen.Heftrand = f.heftrand;
        const bool ok = DruckMoeglich(u.Drucker, &u.Bildschirm);
        // An empty message marks a row that must be accepted; any other text stands for a refusal.
        EXPECT_EQ(ok, *f.meldung == 0) << f.zeichenhoehe << " " << f.heftrand;
        if (ok) {
            EXPECT_TRUE(u.Meldungen.Texte.empty());
            continue;
        }
        ASSERT_EQ(u.Meldungen.Texte.size(), 1u);
        EXPECT_NE(u.Meldungen.Texte[0].find(f.meldung), std::string::npos) << u.Meldungen.Texte[0];
        // Page composition refuses them as well, should a caller not check.
        tKollection k;
        k.einfuegen(new TKlotz("a", 300, 100), 5, 5);
        u.Drucker.beginDoc();
        DruckEinrichten(&u.Bildschirm);
        k.Druck("Probe", false, &u.Bildschirm);
        u.Drucker.endDoc();
        // The one page is the page that beginDoc opened; its empty row shows that Druck placed no
        // element on it.
        EXPECT_EQ(namenJeSeite(u.seiten()), Namen{{}});
    }
}

// A margin within its range may still leave no strip on a narrow page.
TEST_F(DruckTest, AMarginThatLeavesNoStripOfANarrowPageIsRefused) {
    // Both margins lie within 0 to 500, so only the width of the page decides: 500 - 15 - 484 = 1
    // still moves on from strip to strip, 500 - 15 - 485 = 0 does not.
    for (const auto& [rand, ok] : {std::pair{484, true}, std::pair{485, false}}) {
        TDruckUmgebung u;
        u.Drucker.BreiteMM = 50; // 500 print units, "N" 15 of them wide
        Einstellungen.Heftrand = rand;
        EXPECT_EQ(DruckMoeglich(u.Drucker, &u.Bildschirm), ok) << rand; // strip step 1, then 0
        if (!ok) {
            // Stops the test before Texte[0] is read, should the refusal have left no message.
            ASSERT_EQ(u.Meldungen.Texte.size(), 1u);
            EXPECT_NE(u.Meldungen.Texte[0].find("filing margin 485 is too wide"), std::string::npos)
                << u.Meldungen.Texte[0];
        }
    }
}

TEST_F(DruckTest, APrinterWithoutPrintableAreaIsRefused) {
    // A width of 0 alone is enough for the refusal; the height keeps its usual value.
    umgebung.Drucker.BreiteMM = 0;
    EXPECT_FALSE(DruckMoeglich(umgebung.Drucker, &umgebung.Bildschirm));
    ASSERT_EQ(umgebung.Meldungen.Texte.size(), 1u);
    EXPECT_NE(umgebung.Meldungen.Texte[0].find("no printable area"), std::string::npos);
}
