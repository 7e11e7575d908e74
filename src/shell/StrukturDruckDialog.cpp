/*
 * Builds the print options dialog, moves its values between the controls and the global
 * Einstellungen, and keeps a page count in step with what is typed. FormActivate fills the
 * controls. An edit of either number, or a toggle of one of the two switches that enter the count,
 * restarts a single-shot timer, whose timeout runs SeitenZaehlen. That puts the shown values into
 * Einstellungen for one call of Seitenzaehler and then puts the former ones back, so only OK
 * leaves new values there. Seitenzaehler is set from outside; while it is empty, no count shows.
 */
#include "shell/StrukturDruckDialog.h"

#include "platform/einstellungen.h"
#include "platform/meldung.h"
#include "shell/Hilfe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TUpDown::TUpDown(QLineEdit* partner, int min, int max, QWidget* parent)
    : QWidget(parent), Partner(partner), Min(min), Max(max) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    Auf = new QToolButton(this);
    Ab = new QToolButton(this);
    for (QToolButton* k : {Auf, Ab}) {
        // An arrow held down keeps sending clicked, so the number runs on until it is released.
        k->setAutoRepeat(true);
        k->setFixedSize(16, 11);
        // A click on an arrow leaves the keyboard focus where it was, so typing in the edit can go
        // on.
        k->setFocusPolicy(Qt::NoFocus);
        spalte->addWidget(k);
    }
    Auf->setArrowType(Qt::UpArrow);
    Ab->setArrowType(Qt::DownArrow);
    connect(Auf, &QToolButton::clicked, this, [this] { schritt(1); });
    connect(Ab, &QToolButton::clicked, this, [this] { schritt(-1); });
}

// The sum is formed in 64 bits, so a step from the largest 32-bit number cannot overflow before
// the clamp. A typed number outside the range lands on the nearest bound: with 0 to 100, a step
// down from 250 gives 249 and then 100. The new text also sets off the edit's textChanged, which
// is how the arrows reach the page count.
void TUpDown::schritt(int richtung) {
    std::int32_t wert = Min;
    alsGanzzahl(Partner->text(), wert);
    const std::int64_t neu = std::int64_t{wert} + richtung;
    Partner->setText(QString::number(std::clamp<std::int64_t>(neu, Min, Max)));
}

TStrukDruckDialog::TStrukDruckDialog(QWidget* parent)
    : TOptionsDialog(tr("Structure print options"), QStringLiteral("druckoptionen"), parent) {
    Label2 = new QLabel(tr("Settings in tenth of  millimetre:"), this);
    Label1 = new QLabel(tr("Print character height:"), this);
    Zeichenhoehe = new QLineEdit(this);
    UpDown1 = new TUpDown(Zeichenhoehe, 0, 100, this);
    Label3 = new QLabel(tr("Filing margin:"), this);
    Heftrandedit = new QLineEdit(this);
    UpDown2 = new TUpDown(Heftrandedit, 0, 500, this);
    CheckBox1 = new QCheckBox(tr("Page numbers"), this);
    CheckBox3 = new QCheckBox(tr("Reference diagram"), this);
    CheckBox2 = new QCheckBox(tr("show this dialogbox prior any printing"), this);
    BitBtn1 = neuerKnopf(tr("OK"), QStyle::SP_DialogOkButton);
    BitBtn2 = neuerKnopf(tr("Cancel"), QStyle::SP_DialogCancelButton);
    BitBtn3 = neuerKnopf(tr("&Help"), QStyle::SP_DialogHelpButton);
    BitBtn1->setDefault(true);
    Label1->setBuddy(Zeichenhoehe);
    Label3->setBuddy(Heftrandedit);
    for (QLineEdit* e : {Zeichenhoehe, Heftrandedit}) {
        e->setFixedWidth(60);
        e->setAlignment(Qt::AlignRight);
    }

    auto* masse = new QGridLayout;
    masse->addWidget(Label2, 0, 0, 1, 3);
    masse->addWidget(Label1, 1, 0);
    masse->addWidget(Zeichenhoehe, 1, 1);
    masse->addWidget(UpDown1, 1, 2);
    masse->addWidget(Label3, 2, 0);
    masse->addWidget(Heftrandedit, 2, 1);
    masse->addWidget(UpDown2, 2, 2);
    masse->setColumnStretch(3, 1);

    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3})
        knoepfe->addWidget(k);
    knoepfe->addStretch();

    auto* links = new QVBoxLayout;
    links->addLayout(masse);
    links->addSpacing(8);
    for (QCheckBox* c : {CheckBox1, CheckBox3, CheckBox2})
        links->addWidget(c);
    Seitenangabe = new QLabel(this);
    Seitenangabe->hide();
    links->addSpacing(8);
    links->addWidget(Seitenangabe);
    links->addStretch();

    auto* ganz = new QHBoxLayout(this);
    ganz->addLayout(links);
    ganz->addSpacing(12);
    ganz->addLayout(knoepfe);
    // The dialog keeps to the size its contents need: the user cannot resize it, and it adapts
    // when the page count appears or hides.
    ganz->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TStrukDruckDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TStrukDruckDialog::BitBtn3Click);

    Zaehltakt = new QTimer(this);
    Zaehltakt->setSingleShot(true);
    connect(Zaehltakt, &QTimer::timeout, this, &TStrukDruckDialog::SeitenZaehlen);
    // Starting a running timer begins its wait anew, so typing "120" quickly counts once, 400 ms
    // after the last digit, and not for 1 and 12 as well.
    const auto spaeter = [this] { Zaehltakt->start(400); };
    for (QLineEdit* e : {Zeichenhoehe, Heftrandedit})
        connect(e, &QLineEdit::textChanged, this, spaeter);
    // CheckBox2 is left out because SeitenZaehlen does not use it.
    for (QCheckBox* c : {CheckBox1, CheckBox3})
        connect(c, &QCheckBox::toggled, this, spaeter);
}

