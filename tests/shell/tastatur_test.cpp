// The keyboard everywhere: every menu item has a mnemonic of its own within
// its menu, in each language the program ships; the popup menu opens from
// the keyboard; the structure page's caret moves, folds and is told to
// assistive technology; the find bar searches again and says when it wraps;
// F5 tells a deleted or an unchanged file; a binary file is asked about.
#include "../meldungen.h"
#include "constructs/programm.h"
#include "model/schreibmarke.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Sprache.h"
#include "shell/Suchleiste.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The mnemonic of a menu text, lower case; empty when it has none.
QString mnemonik(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Every item of menue and of its submenus: a mnemonic, and no two alike in
// one menu. What is wrong is added to fehler as "menu: item".
void pruefe(QMenu* menue, const QString& wo, QStringList& fehler) {
    emit menue->aboutToShow(); // the lists of recent files and windows fill now
    QHash<QString, QString> belegt;
    for (QAction* a : menue->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QString m = mnemonik(a->text());
        if (m.isEmpty())
            fehler << wo + QStringLiteral(": ") + a->text() + QStringLiteral(" has no mnemonic");
        else if (belegt.contains(m))
            fehler << wo + QStringLiteral(": ") + a->text() + QStringLiteral(" shares ") + m +
                          QStringLiteral(" with ") + belegt[m];
        else
            belegt.insert(m, a->text());
        if (a->menu()) pruefe(a->menu(), wo + QStringLiteral(" > ") + a->text(), fehler);
    }
}

void pruefeLeiste(QMenuBar* leiste, const QString& wo, QStringList& fehler) {
    QHash<QString, QString> belegt;
    for (QAction* a : leiste->actions()) {
        if (!a->isVisible() || !a->menu()) continue;
        const QString m = mnemonik(a->text());
        if (m.isEmpty() || belegt.contains(m))
            fehler << wo + QStringLiteral(": ") + a->text() +
                          QStringLiteral(" has no mnemonic of its own");
        belegt.insert(m, a->text());
        pruefe(a->menu(), wo + QStringLiteral(" > ") + a->text(), fehler);
    }
}

} // namespace

class TastaturTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { ladeUebersetzungen(*qApp, QLocale::c(), Regelwerk::klassisch, QString()); }
    void mnemonikenEindeutig_data();
    void mnemonikenEindeutig();
    void popupVonDerTastatur_data();
    void popupVonDerTastatur();
    void schreibmarkeGehtUndFaltet();
    void schreibmarkeNichtKlassisch();
    void suchleisteSuchtNeuUndSagtWennHerum();
    void geloeschteUndUnveraenderteDatei();
    void binaereDateiWirdGefragt();

  private:
    // A frame under the modern rules showing a document of the given text.
    struct TOffen {
        std::unique_ptr<TFrameForm> rahmen;
        TEditForm* d = nullptr;
        QString status() const { return rahmen->statusBar()->currentMessage(); }
    };
    TOffen oeffne(const QString& pfad, Regelwerk regeln = Regelwerk::modern) {
        TOffen o;
        o.rahmen = std::make_unique<TFrameForm>(startwerte(regeln));
        o.rahmen->show();
        o.d = o.rahmen->oeffneDokument(pfad);
        return o;
    }
    QTemporaryDir Ordner;
};

namespace {
const QByteArray Einheit = "unit U;\r\ninterface\r\nimplementation\r\n"
                           "procedure Eins;\r\nbegin\r\n  Anfang;\r\n  while B do\r\n"
                           "  begin\r\n    Rufe(x);\r\n  end;\r\nend;\r\n"
                           "procedure Zwei;\r\nbegin\r\n  Rufe(y);\r\n  rufe(z);\r\nend;\r\n"
                           "end.\r\n";
} // namespace

void TastaturTest::popupVonDerTastatur_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("umschalt");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
}

