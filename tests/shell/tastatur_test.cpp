// The keyboard everywhere: every menu item has a mnemonic of its own within
// its menu, in each language the program ships.
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Sprache.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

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
};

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
