// The option dialogs read the settings when shown and store them on OK.
#include "../meldungen.h"
#include "model/programmwerte.h"
#include "platform/einstellungen.h"
#include "platform/farbvorlagen.h"
#include "shell/Darstellung.h"
#include "shell/FarbenDialog.h"
#include "shell/Hilfe.h"
#include "shell/StrukturDruckDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The tests drive the option dialogs through their own widgets: they set the global Einstellungen,
// show a dialog, type or click, and compare the settings afterwards. The print and depiction
// dialogs read the settings when shown and write them on OK, whereas the colour dialog writes each
// change at once. All tests share Einstellungen and the one help window behind Hilfe(), so the
// settings are reset before each test and the help window is closed by the tests that open it.
// Functions ending in _data supply the rows for the test of the same name.
class DialogeTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls this before each test function and again before each data row. The tests count
    // on the starting values it restores, such as a height of 30, a margin of 200 and the label
    // "Y".
    void init() { setzeProgrammwerteZurueck(); }

    void druckoptionenZeigenDieEinstellungen_data();
    void druckoptionenZeigenDieEinstellungen();
    void druckoptionenSpeichernBeiOk_data();
    void druckoptionenSpeichernBeiOk();
    void druckoptionenAbbrechenSpeichertNichts();
    void pfeileBleibenImBereich();

    void darstellungLiestUndSpeichert_data();
    void darstellungLiestUndSpeichert();
    void darstellungAbbrechen();

    void farbeAendern();
    void farbvorlagenFuellenDieTiefenfarben();
    void hilfeKnoepfeOeffnenIhrThema_data();
    void hilfeKnoepfeOeffnenIhrThema();
    void hilfedateiKenntAlleThemen();
    void escapeSchliesstDieHilfe();
};

// In the last two rows the contents switch differs from the other two, so a mix-up with its check
// box would be noticed. The values 250 and -3 lie outside the range of the arrows and must still
// be shown as they are.
void DialogeTest::druckoptionenZeigenDieEinstellungen_data() {
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("rand");
    QTest::addColumn<bool>("nummern");
    QTest::addColumn<bool>("inhalt");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("defaults") << 30 << 200 << true << true << true;
    QTest::newRow("changed") << 45 << 0 << false << true << false;
    QTest::newRow("out of range") << 250 << -3 << true << false << true;
}

void DialogeTest::druckoptionenZeigenDieEinstellungen() {
    QFETCH(int, hoehe);
    QFETCH(int, rand);
    QFETCH(bool, nummern);
    QFETCH(bool, inhalt);
    QFETCH(bool, dialog);
    Einstellungen.Zeichenhoehe = hoehe;
    Einstellungen.Heftrand = rand;
    Einstellungen.Zeilennum = nummern;
    Einstellungen.Inhaltsverz = inhalt;
    Einstellungen.DialogEinbl = dialog;
    // The settings are filled before the dialog is shown, because showing it is the moment at
    // which it reads them.
    TStrukDruckDialog d;
    d.show();
    QCOMPARE(d.Zeichenhoehe->text(), QString::number(hoehe));
    QCOMPARE(d.Heftrandedit->text(), QString::number(rand));
    QCOMPARE(d.CheckBox1->isChecked(), nummern);
    QCOMPARE(d.CheckBox3->isChecked(), inhalt);
    QCOMPARE(d.CheckBox2->isChecked(), dialog);
    QCOMPARE(d.windowTitle(), QStringLiteral("Structure print options"));
    QCOMPARE(d.CheckBox2->text(), QStringLiteral("show this dialogbox prior any printing"));
}

// The expected values follow the order of storing: height, margin, then the three switches. With
// "42" and an empty margin the height becomes 42, the margin stays at 200 and the switches keep
// their old state.
void DialogeTest::druckoptionenSpeichernBeiOk_data() {
    QTest::addColumn<QString>("hoehe");
    QTest::addColumn<QString>("rand");
    QTest::addColumn<int>("neueHoehe");
    QTest::addColumn<int>("neuerRand");
    QTest::addColumn<bool>("schalterGespeichert");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("numbers") << "42"
                             << "150" << 42 << 150 << true << "";
    // The limits of 100 and 500 bind only the arrows; a typed number above them is stored as
    // typed.
    QTest::newRow("beyond the arrows' range") << "150"
                                              << "900" << 150 << 900 << true << "";
    QTest::newRow("blanks around") << " 35 "
                                   << "0" << 35 << 0 << true << "";
    // A text that is no number stops the storing at that value.
    QTest::newRow("height no number")
        << "3x"
        << "150" << 30 << 200 << false << "'3x' is not a valid integer value";
    QTest::newRow("margin no number")
        << "42"
        << "" << 42 << 200 << false << "'' is not a valid integer value";
}

