// The frame's window menu: where a new document window goes, the list of
// open documents, closing, tiling, cascading and lining up the icons.
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include <algorithm>

namespace {
constexpr const char* FensterlistenEintrag = "Fensterliste";
} // namespace

QPoint TFrameForm::neueFensterlage(QSize groesse, const QList<QMdiSubWindow*>& vorige) const {
    const QRect innen = ClientArea->viewport()->rect();
    const QPoint mitte(std::max(0, (innen.width() - groesse.width()) / 2),
                       std::max(0, (innen.height() - groesse.height()) / 2));
    const QMdiSubWindow* letzte = vorige.isEmpty() ? nullptr : vorige.last();
    if (!letzte || letzte->isMinimized() || letzte->isMaximized()) return mitte;
    // One title bar down and right of the window opened before, so that
    // both captions stay readable. Where that would leave the area, or lie
    // exactly on an open window, the first free place of a grid of such
    // steps from the top left; only when every place is taken, the top left.
    const int schritt =
        std::max(16, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, letzte));
    const auto frei = [&](QPoint p) {
        if (p.x() + groesse.width() > innen.width() || p.y() + groesse.height() > innen.height())
            return false;
        return std::none_of(vorige.begin(), vorige.end(),
                            [&](const QMdiSubWindow* f) { return f->pos() == p; });
    };
    const QPoint lage = letzte->pos() + QPoint(schritt, schritt);
    if (frei(lage)) return lage;
    for (int y = 0; y + groesse.height() <= innen.height(); y += schritt)
        for (int x = 0; x + groesse.width() <= innen.width(); x += schritt)
            if (frei(QPoint(x, y))) return QPoint(x, y);
    return QPoint(0, 0);
}

void Fensterliste(QMenu* menue, TFrameForm& rahmen) {
    for (QAction* a : menue->actions())
        if (a->property(FensterlistenEintrag).toBool()) {
            menue->removeAction(a);
            a->deleteLater();
        }
    const QList<TEditForm*> dokumente = rahmen.Dokumente();
    if (dokumente.isEmpty()) return;
    QAction* trenner = menue->addSeparator();
    trenner->setProperty(FensterlistenEintrag, true);
    TEditForm* aktiv = rahmen.aktivesDokument();
    for (qsizetype i = 0; i < dokumente.size(); ++i) {
        TEditForm* d = dokumente[i];
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(d->windowTitle())
                                   : QStringLiteral("%1 %2").arg(i + 1).arg(d->windowTitle());
        QAction* a = menue->addAction(text);
        a->setProperty(FensterlistenEintrag, true);
        a->setCheckable(true);
        a->setChecked(d == aktiv);
        QObject::connect(a, &QAction::triggered, &rahmen, [&rahmen, d = QPointer<TEditForm>(d)] {
            if (d)
                rahmen.ClientArea->setActiveSubWindow(
                    qobject_cast<QMdiSubWindow*>(d->parentWidget()));
        });
    }
}

void TFrameForm::SchliessenClick() {
    if (QMdiSubWindow* s = ClientArea->currentSubWindow()) s->close();
}

void TFrameForm::kacheln(Qt::Orientation richtung) {
    QList<QMdiSubWindow*> fenster;
    for (QMdiSubWindow* s : Unterfenster())
        if (!s->isMinimized()) fenster << s;
    if (fenster.isEmpty()) return;
    const QRect innen = ClientArea->viewport()->rect();
    const int n = static_cast<int>(fenster.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* s = fenster[i];
        if (s->isMaximized()) s->showNormal();
        if (richtung == Qt::Horizontal) {
            const int oben = innen.height() * i / n;
            s->setGeometry(0, oben, innen.width(), innen.height() * (i + 1) / n - oben);
        } else {
            const int links = innen.width() * i / n;
            s->setGeometry(links, 0, innen.width() * (i + 1) / n - links, innen.height());
        }
    }
}

void TFrameForm::TileVertical() {
    kacheln(Qt::Vertical);
}

void TFrameForm::TileHorizontal() {
    kacheln(Qt::Horizontal);
}

void TFrameForm::Cascade() {
    ClientArea->cascadeSubWindows();
    // Qt gives each window the size it asks for; cascaded windows are of one
    // size, that of a document window opened now, each keeping the place
    // the cascade gave it.
    const QSize innen = ClientArea->viewport()->size();
    const QSize dokument(std::max(200, innen.width() - 50), std::max(150, innen.height() - 100));
    for (QMdiSubWindow* s : Unterfenster())
        if (!s->isMinimized() && !s->isMaximized() && s->widget())
            s->resize(dokument + (s->size() - s->widget()->size()));
}

void TFrameForm::ArrangeIcons() {
    // Minimised windows line up along the bottom, row above row.
    const QRect innen = ClientArea->viewport()->rect();
    int x = 0;
    int y = innen.bottom() + 1;
    int zeilenhoehe = 0;
    for (QMdiSubWindow* s : Unterfenster()) {
        if (!s->isMinimized()) continue;
        const QSize g = s->size();
        if (x > 0 && x + g.width() > innen.width()) {
            x = 0;
            y -= zeilenhoehe;
            zeilenhoehe = 0;
        }
        zeilenhoehe = std::max(zeilenhoehe, g.height());
        s->move(x, y - g.height());
        x += g.width();
    }
}
