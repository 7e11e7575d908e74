/*
 * Splits one hint text into an action's tool tip and status tip.
 */
#include "shell/Hinweis.h"

#include "shell/Hilfe.h"

#include <QAction>

void setzeHinweis(QAction* a, const QString& hinweis, int kontext) {
    a->setToolTip(kurzerHinweis(hinweis));
    a->setStatusTip(langerHinweis(hinweis));
    setzeHilfeKontext(a, kontext);
}
