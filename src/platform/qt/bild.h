#pragma once
// Pictures of what is drawn on a screen canvas, as PNG or SVG files.
#include "platform/canvas.h"

#include <functional>
#include <string>

class QIODevice;

// The largest PNG in pixels (4 bytes each while it is drawn), and the longest
// side a PNG writer takes. A larger picture is scaled down as a whole until
// it fits both; SVG is never scaled.
constexpr long long BildMaxPixel = 32'000'000;
constexpr int BildMaxSeite = 1'000'000;

// The size of the PNG of a drawing breite x hoehe canvas pixels drawn at
// prozent of its size (100: full size), within the limits above.
struct TPngMass {
    double Mass; // picture pixels per canvas pixel
    int Breite, Hoehe;
};
TPngMass pngMass(int breite, int hoehe, int prozent = 100);

// When the limits make the PNG of such a drawing smaller than prozent asks,
// what the user is told before it is drawn ("the diagram is 36,043 x 566,330
// pixels; PNG is limited to 32 Mpixel, so it was scaled to 4 %; an SVG keeps
// full size"); empty otherwise.
std::string pngVerkleinerung(int breite, int hoehe, int prozent = 100);

// Draws through zeichne on a white picture breite x hoehe pixels (at least
// 1 x 1) and writes it to pfad, a PNG or SVG file by its extension. The file
// is replaced only by a complete new one. Returns an empty string when done,
// else a message for the user that names the file.
std::string schreibeBild(const std::string& pfad, int breite, int hoehe,
                         const std::function<void(Canvas&)>& zeichne);

// How an SVG file is written: streamed as it is drawn, in bounded memory
// (falling back on the generator for a drawing the stream does not
// reproduce), or through QSvgGenerator, which holds the whole file in memory
// until the end. Both give the same bytes.
enum class TSvgWeg { Strom, Generator };

// The same, with a PNG painted in up to baender horizontal bands at once,
// each in a worker process of its own: drawing writes to the diagram and its
// canvas, which each worker's copy keeps apart from the others'. Every band
// draws the whole diagram at the one-pass coordinates, shifted by whole
// device rows, and the screen canvas passes over texts outside the band, so
// the file is byte for byte the one-pass picture. When a worker fails the
// picture is painted in one pass. An SVG, and baender <= 1, are drawn in one
// pass. Call it only while no other thread runs in the process, one that
// could hold a lock when the workers split off.
// A PNG is drawn at prozent of the drawing's size, within the limits (see
// pngMass); an SVG always at full size. With zeichenweise (the canvas that
// draws has texts drawn character by character) an SVG asks its viewer for
// no ligatures, as the PNG has none.
std::string schreibeBild(const std::string& pfad, int breite, int hoehe,
                         const std::function<void(Canvas&)>& zeichne, unsigned baender,
                         TSvgWeg weg = TSvgWeg::Strom, int prozent = 100,
                         bool zeichenweise = false);

// The SVG picture of schreibeBild (breite and hoehe at least 1) streamed into
// ziel as it is drawn. False when the drawing needed what only QSvgGenerator
// writes; ziel then holds nothing usable. Whether every byte reached ziel is
// ziel's to tell.
bool streameSvg(QIODevice& ziel, int breite, int hoehe, const std::function<void(Canvas&)>& zeichne,
                bool zeichenweise = false);
