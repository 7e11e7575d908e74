#pragma once
// Pictures of what is drawn on a screen canvas, as PNG or SVG files.
#include "platform/canvas.h"

#include <functional>
#include <string>

// The largest PNG in pixels (4 bytes each while it is drawn), and the longest
// side a PNG writer takes. A larger picture is scaled down as a whole until
// it fits both; SVG is never scaled.
constexpr long long BildMaxPixel = 32'000'000;
constexpr int BildMaxSeite = 1'000'000;

// Draws through zeichne on a white picture breite x hoehe pixels (at least
// 1 x 1) and writes it to pfad, a PNG or SVG file by its extension. The file
// is replaced only by a complete new one. Returns an empty string when done,
// else a message for the user that names the file.
std::string schreibeBild(const std::string& pfad, int breite, int hoehe,
                         const std::function<void(Canvas&)>& zeichne);
