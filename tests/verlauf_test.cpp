// The places visited, walked back and forth as a browser walks its history.
#include "model/verlauf.h"

#include <gtest/gtest.h>

namespace {
TOrt ort(const char* pfad, int y) {
    return {pfad, 1, 0, y, 0};
}
} // namespace

TEST(Verlauf, BackAndForwardWalkTheJumpsAndKeepWhereTheReaderScrolled) {
    TVerlauf v;
    EXPECT_FALSE(v.zurueck(ort("a", 0)));
    v.springe(ort("a", 10), ort("b", 20));
    v.springe(ort("b", 25), ort("c", 30)); // scrolled in b before the jump
    EXPECT_FALSE(v.vor(ort("c", 30)));
    EXPECT_EQ(v.zurueck(ort("c", 35)), ort("b", 25));
    EXPECT_EQ(v.zurueck(ort("b", 25)), ort("a", 10));
    EXPECT_FALSE(v.zurueck(ort("a", 10)));
    EXPECT_EQ(v.vor(ort("a", 11)), ort("b", 25));
    // Forward comes back to c where it was left, not where it was entered.
    EXPECT_EQ(v.vor(ort("b", 25)), ort("c", 35));
    // Back to a, then a new jump: what lay ahead of a is gone.
    v.zurueck(ort("c", 35));
    v.zurueck(ort("b", 25));
    v.springe(ort("a", 11), ort("d", 40));
    EXPECT_FALSE(v.vor(ort("d", 40)));
    EXPECT_EQ(v.orte(), (std::vector<TOrt>{ort("a", 11), ort("d", 40)}));
}

TEST(Verlauf, AJumpToTheSamePlaceAddsNothingAndTheOldestGo) {
    TVerlauf v;
    v.springe(ort("a", 1), ort("a", 1));
    EXPECT_EQ(v.orte().size(), 1u);
    EXPECT_FALSE(v.kannZurueck());
    for (int i = 0; i < 300; ++i)
        v.springe(ort("a", i), ort("a", i + 1));
    EXPECT_EQ(v.orte().size(), TVerlauf::Hoechstens);
    EXPECT_EQ(v.orte().back(), ort("a", 300));
    EXPECT_EQ(v.stelle(), TVerlauf::Hoechstens - 1);
}
