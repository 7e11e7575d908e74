#pragma once
// A PNG writer for opaque pictures that gives the very bytes Qt's PNG
// handler (through libpng) writes for them, with the rows filtered by up to
// faeden threads at once while one thread compresses.
#include <QIODevice>

#include <QImage>
#include <functional>

// Writes bild to ziel as QImage::save(&ziel, "PNG") would: the same chunks
// (IHDR, pHYs from the picture's dots per metre, IDAT of 8192 bytes each,
// IEND), the same filter chosen for each row and the same zlib stream. A
// picture this writer does not cover byte for byte (another format, texts,
// a colour space, an offset) is handed to QImage::save itself. False when
// a write or the compressor failed.
//
// Given bereit, the picture may still be painted while it is written, top
// down: bereit(n), called from any of the writer's threads, returns once
// rows 0 .. n - 1 hold their final pixels, or false when they never will,
// and the writer then stops and returns false.
bool kodierePng(const QImage& bild, QIODevice& ziel, unsigned faeden,
                const std::function<bool(int)>& bereit = {});
