// Texts under the modern rules: a cut text ends with an ellipsis, and the
// numbered source lines show tabs as blanks to the next stop. The classic
// rules cut without a mark and keep tabs.
#include "meldungen.h"
#include "model/programmwerte.h"
#include "platform/einstellungen.h"
#include "source/parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string Auslassung = "\xE2\x80\xA6";

class ParserText : public ::testing::Test {
  protected:
    TMeldungsliste meldungen;
    void SetUp() override { setzeProgrammwerteZurueck(); }
    void TearDown() override { setzeProgrammwerteZurueck(); }
    static std::string text(const std::string& quelle, Regelwerk regeln, int maxLen = 255) {
        bool ok = false;
        TParser p(quelle, nullptr, ok, 0, regeln);
        std::string s;
        p.gibText(s, maxLen, 1, static_cast<std::int32_t>(quelle.size()));
        return s;
    }
};

TEST_F(ParserText, ACutTextEndsWithAnEllipsisInTheReadingOfWhatItKeeps) {
    struct Fall {
        std::string quelle;
        int maxLen;
        std::string modern, klassisch;
    };
    const std::string x252(252, 'x');
    const Fall faelle[] = {
        {std::string(300, 'x'), 255, x252 + Auslassung, std::string(255, 'x')},
        // Exactly at the limit nothing is cut.
        {std::string(255, 'x'), 255, std::string(255, 'x'), std::string(255, 'x')},
        // A character the limit would cut in two is left out whole.
        {std::string(251, 'x') + "\xC3\xA9zzzz", 255, std::string(251, 'x') + Auslassung,
         std::string(251, 'x') + "\xC3\xA9zz"},
        // A text that is not UTF-8 gets the Windows-1252 ellipsis.
        {std::string(300, '\xE9'), 255, std::string(254, '\xE9') + "\x85",
         std::string(255, '\xE9')},
        // The caller's limit counts too.
        {"ab\r\ncd\r\nzzzzzz", 10, "ab cd z" + Auslassung, "ab cd zzzz"},
        // What is left out for a hidden comment is not cut off.
        {std::string(250, 'x') + " // " + std::string(100, 'c'), 255, std::string(250, 'x') + " ",
         std::string(250, 'x') + " "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.quelle);
        EXPECT_EQ(text(f.quelle, Regelwerk::modern, f.maxLen), f.modern);
        EXPECT_EQ(text(f.quelle, Regelwerk::klassisch, f.maxLen), f.klassisch);
    }
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(ParserText, SourceLinesShowTabsAsBlanksToTheNextStop) {
    const std::string quelle = "a\tb\r\n\tc\r\nabcdefgh\tz";
    for (Regelwerk regeln : {Regelwerk::modern, Regelwerk::klassisch}) {
        bool ok = false;
        TParser p(quelle, nullptr, ok, 0, regeln);
        std::string s;
        std::vector<std::string> zeilen;
        for (int nr = 1; nr <= p.gibZeilenAnzahl(); ++nr) {
            int n = nr;
            p.gibZeile(n, s);
            zeilen.push_back(s);
        }
        if (regeln == Regelwerk::modern)
            EXPECT_EQ(zeilen,
                      (std::vector<std::string>{"a       b", "        c", "abcdefgh        z"}));
        else
            EXPECT_EQ(zeilen, (std::vector<std::string>{"a\tb", "\tc", "abcdefgh\tz"}));
    }
}

} // namespace
