#pragma once
// The page metrics of the current print job, written by the page set-up and
// read by page composition and by printed figures. Until the first set-up
// they hold the recording printer's values (A4 printable area, character
// height 30). Tests reset them with setzeSeitenmasseZurueck().
#include <cstdint>

extern std::int32_t Blattbreite; // printable width, print units
extern std::int32_t Blatthoehe;  // printable height, print units
extern std::uint16_t NBreite;    // printed width of "N"

void setzeSeitenmasseZurueck();
