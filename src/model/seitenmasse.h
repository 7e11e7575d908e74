#pragma once
// The page metrics of the current print job, written by the page set-up and
// read by page composition and by printed figures. Until the first set-up
// they hold the recording printer's values (A4 printable area, character
// height 30). Tests reset them with setzeSeitenmasseZurueck(), which also
// lifts the print window.
#include <algorithm>
#include <cstdint>

//
// Per thread, not a parameter: the printed figures' operations (DruckBerechnen,
// Drucken) and the if figure's geometry read them through fixed forms that
// have no room for the page; sources printed side by side on worker threads
// each have their own.
extern thread_local constinit std::int32_t Blattbreite; // printable width, print units
extern thread_local constinit std::int32_t Blatthoehe;  // printable height, print units
extern thread_local constinit std::uint16_t NBreite;    // printed width of "N"

void setzeSeitenmasseZurueck();

// The print window: the band of element y coordinates (print units, positive
// downwards, as elements hold them before negating them for the canvas) that
// the page being printed can show. Page composition narrows it for the length
// of its run; otherwise it is unbounded, so that an element printed on its own
// prints all of itself. Printing walks pass over the parts that lie wholly
// outside it: the page would not show them.
struct TDruckfenster {
    std::int64_t Oben;
    std::int64_t Unten;

    // True when the band from y1 to y2 (in either order) shares a point with
    // the window.
    bool trifft(std::int64_t y1, std::int64_t y2) const {
        return std::max(y1, y2) >= Oben && std::min(y1, y2) <= Unten;
    }
    // True when a part that ends at unten lies wholly above the window.
    bool darueber(std::int64_t unten) const { return unten < Oben; }
    // True when a part that starts at oben lies wholly below the window.
    bool darunter(std::int64_t oben) const { return oben > Unten; }
};

const TDruckfenster& Druckfenster();
// Narrows the window to oben .. unten and forgets every resume point.
void setzeDruckfenster(std::int64_t oben, std::int64_t unten);
// Makes the window unbounded again and forgets every resume point.
void hebeDruckfensterAuf();

// A resume point of a print walk over a long collection: the first part (a
// node) that did not lie wholly above the window, none when every part did,
// and its offset from the walk's origin. The walks of the later slices of a tall element start
// there instead of passing over everything above the page again. A point holds while the window's
// top, seen from the walk's origin, lies no higher than when it was recorded: the parts before it
// then lie wholly above the window again. Points are forgotten whenever the window changes.
struct TDruckmarke {
    void* Stelle = nullptr;
    std::int64_t Versatz = 0;
    // What else a walk carries from part to part (the tree's stem: the half
    // bar height and the step to the next branch).
    std::int32_t Halbe = 0, Schritt = 0;
};

// How many parts a walk must have passed over above the window before it
// records where the window began.
constexpr int DruckmarkenAbstand = 16;

// The resume point recorded for the walk over wer, when it holds for a walk
// from origin y; otherwise none.
const TDruckmarke* Druckmarke(const void* wer, std::int64_t y);
void merkeDruckmarke(const void* wer, std::int64_t y, void* stelle, std::int64_t versatz,
                     std::int32_t halbe = 0, std::int32_t schritt = 0);
