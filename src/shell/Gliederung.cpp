/*
 * Lists the routines of a document as a tree in a dock, and sets up and toggles the docks of the
 * frame. zeige remembers the document and marks the list stale; baue runs at once while the dock
 * is visible, otherwise when it next becomes so. The collected routines become tree entries,
 * filtere hides those that do not match the box, and aktiviert turns an entry back into a source
 * line. The frame's methods keep menu items and docks in step through each dock's own toggle
 * action.
 */
#include "shell/Gliederung.h"

#include "constructs/programm.h"
#include "platform/qt/anzeigetext.h"
#include "projekt/routinen.h"
#include "shell/Dateisuche.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Projekt.h"
#include "shell/Projektroutinen.h"
#include "source/parser.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace {
// The source line an entry leads to.
constexpr int ZeilenRolle = Qt::UserRole;

// Figures sort as numbers, names as text.
QTreeWidgetItem* neuerEintrag(const QString& name, const TRoutinenEintrag* r) {
    auto* e = new QTreeWidgetItem;
    e->setText(TGliederung::Name, name);
    if (r) {
        e->setData(TGliederung::Zeile, Qt::DisplayRole, r->Zeile);
        e->setData(TGliederung::Zeilen, Qt::DisplayRole, r->Zeilen);
        e->setData(TGliederung::Tiefe, Qt::DisplayRole, r->Tiefe);
        e->setData(TGliederung::Entscheidungen, Qt::DisplayRole, r->Entscheidungen);
        for (int s = TGliederung::Zeile; s <= TGliederung::Entscheidungen; ++s)
            e->setTextAlignment(s, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Zero marks an entry without a line to go to, which aktiviert ignores; baue overwrites it for
    // class entries.
    e->setData(TGliederung::Name, ZeilenRolle, r ? r->Zeile : 0);
    return e;
}

// Shows e when it or one of its children matches; true when one does.
bool zeigeTreffer(QTreeWidgetItem* e, const QString& text) {
    bool treffer = text.isEmpty() || e->text(TGliederung::Name).contains(text, Qt::CaseInsensitive);
    // An entry whose own name matches hands its children an empty text, which matches everything,
    // so its whole subtree stays visible. The recursive call stands left of the || so that it runs
    // for each child even after a match; otherwise later children would keep the hidden state of
    // an earlier filter.
    for (int i = 0; i < e->childCount(); ++i)
        treffer =
            zeigeTreffer(e->child(i), treffer && !text.isEmpty() ? QString() : text) || treffer;
    e->setHidden(!treffer);
    return treffer;
}
} // namespace

TGliederung::TGliederung(QWidget* eltern) : QDockWidget(tr("Outline"), eltern) {
    setObjectName(QStringLiteral("Gliederung"));
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(2, 2, 2, 2);
    Filter = new QLineEdit(inhalt);
    Filter->setPlaceholderText(tr("Filter"));
    Filter->setClearButtonEnabled(true);
    Liste = new QTreeWidget(inhalt);
    Liste->setHeaderLabels({tr("Routine"), tr("Line"), tr("Lines"), tr("Depth"), tr("Decisions")});
    Liste->setSortingEnabled(true);
    Liste->sortByColumn(Zeile, Qt::AscendingOrder);
    Liste->setUniformRowHeights(true);
    Liste->header()->setStretchLastSection(false);
    // The figures take what they need, the names the rest.
    Liste->header()->setSectionResizeMode(Name, QHeaderView::Stretch);
    for (int zahl = Zeile; zahl <= Entscheidungen; ++zahl)
        Liste->header()->setSectionResizeMode(zahl, QHeaderView::ResizeToContents);
    spalte->addWidget(Filter);
    spalte->addWidget(Liste);
    setWidget(inhalt);
    connect(Filter, &QLineEdit::textChanged, this, &TGliederung::filtere);
    connect(Liste, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* e) { aktiviert(e); });
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool sichtbar) {
        if (!sichtbar) return;
        // Wide enough at first for a method's name beside its four figures;
        // the user's own width is kept with the frame's state after that.
        auto* fenster = qobject_cast<QMainWindow*>(parentWidget());
        // At the first showing a docked width of 250 becomes 420, while a width of 400 or more, or
        // a floating dock, stays as it is. The flag is set either way, so a dock the user narrows
        // afterwards is left alone.
        if (!Verbreitert && fenster && !isFloating() && width() < 400)
            fenster->resizeDocks({this}, {420}, Qt::Horizontal);
        Verbreitert = true;
        if (Veraltet) baue();
    });
}

void TGliederung::zeige(TEditForm* dokument) {
    Dokument = dokument;
    // Set even when the same document comes again, so that a call after its source has changed
    // rebuilds the list.
    Veraltet = true;
    if (isVisible()) baue();
}

