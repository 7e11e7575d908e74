// The structure page's keyboard caret: its stops in reading order, and its
// moves up, down, out and in, with folded constructs passed over.
#include "model/baumgang.h"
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

namespace {

// A unit with every kind of construct, chains of lines, heads with else
// branches and nested routines.
const char* const Vielfalt = "unit V;\n"
                             "interface\n"
                             "uses A, B;\n"
                             "type\n"
                             "  T = record X: Integer; end;\n"
                             "var\n"
                             "  G: Integer;\n"
                             "procedure P(X: Integer);\n"
                             "implementation\n"
                             "const K = 3;\n"
                             "procedure P(X: Integer);\n"
                             "var I: Integer;\n"
                             "  function Innen: Integer;\n"
                             "  begin\n"
                             "    Result := 1;\n"
                             "  end;\n"
                             "begin\n"
                             "  a; b;\n"
                             "  c;\n"
                             "  if X > 0 then\n"
                             "  begin\n"
                             "    d;\n"
                             "    e;\n"
                             "  end\n"
                             "  else\n"
                             "    f;\n"
                             "  while X > 0 do\n"
                             "    X := X - 1;\n"
                             "  repeat\n"
                             "    g;\n"
                             "  until X = 0;\n"
                             "  case X of\n"
                             "    1: h;\n"
                             "    2: begin i; j; end;\n"
                             "  else\n"
                             "    k;\n"
                             "  end;\n"
                             "  try\n"
                             "    with G do\n"
                             "      l;\n"
                             "  except\n"
                             "    m;\n"
                             "  end;\n"
                             "  for I := 1 to 3 do\n"
                             "    begin\n"
                             "      n;\n"
                             "    end;\n"
                             "end;\n"
                             "initialization\n"
                             "  o;\n"
                             "finalization\n"
                             "  p;\n"
                             "end.\n";

} // namespace

// The steps on the caret's way look at its neighbourhood alone; from every
// stop, with every bar open and with some folded, they go where the whole
// list of stops says (up and down to its neighbours), out and in as the way
// from the root says, and the way they give is the one wegZu finds.
TEST_F(Schreibmarke, StepsOnTheWayMatchTheListOfStops) {
    Regeln = Regelwerk::modern;
    Einstellungen.gefBeiStart = false;
    for (int faltung : {0, 2, 3}) {
        TProgrammRumpf& root = erfasse(Vielfalt);
        int n = 0;
        if (faltung > 0)
            besucheAlle(root, [&](TStruk& e) {
                if (TLeiste* l = leisteAn(e);
                    l && &e != nth(root, 0).alsKomplex() && ++n % faltung == 0)
                    l->gefaltet = true;
            });
        const std::vector<TStruk*> stellen = markenstellen(root);
        ASSERT_GT(stellen.size(), faltung == 0 ? 40u : 5u) << faltung;
        const TWeg erste = bewegeMarke(root, TWeg{}, TMarkenschritt::Ab);
        EXPECT_EQ(erste.ziel(), stellen.front());
        for (std::size_t i = 0; i < stellen.size(); ++i) {
            TStruk* s = stellen[i];
            const TWeg weg = wegZu(root, s);
            const auto gleich = [&](const TWeg& a, TStruk* soll, const char* was) {
                EXPECT_EQ(a.ziel(), soll)
                    << was << " from " << markentext(*s) << ", folding " << faltung;
                const TWeg b = wegZu(root, soll);
                ASSERT_EQ(a.Schritte.size(), b.Schritte.size()) << was << " " << markentext(*s);
                for (std::size_t j = 0; j < a.Schritte.size(); ++j) {
                    EXPECT_EQ(a.Schritte[j].Element, b.Schritte[j].Element);
                    EXPECT_EQ(a.Schritte[j].Knoten, b.Schritte[j].Knoten);
                    EXPECT_EQ(a.Schritte[j].Kollektion, b.Schritte[j].Kollektion);
                }
            };
            gleich(bewegeMarke(root, weg, TMarkenschritt::Ab),
                   i + 1 < stellen.size() ? stellen[i + 1] : s, "down");
            gleich(bewegeMarke(root, weg, TMarkenschritt::Auf), i > 0 ? stellen[i - 1] : s, "up");
            // Out: the nearest element with a bar before it on its way.
            TStruk* aussen = s;
            for (std::size_t j = weg.Schritte.size() - 1; j-- > 0;)
                if (leisteAn(*weg.Schritte[j].Element)) {
                    aussen = weg.Schritte[j].Element;
                    break;
                }
            gleich(bewegeMarke(root, weg, TMarkenschritt::Links), aussen, "left");
            // In: the next stop, when an open construct's walk holds it.
            TStruk* innen = s;
            if (const TLeiste* l = leisteAn(*s); l && !l->gefaltet && i + 1 < stellen.size() &&
                                                 !wegZu(*s, stellen[i + 1]).Schritte.empty())
                innen = stellen[i + 1];
            gleich(bewegeMarke(root, weg, TMarkenschritt::Rechts), innen, "right");
        }
        // A way into a folded construct is no longer shown: the first stop.
        if (faltung > 0)
            for (TStruk* e : markenstellen(root))
                if (TLeiste* l = leisteAn(*e); l && l->gefaltet) {
                    l->gefaltet = false;
                    const std::vector<TStruk*> offen = markenstellen(root);
                    const auto hier = std::find(offen.begin(), offen.end(), e);
                    ASSERT_NE(hier + 1, offen.end());
                    const TWeg drinnen = wegZu(root, *(hier + 1));
                    l->gefaltet = true;
                    if (drinnen.Schritte.size() > wegZu(root, e).Schritte.size())
                        EXPECT_EQ(bewegeMarke(root, drinnen, TMarkenschritt::Ab).ziel(),
                                  stellen.front());
                    break;
                }
    }
}
