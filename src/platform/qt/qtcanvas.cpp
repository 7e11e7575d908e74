#include "platform/qt/qtcanvas.h"

#include "platform/qt/anzeigetext.h"
#include "platform/qt/svgstrom.h"

#include <QLineF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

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

double TQtCanvasBasis::schrifthoeheGeraet() const {
    const int h = Zustand.Schrifthoehe != 0 ? Zustand.Schrifthoehe : Standardschrifthoehe;
    return h * std::abs(fy_);
}

const TQtSchrift& TQtCanvasBasis::schrift() {
    if (!schrift_)
        schrift_ = &qtSchrift(Zustand.Schriftname, Zustand.Schriftstil, schrifthoeheGeraet(),
                              messgeraet_, zeichenweise_);
    return *schrift_;
}

int TQtCanvasBasis::textWidth(const std::string& s) {
    schlage();
    if (vorlauf_) {
        vorlauf_->merke(schrift(), Zustand.Schriftname, Zustand.Schriftstil, schrifthoeheGeraet(),
                        messgeraet_, s);
        // A guess no element keeps; bounded so that no sum of them overflows.
        return static_cast<int>(std::min<std::size_t>(s.size(), 1'000'000)) * 7;
    }
    return static_cast<int>(std::lround(qtTextbreite(schrift(), s) / fx_));
}

int TQtCanvasBasis::breiteHoechstens(const std::string& s) {
    if (vorlauf_) return INT32_MAX;
    const TQtSchrift& f = schrift();
    double w = 0;
    for (const unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F)
            w += f.zeichenHoechstens;
        else if (c == '\t')
            w += f.tabHoechstens;
        else
            return INT32_MAX;
    }
    return static_cast<int>(std::min<double>(std::ceil(w / fx_) + 1, INT32_MAX - 1));
}

std::uint32_t TQtCanvasBasis::breitenStand() {
    // A font entry's widths never change; they are the canvas's own at the
    // plain scale.
    return fx_ == 1 && !vorlauf_ ? schrift().nr + 1 : 0;
}

int TQtCanvasBasis::textHeight(const std::string&) {
    schlage();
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
    if (x0 == x && y0 == y) return;
    // Wholly outside the slice being drawn: its clip would hide it.
    if (ausserhalbDesAusschnitts(std::min(y0, y), std::max(y0, y), penWidth()) ||
        nebenDemAusschnitt(std::min(x0, x), std::max(x0, x), penWidth()))
        return;
    if (svg_)
        linie(*svg_, x0, y0, x, y);
    else if (maler_ && !ausserhalbDesBildes(std::min(y0, y), std::max(y0, y), penWidth()))
        linie(*maler_, x0, y0, x, y);
}