void TStrukDruckDialog::SeitenZaehlen() {
    // Drops a count still waiting, so a direct call is not followed by a second one for the same
    // values.
    Zaehltakt->stop();
    if (!isVisible()) return;
    if (!Seitenzaehler) {
        Seitenangabe->hide();
        return;
    }
    std::int32_t hoehe = 0;
    std::int32_t rand = 0;
    if (!alsGanzzahl(Zeichenhoehe->text(), hoehe) || !alsGanzzahl(Heftrandedit->text(), rand)) {
        Seitenangabe->setText(tr("Pages: - (the values are no numbers)"));
        Seitenangabe->show();
        return;
    }
    // The values shown count for this pass only; OK stores them.
    const TEinstellungen gespeichert = Einstellungen;
    Einstellungen.Zeichenhoehe = hoehe;
    Einstellungen.Heftrand = rand;
    Einstellungen.Zeilennum = CheckBox1->isChecked();
    Einstellungen.Inhaltsverz = CheckBox3->isChecked();
    const int seiten = Seitenzaehler();
    // The whole copy goes back before the result is looked at, so both the early return and the
    // normal end leave the stored settings as they were.
    Einstellungen = gespeichert;
    if (seiten < 0) {
        Seitenangabe->hide();
        return;
    }
    Seitenangabe->setText(seiten == 0 ? tr("Pages: - (cannot be printed with these values)")
                                      : tr("Pages: %1").arg(seiten));
    Seitenangabe->show();
}

void TStrukDruckDialog::FormActivate() {
    Zeichenhoehe->setText(QString::number(Einstellungen.Zeichenhoehe));
    Heftrandedit->setText(QString::number(Einstellungen.Heftrand));
    CheckBox1->setChecked(Einstellungen.Zeilennum);
    CheckBox2->setChecked(Einstellungen.DialogEinbl);
    CheckBox3->setChecked(Einstellungen.Inhaltsverz);
    // Counted once the dialog shows: a large document takes a moment.
    Seitenangabe->setVisible(static_cast<bool>(Seitenzaehler));
    Seitenangabe->setText(tr("Pages: ..."));
    // Filling the controls above may have started the 400 ms wait; this replaces it with a count
    // as soon as the event loop runs again.
    Zaehltakt->start(0);
}

void TStrukDruckDialog::BitBtn1Click() {
    // The values are stored in this order; a text that is no number stops
    // the storing there, and the dialog still closes as confirmed.
    const auto zahl = [](QLineEdit* e, std::int32_t& ziel) {
        if (alsGanzzahl(e->text(), ziel)) return true;
        Meldungsziel().zeige(TMeldungsArt::Fehler,
                             tr("'%1' is not a valid integer value").arg(e->text()).toStdString());
        return false;
    };
    // The && stops at the first failure, so at most one message shows. With "30" and "x", the
    // height 30 is stored, while the margin's failure keeps the three switches from being stored.
    if (zahl(Zeichenhoehe, Einstellungen.Zeichenhoehe) &&
        zahl(Heftrandedit, Einstellungen.Heftrand)) {
        Einstellungen.Zeilennum = CheckBox1->isChecked();
        Einstellungen.DialogEinbl = CheckBox2->isChecked();
        Einstellungen.Inhaltsverz = CheckBox3->isChecked();
    }
    accept();
}

void TStrukDruckDialog::BitBtn3Click() {
    Hilfe().zeigeThema(HilfeThema);
}
