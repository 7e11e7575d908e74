#pragma once
// The items of the "&View" menu: finding, going to a line, moving between the
// two pages, folding and zooming. The frame and every document window build
// it alike from the table of menus; each answers the items itself.
#include <QList>

class QAction;
struct TMenues;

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

// The items of the "&View" menu built for a window.
TAnsichtBefehle ansichtsBefehle(const TMenues& menues);
