#pragma once
// Resume points of the screen walks while a picture is drawn in slices: the
// same diagram drawn again and again, each time scrolled further down, with
// its geometry unchanged. A walk over a long collection or tree records the
// first node that did not lie wholly above the visible rows (y < 0), and the
// walks of the later slices start there instead of passing over everything
// above again, so that drawing all slices costs what they show, not the
// slices times the diagram. Outside such a picture nothing is recorded and
// every walk starts at its first node, as the desktop's screen and the trace
// are drawn.
#include <climits>
#include <cstdint>

struct tKnoten;

struct TZeichenmarke {
    // The first node not wholly above the visible rows; none when every node
    // lay above them.
    tKnoten* Stelle = nullptr;
    // The walk's offset from its origin at that node.
    std::int64_t Versatz = 0;
    // What else a walk carries from node to node (the tree's stem: the half
    // bar height and the step to the next branch).
    std::int32_t Halbe = 0, Schritt = 0;
};

// While one lives on a thread, the screen walks of that thread record and use
// resume points. Whoever makes one promises that the geometry and the fold
// state stay as they are until it ends; it forgets every point when it ends.
// One at a time.
//
// The slices may also be cut into columns: breite is the width of one
// (what the walks are given as the diagram's right edge), and an element that
// lies wholly beside it is not drawn, so that the columns of a wide picture
// cost what they show too.
class TScheibenzeichnung {
  public:
    explicit TScheibenzeichnung(std::int32_t breite = INT32_MAX);
    ~TScheibenzeichnung();
    TScheibenzeichnung(const TScheibenzeichnung&) = delete;
    TScheibenzeichnung& operator=(const TScheibenzeichnung&) = delete;
};

// True while a TScheibenzeichnung lives on this thread.
bool Scheibenzeichnung();
// True while a TScheibenzeichnung lives and columns links .. rechts of the
// walk lie so far left or right of its column (0 .. breite) that nothing an
// element there draws could reach it: beyond the element's own width by no
// more than a line's pen or a text's overhang.
bool nebenDerScheibe(std::int64_t links, std::int64_t rechts);

// How many nodes a walk must have passed over above the visible rows before
// it records where they began.
constexpr int ZeichenmarkenAbstand = 16;

// The point recorded for the walk over wer, when it holds for a walk from
// origin y: the nodes before it then lie wholly above the visible rows again,
// which is so while the origin lies no lower than when it was recorded.
// Otherwise, and outside a TScheibenzeichnung, none.
const TZeichenmarke* Zeichenmarke(const void* wer, std::int64_t y);
// Records the point for the walk over wer from origin y (outside a
// TScheibenzeichnung nothing).
void merkeZeichenmarke(const void* wer, std::int64_t y, const TZeichenmarke& marke);

// Counts, for one screen walk over wer from origin y, the nodes passed over
// above the visible rows, and records where they ended once there were
// enough of them.
class TZeichengang {
  public:
    TZeichengang(const void* wer, std::int64_t y) : wer_(wer), y_(y) {}
    // After each node: darueber when nothing of it (nor its share of a stem)
    // reaches the visible rows; marke says how to resume at that node.
    void knoten(bool darueber, const TZeichenmarke& marke) {
        if (darueber) {
            ++darueber_;
            return;
        }
        if (darueber_ >= ZeichenmarkenAbstand) merkeZeichenmarke(wer_, y_, marke);
        darueber_ = 0;
    }
    // After the last node, when the walk ran to the end: the state past it.
    void ende(const TZeichenmarke& marke) {
        if (darueber_ >= ZeichenmarkenAbstand) merkeZeichenmarke(wer_, y_, marke);
    }

  private:
    const void* wer_;
    std::int64_t y_;
    int darueber_ = 0;
};
