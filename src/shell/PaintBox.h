#pragma once
// A paint box: a plain surface whose owner draws it in its paint handler
// and takes its mouse presses. The owner also gets the wheel and the
// scrolling keys, so that both pages of a document scroll alike.
#include <QWidget>

#include <functional>

class TPaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit TPaintBox(QWidget* parent);

    // Runs inside the paint event; the painter is active on the box.
    std::function<void(QPainter&)> OnPaint;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    // The mouse moved with its left button held (a drag).
    std::function<void(int x, int y)> OnMouseMove;
    // The keys held at the last press, for OnMouseDown to read.
    Qt::KeyboardModifiers Umschalter;
    std::function<void(QWheelEvent*)> OnWheel;
    std::function<bool(QKeyEvent*)> OnKey; // true: handled
    // A double click; false leaves it to be a second press, as without it.
    std::function<bool(int x, int y)> OnDoubleClick;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
