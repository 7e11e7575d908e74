// Finding a text in a source: the lines that hold it, by case and whole word.
#include "projekt/textsuche.h"

#include <gtest/gtest.h>

namespace {
struct TFall {
    const char* Name;
    TTextsuche Suche;
    // At most one entry a line, for its first match; lines count from 1, columns from 0.
    std::vector<std::pair<int, int>> Funde; // line, column
};
} // namespace

TEST(Textsuche, TheLinesThatHoldTheTextByCaseAndWholeWord) {
    const std::string text = "Foo := foo + 1;\r\n" // 1
                             "  FooBar(x_foo);\n"  // 2
                             "\r"                  // 3 (a lone CR)
                             "end; { foo }\r\n"    // 4
                             "food";               // 5, no line end
    const TFall faelle[] = {
        {"case-blind", {"foo", false, false}, {{1, 0}, {2, 2}, {4, 7}, {5, 0}}},
        {"case", {"foo", true, false}, {{1, 7}, {2, 11}, {4, 7}, {5, 0}}},
        {"whole word", {"foo", false, true}, {{1, 0}, {4, 7}}},
        {"whole word and case", {"Foo", true, true}, {{1, 0}}},
        {"a word beside a digit or _ is no whole word", {"x", false, true}, {}},
        {"across a line end nothing", {"1;f", false, false}, {}},
        {"empty", {"", false, false}, {}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        std::vector<std::pair<int, int>> funde;
        for (const TFundstelle& s : findeImText(text, f.Suche))
            funde.emplace_back(s.Zeile, s.Spalte);
        EXPECT_EQ(funde, f.Funde);
    }
    // Case-blind, bar matches inside FooBar; Zeilentext is the whole line without its line end.
    const std::vector<TFundstelle> z = findeImText(text, {"bar", false, false});
    // Ends the test on no hit, as z[0] needs an element.
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].Zeilentext, "  FooBar(x_foo);");
}
