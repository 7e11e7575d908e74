// Elements taller than a page: every slice shows what printing the whole
// element again would show, while each page only costs what it shows.
#include "constructs/laden.h"
#include "constructs/programm.h"
#include "model/kollection.h"
#include "model/kopf.h"
#include "model/seitenmasse.h"
#include "modell.h"
#include "printing/seite.h"
#include "seitenbild.h"
#include "source/symbole.h"
#include "source/symbolmengen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// A routine over many pages: a tall const section on the stem of its tree, a
// nested routine, and a block of every construct, with a line wider than the
// paper, so that its slices come in two strips.
std::string grosseRoutine() {
    std::string s = "unit Probe;\ninterface\nimplementation\nvar I: Integer;\n"
                    "procedure Gross;\nconst\n"
                    "  Tabelle: array[0..299] of Integer = (\n";
    for (int i = 0; i < 300; ++i)
        s += "    " + std::to_string(i) + (i < 299 ? ",\n" : ");\n");
    s += "var J: Integer;\n  procedure Innen;\n  begin\n    J := 1;\n  end;\nbegin\n";
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i);
        s += "  for I := 0 to " + n +
             " do\n  begin\n    J := J + I;\n"
             "    if J > 10 then\n      J := 0\n    else\n      J := 1;\n  end;\n"
             "  case J of\n    1: J := 2;\n    2: begin J := 3; J := 4; end;\n"
             "  else\n    J := 4;\n  end;\n"
             "  while J > 0 do\n    J := J - 1;\n"
             "  repeat\n    J := J + 1\n  until J > 3;\n"
             "  try\n    J := 1;\n  except\n    on E: Exception do\n      J := 2;\n  end;\n"
             "  with R do\n    X := " +
             n + ";\n";
        for (int z = 0; z < 15; ++z)
            s += "  J := J * " + std::to_string(z) + ";\n";
    }
    s += "  J := " + std::string(150, 'w') + ";\nend;\nend.\n";
    return s;
}

// A unit of many routines: its contents entry lists them all.
std::string vieleRoutinen(int n) {
    std::string s = "unit P;\ninterface\nimplementation\n";
    for (int i = 0; i < n; ++i)
        s += "procedure R" + std::to_string(i) + ";\nbegin\n  X;\nend;\n";
    return s + "end.\n";
}

class HoheElemente : public ::testing::Test {
  protected:
    void SetUp() override { initSymbolMengen(); }
    void TearDown() override {
        koll.Aufloesen();
        initSymbolMengen();
    }

    // Captures the source and puts its first element with the construct code
    // into the collection that is printed.
    TStruk& lade(const std::string& quelle, std::uint8_t code) {
        D = erfasseText(crlf(quelle), Regelwerk::klassisch, &u.Bildschirm);
        bildschirmGeometrie(D, false);
        TStruk* e = finde(*D.Wurzel, code);
        if (!e) throw std::runtime_error("no such element");
        koll.einfuegen(e, 5, 5);
        return *e;
    }
    static TStruk* finde(TStruk& e, std::uint8_t code) {
        if (e.Anfangssymbol == code) return &e;
        if (auto* kopf = dynamic_cast<TKopf*>(&e); kopf && kopf->Rumpf)
            if (TStruk* r = finde(*kopf->Rumpf, code)) return r;
        if (auto* komplex = dynamic_cast<TKomplex*>(&e))
            for (tKnoten* k = komplex->K->erster; k; k = k->weiter)
                if (TStruk* r = k->Objekt ? finde(*k->Objekt, code) : nullptr) return r;
        return nullptr;
    }
    std::vector<std::string> drucke(bool inhalt) {
        u.Drucker.beginDoc();
        DruckEinrichten(&u.Bildschirm);
        koll.Druck("T", inhalt, &u.Bildschirm);
        u.Drucker.endDoc();
        return u.Drucker.Flaeche.Zeilen;
    }
    // The pages as they came before the print window: each slice of each
    // strip prints the whole element anew, moved up by the slice offset and
    // left by the strip offset, and the canvas leaves out what falls outside.
    std::vector<std::string> druckeJedesMalGanz(TStruk& e, bool inhalt) {
        TAufzeichnungsDrucker drucker;
        const TDruckerWahl wahl(drucker);
        drucker.beginDoc();
        DruckEinrichten(&u.Bildschirm);
        const TSeitenschritte st = Seitenschritte();
        const std::int64_t hoehe = koll.erster->DruckHoehe, breite = koll.erster->DruckBreite;
        char streifen = 'A';
        for (std::int64_t xo = 0;; xo -= st.Streifenschritt, ++streifen) {
            const bool letzterStreifen = xo - st.Streifenschritt <= -breite;
            std::int32_t seite = 0;
            for (std::int64_t s = 0;;) {
                ++seite;
                const auto x = static_cast<std::int32_t>(Einstellungen.Heftrand + xo);
                const auto o = static_cast<std::int32_t>(-s);
                const auto r = static_cast<std::int32_t>(x + breite);
                const auto b = static_cast<std::int32_t>(-s + hoehe);
                if (inhalt)
                    e.InhaltDrucken(x, o, r, b);
                else
                    e.Drucken(x, o, r, b, seite);
                s += st.Scheibenschritt;
                const bool mehr = s + Einstellungen.Zeichenhoehe <= hoehe;
                Seitenfuss("T", seite, streifen);
                if (!mehr && letzterStreifen) {
                    drucker.endDoc();
                    return drucker.Flaeche.Zeilen;
                }
                drucker.newPage();
                DruckEinrichten(&u.Bildschirm);
                if (!mehr) break;
            }
        }
    }

