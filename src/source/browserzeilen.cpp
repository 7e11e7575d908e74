#include "source/browserzeilen.h"

#include <algorithm>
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
    // measured can be wider, so the lines are measured in order of their
    // bound, widest bound first, until the bound falls to the widest found;
    // the result is the width of the widest line, as if every line were
    // measured.
    struct TKandidat {
        std::int32_t schranke;
        std::int32_t nr;
    };
    std::vector<TKandidat> offen;
    const auto messe = [&](const std::string& zeile) {
        const auto breite = static_cast<std::uint32_t>(Pbox->textWidth(zeile));
        if (breite > breitest) breitest = breite;
    };
    for (int i = 1; i <= ZeilenAnzahl; ++i) {
        int nr = i;
        Parser->gibZeile(nr, Zeile);
        const int schranke = Pbox->breiteHoechstens(Zeile);
        if (schranke == INT32_MAX)
            messe(Zeile);
        else if (static_cast<std::int64_t>(schranke) > breitest)
            offen.push_back({schranke, i});
    }
    const auto weiter = [&](const TKandidat& k) {
        return static_cast<std::int64_t>(k.schranke) > breitest;
    };
    const auto kleiner = [](const TKandidat& a, const TKandidat& b) {
        return a.schranke < b.schranke;
    };
    std::make_heap(offen.begin(), offen.end(), kleiner);
    // The lines are fetched in batches in line order, so that each batch
    // reads the text once; batches double, so the text is read a few times
    // at most.
    std::vector<std::int32_t> stapel;
    for (std::size_t gross = 64; !offen.empty() && weiter(offen.front()); gross *= 2) {
        stapel.clear();
        while (!offen.empty() && weiter(offen.front()) && stapel.size() < gross) {
            stapel.push_back(offen.front().nr);
            std::pop_heap(offen.begin(), offen.end(), kleiner);
            offen.pop_back();
        }
        std::sort(stapel.begin(), stapel.end());
        for (const std::int32_t i : stapel) {
            int nr = i;
            Parser->gibZeile(nr, Zeile);
            messe(Zeile);
        }
    }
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