void TGliederung::baue() {
    Veraltet = false;
    Liste->clear();
    // Dokument is a guarded pointer and turns null when the document window is destroyed; the list
    // then stays empty.
    if (!Dokument || !Dokument->Wurzel || !Dokument->Quelle) return;
    const std::vector<TRoutinenEintrag> routinen =
        sammleRoutinen(*Dokument->Wurzel, *Dokument->Quelle);
    // Sorting while the items go in would sort them once per item.
    Liste->setSortingEnabled(false);
    // Kept index for index with routinen, since Eltern is an index into that list: with Eltern 0
    // at i = 2, the entry goes under eintraege[0]. An index not below i has no entry yet, so such
    // a routine lands at the top level.
    std::vector<QTreeWidgetItem*> eintraege(routinen.size());
    std::map<std::string, QTreeWidgetItem*> klassen;
    for (std::size_t i = 0; i < routinen.size(); ++i) {
        const TRoutinenEintrag& r = routinen[i];
        // A method stands under its class's name by its own name.
        const bool methode = r.Eltern < 0 && !r.Klasse.empty();
        const QString name =
            r.Name.empty() ? tr("(anonymous)") : alsAnzeigetext(methode ? r.Kurzname : r.Name);
        QTreeWidgetItem* e = neuerEintrag(name, &r);
        eintraege[i] = e;
        if (r.Eltern >= 0 && static_cast<std::size_t>(r.Eltern) < i) {
            eintraege[static_cast<std::size_t>(r.Eltern)]->addChild(e);
        } else if (methode) {
            // The first lookup of a class inserts a null pointer; k refers to that slot, so
            // assigning it below also records the entry for the class's later methods.
            QTreeWidgetItem*& k = klassen[r.Klasse];
            if (!k) {
                // The class sorts and leads to where its first method is.
                k = neuerEintrag(alsAnzeigetext(r.Klasse), nullptr);
                k->setData(Zeile, Qt::DisplayRole, r.Zeile);
                k->setData(Name, ZeilenRolle, r.Zeile);
                Liste->addTopLevelItem(k);
            }
            k->addChild(e);
        } else {
            Liste->addTopLevelItem(e);
        }
    }
    // Sorts the finished tree once, by the column and direction the header shows, so the user's
    // choice outlives a rebuild.
    Liste->setSortingEnabled(true);
    Liste->expandAll();
    // The new entries start out visible although the box may still hold a filter text.
    filtere();
}

void TGliederung::filtere() {
    const QString text = Filter->text().trimmed();
    for (int i = 0; i < Liste->topLevelItemCount(); ++i)
        zeigeTreffer(Liste->topLevelItem(i), text);
}

void TGliederung::aktiviert(QTreeWidgetItem* eintrag) {
    const int zeile = eintrag ? eintrag->data(Name, ZeilenRolle).toInt() : 0;
    if (Dokument && zeile > 0) Dokument->SpringeZuZeile(zeile);
}

// The frame's docks; the outline is hidden until asked for.
void TFrameForm::createDocks() {
    Gliederung = new TGliederung(this);
    addDockWidget(Qt::LeftDockWidgetArea, Gliederung);
    Gliederung->hide();
    QAction* zeigen = Gliederung->toggleViewAction();
    zeigen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    zeigen->setStatusTip(tr("Shows or hides the routines of the active document."));
    // An action's shortcut works through the widgets that hold the action; held by the frame, it
    // also works while the dock is hidden.
    addAction(zeigen);
    if (Regeln == Regelwerk::klassisch) return;
    Projektdock = new TProjektdock(*this);
    addDockWidget(Qt::LeftDockWidgetArea, Projektdock);
    Projektdock->hide();
    Projektdock->toggleViewAction()->setStatusTip(
        tr("Shows or hides the sources of the project opened."));
    Routinentafel = new TProjektroutinen(*this);
    addDockWidget(Qt::BottomDockWidgetArea, Routinentafel);
    Routinentafel->hide();
    Dateisuche = new TDateisuche(*this);
    addDockWidget(Qt::BottomDockWidgetArea, Dateisuche);
    Dateisuche->hide();
    verbindeDockpunkte(Menues);
}

void TFrameForm::verbindeDockpunkte(const TMenues& menues) {
    const auto verbinde = [&](TBefehl b, QDockWidget* dock) {
        QAction* a = menues.aktion(TGruppe::Ansicht, b);
        if (!a || !dock) return;
        QAction* zeigen = dock->toggleViewAction();
        a->setCheckable(true);
        // The toggled signal reports changes only, so the present state is copied first.
        a->setChecked(zeigen->isChecked());
        connect(zeigen, &QAction::toggled, a, &QAction::setChecked);
    };
    verbinde(TBefehl::ProjektdockZeigen, Projektdock);
    verbinde(TBefehl::GliederungZeigen, Gliederung);
}

void TFrameForm::DockUmschalten(TBefehl b) {
    QDockWidget* dock = b == TBefehl::ProjektdockZeigen ? static_cast<QDockWidget*>(Projektdock)
                                                        : static_cast<QDockWidget*>(Gliederung);
    if (!dock) return;
    // The dock follows its own toggle, so that its state, the menus' checks
    // and Ctrl+Shift+O stay one.
    dock->toggleViewAction()->trigger();
    // Docks can share a place as tabs, where the one just shown could lie behind another.
    if (dock->isVisible()) dock->raise();
}
