/*
 * Passes a plain widget's paint, mouse, wheel and key events on to handlers its owner sets; each
 * handler is tested before the call, so one left unset is skipped.
 */
#include "shell/PaintBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then no longer clears the background, so paintEvent must cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (OnPaint) OnPaint(p);
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    const QPoint punkt = e->position().toPoint();
    Umschalter = e->modifiers();
    if (OnMouseDown) OnMouseDown(e->button(), punkt.x(), punkt.y());
    QWidget::mousePressEvent(e);
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint punkt = e->position().toPoint();
    if (e->button() == Qt::LeftButton && OnDoubleClick && OnDoubleClick(punkt.x(), punkt.y()))
        return;
    // QWidget's own handling calls mousePressEvent, so OnMouseDown gets the second click as a
    // press.
    QWidget::mouseDoubleClickEvent(e);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
    const QPoint punkt = e->position().toPoint();
    if ((e->buttons() & Qt::LeftButton) && OnMouseMove) OnMouseMove(punkt.x(), punkt.y());
    QWidget::mouseMoveEvent(e);
}

void TPaintBox::wheelEvent(QWheelEvent* e) {
    if (OnWheel)
        OnWheel(e);
    else
        QWidget::wheelEvent(e);
}

void TPaintBox::keyPressEvent(QKeyEvent* e) {
    if (!OnKey || !OnKey(e)) QWidget::keyPressEvent(e);
}
