// A diagram drawn in tiles, as a tall or wide picture is (each tile at its
// own scroll position, one after the other down the diagram): every shape of
// the one-pass drawing lands in each tile it reaches, where the one-pass
// drawing puts it, and the walks of the later tiles start near their rows
// instead of walking everything above them again.
#include "model/zeichenmarken.h"
#include "modell.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

// One drawn shape in diagram coordinates, with the colour it was drawn in.
struct TForm {
    char Art; // 'l' line, 't' text, 'r' rectangle, 'o' rounded rectangle, 'f' fill
    int X1, Y1, X2, Y2;
    TFarbe Farbe;
    std::string Text;
    auto schluessel() const { return std::tie(Art, X1, Y1, X2, Y2, Farbe, Text); }
    bool operator<(const TForm& b) const { return schluessel() < b.schluessel(); }
    bool operator==(const TForm& b) const { return schluessel() == b.schluessel(); }
    // Whether any of it lies in rows oben .. unten and columns links .. rechts.
    friend void PrintTo(const TForm& f, std::ostream* aus) {
        *aus << f.Art << " " << f.X1 << "," << f.Y1 << " " << f.X2 << "," << f.Y2 << " "
             << farbText(f.Farbe) << " " << zitiert(f.Text);
    }
    bool reicht(int links, int oben, int rechts, int unten) const {
        return std::max(Y1, Y2) >= oben && std::min(Y1, Y2) <= unten && std::max(X1, X2) >= links &&
               std::min(X1, X2) <= rechts;
    }
};

// The recording canvas's metrics, keeping every shape moved by the tile's
// scroll position back into diagram coordinates.
class TFormenCanvas : public TAufzeichnungsCanvas {
  public:
    TFormenCanvas() : TAufzeichnungsCanvas(nullptr, false) {}
    std::vector<TForm> Formen;
    int Dx = 0, Dy = 0;

    void moveTo(int x, int y) override {
        TAufzeichnungsCanvas::moveTo(x, y);
        px_ = x;
        py_ = y;
    }
    void lineTo(int x, int y) override {
        TAufzeichnungsCanvas::lineTo(x, y);
        dazu('l', px_, py_, x, y, penColor());
        px_ = x;
        py_ = y;
    }
    void textOut(int x, int y, const std::string& s) override {
        TAufzeichnungsCanvas::textOut(x, y, s);
        dazu('t', x, y, x + textWidth(s), y + textHeight(s), fontColor(), s);
    }
    void rectangle(int x1, int y1, int x2, int y2) override {
        TAufzeichnungsCanvas::rectangle(x1, y1, x2, y2);
        dazu('r', x1, y1, x2, y2, penColor());
    }
    void roundRect(int x1, int y1, int x2, int y2, int w, int h) override {
        TAufzeichnungsCanvas::roundRect(x1, y1, x2, y2, w, h);
        dazu('o', x1, y1, x2, y2, penColor());
    }
    void floodFill(int x, int y, TFarbe grenze) override {
        TAufzeichnungsCanvas::floodFill(x, y, grenze);
        dazu('f', x, y, x, y, brushColor());
    }

  private:
    int px_ = 0, py_ = 0;
    void dazu(char art, int x1, int y1, int x2, int y2, TFarbe farbe, std::string text = {}) {
        Formen.push_back({art, x1 + Dx, y1 + Dy, x2 + Dx, y2 + Dy, farbe, std::move(text)});
    }
};

class Zeichenmarken : public ModellTest {
  protected:
    // The shapes of the one-pass drawing, and those of each tile of
    // breite × hoehe, drawn as the picture writer draws them.
    struct TKachel {
        int Links, Oben;
        std::vector<TForm> Formen;
    };
    void zeichneInKacheln(const std::string& quelle, int breite, int hoehe) {
        D = erfasseText(crlf(quelle), Regelwerk::modern, &Flaeche);
        oeffneAlleLeisten(*D.Wurzel);
        G = bildschirmGeometrie(D, false);
        // Within the +-32000 that elements clamp their coordinates to, the
        // one-pass drawing puts every shape where it belongs.
        ASSERT_LT(G.Hoehe, 32000);
        ASSERT_LT(G.Breite, 32000u);
        D.Wurzel->zeichne(0, 0, static_cast<std::int32_t>(G.Breite), G.Hoehe);
        Ganz.swap(Flaeche.Formen);
        const TScheibenzeichnung scheiben(breite);
        for (int oben = 0; oben < G.Hoehe; oben += hoehe)
            for (int links = 0; links < static_cast<int>(G.Breite); links += breite) {
                Flaeche.Dx = links;
                Flaeche.Dy = oben;
                D.Wurzel->zeichne(-links, -oben, breite, hoehe);
                Kacheln.push_back({links, oben, {}});
                Kacheln.back().Formen.swap(Flaeche.Formen);
            }
    }
    // Checks every tile of breite × hoehe: it holds exactly the shapes of the
    // one-pass drawing that reach it, and few that do not: the frames and
    // head lines of the elements that reach into it, and the nodes (a few
    // shapes each) that a walk passes over before it records where the
    // tile's rows begin; never again everything the tiles above it drew.
    // Columns narrower than an element let more of it stand beside them:
    // daneben = false checks the shapes that reach the tiles alone.
    void pruefeKacheln(int breite, int hoehe, bool daneben = true) {
        ASSERT_GT(Kacheln.size(), 10u);
        for (const TKachel& k : Kacheln) {
            const int rechts = k.Links + breite, unten = k.Oben + hoehe;
            auto reichende = [&](const std::vector<TForm>& alle) {
                std::vector<TForm> r;
                for (const TForm& f : alle)
                    if (f.reicht(k.Links, k.Oben, rechts, unten)) r.push_back(f);
                std::sort(r.begin(), r.end());
                return r;
            };
            const std::vector<TForm> erwartet = reichende(Ganz), gezeichnet = reichende(k.Formen);
            std::vector<TForm> fehlt, zuviel;
            std::set_difference(erwartet.begin(), erwartet.end(), gezeichnet.begin(),
                                gezeichnet.end(), std::back_inserter(fehlt));
            std::set_difference(gezeichnet.begin(), gezeichnet.end(), erwartet.begin(),
                                erwartet.end(), std::back_inserter(zuviel));
            EXPECT_TRUE(fehlt.empty() && zuviel.empty())
                << "tile at " << k.Links << ", " << k.Oben << ": missing "
                << ::testing::PrintToString(fehlt) << ", extra "
                << ::testing::PrintToString(zuviel);
            if (daneben) {
                EXPECT_LT(k.Formen.size() - gezeichnet.size(), 100u)
                    << "tile at " << k.Links << ", " << k.Oben;
            }
        }
    }

