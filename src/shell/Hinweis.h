#pragma once
// Hints of the form "short | long": the short part is the tool tip, the long
// part goes to the status bar. A hint without "|" is both.
#include <QString>

class QAction;

inline QString kurzerHinweis(const QString& hinweis) {
    const qsizetype i = hinweis.indexOf(u'|');
    return i < 0 ? hinweis : hinweis.left(i).trimmed();
}

inline QString langerHinweis(const QString& hinweis) {
    const qsizetype i = hinweis.indexOf(u'|');
    return i < 0 ? hinweis : hinweis.mid(i + 1).trimmed();
}

// Gives an action its hint (tool tip and status text) and help context.
void setzeHinweis(QAction* a, const QString& hinweis, int kontext = 0);
