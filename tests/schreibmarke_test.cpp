// The structure page's keyboard caret: its stops in reading order, and its
// moves up, down, out and in, with folded constructs passed over.
#include "model/schreibmarke.h"
#include "modell.h"

namespace {

const char* const Quelle = "unit U;\n"
                           "interface\n"
                           "implementation\n"
                           "procedure Eins;\n"
                           "begin\n"
                           "  Anfang;\n"
                           "  while B do\n"
                           "  begin\n"
                           "    Rufe;\n"
                           "  end;\n"
                           "end;\n"
                           "procedure Zwei;\n"
                           "begin\n"
                           "  Ende;\n"
                           "end;\n"
                           "end.\n";

class Schreibmarke : public ModellTest {
  protected:
    TProgrammRumpf& lade(bool gefaltet) {
        Einstellungen.gefBeiStart = gefaltet;
        return erfasse(Quelle);
    }
    static std::vector<std::string> texte(const std::vector<TStruk*>& stellen) {
        std::vector<std::string> t;
        for (TStruk* s : stellen)
            t.push_back(markentext(*s));
        return t;
    }
    // The stop whose text starts so.
    static TStruk* stelle(TStruk& root, const std::string& anfang) {
        for (TStruk* s : markenstellen(root))
            if (markentext(*s).rfind(anfang, 0) == 0) return s;
        return nullptr;
    }
};

} // namespace

TEST_F(Schreibmarke, FoldedConstructsShowTheirBarOnly) {
    TProgrammRumpf& root = lade(true);
    const std::vector<std::string> zu = texte(markenstellen(root));
    ASSERT_FALSE(zu.empty());
    for (const std::string& t : zu)
        EXPECT_EQ(t.find("Rufe"), std::string::npos) << t;
    TProgrammRumpf& offen = lade(false);
    const std::vector<std::string> auf = texte(markenstellen(offen));
    EXPECT_GT(auf.size(), zu.size());
    // Reading order: the first routine's lines before the second routine's.
    const auto pos = [&](const std::string& s) {
        return std::find_if(auf.begin(), auf.end(),
                            [&](const std::string& t) { return t.rfind(s, 0) == 0; }) -
               auf.begin();
    };
    EXPECT_LT(pos("Anfang"), pos("Rufe"));
    EXPECT_LT(pos("Rufe"), pos("Ende"));
    EXPECT_LT(static_cast<std::size_t>(pos("Ende")), auf.size());
}

TEST_F(Schreibmarke, MovesUpDownOutAndIn) {
    TProgrammRumpf& root = lade(false);
    const std::vector<TStruk*> stellen = markenstellen(root);
    ASSERT_GE(stellen.size(), 3u);
    // No caret yet: the first stop; at either end it stays.
    EXPECT_EQ(bewegeMarke(root, nullptr, TMarkenschritt::Ab), stellen.front());
    EXPECT_EQ(bewegeMarke(root, stellen.front(), TMarkenschritt::Auf), stellen.front());
    EXPECT_EQ(bewegeMarke(root, stellen.back(), TMarkenschritt::Ab), stellen.back());
    EXPECT_EQ(bewegeMarke(root, stellen[0], TMarkenschritt::Ab), stellen[1]);
    EXPECT_EQ(bewegeMarke(root, stellen[1], TMarkenschritt::Auf), stellen[0]);

    TStruk* rufe = stelle(root, "Rufe");
    ASSERT_TRUE(rufe);
    // Left: out to the construct around it, step by step, up to the root's
    // outermost construct, where it stays.
    TStruk* aussen = bewegeMarke(root, rufe, TMarkenschritt::Links);
    ASSERT_NE(aussen, rufe);
    ASSERT_TRUE(leisteAn(*aussen));
    EXPECT_FALSE(wegZu(*aussen, rufe).Schritte.empty());
    TStruk* s = aussen;
    for (int i = 0; i < 20; ++i)
        s = bewegeMarke(root, s, TMarkenschritt::Links);
    EXPECT_EQ(bewegeMarke(root, s, TMarkenschritt::Links), s);
    // Right: into the first part of an open construct; a line stays.
    TStruk* hinein = bewegeMarke(root, aussen, TMarkenschritt::Rechts);
    EXPECT_NE(hinein, aussen);
    EXPECT_FALSE(wegZu(*aussen, hinein).Schritte.empty());
    EXPECT_EQ(bewegeMarke(root, rufe, TMarkenschritt::Rechts), rufe);
    // A folded construct is not entered, and its parts are no stops.
    leisteAn(*aussen)->gefaltet = true;
    EXPECT_EQ(bewegeMarke(root, aussen, TMarkenschritt::Rechts), aussen);
    EXPECT_EQ(bewegeMarke(root, rufe, TMarkenschritt::Ab), markenstellen(root).front());
}