    TFormenCanvas Flaeche;
    TGroesse G{0, 0};
    std::vector<TForm> Ganz;
    std::vector<TKachel> Kacheln;
};

// A unit of many routines: one long tree, its stem running down the whole
// diagram, each routine with a chain of lines and a loop.
std::string vieleRoutinen(int n) {
    std::string s = "unit Viele;\ninterface\nimplementation\n";
    for (int i = 0; i < n; ++i) {
        const std::string z = std::to_string(i);
        s += "procedure P" + z + ";\nbegin\n  a := " + z + ";\n  while a > 0 do\n    a := a - 1;\n";
        if (i % 7 == 0) s += "  if a then\n    b := 1\n  else\n    b := 2;\n";
        s += "end;\n\n";
    }
    return s + "end.\n";
}

// One long block: many lines, with loops nested three deep now and then.
std::string langerBlock(int n) {
    std::string s = "program Lang;\nbegin\n";
    for (int i = 0; i < n; ++i) {
        s += "  a := " + std::to_string(i) + ";\n";
        if (i % 40 == 0)
            s += "  while a do\n  begin\n    repeat\n      for i := 1 to 2 do\n        b;\n"
                 "    until c;\n    d;\n  end;\n";
    }
    return s + "end.\n";
}

// A case of many arms side by side, each arm a chain with an if in it.
std::string breiterFall(int n) {
    std::string s = "program Breit;\nbegin\n  case k of\n";
    for (int i = 0; i < n; ++i) {
        const std::string z = std::to_string(i);
        s += "    " + z + ": begin Arm" + z + " := " + z + "; if a then b := " + z +
             " else c := 1; end;\n";
    }
    return s + "  end;\nend.\n";
}

} // namespace

TEST_F(Zeichenmarken, EveryTileOfATallTreeShowsWhatReachesItAndLittleElse) {
    zeichneInKacheln(vieleRoutinen(90), 100000, 700);
    ASSERT_GT(G.Hoehe, 15000);
    pruefeKacheln(100000, 700);
}

TEST_F(Zeichenmarken, EveryTileOfALongBlockShowsWhatReachesItAndLittleElse) {
    zeichneInKacheln(langerBlock(1200), 100000, 500);
    ASSERT_GT(G.Hoehe, 15000);
    pruefeKacheln(100000, 500);
}

TEST_F(Zeichenmarken, EveryTileOfAWideCaseShowsWhatReachesItAndLittleElse) {
    zeichneInKacheln(breiterFall(60), 500, 120);
    ASSERT_GT(G.Breite, 10000u);
    pruefeKacheln(500, 120);
}

// Narrow columns across a tall tree: every column of every slice.
TEST_F(Zeichenmarken, EveryTileOfATreeInNarrowColumnsShowsWhatReachesIt) {
    zeichneInKacheln(vieleRoutinen(60), 90, 900);
    pruefeKacheln(90, 900, false);
}

// Without a TScheibenzeichnung the walks record nothing: the desktop's
// screen and the trace always walk from the first node.
TEST_F(Zeichenmarken, OutsideATiledPictureNoPointIsRecorded) {
    int stelle = 0;
    merkeZeichenmarke(&stelle, -5000, {nullptr, 123});
    EXPECT_EQ(Zeichenmarke(&stelle, -6000), nullptr);
    {
        const TScheibenzeichnung scheiben;
        merkeZeichenmarke(&stelle, -5000, {nullptr, 123});
        ASSERT_NE(Zeichenmarke(&stelle, -6000), nullptr);
        EXPECT_EQ(Zeichenmarke(&stelle, -6000)->Versatz, 123);
        // A walk from further up would pass over nodes that reach its rows.
        EXPECT_EQ(Zeichenmarke(&stelle, -4000), nullptr);
    }
    EXPECT_EQ(Zeichenmarke(&stelle, -6000), nullptr);
}
