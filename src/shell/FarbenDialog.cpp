/*
 * Lets the user pick the colours of twelve depths, one at a time or as a ready-made set.
 * Einstellungen.Farben is the only store: the controls hold no copy, and a choice is written there
 * at once, before OK or Cancel is pressed. After a write, faerbe repaints the number and swatch
 * from the settings, and FormActivate does so for all twelve at each showing. Depths count from 1
 * in the methods that take one, while the arrays count from 0.
 */
#include "shell/FarbenDialog.h"

#include "platform/einstellungen.h"
#include "platform/farbvorlagen.h"
#include "platform/qt/qtcanvas.h"
#include "shell/Hilfe.h"

#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The settings keep colours as 0x00BBGGRR.
TFarbe alsFarbe(const QColor& c) {
    // Red goes into the lowest byte: red 255, green 128, blue 0 becomes 0x000080FF.
    return static_cast<TFarbe>(c.red()) | (static_cast<TFarbe>(c.green()) << 8) |
           (static_cast<TFarbe>(c.blue()) << 16);
}
} // namespace

TFarbDialog::TFarbDialog(QWidget* parent)
    : TOptionsDialog(tr("Colors"), QStringLiteral("farben"), parent) {
    Titel = new QLabel(tr("Agglomeration depths:"), this);
    ColorDialog1 = new QColorDialog(this);
    BitBtn1 = neuerKnopf(tr("OK"), QStyle::SP_DialogOkButton);
    BitBtn2 = neuerKnopf(tr("Cancel"), QStyle::SP_DialogCancelButton);
    BitBtn3 = neuerKnopf(tr("&Help"), QStyle::SP_DialogHelpButton);
    BitBtn1->setDefault(true);

    // Depths 1 .. 6 in a plain panel on the left, 7 .. 12 in a framed column.
    // The panel keeps the room the frame takes, so that the rows of both
    // columns line up.
    QFrame* spalten[2] = {new QFrame(this), new QFrame(this)};
    spalten[1]->setFrameShape(QFrame::Box);
    spalten[1]->setFrameShadow(QFrame::Sunken);
    for (QFrame* spalte : spalten) {
        auto* gitter = new QGridLayout(spalte);
        const int rand = spalten[1]->frameWidth();
        if (spalte == spalten[0]) {
            const QMargins m = gitter->contentsMargins();
            gitter->setContentsMargins(m + QMargins(rand, rand, rand, rand));
        }
    }
    for (int i = 0; i < 12; ++i) {
        // Six rows to a column: i = 7 is depth 8 and lands in the second column, second row.
        QFrame* spalte = spalten[i / 6];
        auto* gitter = static_cast<QGridLayout*>(spalte->layout());
        Label[i] = new QLabel(QString::number(i + 1), spalte);
        Label[i]->setMinimumWidth(24);
        Label[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = Label[i]->font();
        f.setBold(true);
        Label[i]->setFont(f);
        Button[i] = new QPushButton(tr("Change..."), spalte);
        // Keeps Enter on the default OK button even when this button has the focus.
        Button[i]->setAutoDefault(false);
        // A swatch of the depth's colour beside its number.
        Farbfeld[i] = new QLabel(spalte);
        Farbfeld[i]->setFixedSize(28, 16);
        Farbfeld[i]->setFrameShape(QFrame::Box);
        Farbfeld[i]->setAutoFillBackground(true);
        gitter->addWidget(Label[i], i % 6, 0);
        gitter->addWidget(Farbfeld[i], i % 6, 1);
        gitter->addWidget(Button[i], i % 6, 2);
        // Captures i by value, since the loop variable is gone when the click comes; ButtonClick
        // expects the depth, hence i + 1.
        connect(Button[i], &QPushButton::clicked, this, [this, i] { ButtonClick(i + 1); });
    }

    auto* reihe = new QHBoxLayout;
    reihe->addWidget(spalten[0]);
    reihe->addWidget(spalten[1]);
    Vorlagen = new QWidget(this);
    auto* vorlagen = new QHBoxLayout(Vorlagen);
    vorlagen->setContentsMargins(0, 0, 0, 0);
    vorlagen->addWidget(new QLabel(tr("Ready-made:"), Vorlagen));
    const QString namen[] = {tr("C&lassic"), tr("High &contrast"), tr("&Dark")};
    // Another ready-made set fails to compile here until it gets a name; the loop's bound of 3 has
    // to follow too.
    static_assert(std::size(namen) == std::tuple_size_v<std::decay_t<decltype(Farbvorlagen())>>);
    for (int n = 0; n < 3; ++n) {
        Vorlage[n] = new QPushButton(namen[n], Vorlagen);
        Vorlage[n]->setAutoDefault(false);
        vorlagen->addWidget(Vorlage[n]);
        connect(Vorlage[n], &QPushButton::clicked, this, [this, n] { VorlageWaehlen(n); });
    }
    vorlagen->addStretch();

    auto* links = new QVBoxLayout;
    links->addWidget(Titel);
    links->addLayout(reihe);
    links->addWidget(Vorlagen);

    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3})
        knoepfe->addWidget(k);
    knoepfe->addStretch();

    auto* ganz = new QHBoxLayout(this);
    ganz->addLayout(links);
    ganz->addSpacing(12);
    ganz->addLayout(knoepfe);
    // Ties the dialog's size to what the layout needs, so the user cannot resize it.
    ganz->setSizeConstraint(QLayout::SetFixedSize);

    // Takes the current colour in and hands the chosen one back through the same reference; false
    // means that nothing was chosen and the caller must leave the settings alone.
    Farbwahl = [this](QColor& farbe) {
        ColorDialog1->setCurrentColor(farbe);
        if (ColorDialog1->exec() != QDialog::Accepted) return false;
        farbe = ColorDialog1->selectedColor();
        return farbe.isValid();
    };

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TFarbDialog::BitBtn3Click);
}

// Takes a depth from 1 to 12, without a range check. The number is written in the depth's colour
// and the swatch filled with it.
void TFarbDialog::faerbe(int i) {
    QPalette p = Label[i - 1]->palette();
    p.setColor(QPalette::WindowText, alsQColor(Einstellungen.Farben[i - 1]));
    Label[i - 1]->setPalette(p);
    QPalette feld = Farbfeld[i - 1]->palette();
    feld.setColor(QPalette::Window, alsQColor(Einstellungen.Farben[i - 1]));
    // The box around the swatch is drawn in this colour, so it stays black whatever the fill is.
    feld.setColor(QPalette::WindowText, Qt::black);
    Farbfeld[i - 1]->setPalette(feld);
}

void TFarbDialog::FormActivate() {
    for (int i = 1; i <= 12; ++i)
        faerbe(i);
}

// The setting changes only after Farbwahl returns true, so cancelling the colour dialog keeps the
// old colour.
void TFarbDialog::ButtonClick(int i) {
    QColor farbe = alsQColor(Einstellungen.Farben[i - 1]);
    if (!Farbwahl(farbe)) return;
    Einstellungen.Farben[i - 1] = alsFarbe(farbe);
    faerbe(i);
}

// Overwrites all twelve colours, including those changed singly before. The .at() throws for an n
// outside the ready-made sets.
void TFarbDialog::VorlageWaehlen(int n) {
    const TFarbvorlage& v = Farbvorlagen().at(static_cast<std::size_t>(n));
    for (int i = 0; i < 12; ++i) {
        Einstellungen.Farben[i] = v.Farben[static_cast<std::size_t>(i)];
        faerbe(i + 1);
    }
}

void TFarbDialog::BitBtn3Click() {
    Hilfe().zeigeThema(HilfeThema);
}