    TDruckUmgebung u;
    TDokument D;
    tKollection koll; // dissolved, the elements belong to D
};

TEST_F(HoheElemente, EverySliceShowsWhatPrintingTheWholeElementAgainShows) {
    struct TFall {
        const char* was;
        bool nummern;
        std::int32_t zeichenhoehe;
    };
    for (const TFall f :
         {TFall{"default", true, 30}, TFall{"no line numbers, large font", false, 55}}) {
        SCOPED_TRACE(f.was);
        Einstellungen.Zeilennum = f.nummern;
        Einstellungen.Zeichenhoehe = f.zeichenhoehe;
        u.Drucker.Flaeche.Zeilen.clear();
        koll.Aufloesen();
        TStruk& routine = lade(grosseRoutine(), syProcedure);
        const auto seiten = sichtbareSeiten(drucke(false));
        const auto vorher = sichtbareSeiten(druckeJedesMalGanz(routine, false));
        ASSERT_GT(seiten.size(), 6u);
        ASSERT_EQ(seiten.size(), vorher.size());
        for (std::size_t i = 0; i < seiten.size(); ++i)
            EXPECT_EQ(seiten[i], vorher[i]) << "page " << i + 1;
        // More than one strip, as the wide line asks for.
        const auto b = u.seiten().back().texteMit("T ");
        ASSERT_EQ(b.size(), 1u);
        EXPECT_GT(b[0].back(), 'A');
    }
}

TEST_F(HoheElemente, EverySliceOfATallContentsEntryShowsWhatTheWholeEntryShows) {
    TStruk& unit = lade(vieleRoutinen(200), syUnit);
    const auto seiten = sichtbareSeiten(drucke(true));
    const auto vorher = sichtbareSeiten(druckeJedesMalGanz(unit, true));
    ASSERT_GT(seiten.size(), 3u);
    EXPECT_EQ(seiten, vorher);
}

TEST_F(HoheElemente, EachPageOfATallBlockCostsWhatThePageShows) {
    std::string q = "program Probe;\nbegin\n";
    for (int i = 0; i < 20000; ++i)
        q += "  A := " + std::to_string(i) + ";\n";
    TStruk& block = lade(q + "end.\n", syBegin);
    drucke(false);
    const auto seiten = u.seiten();
    ASSERT_GT(seiten.size(), 200u);
    // 2800 + 2 x 300 of window, 31 a line, two texts and two colours a
    // line: 440 calls, and the page's set-up, footer and box.
    std::size_t meiste = 0;
    for (const auto& s : seiten)
        meiste = std::max(meiste, s.Zeilen.size());
    EXPECT_LT(meiste, 500u);
    // Printed whole, the block makes 80,000 calls.
    u.Drucker.Flaeche.Zeilen.clear();
    block.Drucken(200, 0, 200 + koll.erster->DruckBreite, koll.erster->DruckHoehe, 0);
    EXPECT_GT(u.Drucker.Flaeche.Zeilen.size(), 80000u);
}

} // namespace
