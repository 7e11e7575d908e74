// Sets of token codes held by reference: a holder keeps the value it was
// given, equal values share one copy, on every thread.
#include "platform/menge.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Gives the held set by reference, not as a copy, so that comparing two addresses shows whether
// two holders share one set.
const TMenge& gehalten(const TMengenVerweis& v) {
    return v;
}

TEST(MengenVerweis, AHolderKeepsTheValueItWasGivenAndEqualValuesShareOneCopy) {
    TMengenVerweis a;
    EXPECT_FALSE(a.contains(0));
    EXPECT_EQ(gehalten(a), TMenge{});

    TMenge quelle{1, 2};
    a = quelle;
    quelle.add(3); // the source changes afterwards, the held value does not
    EXPECT_TRUE(a.contains(2));
    EXPECT_FALSE(a.contains(3));

    TMengenVerweis b;
    b = TMenge{2, 1};
    EXPECT_EQ(&gehalten(a), &gehalten(b));

    TMengenVerweis c = a;
    // c starts out with the value of a; adding to it must give c a value of its own and leave a
    // untouched.
    c.add(200);
    c.addRange(10, 12);
    EXPECT_TRUE(c.contains(200) && c.contains(11));
    EXPECT_FALSE(a.contains(200) || a.contains(11));
    EXPECT_EQ(gehalten(c), (TMenge{1, 2, 10, 11, 12, 200}));

    static constexpr TMenge Fest{7};
    // Fest is static because the holder refers to the constant itself, as the equal addresses
    // show.
    const TMengenVerweis f = festeMenge(Fest);
    EXPECT_EQ(&gehalten(f), &Fest);
}

TEST(MengenVerweis, ThreadsAskingForTheSameValuesGetTheSameCopies) {
    constexpr int Threads = 8, Werte = 40;
    std::vector<std::vector<const TMenge*>> gefunden(Threads);
    std::vector<std::thread> arbeiter;
    for (int t = 0; t < Threads; ++t)
        arbeiter.emplace_back([t, &gefunden] {
            for (int runde = 0; runde < 50; ++runde)
                for (int w = 0; w < Werte; ++w) {
                    // Round 0 notes the address for each w and the later rounds must meet it
                    // again, although v has been destroyed in between. Each thread writes only to
                    // its own gefunden[t], in a vector sized beforehand, so no lock is needed.
                    TMengenVerweis v;
                    v = TMenge{w, 100 + (w * 7) % 50};
                    if (runde == 0) gefunden[t].push_back(&gehalten(v));
                    EXPECT_EQ(&gehalten(v), gefunden[t][w]);
                }
        });
    for (std::thread& a : arbeiter)
        a.join();
    for (int t = 1; t < Threads; ++t)
        EXPECT_EQ(gefunden[t], gefunden[0]);
    for (int w = 0; w < Werte; ++w)
        EXPECT_EQ(*gefunden[0][w], (TMenge{w, 100 + (w * 7) % 50}));
}

} // namespace
