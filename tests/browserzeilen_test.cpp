// The source view on the recording canvas: a text is 7 pixels a byte wide and
// 13 high, so a line is 17 high.
#include "platform/aufzeichnung.h"
#include "source/browserzeilen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Zeilen = std::vector<std::string>;

struct Ansicht {
    explicit Ansicht(const std::string& text)
        : parser(text, nullptr, ok, 0, Regelwerk::klassisch), sicht(&canvas, &parser) {}
    Zeilen zeichne(int dx, int dy, int bottom) {
        canvas.Zeilen.clear();
        sicht.zeichne(dx, dy, 500, bottom);
        return canvas.Zeilen;
    }
    bool ok = false;
    TAufzeichnungsCanvas canvas;
    TParser parser;
    tBrowserZeilen sicht;
};

std::string zeilen(int n) {
    std::string t;
    for (int i = 1; i <= n; ++i)
        t += "z" + std::to_string(i) + (i < n ? "\r\n" : "");
    return t;
}

TEST(BrowserZeilen, MeasuresTheWholeText) {
    Ansicht a("ab\r\n\r\nabcd\r\n");
    TGroesse g;
    a.sicht.geoBerechnen(g);
    EXPECT_EQ(a.sicht.Zeilenhoehe, 17);
    EXPECT_EQ(g.Hoehe, 4 * 17);
    EXPECT_EQ(a.sicht.Nummernspalte, 2 * 7 + 5);
    EXPECT_EQ(g.Breite, 4u * 7 + 19 + 5); // widest line, number column, gap

    // Breite only ever rises; Hoehe is set.
    TGroesse breit{1000, 3};
    a.sicht.geoBerechnen(breit);
    EXPECT_EQ(breit.Breite, 1000u + 24);
    EXPECT_EQ(breit.Hoehe, 68);
}

TEST(BrowserZeilen, NumberColumnFitsTheLargestNumber) {
    for (const auto& [n, breite] : std::vector<std::pair<int, int>>{{9, 19}, {10, 26}, {100, 33}}) {
        Ansicht a(zeilen(n));
        ASSERT_EQ(a.sicht.ZeilenAnzahl, n);
        TGroesse g;
        a.sicht.geoBerechnen(g);
        EXPECT_EQ(a.sicht.Nummernspalte, breite) << n;
        const Zeilen z = a.zeichne(0, 0, 10);
        EXPECT_EQ(z[0], "moveto " + std::to_string(breite) + " 0");
    }
}

TEST(BrowserZeilen, DrawsNumberedLinesDownToTheBottom) {
    Ansicht a("ab\r\n\r\nabcd\r\n");
    TGroesse g;
    a.sicht.geoBerechnen(g);
    EXPECT_EQ(a.zeichne(0, 0, 40), (Zeilen{"moveto 19 0", "lineto 19 40", "text 24 0 \"ab\"",
                                           "text 0 0 \"1:\"", "text 24 17 \"\"", "text 0 17 \"2:\"",
                                           "text 24 34 \"abcd\"", "text 0 34 \"3:\""}));
    // The empty last line after the final CR LF has its number.
    const Zeilen alle = a.zeichne(0, 0, 1000);
    ASSERT_EQ(alle.size(), 2u + 2 * 4);
    EXPECT_EQ(alle[8], "text 24 51 \"\"");
    EXPECT_EQ(alle[9], "text 0 51 \"4:\"");
}