void TastaturTest::popupVonDerTastatur() {
    QFETCH(int, taste);
    QFETCH(int, umschalt);
    TOffen o = oeffne(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(o.d && o.d->Wurzel);
    QVERIFY(!o.d->PopupMenu1->isVisible());
    QTest::keyClick(o.d->PaintBox1, static_cast<Qt::Key>(taste),
                    static_cast<Qt::KeyboardModifiers>(umschalt));
    QTRY_VERIFY(o.d->PopupMenu1->isVisible());
    // At the page, not somewhere on the screen.
    const QRect seite(o.d->PaintBox1->mapToGlobal(QPoint(0, 0)), o.d->PaintBox1->size());
    QVERIFY(seite.contains(o.d->PopupMenu1->pos()));
    o.d->PopupMenu1->hide();
}

void TastaturTest::schreibmarkeGehtUndFaltet() {
    const QString pfad = schreibe(Ordner, QStringLiteral("marke.pas"), Einheit);
    TOffen o = oeffne(pfad);
    TEditForm* d = o.d;
    QVERIFY(d && d->Wurzel);
    TStruk& root = *d->Wurzel;
    QCOMPARE(d->Schreibmarke, nullptr);
    QTest::keyClick(d->PaintBox1, Qt::Key_Down);
    QCOMPARE(d->Schreibmarke, markenstellen(root).front());
    // Down through the stops in reading order; Up back.
    QTest::keyClick(d->PaintBox1, Qt::Key_Down);
    QCOMPARE(d->Schreibmarke, markenstellen(root)[1]);
    QTest::keyClick(d->PaintBox1, Qt::Key_Up);
    QCOMPARE(d->Schreibmarke, markenstellen(root)[0]);
    // Into the folded implementation section (Right opens it and goes in),
    // down to the first routine, which starts folded too.
    TStruk* eins = nullptr;
    for (int i = 0; i < 40 && !eins; ++i) {
        const std::string t = markentext(*d->Schreibmarke);
        if (t.find("procedure Eins") != std::string::npos)
            eins = d->Schreibmarke;
        else
            QTest::keyClick(d->PaintBox1, leisteAn(*d->Schreibmarke) &&
                                                  leisteAn(*d->Schreibmarke)->gefaltet &&
                                                  t.find("implementation") != std::string::npos
                                              ? Qt::Key_Right
                                              : Qt::Key_Down);
    }
    QVERIFY(eins);
    QVERIFY(leisteAn(*eins)->gefaltet);
    QTest::keyClick(d->PaintBox1, Qt::Key_Right);
    QVERIFY(!leisteAn(*eins)->gefaltet);
    QVERIFY(d->Schreibmarke != eins);
    QVERIFY(!wegZu(*eins, d->Schreibmarke).Schritte.empty());
    // The page tells its focus child, the caret's text.
    QAccessibleInterface* seite = QAccessible::queryAccessibleInterface(d->PaintBox1);
    QVERIFY(seite && seite->focusChild());
    QCOMPARE(seite->focusChild()->text(QAccessible::Name),
             QString::fromStdString(markentext(*d->Schreibmarke)));
    // Left goes out again; Enter folds, Space opens, - and + too.
    for (int i = 0; i < 10 && d->Schreibmarke != eins; ++i)
        QTest::keyClick(d->PaintBox1, Qt::Key_Left);
    QCOMPARE(d->Schreibmarke, eins);
    QCOMPARE(seite->focusChild()->text(QAccessible::Name),
             QString::fromStdString(markentext(*eins)));
    QTest::keyClick(d->PaintBox1, Qt::Key_Return);
    QVERIFY(leisteAn(*eins)->gefaltet);
    QTest::keyClick(d->PaintBox1, Qt::Key_Space);
    QVERIFY(!leisteAn(*eins)->gefaltet);
    QTest::keyClick(d->PaintBox1, Qt::Key_Minus);
    QVERIFY(leisteAn(*eins)->gefaltet);
    QTest::keyClick(d->PaintBox1, Qt::Key_Plus);
    QVERIFY(!leisteAn(*eins)->gefaltet);
    // * opens everything below it.
    QTest::keyClick(d->PaintBox1, Qt::Key_Minus);
    QTest::keyClick(d->PaintBox1, Qt::Key_Asterisk);
    TWeg weg;
    bool zu = false;
    auto pruefe = [&zu](TStruk& e, const TWeg&) {
        if (const TLeiste* l = leisteAn(e)) zu = zu || l->gefaltet;
        return TGang::Weiter;
    };
    durchlaufeElement(*eins, weg, pruefe);
    QVERIFY(!zu);
}

// Under the classic rules the arrows scroll the page, as they always did.
void TastaturTest::schreibmarkeNichtKlassisch() {
    TOffen o = oeffne(QStringLiteral(DATA_DIR "/demo.pas"), Regelwerk::klassisch);
    QTest::keyClick(o.d->PaintBox1, Qt::Key_Down);
    QTest::keyClick(o.d->PaintBox1, Qt::Key_Return);
    QCOMPARE(o.d->Schreibmarke, nullptr);
}

void TastaturTest::suchleisteSuchtNeuUndSagtWennHerum() {
    const QString pfad = schreibe(Ordner, QStringLiteral("suche.pas"), Einheit);
    TOffen o = oeffne(pfad);
    TEditForm* d = o.d;
    d->SuchenClick();
    d->Suchleiste->Suchfeld->setText(QStringLiteral("Rufe"));
    d->WeiterSuchen(false);
    QCOMPARE(o.status(), QStringLiteral("Match 1 of 3"));
    // Match case counts at once: "rufe(z)" drops out.
    d->Suchleiste->Gross->setChecked(true);
    QCOMPARE(o.status(), QStringLiteral("Match 1 of 2"));
    d->WeiterSuchen(false);
    QCOMPARE(o.status(), QStringLiteral("Match 2 of 2"));
    d->WeiterSuchen(false);
    QCOMPARE(o.status(), QStringLiteral("Passed the end, continued from the top"));
    d->WeiterSuchen(true);
    QCOMPARE(o.status(), QStringLiteral("Passed the top, continued from the end"));
    // Whole word too; closing the bar takes its word along.
    d->Suchleiste->Suchfeld->setText(QStringLiteral("Ruf"));
    d->Suchleiste->Wort->setChecked(true);
    QCOMPARE(o.status(), QStringLiteral("No match for \"Ruf\""));
    d->Suchleiste->schliesse();
    QCOMPARE(o.status(), QString());
}

void TastaturTest::geloeschteUndUnveraenderteDatei() {
    const QString pfad = schreibe(Ordner, QStringLiteral("weg.pas"), Einheit);
    TOffen o = oeffne(pfad);
    TEditForm* d = o.d;
    const TProgrammRumpf* vorher = d->Wurzel.get();
    // F5 on a file that did not change keeps everything.
    d->Neuladen();
    QCOMPARE(o.status(), QStringLiteral("weg.pas is unchanged"));
    QCOMPARE(d->Wurzel.get(), vorher);
    // Deleted: the caption and the status bar say so, the diagram stays.
    QVERIFY(QFile::remove(pfad));
    QTRY_COMPARE_WITH_TIMEOUT(d->windowTitle(), QStringLiteral("weg.pas (deleted)"), 5000);
    QVERIFY(o.status().contains(QStringLiteral("was deleted")));
    QCOMPARE(d->Wurzel.get(), vorher);
    d->Neuladen();
    QCOMPARE(o.status(), QStringLiteral("weg.pas no longer exists"));
    QCOMPARE(d->Wurzel.get(), vorher);
    // Back again: shown anew, the caption as before.
    QVERIFY(!schreibe(Ordner, QStringLiteral("weg.pas"), Einheit + "\r\n").isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(d->windowTitle(), QStringLiteral("weg.pas"), 5000);
}

void TastaturTest::binaereDateiWirdGefragt() {
    QByteArray binaer("\x7F"
                      "ELF",
                      4);
    binaer += QByteArray(300, '\0');
    const QString pfad = schreibe(Ordner, QStringLiteral("prog.pas"), binaer);
    for (const bool ja : {false, true}) {
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        QString gefragt;
        rahmen.Binaerfrage = [&](const QString& frage) {
            gefragt = frage;
            return ja;
        };
        rahmen.oeffneDokument(pfad);
        QVERIFY(gefragt.contains(QStringLiteral("prog.pas")));
        QTRY_COMPARE(rahmen.Dokumente().size(), ja ? 1 : 0);
    }
    // A text file is not asked about, nor a FIFO (which is not read to ask:
    // its loading says what it is).
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    bool gefragt = false;
    rahmen.Binaerfrage = [&](const QString&) { return gefragt = true; };
    rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    const QString rohr = Ordner.filePath(QStringLiteral("rohr.pas"));
    QCOMPARE(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    TMeldungsliste meldungen;
    rahmen.oeffneDokument(rohr);
    QVERIFY(!gefragt);
    QVERIFY(!meldungen.Texte.empty());
}

void TastaturTest::mnemonikenEindeutig_data() {
    QTest::addColumn<QLocale>("ort");
    QTest::newRow("en") << QLocale::c();
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany);
}

void TastaturTest::mnemonikenEindeutig() {
    QFETCH(QLocale, ort);
    QVERIFY(!ladeUebersetzungen(*qApp, ort, Regelwerk::modern, QStringLiteral(UEBERSETZUNGEN_DIR))
                 .isEmpty());
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    QStringList fehler;
    // The frame's own menus, then a document's, which replace them.
    pruefeLeiste(rahmen.menuBar(), QStringLiteral("frame"), fehler);
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(d);
    QTRY_COMPARE(rahmen.aktivesDokument(), d);
    pruefeLeiste(rahmen.menuBar(), QStringLiteral("document"), fehler);
    pruefe(d->PopupMenu1, QStringLiteral("popup"), fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
}

QTEST_MAIN(TastaturTest)
#include "tastatur_test.moc"
