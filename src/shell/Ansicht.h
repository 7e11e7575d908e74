#pragma once
// The "&View" menu: finding, going to a line, moving between the two pages,
// folding and zooming. The frame and every document window build it alike;
// each connects the items to its own handlers.
#include <QString>

class QAction;
class QMenu;

struct TAnsichtBefehle {
    QAction* Suchen;          // "&Find..."
    QAction* WeiterSuchen;    // "Find &next"
    QAction* ZurueckSuchen;   // "Find &previous"
    QAction* GeheZu;          // "&Go to line..."
    QAction* ImQuelltext;     // "Show in &source"
    QAction* InStruktur;      // "Show in s&tructure"
    QAction* AllesAuf;        // "&Unfold all"
    QAction* AllesZu;         // "&Fold all"
    QAction* Vergroessern;    // "Zoom &in"
    QAction* Verkleinern;     // "Zoom &out"
    QAction* Originalgroesse; // "&Actual size"

    // Every item, for enabling them together.
    QList<QAction*> alle() const;
};

// Every item, in the menu's order.
inline constexpr QAction* TAnsichtBefehle::*Ansichtsbefehle[] = {
    &TAnsichtBefehle::Suchen,         &TAnsichtBefehle::WeiterSuchen,
    &TAnsichtBefehle::ZurueckSuchen,  &TAnsichtBefehle::GeheZu,
    &TAnsichtBefehle::ImQuelltext,    &TAnsichtBefehle::InStruktur,
    &TAnsichtBefehle::AllesAuf,       &TAnsichtBefehle::AllesZu,
    &TAnsichtBefehle::Vergroessern,   &TAnsichtBefehle::Verkleinern,
    &TAnsichtBefehle::Originalgroesse};

// Gives menue the title "&View" and the items, with keys, hints and help
// context.
TAnsichtBefehle baueAnsichtMenue(QMenu* menue);

// The popup menu's items for the element under the mouse.
inline QString HierAufText() {
    return QStringLiteral("Unfold here");
}
inline QString HierZuText() {
    return QStringLiteral("Fold here");
}
inline QString HierAufHinweis() {
    return QStringLiteral("Unfolds all levels of the construct under the mouse.");
}
inline QString HierZuHinweis() {
    return QStringLiteral("Folds all levels of the construct under the mouse.");
}