TEST(BrowserZeilen, Scrolling) {
    Ansicht a(zeilen(9));
    TGroesse g;
    a.sicht.geoBerechnen(g);
    // Less than a line: line 1 stays first, partly above the edge.
    Zeilen z = a.zeichne(0, -5, 20);
    EXPECT_EQ(z, (Zeilen{"moveto 19 0", "lineto 19 20", "text 24 -5 \"z1\"", "text 0 -5 \"1:\"",
                         "text 24 12 \"z2\"", "text 0 12 \"2:\""}));
    // Exactly k lines: line k + 1 at the top edge.
    z = a.zeichne(0, -3 * 17, 0);
    EXPECT_EQ(z, (Zeilen{"moveto 19 0", "lineto 19 0", "text 24 0 \"z4\"", "text 0 0 \"4:\""}));
    // Sideways: only the text moves.
    z = a.zeichne(-30, -16, 17);
    EXPECT_EQ(z, (Zeilen{"moveto 19 0", "lineto 19 17", "text -6 -16 \"z1\"", "text 0 -16 \"1:\"",
                         "text -6 1 \"z2\"", "text 0 1 \"2:\""}));
    // Past the last line: only the separator.
    EXPECT_EQ(a.zeichne(0, -9 * 17, 100).size(), 2u);
    // Down to the last line and back up: the parser's cursor follows.
    z = a.zeichne(0, -8 * 17, 100);
    EXPECT_EQ(z[2], "text 24 0 \"z9\"");
    z = a.zeichne(0, -17, 100);
    EXPECT_EQ(z[2], "text 24 0 \"z2\"");
}

TEST(BrowserZeilen, DrawsBeforeMeasuring) {
    Ansicht a("x\r\ny");
    const Zeilen z = a.zeichne(0, -17, 100);
    EXPECT_EQ(z, (Zeilen{"moveto 19 0", "lineto 19 100", "text 24 0 \"y\"", "text 0 0 \"2:\""}));
}

// A canvas that bounds widths loosely, as a real font's widest advance does:
// twice the width and a little, none at all for texts holding a '~', and
// counts what it really measures.
struct TSchrankenCanvas : TAufzeichnungsCanvas {
    int textWidth(const std::string& s) override {
        ++gemessen;
        return TAufzeichnungsCanvas::textWidth(s);
    }
    int breiteHoechstens(const std::string& s) override {
        if (s.find('~') != std::string::npos) return INT32_MAX;
        return 2 * TAufzeichnungsCanvas::textWidth(s) + 3;
    }
    int gemessen = 0;
};

TEST(BrowserZeilen, MeasuresOnlyTheLinesThatCanBeTheWidest) {
    // Lines of every length in a scrambled order, the widest in the middle;
    // lines without a bound are measured wherever they stand.
    std::string text;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        const int laenge = i == n / 2 ? 250 : (i * 7919) % 97;
        text +=
            std::string(static_cast<std::size_t>(laenge), 'x') + (i % 500 == 7 ? "~" : "") + "\r\n";
    }
    bool ok = false;
    TParser parser(text, nullptr, ok, 0, Regelwerk::klassisch);
    TAufzeichnungsCanvas alle;
    tBrowserZeilen ueberAlle(&alle, &parser);
    TGroesse erwartet;
    ueberAlle.geoBerechnen(erwartet);
    const std::uint32_t spalte = 5 * 7 + 5 + 5; // "3001:", its gap, the text's gap
    EXPECT_EQ(erwartet.Breite, 250u * 7 + spalte);

    TSchrankenCanvas c;
    tBrowserZeilen sicht(&c, &parser);
    for (const std::uint32_t vorher : {0u, 500u, 5000u}) {
        c.gemessen = 0;
        TGroesse g{vorher, 0};
        sicht.geoBerechnen(g);
        EXPECT_EQ(g.Breite, std::max(erwartet.Breite, vorher + spalte)) << vorher;
        EXPECT_EQ(g.Hoehe, erwartet.Hoehe);
        // The lines without a bound, those bounded past the widest, and the
        // number column.
        EXPECT_GE(c.gemessen, 7) << vorher;
        EXPECT_LT(c.gemessen, 7 + 80) << vorher;
    }
    // Narrow lines after a wide one cannot reach it either.
    Ansicht a("abc\r\nabcdefgh~\r\na\r\nabcdefghi\r\n");
    TSchrankenCanvas k;
    tBrowserZeilen schmal(&k, &a.parser);
    TGroesse g;
    schmal.geoBerechnen(g);
    EXPECT_EQ(g.Breite, 9u * 7 + 19 + 5);
}

} // namespace
