/*
 * Checks the three colour sets at indices 0 to 2 of Farbvorlagen() against the pages they are
 * drawn on. Kontrast() is the yardstick for the high-contrast and dark sets, with 4.5 as the least
 * accepted ratio, and the last test pins Kontrast() itself to known values. The sets are addressed
 * by position, so reordering them breaks these tests.
 */
#include "platform/farbvorlagen.h"

#include "platform/einstellungen.h"

#include <gtest/gtest.h>

#include <set>

TEST(Farbvorlagen, ClassicIsTheOriginalSet) {
    const TEinstellungen standard;
    const TFarbvorlage& klassisch = Farbvorlagen()[0];
    EXPECT_STREQ(klassisch.Name, "Classic");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(klassisch.Farben[i], standard.Farben[i]) << i;
}

TEST(Farbvorlagen, HighContrastReadsOnTheWhitePageAndKeepsDepthsApart) {
    const TFarbvorlage& hoch = Farbvorlagen()[1];
    EXPECT_STREQ(hoch.Name, "High contrast");
    // A set drops duplicates, so twelve entries at the end prove that no two depths share a
    // colour.
    std::set<TFarbe> verschieden;
    for (int i = 0; i < 12; ++i) {
        EXPECT_GE(Kontrast(hoch.Farben[i], 0xFFFFFF), 4.5) << i;
        verschieden.insert(hoch.Farben[i]);
    }
    EXPECT_EQ(verschieden.size(), 12u);
    // Of the classic set, several depths fall short on white.
    int kurz = 0;
    for (TFarbe f : Farbvorlagen()[0].Farben)
        kurz += Kontrast(f, 0xFFFFFF) < 4.5;
    EXPECT_GE(kurz, 3);
}

TEST(Farbvorlagen, DarkReadsOnTheDarkPageAndAsksForIt) {
    const TFarbvorlage& dunkel = Farbvorlagen()[2];
    EXPECT_STREQ(dunkel.Name, "Dark");
    TFarbe farben[12];
    for (int i = 0; i < 12; ++i) {
        EXPECT_GE(Kontrast(dunkel.Farben[i], Dunkelseite), 4.5) << i;
        farben[i] = dunkel.Farben[i];
    }
    EXPECT_TRUE(brauchtDunkleSeite(farben));
    for (int n = 0; n < 2; ++n) {
        for (int i = 0; i < 12; ++i)
            farben[i] = Farbvorlagen()[n].Farben[i];
        EXPECT_FALSE(brauchtDunkleSeite(farben)) << n;
    }
}

// Black on white gives (1 + 0.05) / (0 + 0.05) = 21, and swapping the two colours must not change
// it.
TEST(Farbvorlagen, ContrastOfKnownPairs) {
    EXPECT_NEAR(Kontrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast(0xFFFFFF, 0x000000), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast(0x777777, 0x777777), 1.0, 1e-9);
    // Pure red (0x0000FF here) on white: 4.0.
    EXPECT_NEAR(Kontrast(0x0000FF, 0xFFFFFF), 4.0, 0.01);
}
