/*
 * Fills a struct with the View menu's actions from the table of menus and lists them again through
 * the member pointers in Ansichtsbefehle.
 */
#include "shell/Ansicht.h"

#include "shell/Menuetafel.h"

QList<QAction*> TAnsichtBefehle::alle() const {
    QList<QAction*> l;
    // An item missing from Ansichtsbefehle is left out here, even when ansichtsBefehle sets it.
    for (QAction* TAnsichtBefehle::*glied : Ansichtsbefehle)
        l.push_back(this->*glied);
    return l;
}

TAnsichtBefehle ansichtsBefehle(const TMenues& m) {
    const auto punkt = [&m](TBefehl b) { return m.aktion(TGruppe::Ansicht, b); };
    // The braces start every pointer at null, so one not assigned below is never indeterminate.
    TAnsichtBefehle b{};
    b.Suchen = punkt(TBefehl::Suchen);
    b.WeiterSuchen = punkt(TBefehl::WeiterSuchen);
    b.ZurueckSuchen = punkt(TBefehl::ZurueckSuchen);
    b.GeheZu = punkt(TBefehl::GeheZu);
    b.ImQuelltext = punkt(TBefehl::ImQuelltext);
    b.InStruktur = punkt(TBefehl::InStruktur);
    b.AllesAuf = punkt(TBefehl::AllesAuf);
    b.AllesZu = punkt(TBefehl::AllesZu);
    b.Vergroessern = punkt(TBefehl::Vergroessern);
    b.Verkleinern = punkt(TBefehl::Verkleinern);
    b.Originalgroesse = punkt(TBefehl::Originalgroesse);
    return b;
}
