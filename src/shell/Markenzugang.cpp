/*
 * Presents the element at the keyboard caret to Qt's accessibility layer as a single child of the
 * structure page. The factory answers for the paint box with the agreed object name, and the page
 * interface it returns makes the caret's interface on the first request and keeps it. Neither of
 * them stores an element: a query climbs from the widget to its TEditForm and reads Schreibmarke
 * at that moment. A caret move therefore needs no update here, only the announcement that
 * meldeMarke sends.
 */
#include "shell/Markenzugang.h"

#include "model/schreibmarke.h"
#include "platform/qt/anzeigetext.h"
#include "shell/MDIEdit.h"
#include "shell/PaintBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The name the structure page's paint box carries, by which the factory
// knows it.
constexpr const char* Seitenname = "PaintBox1";

// The search starts with o itself; the result is null for a null o and when no form stands above
// it.
TEditForm* fensterVon(QObject* o) {
    for (; o; o = o->parent())
        if (auto* f = qobject_cast<TEditForm*>(o)) return f;
    return nullptr;
}

class TSeitenzugang;

// The caret's element: no object of its own; it reads the window each time.
class TMarkenzugang : public QAccessibleInterface {
  public:
    explicit TMarkenzugang(TSeitenzugang* seite) : Seite(seite) {}
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;

    TSeitenzugang* Seite;
};

class TSeitenzugang : public QAccessibleWidget {
  public:
    explicit TSeitenzugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Tree) {}
    ~TSeitenzugang() override {
        // Registering handed the caret's interface to Qt's cache, so it is removed through its id,
        // which also deletes it; a plain delete would leave the cache pointing at freed memory.
        if (Marke) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Marke));
    }
    TEditForm* fenster() const { return fensterVon(widget()); }
    QWidget* seite() const { return widget(); }
    TStruk* stelle() const {
        TEditForm* f = fenster();
        return f ? f->Schreibmarke : nullptr;
    }
    // One interface serves every caret position. It has no QObject by which Qt could find it, so
    // it is registered by hand to get an id for events.
    QAccessibleInterface* marke() const {
        if (!Marke) {
            Marke = new TMarkenzugang(const_cast<TSeitenzugang*>(this));
            QAccessible::registerAccessibleInterface(Marke);
        }
        return Marke;
    }
    int childCount() const override { return stelle() ? 1 : 0; }
    QAccessibleInterface* child(int i) const override {
        return i == 0 && stelle() ? marke() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c && c == Marke && stelle() ? 0 : -1;
    }
    QAccessibleInterface* focusChild() const override { return child(0); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return TEditForm::tr("Structure");
        return QAccessibleWidget::text(t);
    }

  private:
    mutable TMarkenzugang* Marke = nullptr;
};

bool TMarkenzugang::isValid() const {
    return Seite && Seite->isValid();
}
QAccessibleInterface* TMarkenzugang::parent() const {
    return Seite;
}
QString TMarkenzugang::text(QAccessible::Text t) const {
    TStruk* e = Seite->stelle();
    if (!e || t != QAccessible::Name) return {};
    return alsAnzeigetext(markentext(*e));
}
QRect TMarkenzugang::rect() const {
    TEditForm* f = Seite->fenster();
    if (!f) return {};
    const QRect k = f->Markenkasten();
    // A null box means there is no caret to place; otherwise the page coordinates become screen
    // coordinates, which accessibility clients expect.
    if (k.isNull()) return {};
    return QRect(Seite->seite()->mapToGlobal(k.topLeft()), k.size());
}
QAccessible::State TMarkenzugang::state() const {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    s.selected = true;
    s.focused = Seite->seite()->hasFocus();
    // Only an element with a fold bar reports a fold state, and then exactly one of expanded and
    // collapsed is set.
    if (TStruk* e = Seite->stelle())
        if (const TLeiste* l = leisteAn(*e)) {
            s.expandable = true;
            s.expanded = !l->gefaltet;
            s.collapsed = l->gefaltet;
        }
    return s;
}

QAccessibleInterface* fabrik(const QString&, QObject* o) {
    auto* w = qobject_cast<TPaintBox*>(o);
    // Null lets Qt go on to its other factories, so all other widgets keep their usual interfaces.
    if (!w || w->objectName() != QLatin1String(Seitenname)) return nullptr;
    return new TSeitenzugang(w);
}

} // namespace

void installiereMarkenzugang() {
    static const bool einmal = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)einmal;
}

void meldeMarke(TEditForm&, QWidget* seite) {
    QAccessibleInterface* s = QAccessible::queryAccessibleInterface(seite);
    if (!s) return;
    QAccessibleInterface* m = s->focusChild();
    if (!m) return;
    QAccessibleEvent name(m, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    // The new name is announced in any case, the focus only while the page holds it; otherwise a
    // screen reader would be drawn away from the widget in use.
    if (seite->hasFocus()) {
        QAccessibleEvent fokus(m, QAccessible::Focus);
        QAccessible::updateAccessibility(&fokus);
    }
}
