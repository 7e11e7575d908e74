#pragma once
// A PNG writer for opaque pictures that gives the very bytes Qt's PNG
// handler (through libpng) writes for them, with the rows filtered by up to
// faeden threads at once while one thread compresses.
#include <QIODevice>
#include <QImage>

// Writes bild to ziel as QImage::save(&ziel, "PNG") would: the same chunks
// (IHDR, pHYs from the picture's dots per metre, IDAT of 8192 bytes each,
// IEND), the same filter chosen for each row and the same zlib stream. A
// picture this writer does not cover byte for byte (another format, texts,
// a colour space, an offset) is handed to QImage::save itself. False when
// a write or the compressor failed.
bool kodierePng(const QImage& bild, QIODevice& ziel, unsigned faeden);
