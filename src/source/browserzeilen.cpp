#include "source/browserzeilen.h"

#include <algorithm>
#include <functional>
#include <vector>

tBrowserZeilen::tBrowserZeilen(Canvas* pbox, TParser* parser)
    : Pbox(pbox), Parser(parser), ZeilenAnzahl(parser->gibZeilenAnzahl()) {}

void tBrowserZeilen::messeZeilenhoehe() {
    Zeilenhoehe = Pbox->textHeight("T") + 4;
}

void tBrowserZeilen::messeNummernspalte() {
    Nummernspalte = Pbox->textWidth(std::to_string(ZeilenAnzahl) + ":") + 5;
}

void tBrowserZeilen::geoBerechnen(TGroesse& size) {
    messeZeilenhoehe();
    size.Hoehe = Zeilenhoehe * ZeilenAnzahl;
    messeBreitesteZeile(size.Breite);
    messeNummernspalte();
    size.Breite += static_cast<std::uint32_t>(Nummernspalte + 5);
}

void tBrowserZeilen::messeBreitesteZeile(std::uint32_t& breitest) {
    // Measuring a line means shaping it, which on a real font costs far more
    // than reading it. Only a line whose bound reaches past the widest line
    // measured can be wider: the lines of the largest bounds are measured
    // first, then whichever still reach past the widest found. The result is
    // the width of the widest line, as if every line were measured, after
    // reading the text three times at most.
    const auto messe = [&](const std::string& zeile) {
        const auto breite = static_cast<std::uint32_t>(Pbox->textWidth(zeile));
        if (breite > breitest) breitest = breite;
    };
    // Per line its bound; 0 once it is measured (or cannot be the widest).
    std::vector<std::int32_t> schranke(static_cast<std::size_t>(std::max(0, ZeilenAnzahl)) + 1, 0);
    for (int i = 1; i <= ZeilenAnzahl; ++i) {
        int nr = i;
        Parser->gibZeile(nr, Zeile);
        const int s = Pbox->breiteHoechstens(Zeile);
        if (s == INT32_MAX)
            messe(Zeile);
        else
            schranke[static_cast<std::size_t>(i)] = s;
    }
    const auto reicht = [&](std::int32_t s) { return static_cast<std::int64_t>(s) > breitest; };
    // Measures, in line order, every line whose bound reaches past the widest
    // found and is at least ab.
    const auto messeAb = [&](std::int32_t ab) {
        for (int i = 1; i <= ZeilenAnzahl; ++i) {
            std::int32_t& s = schranke[static_cast<std::size_t>(i)];
            if (s < ab || !reicht(s)) continue;
            s = 0;
            int nr = i;
            Parser->gibZeile(nr, Zeile);
            messe(Zeile);
        }
    };
    std::vector<std::int32_t> offen;
    for (const std::int32_t s : schranke)
        if (reicht(s)) offen.push_back(s);
    if (offen.empty()) return;
    // The lines of the largest bounds: most likely the widest, which leaves
    // few lines whose bound still reaches past it.
    constexpr std::size_t Vorweg = 64;
    if (offen.size() > Vorweg) {
        std::nth_element(offen.begin(), offen.begin() + (Vorweg - 1), offen.end(),
                         std::greater<>());
        messeAb(offen[Vorweg - 1]);
    }
    messeAb(0);
}

void tBrowserZeilen::zeichne(int dx, int dy, int /*width*/, int bottom) {
    messeNummernspalte();
    Pbox->moveTo(Nummernspalte, 0);
    Pbox->lineTo(Nummernspalte, bottom);
    // Drawing before the first measuring still needs a line height.
    if (Zeilenhoehe <= 0) messeZeilenhoehe();
    if (Zeilenhoehe <= 0) return;

    int i = 1;
    int y = dy;
    if (dy < 0) {
        i = -dy / Zeilenhoehe + 1; // the first line not wholly above the top edge
        y = (i - 1) * Zeilenhoehe + dy;
    }
    for (; i <= ZeilenAnzahl && y <= bottom; ++i, y += Zeilenhoehe) {
        int nr = i;
        Parser->gibZeile(nr, Zeile);
        if (nr == 0) break;
        Pbox->textOut(dx + Nummernspalte + 5, y, Zeile);
        // Written after the text, so it covers text scrolled under it.
        Pbox->textOut(0, y, std::to_string(i) + ":");
    }
}
