#include "platform/qt/qtcanvas.h"

#include "platform/qt/anzeigetext.h"

#include <QLineF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QColor alsQColor(TFarbe c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void TQtCanvasBasis::setFontHeight(int h) {
    if (h != Zustand.Schrifthoehe) schriftGeaendert();
    Zustand.Schrifthoehe = h;
}
void TQtCanvasBasis::setFontName(const std::string& n) {
    if (n != Zustand.Schriftname) schriftGeaendert();
    Zustand.Schriftname = n;
}
void TQtCanvasBasis::setFontStyle(std::uint8_t s) {
    if (s != Zustand.Schriftstil) schriftGeaendert();
    Zustand.Schriftstil = s;
}

const TQtSchrift& TQtCanvasBasis::schrift() {
    if (!schrift_) {
        int h = Zustand.Schrifthoehe != 0 ? Zustand.Schrifthoehe : Standardschrifthoehe;
        schrift_ =
            &qtSchrift(Zustand.Schriftname, Zustand.Schriftstil, h * std::abs(fy_), messgeraet_);
    }
    return *schrift_;
}

int TQtCanvasBasis::textWidth(const std::string& s) {
    return static_cast<int>(std::lround(qtTextbreite(schrift(), s) / fx_));
}

std::uint32_t TQtCanvasBasis::breitenStand() {
    // A font entry's widths never change; they are the canvas's own at the
    // plain scale.
    return fx_ == 1 ? schrift().nr + 1 : 0;
}

int TQtCanvasBasis::textHeight(const std::string&) {
    return static_cast<int>(std::lround(schrift().hoehe / std::abs(fy_)));
}

QPen TQtCanvasBasis::stift(double breiteGeraet) const {
    return qtStift(Zustand.Stift, Zustand.StiftStil, breiteGeraet);
}

QPen qtStift(TFarbe farbe, TStiftStil stil, double breiteGeraet) {
    QPen p(alsQColor(farbe));
    if (breiteGeraet <= 1) {
        p.setCosmetic(true);
        p.setWidth(1);
    } else {
        p.setWidthF(breiteGeraet);
    }
    p.setCapStyle(breiteGeraet <= 1 ? Qt::SquareCap : Qt::RoundCap);
    p.setJoinStyle(Qt::MiterJoin);
    if (stil == TStiftStil::dot) {
        p.setCapStyle(Qt::FlatCap);
        p.setDashPattern({3, 3});
    }
    return p;
}

bool TQtCanvasBasis::kastenEnthaelt(int x, int y) const {
    const QRect& k = letzterKasten_;
    int r = letzterKastenRand_;
    return !k.isEmpty() && x >= k.left() + r && x <= k.right() - r && y >= k.top() + r &&
           y <= k.bottom() - r;
}

