/*
 * Prepares menu actions by splitting one hint string into tool tip and status tip and storing the
 * help context that F1 looks up.
 */
#include "shell/Hinweis.h"

#include "shell/Hilfe.h"

#include <QAction>
#include <QMenu>

void setzeHinweis(QAction* a, const QString& hinweis, int kontext) {
    a->setToolTip(kurzerHinweis(hinweis));
    a->setStatusTip(langerHinweis(hinweis));
    setzeHilfeKontext(a, kontext);
}

QAction* neuerMenuepunkt(QMenu* menue, const QString& text, const QString& hinweis, int kontext) {
    QAction* a = menue->addAction(text);
    setzeHinweis(a, hinweis, kontext);
    return a;
}
