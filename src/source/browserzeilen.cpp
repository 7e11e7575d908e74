#include "source/browserzeilen.h"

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
    for (int i = 1; i <= ZeilenAnzahl; ++i) {
        int nr = i;
        Parser->gibZeile(nr, Zeile);
        const auto breite = static_cast<std::uint32_t>(Pbox->textWidth(Zeile));
        if (breite > size.Breite) size.Breite = breite;
    }
    messeNummernspalte();
    size.Breite += static_cast<std::uint32_t>(Nummernspalte + 5);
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
