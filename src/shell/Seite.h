#pragma once
// A page of a document window: a paint box filling it and the two scroll
// bars laid over its right and bottom edges, the view scale, the wheel and
// the scrolling keys. The structure page and the source page are each one;
// the window paints them and says what their content is.
#include "platform/groesse.h"

#include <QPoint>
#include <QWidget>

#include <functional>

class Canvas;
class QKeyEvent;
class QPainter;
class QScrollBar;
class QWheelEvent;
class TPaintBox;

class TSeite : public QWidget {
    Q_OBJECT
  public:
    // dicke: the bars' thickness. klassisch: the classic rules' desktop,
    // with the scroll ranges and steps as they always were.
    TSeite(QWidget* eltern, int dicke, bool klassisch);

    TPaintBox* Box;
    QScrollBar* Waagrecht;
    QScrollBar* Senkrecht;
    // The content's extent, in its own units, from the last Bereiche.
    TGroesse Groesse{};
    // The view scale, 0.25 .. 4; the window sets it on both pages alike.
    double Massstab = 1.0;
    // The wheel with Ctrl held: the window zooms both pages.
    std::function<void(QWheelEvent*)> OnZoomrad;

    // The ranges and single steps for content of that extent measured on c.
    // Setting the ranges puts both positions back to 0. Grenzen is left to
    // the caller.
    void Bereiche(Canvas& c, TGroesse groesse);
    // Under the modern rules the maxima put the end of the content at the
    // view's bottom and right edges; they follow the view's size and scale.
    void Grenzen();
    // Lays the bars over the box's edges at its current size.
    void BalkenLegen();
    // The page steps of the bars, for a paint on c.
    void Seitenschritte(Canvas& c);
    // The scrolling keys; false for any other key.
    bool Taste(QKeyEvent* e);
    void Rad(QWheelEvent* e);
    // The part of the content the page shows, in its units.
    int Sichtbreite() const;
    int Sichthoehe() const;
    // A point of the box (its pixels) in the content's units, before the
    // scroll positions.
    QPoint imInhalt(int x, int y) const;
    // The scale goes from alt to neu: the point um of the box (none: the top
    // left) stays in place.
    void halte(QPoint um, double alt, double neu);
    // The square between the two bars, over the painted page.
    void deckeEcke(QPainter& p) const;

  protected:
    // The bars and the maxima follow the page's size also while it is not
    // painted: a page of the tabs not shown gets its size only when it is
    // chosen.
    void resizeEvent(QResizeEvent* e) override;

  private:
    bool Klassisch;
    double Radrest[2] = {0, 0}; // wheel turns below a pixel: sideways, down
};
