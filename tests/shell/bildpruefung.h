#pragma once
// Looking at rendered pixels in the shell tests.
#include <QImage>
#include <QRect>

inline bool dunkel(QRgb p) {
    return qGray(p) < 128;
}

// The smallest box around all dark pixels of bereich; empty when there are none.
inline QRect tinte(const QImage& bild, const QRect& bereich) {
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (dunkel(bild.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}