// The same steps serve the good and the bad rows. Only the expected settings and the message
// differ, since the dialog closes as accepted in either case.
void DialogeTest::druckoptionenSpeichernBeiOk() {
    QFETCH(QString, hoehe);
    QFETCH(QString, rand);
    QFETCH(int, neueHoehe);
    QFETCH(int, neuerRand);
    QFETCH(bool, schalterGespeichert);
    QFETCH(QString, meldung);
    // The list has to exist before OK is clicked, because the message about a bad number is raised
    // during that click.
    TMeldungsliste meldungen;
    TStrukDruckDialog d;
    d.show();
    d.Zeichenhoehe->setText(hoehe);
    d.Heftrandedit->setText(rand);
    // The switches are all on after the reset, so switching them off makes storing visible: a
    // stored switch is false, one that was not reached is still true.
    d.CheckBox1->setChecked(false);
    d.CheckBox2->setChecked(false);
    d.CheckBox3->setChecked(false);
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    // A text that is no number does not keep the dialog open: it reports the error and still ends
    // with Accepted.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    QCOMPARE(Einstellungen.Zeichenhoehe, neueHoehe);
    QCOMPARE(Einstellungen.Heftrand, neuerRand);
    QCOMPARE(Einstellungen.Zeilennum, !schalterGespeichert);
    QCOMPARE(Einstellungen.DialogEinbl, !schalterGespeichert);
    QCOMPARE(Einstellungen.Inhaltsverz, !schalterGespeichert);
    if (meldung.isEmpty()) {
        QVERIFY(meldungen.Texte.empty());
    } else {
        // Exactly one message is expected, as the storing ends at the first bad value.
        QCOMPARE(meldungen.Texte.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(meldungen.Texte[0]), meldung);
    }
}

// The dialog object is used twice, which shows that the fields are filled at each showing and not
// just once when the dialog is built.
void DialogeTest::druckoptionenAbbrechenSpeichertNichts() {
    TStrukDruckDialog d;
    d.show();
    d.Zeichenhoehe->setText(QStringLiteral("77"));
    d.CheckBox2->setChecked(false);
    QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // 30 is the starting value restored by init, so the typed 77 has not reached the settings.
    QCOMPARE(Einstellungen.Zeichenhoehe, 30);
    QVERIFY(Einstellungen.DialogEinbl);
    // Shown again, it shows the settings, not what was typed before.
    d.show();
    QCOMPARE(d.Zeichenhoehe->text(), QStringLiteral("30"));
    QVERIFY(d.CheckBox2->isChecked());
}

// The height ends at 100, the margin at 0 and 500. Each limit is approached from one step away and
// then pushed once more: 99 becomes 100 and stays there, 1 becomes 0 and stays there.
void DialogeTest::pfeileBleibenImBereich() {
    TStrukDruckDialog d;
    d.show();
    d.Zeichenhoehe->setText(QStringLiteral("99"));
    QTest::mouseClick(d.UpDown1->Auf, Qt::LeftButton);
    QCOMPARE(d.Zeichenhoehe->text(), QStringLiteral("100"));
    QTest::mouseClick(d.UpDown1->Auf, Qt::LeftButton);
    QCOMPARE(d.Zeichenhoehe->text(), QStringLiteral("100"));
    d.Heftrandedit->setText(QStringLiteral("1"));
    QTest::mouseClick(d.UpDown2->Ab, Qt::LeftButton);
    QTest::mouseClick(d.UpDown2->Ab, Qt::LeftButton);
    QCOMPARE(d.Heftrandedit->text(), QStringLiteral("0"));
    // A typed value beyond the range comes back into it at the first step.
    d.Heftrandedit->setText(QStringLiteral("800"));
    QTest::mouseClick(d.UpDown2->Ab, Qt::LeftButton);
    // The first click lands on the limit 500 itself; no further step is taken down from it.
    QCOMPARE(d.Heftrandedit->text(), QStringLiteral("500"));
}

