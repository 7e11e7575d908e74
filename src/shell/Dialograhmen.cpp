/*
 * Gives the option dialogs a common frame: each showing first loads the controls through
 * FormActivate(), then centres the window.
 */
#include "shell/Dialograhmen.h"

#include "shell/Hilfe.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

TOptionsDialog::TOptionsDialog(const QString& titel, const QString& hilfeThema, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      HilfeThema(hilfeThema) {
    setWindowTitle(titel);
    setModal(true);
    setzeHilfeThema(this, hilfeThema);
}

void TOptionsDialog::showEvent(QShowEvent* e) {
    // Loaded before the base class handles the event, so the old values do not appear first.
    FormActivate();
    QDialog::showEvent(e);
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // Includes the title bar, as move() also places the outer frame.
        QRect lage = frameGeometry();
        lage.moveCenter(s->availableGeometry().center());
        move(lage.topLeft());
    }
}

QPushButton* TOptionsDialog::neuerKnopf(const QString& text, int standardSymbol) {
    auto* k = new QPushButton(text, this);
    if (standardSymbol >= 0)
        k->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardSymbol)));
    k->setAutoDefault(false);
    return k;
}

// On failure wert keeps its value: " 42 " gives 42, while "4x" and "3000000000" return false.
bool alsGanzzahl(const QString& text, std::int32_t& wert) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok) wert = v;
    return ok;
}
