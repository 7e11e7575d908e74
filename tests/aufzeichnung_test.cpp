/*
 * Checks the canvas that records drawing calls as text: first its defaults and text measuring,
 * then the exact trace line of each kind of call.
 */
#include "platform/aufzeichnung.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(Aufzeichnung, StartsLikeAFreshPaintBoxAndMeasuresByBytes) {
    TAufzeichnungsCanvas c;
    EXPECT_EQ(c.penColor(), 0x000000u);
    EXPECT_EQ(c.brushColor(), 0xFFFFFFu);
    EXPECT_EQ(c.penWidth(), 1);
    EXPECT_EQ(c.fontHeight(), 13);
    EXPECT_EQ(c.textWidth("abc"), 3 * 7);
    EXPECT_EQ(c.textHeight("abc"), 13);
    c.setFontHeight(30);
    // The width per byte follows the font height: 7 at height 13, 15 at height 30, which fits half
    // the height rounded up.
    EXPECT_EQ(c.textWidth("N"), 15);
    EXPECT_EQ(c.textWidth(""), 0);
}

TEST(Aufzeichnung, WritesEachCallAsOneTraceLine) {
    std::ostringstream aus;
    TAufzeichnungsCanvas c(&aus);
    c.setPenColor(0x0000FF);
    c.setPenStyle(TStiftStil::dot);
    c.moveTo(-3, 4);
    c.lineTo(10, 20);
    // Quotes and backslashes inside the text each get a backslash in front, so the closing quote
    // stays unambiguous.
    c.textOut(5, 6, "a \"q\" \\b");
    c.roundRect(1, 2, 3, 4, 10, 10);
    c.floodFill(1, 1, 0x123456);
    c.setFontStyle(fsBold | fsItalic);
    c.setLometric();
    EXPECT_EQ(aus.str(), "pen color 0x0000FF\n"
                         "pen style dot\n"
                         "moveto -3 4\n"
                         "lineto 10 20\n"
                         "text 5 6 \"a \\\"q\\\" \\\\b\"\n"
                         "roundrect 1 2 3 4 10 10\n"
                         "fill 1 1 0x123456\n"
                         "font style bold+italic\n"
                         "mapping lometric\n");
    EXPECT_EQ(c.Anzahl, 9u);
    // With a stream given, the lines go there and Zeilen stays empty, while Anzahl still counts
    // them.
    EXPECT_TRUE(c.Zeilen.empty());
}