namespace {

// The rectangle from (x1, y1) to (x2, y2) in either order, the larger
// coordinates exclusive.
QRect normiert(int x1, int y1, int x2, int y2) {
    int l = std::min(x1, x2), t = std::min(y1, y2);
    return QRect(l, t, std::max(x1, x2) - l, std::max(y1, y2) - t);
}

int vorzeichen(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

void TQtCanvas::lineTo(int x, int y) {
    int x0 = posX_, y0 = posY_;
    posX_ = x;
    posY_ = y;
    if (!maler_ || (x0 == x && y0 == y)) return;
    int breite = std::max(1, penWidth());
    maler_->setPen(stift(breite));
    maler_->setBackgroundMode(Qt::TransparentMode);
    if (penStyle() == TStiftStil::dot && pinselFuellt()) {
        // Gaps of dotted lines show the background, as on a paint box.
        maler_->setBackgroundMode(Qt::OpaqueMode);
        maler_->setBackground(alsQColor(brushColor()));
    }
    if (breite > 1) {
        maler_->drawLine(x0, y0, x, y);
        return;
    }
    if (skaliert()) {
        feineLinie(x0, y0, x, y);
        return;
    }
    // One-pixel lines end one pixel before their end point.
    int dx = x - x0, dy = y - y0;
    if (dx == 0 || dy == 0) {
        maler_->drawLine(x0, y0, x - vorzeichen(dx), y - vorzeichen(dy));
    } else {
        double n = std::max(std::abs(dx), std::abs(dy));
        maler_->drawLine(QLineF(x0, y0, x - dx / n, y - dy / n));
    }
}

bool TQtCanvas::skaliert() const {
    if (!maler_) return false;
    // Only an enlarging one: drawn smaller (a page zoomed out, an image
    // scaled down to its cap) one-pixel lines stay one device pixel, so
    // that they do not vanish.
    const QTransform t = maler_->deviceTransform();
    return !t.isRotating() && t.m11() > 1 + 1e-9 && t.m22() > 1 + 1e-9;
}

void TQtCanvas::feineLinie(int x0, int y0, int x1, int y1) {
    const int dx = x1 - x0, dy = y1 - y0;
    const bool gepunktet = penStyle() == TStiftStil::dot;
    if (!gepunktet && (dx == 0 || dy == 0)) {
        // The pixels from the start up to the one before the end.
        const QRect r = dx == 0 ? QRect(x0, std::min(y0, y1 + 1), 1, std::abs(dy))
                                : QRect(std::min(x0, x1 + 1), y0, std::abs(dx), 1);
        maler_->fillRect(r, alsQColor(penColor()));
        return;
    }
    // Through the pixels' centres, one canvas pixel wide.
    QPen p = stift(2);
    p.setWidthF(1);
    p.setCapStyle(gepunktet ? Qt::FlatCap : Qt::SquareCap);
    if (gepunktet) p.setDashPattern({3, 3});
    maler_->setPen(p);
    const double n = std::max(std::abs(dx), std::abs(dy));
    maler_->drawLine(QLineF(x0 + 0.5, y0 + 0.5, x1 - dx / n + 0.5, y1 - dy / n + 0.5));
}

void TQtCanvas::textOut(int x, int y, const std::string& s) {
    if (!maler_ || s.empty()) return;
    const TQtSchrift& f = schrift();
    // Every drawing operation sets the painter's pen, font and background
    // mode it draws with, so a text passed over leaves them as they are.
    if (ausserhalbDesBildes(y, f.hoehe)) return;
    if (pinselFuellt()) {
        int w = static_cast<int>(qtTextbreite(f, s));
        maler_->fillRect(QRect(x, y, w, static_cast<int>(f.hoehe)), alsQColor(brushColor()));
    }
    maler_->setBackgroundMode(Qt::TransparentMode);
    maler_->setFont(f.font);
    maler_->setPen(alsQColor(fontColor()));
    maler_->drawText(QPointF(x, y + f.oberlaenge), alsAnzeigetext(s));
}

bool TQtCanvas::ausserhalbDesBildes(int y, double hoehe) const {
    const QPaintDevice* geraet = maler_->device();
    if (!geraet || geraet->devType() != QInternal::Image) return false;
    const QTransform& t = maler_->transform();
    if (t.type() > QTransform::TxScale || t.m22() <= 0) return false;
    // The rows painted, in canvas units.
    const QRectF flaeche =
        maler_->hasClipping()
            ? maler_->clipBoundingRect()
            : t.inverted().mapRect(QRectF(0, 0, geraet->width(), geraet->height()));
    // A text cell's glyphs may reach past it, but never by a whole cell, and
    // never by 16 device pixels (a text scaled down below a pixel or two is
    // drawn larger than its cell).
    const double rand = std::max(hoehe, 16 / t.m22()) + 2;
    return y + hoehe + rand < flaeche.top() || y - rand > flaeche.bottom();
}

void TQtCanvas::rectangle(int x1, int y1, int x2, int y2) {
    QRect r = normiert(x1, y1, x2, y2);
    letzterKasten_ = r;
    letzterKastenRand_ = std::max(1, penWidth());
    if (!maler_ || r.isEmpty()) return;
    if (pinselFuellt()) maler_->fillRect(r, alsQColor(brushColor()));
    maler_->setBackgroundMode(Qt::TransparentMode);
    if (penWidth() <= 1 && penStyle() == TStiftStil::solid && skaliert()) {
        // The outline is the rectangle's own border pixels.
        const QColor farbe = alsQColor(penColor());
        maler_->fillRect(QRect(r.left(), r.top(), r.width(), 1), farbe);
        maler_->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), farbe);
        maler_->fillRect(QRect(r.left(), r.top(), 1, r.height()), farbe);
        maler_->fillRect(QRect(r.right(), r.top(), 1, r.height()), farbe);
        return;
    }
    maler_->setPen(stift(std::max(1, penWidth())));
    maler_->setBrush(Qt::NoBrush);
    // A one-pixel outline of QRect(l, t, w, h) covers l .. l + w: one less
    // keeps it on the rectangle's own pixels.
    maler_->drawRect(r.adjusted(0, 0, -1, -1));
}

void TQtCanvas::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
    QRect r = normiert(x1, y1, x2, y2);
    if (!maler_ || r.isEmpty()) return;
    maler_->setBackgroundMode(Qt::TransparentMode);
    maler_->setPen(stift(std::max(1, penWidth())));
    if (pinselFuellt()) {
        maler_->setBrush(alsQColor(brushColor()));
    } else {
        maler_->setBrush(Qt::NoBrush);
    }
    if (penWidth() <= 1 && skaliert()) {
        // Through the border pixels' centres, one canvas pixel wide.
        QPen p = stift(2);
        p.setWidthF(1);
        if (penStyle() == TStiftStil::dot) p.setDashPattern({3, 3});
        maler_->setPen(p);
        maler_->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), w / 2.0, h / 2.0);
        return;
    }
    maler_->drawRoundedRect(r.adjusted(0, 0, -1, -1), w / 2.0, h / 2.0);
}

void TQtCanvas::floodFill(int x, int y, TFarbe) {
    if (!maler_ || !pinselFuellt() || !kastenEnthaelt(x, y)) return;
    int rand = letzterKastenRand_;
    maler_->fillRect(letzterKasten_.adjusted(rand, rand, -rand, -rand), alsQColor(brushColor()));
}
