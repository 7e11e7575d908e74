// The view scale of both pages of a document window.
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"

#include <QWheelEvent>

#include <algorithm>

void TEditForm::setzeMassstab(double massstab, QPoint um) {
    massstab = std::clamp(massstab, 0.25, 4.0);
    const double alt = Massstab_;
    if (massstab == alt) return;
    // The point of each page under um stays in place; without one the top
    // left corner, where a diagram starts.
    Massstab_ = massstab;
    Struktur->Massstab = massstab;
    Programmtext->Massstab = massstab;
    Rahmen.Anzeigemassstab = massstab;
    Grenzen();
    gemerktX = gemerktY = 0;
    Struktur->halte(um, alt, massstab);
    Programmtext->halte(um, alt, massstab);
    Meldung(tr("Zoom %1 %").arg(qRound(massstab * 100)));
    PaintBox1->update();
    PaintBox2->update();
}

namespace {
// The scales the zoom commands step through.
constexpr double Stufen[] = {0.25, 0.33, 0.5,  0.67, 0.75, 0.9, 1.0, 1.1,
                             1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0};
} // namespace

void TEditForm::Vergroessern(QPoint um) {
    for (double s : Stufen)
        if (s > Massstab_ + 1e-6) return setzeMassstab(s, um);
}

void TEditForm::Verkleinern(QPoint um) {
    for (auto it = std::rbegin(Stufen); it != std::rend(Stufen); ++it)
        if (*it < Massstab_ - 1e-6) return setzeMassstab(*it, um);
}

void TEditForm::Zoomrad(QWheelEvent* e) {
    // A notch is a step, finer wheels add up to one; the point under the
    // mouse stays in place.
    Zoomrest += e->angleDelta().y();
    const QPoint um = e->position().toPoint();
    for (; Zoomrest >= 120; Zoomrest -= 120)
        Vergroessern(um);
    for (; Zoomrest <= -120; Zoomrest += 120)
        Verkleinern(um);
}
