/*
 * Builds the icons by painting them into pixmaps. Each public function passes a painting lambda in
 * 24-unit coordinates to gezeichnet, which runs it once per size and collects the results in one
 * QIcon. ZeilennummerSymbol does this twice to fill both the Off and the On state. As pixmaps are
 * involved, the functions need a running QGuiApplication.
 */
#include "shell/Symbolbilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

// Draws the glyph on a 24 × 24 grid at every size the icon is asked for.
QIcon gezeichnet(const std::function<void(QPainter&)>& zeichne, QIcon::State zustand = QIcon::Off,
                 QIcon* dazu = nullptr) {
    // Starts from a copy of dazu, so the pixmaps of another state are kept and the caller's icon
    // stays unchanged.
    QIcon symbol = dazu ? *dazu : QIcon();
    for (int groesse : {16, 24, 32, 48, 64}) {
        QPixmap bild(groesse, groesse);
        // A new QPixmap has undefined content; without the fill, stray pixels would show around
        // the glyph.
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        // Pen widths scale too: a 1.2 pen is 0.8 pixels wide at size 16 and 2.4 at size 48.
        p.scale(groesse / 24.0, groesse / 24.0);
        zeichne(p);
        // Painting has to end before addPixmap takes the pixmap, which should not be copied while
        // a painter is active on it.
        p.end();
        symbol.addPixmap(bild, QIcon::Normal, zustand);
    }
    return symbol;
}

void zeichneZeilen(QPainter& p, bool mitNummern) {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 19, 19));
    QFont f;
    f.setPixelSize(5);
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < 4; ++i) {
        // The lines lie at 7, 11.2, 15.4 and 19.6, all inside the frame that ends at 21.5.
        const double y = 7 + i * 4.2;
        if (mitNummern) {
            p.setPen(QColor(0x10, 0x40, 0xC0));
            p.drawText(QRectF(3.5, y - 3.5, 5, 5), Qt::AlignCenter, QString::number(i + 1));
        }
        p.setPen(QPen(QColor(0x20, 0x80, 0x20), 1.6));
        // With numbers the line starts at 10, clear of the divider at 8.7, otherwise at 6.
        // Alternating ends at 19 and 16 make it look like text.
        p.drawLine(QPointF(mitNummern ? 10 : 6, y), QPointF(i % 2 ? 16 : 19, y));
    }
    if (mitNummern) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.8));
        p.drawLine(QPointF(8.7, 3.5), QPointF(8.7, 20.5));
    }
}

} // namespace

QIcon OeffnenSymbol() {
    return gezeichnet([](QPainter& p) {
        p.setPen(QPen(QColor(0x7A, 0x5A, 0x10), 1.2));
        p.setBrush(QColor(0xE8, 0xC0, 0x50));
        QPainterPath hinten;
        hinten.moveTo(2.5, 19.5);
        hinten.lineTo(2.5, 5.5);
        hinten.lineTo(8.5, 5.5);
        hinten.lineTo(10.5, 7.5);
        hinten.lineTo(18.5, 7.5);
        hinten.lineTo(18.5, 10.5);
        // The path stays open: the brush fills it as if closed, but the pen draws no slanted edge
        // from the last point back to the first.
        p.drawPath(hinten);
        p.setBrush(QColor(0xF8, 0xD8, 0x70));
        QPainterPath vorn;
        vorn.moveTo(2.5, 19.5);
        vorn.lineTo(6.5, 10.5);
        vorn.lineTo(22.0, 10.5);
        vorn.lineTo(18.5, 19.5);
        vorn.closeSubpath();
        // Drawn second so that the front flap covers the lower part of the back.
        p.drawPath(vorn);
    });
}

QIcon DruckSymbol() {
    return gezeichnet([](QPainter& p) {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 11, 8));
        p.setPen(QPen(QColor(0x20, 0x80, 0x20), 1.0));
        p.drawLine(QPointF(8.5, 5), QPointF(15.5, 5));
        p.drawLine(QPointF(10, 7.5), QPointF(15.5, 7.5));
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
        p.setBrush(QColor(0xB0, 0xB8, 0xC8));
        // The body overlaps the rear sheet, which reaches down to 10.5, and is itself overlapped
        // by the front sheet from 14.5, so these three have to be painted in this order.
        p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 14.5, 11, 7));
        p.setBrush(QColor(0x30, 0xB0, 0x30));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(18.5, 12), 1.1, 1.1);
    });
}

QIcon ZeilennummerSymbol() {
    // The plain lines go in as Off first; the second call adds the numbered ones as On to a copy,
    // so a checkable button switches pictures by itself.
    QIcon aus = gezeichnet([](QPainter& p) { zeichneZeilen(p, false); }, QIcon::Off);
    return gezeichnet([](QPainter& p) { zeichneZeilen(p, true); }, QIcon::On, &aus);
}

QIcon ProgrammSymbol() {
    return gezeichnet([](QPainter& p) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 19, 19));
        // a loop: bar on the left, two statements inside
        p.setBrush(QColor(0xC8, 0xE8, 0xC8));
        p.drawRect(QRectF(2.5, 2.5, 19, 4));
        p.setPen(QPen(QColor(0x00, 0x80, 0x00), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(5.5, 8.5, 14, 3));
        // an alternative below
        p.setPen(QPen(QColor(0xC0, 0x00, 0x00), 1.0));
        p.drawRect(QRectF(5.5, 13.5, 14, 6));
        // Both slanted lines meet at 12.5, the middle between 5.5 and 19.5, and the short upright
        // below divides the two branches.
        p.drawLine(QPointF(5.5, 13.5), QPointF(12.5, 17));
        p.drawLine(QPointF(19.5, 13.5), QPointF(12.5, 17));
        p.drawLine(QPointF(12.5, 17), QPointF(12.5, 19.5));
    });
}
