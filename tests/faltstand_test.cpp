#include "model/faltstand.h"

#include "constructs/prozedur.h"
#include "konstrukte.h"

namespace {

// A unit of routines, each "procedure NAME; begin BODY end;".
std::string einheit(const std::vector<std::pair<std::string, std::string>>& routinen) {
    std::string text = "unit U;\ninterface\nimplementation\n";
    for (const auto& [name, rumpf] : routinen)
        text += "procedure " + name + ";\nbegin\n  " + rumpf + "\nend;\n";
    return text + "end.\n";
}

// The n-th routine of the tree (the unit's sections are heads of the same
// family, but not routines).
tProcKopf* routine(TStruk& wurzel, int n) {
    tProcKopf* gefunden = nullptr;
    besucheAlle(wurzel, [&](TStruk& e) {
        if (std::string(e.Klassenname()) == "tProcKopf" && !gefunden && n-- == 0)
            gefunden = static_cast<tProcKopf*>(&e);
    });
    return gefunden;
}

class FaltstandTest : public ModellTest {
  protected:
    // The open bars, each as its routine's name ("" for others), or "begin"
    // for the block of the routine before it, in diagram order.
    static std::vector<std::string> offene(TStruk& wurzel) {
        std::vector<std::string> v;
        std::string name;
        besucheAlle(wurzel, [&](TStruk& e) {
            auto* k = dynamic_cast<TKomplex*>(&e);
            if (!k || !k->BefehlLeiste) return;
            const std::string& b = k->BefehlLeiste->Beschriftung;
            const bool istRoutine = std::string(k->Klassenname()) == "tProcKopf";
            if (istRoutine)
                name = b.substr(b.find("procedure ") + 10, b.find(';') - b.find("procedure ") - 10);
            if (k->BefehlLeiste->gefaltet) return;
            if (istRoutine)
                v.push_back(name);
            else if (b == "begin...end")
                v.push_back(name + " begin");
        });
        return v;
    }
    // Opens the bar of the n-th routine, and its block's when mitBlock.
    static void oeffne(TStruk& wurzel, int n, bool mitBlock) {
        tProcKopf* p = routine(wurzel, n);
        p->BefehlLeiste->gefaltet = false;
        if (mitBlock) finde<TBlock>(*p)->BefehlLeiste->gefaltet = false;
    }
};

TEST_F(FaltstandTest, BarsKeepTheirStateWhereTheSameConstructStillIs) {
    Einstellungen.gefBeiStart = true;
    TProgrammRumpf& alt = erfasse(einheit({{"A", "x;"}, {"B", "y;"}, {"C", "z;"}}));
    oeffne(alt, 0, true);
    oeffne(alt, 2, false);
    for (TStruk* k : {static_cast<TStruk*>(finde<tUnitKopf>(alt)),
                      static_cast<TStruk*>(finde<tImpleKopf>(alt))})
        static_cast<TKomplex*>(k)->BefehlLeiste->gefaltet = false;
    ASSERT_EQ(offene(alt), (std::vector<std::string>{"A", "A begin", "C"}));
    const TFaltstand stand = merkeFaltstand(alt);

    // A routine added above, A's body changed, B renamed: A and C stay open
    // where they moved to, the new one and the renamed one keep the state
    // their capture gave them (folded).
    TDokument neu =
        erfasseText(crlf(einheit({{"Neu", "n;"}, {"A", "x; x;"}, {"B2", "y;"}, {"C", "z;"}})),
                    Regeln, &Leinwand);
    // The unit, its sections, A and C with their blocks matched.
    EXPECT_EQ(setzeFaltstand(*neu.Wurzel, stand), 7u);
    EXPECT_EQ(offene(*neu.Wurzel), (std::vector<std::string>{"A", "A begin", "C"}));

    // With bars that start open, a bar folded before stays folded.
    Einstellungen.gefBeiStart = false;
    TDokument offen =
        erfasseText(crlf(einheit({{"A", "x;"}, {"B", "y;"}, {"C", "z;"}})), Regeln, &Leinwand);
    setzeFaltstand(*offen.Wurzel, stand);
    EXPECT_EQ(offene(*offen.Wurzel), (std::vector<std::string>{"A", "A begin", "C"}));
}

TEST_F(FaltstandTest, EqualConstructsCountInOrderWithinTheirPlace) {
    // Three "var" sections alike: each keeps its own state by its place in
    // its routine, and one of another routine does not take it.
    Einstellungen.gefBeiStart = true;
    const std::string text = "unit U;\ninterface\nimplementation\n"
                             "procedure A;\nvar\n  a: Integer;\nconst\n  c = 1;\n"
                             "var\n  b: Integer;\nbegin\nend;\n"
                             "procedure B;\nvar\n  d: Integer;\nbegin\nend;\n"
                             "end.\n";
    const auto abschnitte = [](TStruk& wurzel, int n) {
        std::vector<TLeiste*> v;
        besucheAlle(*routine(wurzel, n), [&v](TStruk& e) {
            auto* k = dynamic_cast<TKomplex*>(&e);
            if (k && k->BefehlLeiste && k->BefehlLeiste->Beschriftung == "var...")
                v.push_back(k->BefehlLeiste.get());
        });
        return v;
    };
    TProgrammRumpf& alt = erfasse(text);
    ASSERT_EQ(abschnitte(alt, 0).size(), 2u);
    abschnitte(alt, 0)[1]->gefaltet = false;
    const TFaltstand stand = merkeFaltstand(alt);

    TDokument neu = erfasseText(crlf(text), Regeln, &Leinwand);
    setzeFaltstand(*neu.Wurzel, stand);
    const std::vector<TLeiste*> a = abschnitte(*neu.Wurzel, 0);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(a[0]->gefaltet);
    EXPECT_FALSE(a[1]->gefaltet);
    ASSERT_EQ(abschnitte(*neu.Wurzel, 1).size(), 1u);
    EXPECT_TRUE(abschnitte(*neu.Wurzel, 1)[0]->gefaltet);
}

TEST_F(FaltstandTest, NothingKeptChangesNothing) {
    Einstellungen.gefBeiStart = true;
    TProgrammRumpf& w = erfasse(einheit({{"A", "x;"}}));
    const std::string vorher = gestalt(w);
    EXPECT_EQ(setzeFaltstand(w, TFaltstand{}), 0u);
    EXPECT_EQ(gestalt(w), vorher);
}

} // namespace
