#include "shell/Seite.h"

#include "platform/canvas.h"
#include "shell/PaintBox.h"

#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>

TSeite::TSeite(QWidget* eltern, int dicke, bool klassisch) : QWidget(eltern), Klassisch(klassisch) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Box = new TPaintBox(this);
    l->addWidget(Box);
    // Made after the box, the bars lie above it; raising them at every paint
    // would change their order each time, and every change asks for another
    // paint.
    Waagrecht = new QScrollBar(Qt::Horizontal, this);
    Senkrecht = new QScrollBar(Qt::Vertical, this);
    Waagrecht->setFixedHeight(dicke);
    Senkrecht->setFixedWidth(dicke);
    Waagrecht->setFocusPolicy(Qt::NoFocus);
    Senkrecht->setFocusPolicy(Qt::NoFocus);
    Box->OnWheel = [this](QWheelEvent* e) { Rad(e); };
    Box->OnKey = [this](QKeyEvent* e) { return Taste(e); };
    // The paint takes the positions from the bars.
    connect(Senkrecht, &QScrollBar::valueChanged, Box, qOverload<>(&QWidget::update));
    connect(Waagrecht, &QScrollBar::valueChanged, Box, qOverload<>(&QWidget::update));
}

void TSeite::Bereiche(Canvas& c, TGroesse groesse) {
    Groesse = groesse;
    const int th = c.textHeight("T");
    Senkrecht->setValue(0);
    Senkrecht->setRange(0, std::max(0, groesse.Hoehe - 2 * (th + 2)));
    Senkrecht->setSingleStep(th + 2);
    Waagrecht->setValue(0);
    Waagrecht->setRange(0, static_cast<int>(std::min<std::uint32_t>(groesse.Breite, INT32_MAX)));
    // A step sideways moves a few characters, as in other programs.
    Waagrecht->setSingleStep(Klassisch ? c.textWidth("T") : 3 * c.textWidth("T"));
}

void TSeite::Grenzen() {
    if (Klassisch) return;
    // In content units: the bars cover the box's bottom and right edges.
    const auto grenze = [this](QScrollBar* bar, std::int64_t inhalt, int sicht) {
        const auto sichtbar = static_cast<std::int64_t>(std::max(1, sicht) / Massstab);
        bar->setMaximum(
            static_cast<int>(std::clamp<std::int64_t>(inhalt - sichtbar, 0, INT32_MAX)));
    };
    grenze(Senkrecht, Groesse.Hoehe, Box->height() - Waagrecht->height());
    grenze(Waagrecht, Groesse.Breite, Box->width() - Senkrecht->width());
}

void TSeite::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    BalkenLegen();
    Grenzen();
}

void TSeite::BalkenLegen() {
    const int w = Box->width();
    const int h = Box->height();
    Waagrecht->setGeometry(0, h - Waagrecht->height(), w - Senkrecht->width(), Waagrecht->height());
    Senkrecht->setGeometry(w - Senkrecht->width(), 0, Senkrecht->width(), h - Waagrecht->height());
}

void TSeite::Seitenschritte(Canvas& c) {
    const int th = c.textHeight("T");
    Senkrecht->setPageStep(std::max(1, Sichthoehe() - (th + 2)));
    Waagrecht->setPageStep(std::max(1, c.textWidth("Test")));
}

int TSeite::Sichtbreite() const {
    return std::max(1, static_cast<int>(Box->width() / Massstab));
}

int TSeite::Sichthoehe() const {
    return std::max(1, static_cast<int>(Box->height() / Massstab));
}

QPoint TSeite::imInhalt(int x, int y) const {
    return {static_cast<int>(x / Massstab), static_cast<int>(y / Massstab)};
}

void TSeite::halte(QPoint um, double alt, double neu) {
    const QPoint p = um.x() >= 0 && Box->isVisible() ? um : QPoint(0, 0);
    Waagrecht->setValue(static_cast<int>(Waagrecht->value() + p.x() / alt - p.x() / neu));
    Senkrecht->setValue(static_cast<int>(Senkrecht->value() + p.y() / alt - p.y() / neu));
}

void TSeite::deckeEcke(QPainter& p) const {
    // The square lies over the page, which no bar covers: it shows the
    // window's colour, not whatever of the page is drawn below it.
    p.setClipping(false);
    p.resetTransform();
    p.fillRect(QRect(Box->width() - Senkrecht->width(), Box->height() - Waagrecht->height(),
                     Senkrecht->width(), Waagrecht->height()),
               Box->palette().color(QPalette::Window));
}

bool TSeite::Taste(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up:
        Senkrecht->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        Senkrecht->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
        Waagrecht->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        Waagrecht->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        Senkrecht->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        Senkrecht->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        Senkrecht->triggerAction(QAbstractSlider::SliderToMinimum);
        Waagrecht->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        Senkrecht->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        return false;
    }
    return true;
}

void TSeite::Rad(QWheelEvent* e) {
    if (e->modifiers() & Qt::ControlModifier) {
        if (OnZoomrad) OnZoomrad(e);
        e->accept();
        return;
    }
    // Touchpads report pixels. A wheel reports eighths of a degree, 120 to a
    // notch, and a notch scrolls three lines; fine-grained wheels and
    // touchpads without pixels send far less than a line at a time, so what
    // is left below a pixel is kept for the next turn.
    const bool inPixeln = !e->pixelDelta().isNull();
    QPoint stufen = inPixeln ? e->pixelDelta() : e->angleDelta();
    // Shift turns the wheel sideways, as in most programs.
    if ((e->modifiers() & Qt::ShiftModifier) && stufen.x() == 0) stufen = QPoint(stufen.y(), 0);
    const auto rolle = [&](QScrollBar* bar, int wert) {
        if (wert == 0) return;
        double& rest = Radrest[bar == Senkrecht ? 1 : 0];
        // Pixels of the screen are fewer units of a magnified page.
        // A notch scrolls three lines down, or one (wide) step sideways.
        const double schritte = bar == Waagrecht && !Klassisch ? 1.0 : 3.0;
        rest += inPixeln ? wert / Massstab : wert * schritte * bar->singleStep() / 120;
        const int schritt = static_cast<int>(rest);
        rest -= schritt;
        bar->setValue(bar->value() - schritt);
    };
    rolle(Senkrecht, stufen.y());
    rolle(Waagrecht, stufen.x());
    e->accept();
}
