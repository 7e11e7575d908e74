/*
 * Builds the dialog's widgets and layouts by hand and moves the display options between them and
 * the shared Einstellungen. FormActivate fills the widgets from the settings, OK writes them back
 * and then signals the frame, and Cancel just closes, so edits not confirmed leave the settings
 * untouched. The font and colour buttons open their own ways at once, without waiting for OK. The
 * two conversion functions translate between the one-character edits and the byte strings in which
 * the branch labels are stored.
 */
#include "shell/Darstellung.h"

#include "platform/einstellungen.h"
#include "shell/FarbenDialog.h"
#include "shell/Hilfe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

std::string Zweigzeichen(const QString& text) {
    if (text.isEmpty()) return {};
    // toLatin1 may drop or replace a character that Latin-1 does not have; '?' covers the case
    // where nothing is left, so b[0] is not read from an empty array. "ja" gives "j".
    const QByteArray b = text.left(1).toLatin1();
    return std::string(1, b.isEmpty() ? '?' : b[0]);
}

// The way back from Zweigzeichen: one byte becomes one character, and an empty label becomes an
// empty text.
QString ZweigzeichenText(const std::string& zeichen) {
    return QString::fromLatin1(zeichen.data(), static_cast<qsizetype>(zeichen.size()));
}

TDarstellungDialog::TDarstellungDialog(TFarbDialog* farben, QWidget* parent)
    : TOptionsDialog(tr("Structure depiction"), QStringLiteral("darstell"), parent),
      Farben(farben) {
    CheckBox1 = new QCheckBox(tr(" Hide levels when opening the window ."), this);
    CheckBox2 = new QCheckBox(tr("Line numbers"), this);
    CheckBox3 = new QCheckBox(tr("Hide line comments"), this);
    Label1 = new QLabel(tr("Depiction of the If-parts:"), this);
    Label2 = new QLabel(tr("Then-part"), this);
    ThenEdit = new QLineEdit(this);
    Label3 = new QLabel(tr("Else-part"), this);
    elseEdit = new QLineEdit(this);
    FontButton = neuerKnopf(tr("Font..."), -1);
    FarbenButton = neuerKnopf(tr("Colors..."), -1);
    BitBtn1 = neuerKnopf(tr("OK"), QStyle::SP_DialogOkButton);
    BitBtn2 = neuerKnopf(tr("Cancel"), QStyle::SP_DialogCancelButton);
    BitBtn3 = neuerKnopf(tr("&Help"), QStyle::SP_DialogHelpButton);
    BitBtn1->setDefault(true);
    for (QLineEdit* e : {ThenEdit, elseEdit}) {
        // One character is what Zweigzeichen keeps, so the edit shows exactly what will be stored.
        e->setMaxLength(1);
        e->setFixedWidth(28);
        e->setAlignment(Qt::AlignCenter);
    }
    Label2->setBuddy(ThenEdit);
    Label3->setBuddy(elseEdit);

    auto* zweige = new QGridLayout;
    zweige->addWidget(Label1, 0, 0, 1, 4);
    zweige->addWidget(ThenEdit, 1, 0);
    zweige->addWidget(Label2, 1, 1);
    zweige->addWidget(elseEdit, 1, 2);
    zweige->addWidget(Label3, 1, 3);
    zweige->setColumnStretch(4, 1);

    auto* links = new QVBoxLayout;
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        links->addWidget(c);
    links->addSpacing(8);
    links->addLayout(zweige);
    links->addSpacing(8);
    auto* schrift = new QHBoxLayout;
    schrift->addWidget(FontButton);
    schrift->addWidget(FarbenButton);
    schrift->addStretch();
    links->addLayout(schrift);
    links->addStretch();

    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3})
        knoepfe->addWidget(k);
    knoepfe->addStretch();

    auto* ganz = new QHBoxLayout(this);
    ganz->addLayout(links);
    ganz->addSpacing(12);
    ganz->addLayout(knoepfe);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    ganz->setSizeConstraint(QLayout::SetFixedSize);

    // OK must not go straight to accept: BitBtn1Click stores the settings before the dialog
    // closes.
    connect(BitBtn1, &QPushButton::clicked, this, &TDarstellungDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TDarstellungDialog::BitBtn3Click);
    connect(FontButton, &QPushButton::clicked, this, &TDarstellungDialog::FontButtonClick);
    connect(FarbenButton, &QPushButton::clicked, this, &TDarstellungDialog::FarbenButtonClick);
}

// Overwrites whatever the widgets still hold from an earlier, cancelled use with the settings in
// force.
void TDarstellungDialog::FormActivate() {
    CheckBox2->setChecked(Einstellungen.Zeilennummerierung);
    CheckBox1->setChecked(Einstellungen.gefBeiStart);
    CheckBox3->setChecked(Einstellungen.ZKommAusbl);
    ThenEdit->setText(ZweigzeichenText(Einstellungen.ThenZweig));
    elseEdit->setText(ZweigzeichenText(Einstellungen.ElseZweig));
}

void TDarstellungDialog::BitBtn1Click() {
    Einstellungen.Zeilennummerierung = CheckBox2->isChecked();
    // The button is set before ZNRButtonClick goes out, because the frame then reads the
    // line-number setting from that button; the other way round the old state would come back.
    emit ZNRButtonStellen(Einstellungen.Zeilennummerierung);
    Einstellungen.gefBeiStart = CheckBox1->isChecked();
    Einstellungen.ZKommAusbl = CheckBox3->isChecked();
    Einstellungen.ThenZweig = Zweigzeichen(ThenEdit->text());
    Einstellungen.ElseZweig = Zweigzeichen(elseEdit->text());
    // Sent after the last setting is stored, since the windows refreshed by it are to draw with
    // the new values.
    emit ZNRButtonClick();
    accept();
}

void TDarstellungDialog::FontButtonClick() {
    emit SchriftWaehlen();
}

void TDarstellungDialog::FarbenButtonClick() {
    // Without a colour dialog the button does nothing; exec blocks until that dialog is closed.
    if (Farben) Farben->exec();
}

void TDarstellungDialog::BitBtn3Click() {
    Hilfe().zeigeThema(HilfeThema);
}