void DialogeTest::darstellungLiestUndSpeichert_data() {
    QTest::addColumn<bool>("nummern");
    QTest::addColumn<QString>("dann");
    QTest::addColumn<QString>("sonst");
    QTest::addColumn<std::string>("dannGespeichert");
    QTest::addColumn<std::string>("sonstGespeichert");
    QTest::newRow("labels") << false << "J"
                            << "N" << std::string("J") << std::string("N");
    QTest::newRow("empty label") << true << ""
                                 << "x" << std::string() << std::string("x");
    QTest::newRow("latin-1 letter")
        << false << QStringLiteral("\u00FC") << "-" << std::string("\xFC") << std::string("-");
}

void DialogeTest::darstellungLiestUndSpeichert() {
    QFETCH(bool, nummern);
    QFETCH(QString, dann);
    QFETCH(QString, sonst);
    QFETCH(std::string, dannGespeichert);
    QFETCH(std::string, sonstGespeichert);
    // The setting starts as the opposite of what the row will store, so both the reading and the
    // storing of the check box can be seen to have happened.
    Einstellungen.Zeilennummerierung = !nummern;
    Einstellungen.ThenZweig.assign(1, static_cast<char>(0xE4));
    TFarbDialog farben;
    TDarstellungDialog d(&farben);
    // The first signal carries the new state of the line numbering as its argument; the second
    // tells the listener to apply the settings.
    QSignalSpy knopf(&d, &TDarstellungDialog::ZNRButtonStellen);
    QSignalSpy anwenden(&d, &TDarstellungDialog::ZNRButtonClick);
    // The frame takes the setting only after all values are stored.
    bool vollstaendig = false;
    // The lambda runs directly inside the emission, so it sees the settings as they are at that
    // moment. Checking them after the click would not reveal a signal sent before the labels were
    // stored.
    connect(&d, &TDarstellungDialog::ZNRButtonClick, this, [&] {
        vollstaendig = Einstellungen.ThenZweig == dannGespeichert &&
                       Einstellungen.ElseZweig == sonstGespeichert;
    });
    d.show();
    QCOMPARE(d.CheckBox2->isChecked(), !nummern);
    QCOMPARE(d.ThenEdit->text(), QStringLiteral("\u00E4"));
    // The else label was not touched above, so this is its starting value.
    QCOMPARE(d.elseEdit->text(), QStringLiteral("N"));
    d.CheckBox2->setChecked(nummern);
    d.CheckBox1->setChecked(false);
    d.CheckBox3->setChecked(false);
    d.ThenEdit->setText(dann);
    d.elseEdit->setText(sonst);
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    QCOMPARE(Einstellungen.Zeilennummerierung, nummern);
    QVERIFY(!Einstellungen.gefBeiStart);
    QVERIFY(!Einstellungen.ZKommAusbl);
    QCOMPARE(Einstellungen.ThenZweig, dannGespeichert);
    QCOMPARE(Einstellungen.ElseZweig, sonstGespeichert);
    // Each signal must come once per OK, even if the dialog has several values to store.
    QCOMPARE(knopf.size(), 1);
    QCOMPARE(knopf[0][0].toBool(), nummern);
    QCOMPARE(anwenden.size(), 1);
    QVERIFY(vollstaendig);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void DialogeTest::darstellungAbbrechen() {
    // The pointer to the colour dialog may be null as long as nothing in the dialog needs it;
    // cancelling does not.
    TDarstellungDialog d(nullptr);
    QSignalSpy anwenden(&d, &TDarstellungDialog::ZNRButtonClick);
    d.show();
    d.CheckBox2->setChecked(false);
    d.ThenEdit->setText(QStringLiteral("Q"));
    QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
    // Numbering is on and the label is "Y" after the reset, so neither the cleared box nor the
    // typed "Q" has been stored.
    QVERIFY(Einstellungen.Zeilennummerierung);
    QCOMPARE(Einstellungen.ThenZweig, std::string("Y"));
    QCOMPARE(anwenden.size(), 0);
    QVERIFY(!d.isVisible());
}

// A ready-made set replaces all twelve colours at once, the swatches show it,
// and it is kept in the settings file's colour keys like any change.
void DialogeTest::farbvorlagenFuellenDieTiefenfarben() {
    // One colour is changed by hand first, so that the ready-made set has to overwrite a value
    // that is not a default.
    Einstellungen.Farben[4] = 0x123456;
    TFarbDialog d;
    d.show();
    QTest::mouseClick(d.Vorlage[1], Qt::LeftButton);
    const TFarbvorlage& hoch = Farbvorlagen()[1];
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(Einstellungen.Farben[i], hoch.Farben[i]);
        // A stored colour has red in its lowest byte, then green, then blue, while QRgb has blue
        // lowest; hence the three shifts. The mask drops the alpha byte, which the settings do not
        // hold.
        QCOMPARE(d.Farbfeld[i]->palette().color(QPalette::Window).rgb() & 0xFFFFFF,
                 QColor(hoch.Farben[i] & 0xFF, (hoch.Farben[i] >> 8) & 0xFF,
                        (hoch.Farben[i] >> 16) & 0xFF)
                         .rgb() &
                     0xFFFFFF);
    }
    QTemporaryDir ordner;
    const std::string ini = ordner.filePath(QStringLiteral("Struk.ini")).toStdString();
    QVERIFY(speichereEinstellungen(ini));
    // The settings in memory are put back to their defaults, so the colours compared below can
    // only have come from the file.
    Einstellungen = TEinstellungen{};
    ladeEinstellungen(ini);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(Einstellungen.Farben[i], hoch.Farben[i]);
    QTest::mouseClick(d.Vorlage[0], Qt::LeftButton);
    // The first set consists of the default colours. Comparing the whole structure also shows that
    // neither applying a set nor the way through the file has altered another setting.
    QCOMPARE(Einstellungen, TEinstellungen{});
}