template <class Maler> void TQtCanvas::linie(Maler& m, int x0, int y0, int x, int y) {
    int breite = std::max(1, penWidth());
    m.setPen(stift(breite));
    m.setBackgroundMode(Qt::TransparentMode);
    if (penStyle() == TStiftStil::dot && pinselFuellt()) {
        // Gaps of dotted lines show the background, as on a paint box.
        m.setBackgroundMode(Qt::OpaqueMode);
        m.setBackground(alsQColor(brushColor()));
    }
    if (breite > 1) {
        m.drawLine(x0, y0, x, y);
        return;
    }
    if constexpr (std::is_same_v<Maler, QPainter>) {
        if (skaliert()) {
            feineLinie(x0, y0, x, y);
            return;
        }
    }
    // One-pixel lines end one pixel before their end point.
    int dx = x - x0, dy = y - y0;
    if (dx == 0 || dy == 0) {
        m.drawLine(x0, y0, x - vorzeichen(dx), y - vorzeichen(dy));
    } else {
        double n = std::max(std::abs(dx), std::abs(dy));
        m.drawLine(QLineF(x0, y0, x - dx / n, y - dy / n));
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
    if (s.empty() || (!svg_ && !maler_)) return;
    // Wholly outside the slice being drawn, its clip would hide it; only a
    // text that starts left of the slice needs its width for that.
    const int h = static_cast<int>(schrift().hoehe) + 1;
    if (ausserhalbDesAusschnitts(y, y + h, h) ||
        nebenDemAusschnitt(x, std::numeric_limits<int>::max() / 2, h) ||
        (nebenDemAusschnitt(x, x, h) &&
         nebenDemAusschnitt(x, x + static_cast<int>(qtTextbreite(schrift(), s)), h)))
        return;
    if (svg_)
        text(*svg_, x, y, s);
    else
        text(*maler_, x, y, s);
}

template <class Maler> void TQtCanvas::text(Maler& m, int x, int y, const std::string& s) {
    const TQtSchrift& f = schrift();
    // Every drawing operation sets the painter's pen, font and background
    // mode it draws with, so a text passed over leaves them as they are.
    if constexpr (std::is_same_v<Maler, QPainter>) {
        if (ausserhalbDesBildes(y, y + f.hoehe, f.hoehe)) return;
    }
    if (pinselFuellt()) {
        int w = static_cast<int>(qtTextbreite(f, s));
        m.fillRect(QRect(x, y, w, static_cast<int>(f.hoehe)), alsQColor(brushColor()));
    }
    m.setBackgroundMode(Qt::TransparentMode);
    if constexpr (std::is_same_v<Maler, QPainter>) {
        m.setFont(f.font);
        m.setPen(alsQColor(fontColor()));
        m.drawText(QPointF(x, y + f.oberlaenge), alsAnzeigetext(s));
    } else {
        m.setFont(f);
        m.setPen(alsQColor(fontColor()));
        m.drawText(QPointF(x, y + f.oberlaenge), s);
    }
}

namespace {
// Counts the clip changes of verschiebe and endeVerschiebung.
thread_local std::uint64_t ausschnittStand = 1;
} // namespace

namespace {
// The rows of the slice being drawn, before its move, while verschiebe holds
// one: an SVG file has no clip that would drop what lies outside it.
thread_local bool imAusschnitt = false;
thread_local int ausschnittOben = 0, ausschnittUnten = 0, ausschnittLinks = 0, ausschnittRechts = 0;
} // namespace

bool TQtCanvas::nebenDemAusschnitt(int links, int rechts, int rand) {
    return imAusschnitt &&
           (rechts + rand + 2 < ausschnittLinks || links - rand - 2 > ausschnittRechts);
}

bool TQtCanvas::ausserhalbDesAusschnitts(int oben, int unten, int rand) {
    return imAusschnitt && (unten + rand + 2 < ausschnittOben || oben - rand - 2 > ausschnittUnten);
}

bool TQtCanvas::ausserhalbDesBildes(double oben, double unten, double rand) const {
    const QTransform& t = maler_->transform();
    if (sicht_.maler != maler_ || sicht_.stand != ausschnittStand || sicht_.t != t) {
        sicht_.maler = maler_;
        sicht_.stand = ausschnittStand;
        sicht_.t = t;
        const QPaintDevice* geraet = maler_->device();
        sicht_.bild = geraet && geraet->devType() == QInternal::Image &&
                      t.type() <= QTransform::TxScale && t.m22() > 0;
        if (sicht_.bild)
            sicht_.flaeche =
                maler_->hasClipping()
                    ? maler_->clipBoundingRect()
                    : t.inverted().mapRect(QRectF(0, 0, geraet->width(), geraet->height()));
    }
    if (!sicht_.bild) return false;
    // Never less than 16 device pixels (a text scaled down below a pixel or
    // two is drawn larger than its cell, a one-pixel pen stays a pixel wide).
    const double r = std::max(rand, 16 / t.m22()) + 2;
    return unten + r < sicht_.flaeche.top() || oben - r > sicht_.flaeche.bottom();
}

void TQtCanvas::rectangle(int x1, int y1, int x2, int y2) {
    QRect r = normiert(x1, y1, x2, y2);
    letzterKasten_ = r;
    letzterKastenRand_ = std::max(1, penWidth());
    if (r.isEmpty()) return;
    if (ausserhalbDesAusschnitts(r.top(), r.top() + r.height(), penWidth()) ||
        nebenDemAusschnitt(r.left(), r.left() + r.width(), penWidth()))
        return;
    if (svg_)
        kasten(*svg_, r);
    else if (maler_ && !ausserhalbDesBildes(r.top(), r.top() + r.height(), penWidth()))
        kasten(*maler_, r);
}

template <class Maler> void TQtCanvas::kasten(Maler& m, const QRect& r) {
    if (pinselFuellt()) m.fillRect(r, alsQColor(brushColor()));
    m.setBackgroundMode(Qt::TransparentMode);
    if constexpr (std::is_same_v<Maler, QPainter>) {
        if (penWidth() <= 1 && penStyle() == TStiftStil::solid && skaliert()) {
            // The outline is the rectangle's own border pixels.
            const QColor farbe = alsQColor(penColor());
            m.fillRect(QRect(r.left(), r.top(), r.width(), 1), farbe);
            m.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), farbe);
            m.fillRect(QRect(r.left(), r.top(), 1, r.height()), farbe);
            m.fillRect(QRect(r.right(), r.top(), 1, r.height()), farbe);
            return;
        }
    }
    m.setPen(stift(std::max(1, penWidth())));
    m.setBrush(Qt::NoBrush);
    // A one-pixel outline of QRect(l, t, w, h) covers l .. l + w: one less
    // keeps it on the rectangle's own pixels.
    m.drawRect(r.adjusted(0, 0, -1, -1));
}

