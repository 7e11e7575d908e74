// The menus of the frame and the document window read against the table they
// are built from: every row of an owner is an item of its menu, in order,
// with the row's caption, hint, help context and keys; nothing else is there.
#include "shell/Hilfe.h"
#include "shell/Hinweis.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Menuetafel.h"
#include "shell/Suchleiste.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include "rahmenhilfen.h"

namespace {
// The rules the frames of a test read by; the rows they show follow them.
Regelwerk Regeln = Regelwerk::klassisch;

bool gehoert(const TMenuezeile& z, TBesitzer fuer) {
    return (static_cast<int>(z.Besitzer) & static_cast<int>(fuer)) != 0 && zeigtZeile(z, Regeln);
}

// The item a row should have given: a repeated row shows the item of the
// row it repeats.
const TMenuezeile& urbild(const TMenuezeile& z, TBesitzer fuer) {
    if (z.Art != TZeilenart::Wiederholung) return z;
    for (const TMenuezeile& v : Menuetafel())
        if (gehoert(v, fuer) && v.Art == TZeilenart::Punkt && v.Befehl == z.Befehl) return v;
    return z;
}

// Compares the menus built for fuer with the table; the window menu's list
// of documents (after its table rows) is left out.
void vergleiche(const TMenues& m, TBesitzer fuer) {
    for (int g = 0; g < Gruppenzahl; ++g) {
        const auto gruppe = static_cast<TGruppe>(g);
        QMenu* menue = m.menue(gruppe);
        std::vector<const TMenuezeile*> zeilen;
        for (const TMenuezeile& z : Menuetafel())
            if (gehoert(z, fuer) && z.Gruppe == gruppe) zeilen.push_back(&z);
        if (!menue) {
            QVERIFY2(zeilen.empty(), qPrintable(QStringLiteral("menu %1 not built").arg(g)));
            continue;
        }
        const QList<QAction*> punkte = menue->actions();
        qsizetype i = 0;
        for (const TMenuezeile* zeile : zeilen) {
            const TMenuezeile& z = urbild(*zeile, fuer);
            const QString wo = QStringLiteral("menu %1, row \"%2\"").arg(g).arg(z.Text);
            QAction* a = nullptr;
            if (z.Art == TZeilenart::Titel) {
                a = menue->menuAction();
                QCOMPARE(menue->title(), z.Text);
            } else {
                QVERIFY2(i < punkte.size(), qPrintable(wo));
                a = punkte[i++];
            }
            QCOMPARE(a->isSeparator(), z.Art == TZeilenart::Trenner);
            if (z.Art == TZeilenart::Trenner) continue;
            if (z.Art == TZeilenart::Zuletzt) {
                QVERIFY2(a->menu() && a->menu() == m.Zuletzt, qPrintable(wo));
                QCOMPARE(a->text(), QStringLiteral("Recent files"));
                continue;
            }
            if (z.Art == TZeilenart::Projekte) {
                QVERIFY2(a->menu() && a->menu() == m.Projekte, qPrintable(wo));
                QCOMPARE(a->text(), QStringLiteral("Recent projects"));
                continue;
            }
            QCOMPARE(a->text(), z.Text);
            if (z.Hinweisart == THinweisart::NurStatus) {
                QCOMPARE(a->statusTip(), z.Hinweis);
                QCOMPARE(a->toolTip(), QString(z.Text).remove(u'&'));
            } else if (!z.Hinweis.isEmpty()) {
                QCOMPARE(a->statusTip(), langerHinweis(z.Hinweis));
                QCOMPARE(a->toolTip(), kurzerHinweis(z.Hinweis));
            } else {
                QVERIFY2(a->statusTip().isEmpty(), qPrintable(wo));
            }
            QCOMPARE(hilfeKontext(a), z.Kontext);
            QCOMPARE(a->shortcuts(), z.Tasten);
            if (zeile->Art == TZeilenart::Punkt) QCOMPARE(m.aktion(gruppe, z.Befehl), a);
        }
        // Only the window menu grows, by its list of documents.
        if (gruppe != TGruppe::Fenster) QCOMPARE(i, punkte.size());
    }
}

// No key of fuer's live menus is claimed twice: two owners of a key leave
// it doing nothing.
void tastenEinmal(const TMenues& m) {
    QSet<QAction*> gesehen;
    QSet<QString> tasten;
    for (const auto& [zeile, a] : m.Aktionen) {
        if (!a || zeile->Gruppe == TGruppe::Popup || gesehen.contains(a)) continue;
        gesehen.insert(a);
        for (const QKeySequence& k : a->shortcuts()) {
            QVERIFY2(!tasten.contains(k.toString()), qPrintable(k.toString()));
            tasten.insert(k.toString());
        }
    }
}
} // namespace

class MenuetafelTest : public QObject {
    Q_OBJECT
  private slots:
    void rahmenUndDokumentWieDieTafel_data() {
        QTest::addColumn<bool>("modern");
        QTest::newRow("classic") << false;
        QTest::newRow("modern") << true;
    }
    void rahmenUndDokumentWieDieTafel() {
        QFETCH(bool, modern);
        const Regelwerk regeln = modern ? Regelwerk::modern : Regelwerk::klassisch;
        Regeln = regeln;
        TFrameForm rahmen(startwerte(regeln));
        rahmen.show();
        vergleiche(rahmen.Menues, TBesitzer::Rahmen);
        tastenEinmal(rahmen.Menues);
        TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
        QVERIFY(d);
        vergleiche(d->Menues, TBesitzer::Dokument);
        tastenEinmal(d->Menues);
        // The frame's menu bar shows the document's menus, "&View" between
        // groups 1 and 2.
        const QList<QAction*> leiste = rahmen.menuBar()->actions();
        QCOMPARE(leiste.size(), 5);
        QCOMPARE(leiste[2], d->Menues.menue(TGruppe::Ansicht)->menuAction());
        QCOMPARE(leiste[4], d->Menues.menue(TGruppe::Hilfe)->menuAction());
    }

    // The frame's view items act on the active document: a find through the
    // frame's item is the document's.
    void rahmenGibtAnsichtWeiter() {
        TFrameForm rahmen(startwerte());
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
        QVERIFY(d);
        QVERIFY(!d->Suchleiste->isVisible());
        rahmen.Menues.aktion(TGruppe::Ansicht, TBefehl::Suchen)->trigger();
        QVERIFY(d->Suchleiste->isVisible());
    }
};

QTEST_MAIN(MenuetafelTest)
#include "menuetafel_test.moc"