void DialogeTest::farbeAendern() {
    // The three bytes differ, so exchanged channels would be noticed: 0x123456 is red 56, green 34
    // and blue 12, all in hexadecimal.
    Einstellungen.Farben[4] = 0x123456;
    TFarbDialog d;
    QColor angeboten;
    QColor antwort;
    bool bestaetigt = true;
    // This takes the place of the system's colour dialog. It receives the current colour,
    // overwrites it with the answer and returns whether the choice was confirmed; antwort and
    // bestaetigt are captured by reference and steer the later clicks.
    d.Farbwahl = [&](QColor& c) {
        angeboten = c;
        c = antwort;
        return bestaetigt;
    };
    d.show();
    QCOMPARE(d.Label[4]->palette().color(QPalette::WindowText), QColor(0x56, 0x34, 0x12));
    // Each depth shows a swatch of its colour, and the rows of both columns
    // line up.
    QCOMPARE(d.Farbfeld[4]->palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
    // The positions of the widgets are settled only once the window is laid out and on screen, so
    // the rows are measured after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (int i = 0; i < 6; ++i) {
        // The centre is translated into the dialog's coordinates, so that widgets of different
        // heights or with different parents can be compared. Entries i and i + 6 stand side by
        // side in the two columns.
        const auto mitte = [&d](QWidget* w) { return w->mapTo(&d, w->rect().center()).y(); };
        QCOMPARE(mitte(d.Button[i + 6]), mitte(d.Button[i]));
        QCOMPARE(mitte(d.Label[i + 6]), mitte(d.Label[i]));
        QCOMPARE(mitte(d.Farbfeld[i]), mitte(d.Label[i]));
    }
    // Indexes count from 0 and the labels from 1, so index 4 is the depth labelled 5.
    QCOMPARE(d.Label[4]->text(), QStringLiteral("5"));

    antwort = QColor(0x10, 0x20, 0x30);
    QTest::mouseClick(d.Button[4], Qt::LeftButton);
    QCOMPARE(angeboten, QColor(0x56, 0x34, 0x12));
    // The chosen red 10, green 20 and blue 30 are stored in reverse order as 0x302010, without
    // waiting for the dialog to be closed.
    QCOMPARE(Einstellungen.Farben[4], TFarbe{0x302010});
    QCOMPARE(d.Label[4]->palette().color(QPalette::WindowText), antwort);
    QCOMPARE(d.Farbfeld[4]->palette().color(QPalette::Window), antwort);

    // A cancelled colour dialog changes nothing.
    bestaetigt = false;
    // The callback still writes red into the colour it was given and then returns false. The
    // dialog must go by the return value and leave both the stored colour and its default of
    // 0x808000 alone.
    antwort = Qt::red;
    QTest::mouseClick(d.Button[11], Qt::LeftButton);
    QCOMPARE(Einstellungen.Farben[11], TFarbe{0x808000});

    // Cancel of the dialog itself keeps what was changed.
    QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
    QCOMPARE(Einstellungen.Farben[4], TFarbe{0x302010});
    for (int i = 0; i < 12; ++i)
        QCOMPARE(d.Button[i]->text(), QStringLiteral("Change..."));
}