void TQtCanvas::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
    QRect r = normiert(x1, y1, x2, y2);
    if (r.isEmpty()) return;
    if (ausserhalbDesAusschnitts(r.top(), r.top() + r.height(), penWidth() + h) ||
        nebenDemAusschnitt(r.left(), r.left() + r.width(), penWidth() + w))
        return;
    if (svg_)
        runderKasten(*svg_, r, w, h);
    else if (maler_)
        runderKasten(*maler_, r, w, h);
}

template <class Maler> void TQtCanvas::runderKasten(Maler& m, const QRect& r, int w, int h) {
    m.setBackgroundMode(Qt::TransparentMode);
    m.setPen(stift(std::max(1, penWidth())));
    if (pinselFuellt()) {
        m.setBrush(alsQColor(brushColor()));
    } else {
        m.setBrush(Qt::NoBrush);
    }
    if constexpr (std::is_same_v<Maler, QPainter>) {
        if (penWidth() <= 1 && skaliert()) {
            // Through the border pixels' centres, one canvas pixel wide.
            QPen p = stift(2);
            p.setWidthF(1);
            if (penStyle() == TStiftStil::dot) p.setDashPattern({3, 3});
            m.setPen(p);
            m.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), w / 2.0, h / 2.0);
            return;
        }
    }
    m.drawRoundedRect(QRectF(r.adjusted(0, 0, -1, -1)), w / 2.0, h / 2.0);
}

void TQtCanvas::floodFill(int x, int y, TFarbe) {
    if ((!maler_ && !svg_) || !pinselFuellt() || !kastenEnthaelt(x, y)) return;
    int rand = letzterKastenRand_;
    const QRect innen = letzterKasten_.adjusted(rand, rand, -rand, -rand);
    if (ausserhalbDesAusschnitts(innen.top(), innen.top() + innen.height(), 0) ||
        nebenDemAusschnitt(innen.left(), innen.left() + innen.width(), 0))
        return;
    if (svg_)
        svg_->fillRect(innen, alsQColor(brushColor()));
    else
        maler_->fillRect(innen, alsQColor(brushColor()));
}

void TQtCanvas::verschiebe(int dy, const QRect& ausschnitt, int dx) {
    ++ausschnittStand;
    imAusschnitt = true;
    ausschnittOben = ausschnitt.top();
    ausschnittUnten = ausschnitt.top() + ausschnitt.height();
    ausschnittLinks = ausschnitt.left();
    ausschnittRechts = ausschnitt.left() + ausschnitt.width();
    if (svg_) {
        svg_->save();
        svg_->translate(dx, dy);
        svg_->setClipRect(ausschnitt);
    } else if (maler_) {
        maler_->save();
        maler_->translate(dx, dy);
        maler_->setClipRect(ausschnitt, Qt::IntersectClip);
    }
}

void TQtCanvas::endeVerschiebung() {
    ++ausschnittStand;
    imAusschnitt = false;
    if (svg_)
        svg_->restore();
    else if (maler_)
        maler_->restore();
}
