/*
 * Fills a menu handed in by the caller and returns the created actions in a struct, leaving it to
 * the caller to connect them. A local helper makes each item, so that help context, hint and keys
 * are set in one place. The table of member pointers in the header lets the same actions be
 * gathered as a list.
 */
#include "shell/Ansicht.h"

#include "shell/Hilfe.h"
#include "shell/Hinweis.h"

#include <QAction>
#include <QMenu>

namespace {
constexpr int MenueKontext = 103;
}

// Follows the table Ansichtsbefehle, not the struct: a new field missing there would not be
// enabled or disabled with the others.
QList<QAction*> TAnsichtBefehle::alle() const {
    QList<QAction*> l;
    for (QAction* TAnsichtBefehle::*glied : Ansichtsbefehle)
        l.push_back(this->*glied);
    return l;
}

TAnsichtBefehle baueAnsichtMenue(QMenu* m) {
    m->setTitle(QStringLiteral("&View"));
    setzeHilfeKontext(m->menuAction(), MenueKontext);
    // The braces set every pointer to null, so a field left unassigned below would reach callers
    // of alle() as a null action.
    TAnsichtBefehle b{};
    const auto punkt = [m](const char* text, const char* hinweis, QList<QKeySequence> tasten) {
        QAction* a =
            neuerMenuepunkt(m, QString::fromUtf8(text), QString::fromUtf8(hinweis), MenueKontext);
        // An empty list leaves the item without a key.
        a->setShortcuts(tasten);
        return a;
    };
    b.Suchen = punkt("&Find...", "Finds a text on the page shown.", {QKeySequence::Find});
    b.WeiterSuchen =
        punkt("Find &next", "Finds the next place of the text.", {QKeySequence(Qt::Key_F3)});
    b.ZurueckSuchen = punkt("Find &previous", "Finds the previous place of the text.",
                            {QKeySequence(Qt::SHIFT | Qt::Key_F3)});
    b.GeheZu = punkt("&Go to line...", "Shows a line of the source on both pages.",
                     {QKeySequence(Qt::CTRL | Qt::Key_G)});
    m->addSeparator();
    b.ImQuelltext = punkt("Show in &source",
                          "Shows the source lines of the element on the page Source code.", {});
    b.InStruktur = punkt("Show in s&tructure",
                         "Shows the element of the source line on the page Structure.", {});
    m->addSeparator();
    b.AllesAuf = punkt("&Unfold all", "Unfolds all levels of the diagram.", {});
    b.AllesZu = punkt("&Fold all", "Folds all levels of the diagram.", {});
    m->addSeparator();
    // Two keys, because on many keyboards plus is the shifted equals key; Ctrl and equals then
    // zooms without Shift.
    b.Vergroessern =
        punkt("Zoom &in", "Enlarges both pages.",
              {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    b.Verkleinern =
        punkt("Zoom &out", "Reduces both pages.", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    b.Originalgroesse = punkt("&Actual size", "Shows both pages at their actual size.",
                              {QKeySequence(Qt::CTRL | Qt::Key_0)});
    return b;
}
