#pragma once
// The source page: the file as numbered lines, a column of line numbers at the
// left, a separator line, and each line's text to its right.
#include "platform/canvas.h"
#include "platform/groesse.h"
#include "source/parser.h"

#include <cstdint>
#include <string>

class tBrowserZeilen {
  public:
    // Neither is owned; both must outlive the view.
    tBrowserZeilen(Canvas* Pbox, TParser* Parser);

    // The extent of the whole text; the caller passes size as 0, 0.
    void geoBerechnen(TGroesse& size);
    // Draws the lines visible in a box of the given width and height (bottom)
    // scrolled by dx, dy (0 or negative). The numbers and the separator stay
    // in place when the text is scrolled sideways.
    void zeichne(int dx, int dy, int width, int bottom);

    Canvas* Pbox;
    TParser* Parser;
    std::int32_t ZeilenAnzahl;
    std::int32_t Zeilenhoehe = 0;
    std::int32_t Nummernspalte = 0;
    std::string Zeile; // the line fetched last

  private:
    void messeNummernspalte();
    void messeZeilenhoehe();
    // Raises breitest to the width of the widest line.
    void messeBreitesteZeile(std::uint32_t& breitest);
};