// The number in the first column is the position in the arrays knopf and fenster of the test, so
// their order and these rows must be changed together.
void DialogeTest::hilfeKnoepfeOeffnenIhrThema_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("thema");
    QTest::newRow("print options") << 0 << "druckoptionen";
    QTest::newRow("depiction") << 1 << "darstell";
    QTest::newRow("colours") << 2 << "farben";
}

// The window is asked for its visibility after Escape and is shown again afterwards, so closing
// must only hide it and not delete it.
void DialogeTest::escapeSchliesstDieHilfe() {
    Hilfe().setzeDatei(QStringLiteral(DATA_DIR "/quorbix.hlp"));
    Hilfe().zeigeThema(QStringLiteral("inhalt"));
    QWidget* fenster = Hilfe().fenster();
    QVERIFY(fenster && fenster->isVisible());
    // Keyboard focus is settled only when the window is active; without the wait the key could be
    // sent before any widget has the focus.
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    // The key goes to the focused child, as it would when typed, and has to take effect on the
    // window from there. If nothing has the focus, the window receives it directly.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenster,
                    Qt::Key_Escape);
    QVERIFY(!fenster->isVisible());
    // It opens again on the next request.
    Hilfe().zeigeThema(QStringLiteral("farben"));
    QVERIFY(fenster->isVisible());
    fenster->close();
}

void DialogeTest::hilfeKnoepfeOeffnenIhrThema() {
    QFETCH(int, dialog);
    QFETCH(QString, thema);
    Hilfe().setzeDatei(QStringLiteral(DATA_DIR "/quorbix.hlp"));
    TStrukDruckDialog druck;
    TFarbDialog farben;
    TDarstellungDialog darstellung(&farben);
    // Both arrays list print options, depiction and colours in this order, and an entry of one
    // belongs to the entry at the same place in the other.
    QPushButton* knopf[] = {druck.BitBtn3, darstellung.BitBtn3, farben.BitBtn3};
    QDialog* fenster[] = {&druck, &darstellung, &farben};
    fenster[dialog]->show();
    QTest::mouseClick(knopf[dialog], Qt::LeftButton);
    QCOMPARE(Hilfe().aktuellesThema(), thema);
    QVERIFY(Hilfe().fenster() && Hilfe().fenster()->isVisible());
    // The help window is shared by all rows. Closing it here means that a visible window in the
    // next row was really opened by that row's button.
    Hilfe().fenster()->close();
}

// The help file is searched as plain text for the anchors, among them the three topics that the
// help buttons open. Renaming a topic therefore means changing the file, the dialog and these
// lists.
void DialogeTest::hilfedateiKenntAlleThemen() {
    QFile datei(QStringLiteral(DATA_DIR "/quorbix.hlp"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(datei.readAll());
    for (const char* anker : {"inhalt", "druckoptionen", "darstell", "farben", "context-102",
                              "context-103", "context-114"})
        QVERIFY2(text.contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(anker))), anker);
}

// The dialogs are widgets and need the application object that this macro creates before it runs
// the tests.
QTEST_MAIN(DialogeTest)
#include "dialoge_test.moc"
