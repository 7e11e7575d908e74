/*
 * Builds the row of controls and turns what the user does there into signals; no searching happens
 * here. Return and the two arrow buttons emit suche with a direction, while edits and option
 * toggles emit geaendert. The close button and the event filter both go through schliesse, so
 * geschlossen follows either way.
 */
#include "shell/Suchleiste.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TSuchleiste::TSuchleiste(QWidget* parent) : QWidget(parent) {
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(4, 2, 4, 2);
    zeile->addWidget(new QLabel(tr("Find:"), this));
    Suchfeld = new QLineEdit(this);
    Suchfeld->setClearButtonEnabled(true);
    zeile->addWidget(Suchfeld, 1);
    // Each call also appends its button to the row, so the order of the calls is the order on
    // screen.
    const auto knopf = [this, zeile](Qt::ArrowType pfeil, const QString& hinweis) {
        auto* k = new QToolButton(this);
        k->setArrowType(pfeil);
        k->setToolTip(hinweis);
        k->setAutoRaise(true);
        zeile->addWidget(k);
        return k;
    };
    Zurueck = knopf(Qt::UpArrow, tr("Find previous (Shift+F3)"));
    Weiter = knopf(Qt::DownArrow, tr("Find next (F3)"));
    Gross = new QCheckBox(tr("Match case"), this);
    Wort = new QCheckBox(tr("Whole word"), this);
    zeile->addWidget(Gross);
    zeile->addWidget(Wort);
    Schliessen = new QToolButton(this);
    Schliessen->setText(QStringLiteral("\u00d7"));
    Schliessen->setToolTip(tr("Close (Escape)"));
    Schliessen->setAutoRaise(true);
    zeile->addWidget(Schliessen);

    connect(Suchfeld, &QLineEdit::returnPressed, this, [this] { emit suche(false); });
    connect(Weiter, &QToolButton::clicked, this, [this] { emit suche(false); });
    connect(Zurueck, &QToolButton::clicked, this, [this] { emit suche(true); });
    // textChanged also fires when code sets the text, not only on typing; the signal's argument is
    // dropped.
    connect(Suchfeld, &QLineEdit::textChanged, this, &TSuchleiste::geaendert);
    connect(Gross, &QCheckBox::toggled, this, &TSuchleiste::geaendert);
    connect(Wort, &QCheckBox::toggled, this, &TSuchleiste::geaendert);
    connect(Schliessen, &QToolButton::clicked, this, &TSuchleiste::schliesse);
    // Escape closes the bar from any of its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool TSuchleiste::eventFilter(QObject* ziel, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        schliesse();
        // Consumes the key, so the control that had the focus does not handle it too.
        return true;
    }
    return QWidget::eventFilter(ziel, e);
}

void TSuchleiste::zeige() {
    show();
    Suchfeld->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it.
    Suchfeld->selectAll();
}

void TSuchleiste::schliesse() {
    hide();
    emit geschlossen();
}
