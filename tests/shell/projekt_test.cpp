// The dock "Project": a folder's sources as a tree, the filter, a file
// opened once however it is asked for, the recent projects kept across runs,
// and the new menu items under the modern rules only.
#include "../meldungen.h"
#include "platform/qt/dateiname.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Projekt.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {
const QByteArray Quelle = "unit U;\r\ninterface\r\nimplementation\r\nend.\r\n";

// A small code base: files in two folders, one a link back (a loop), and a
// text that is no source.
bool baueOrdner(const QTemporaryDir& t) {
    QDir d(t.path());
    return d.mkpath(QStringLiteral("src/forms")) &&
           !schreibe(t, QStringLiteral("main.pas"), Quelle).isEmpty() &&
           !schreibe(t, QStringLiteral("Zeta.pp"), Quelle).isEmpty() &&
           !schreibe(t, QStringLiteral("notes.txt"), "x").isEmpty() &&
           !schreibe(t, QStringLiteral("src/b.pas"), Quelle).isEmpty() &&
           !schreibe(t, QStringLiteral("src/a.inc"), Quelle).isEmpty() &&
           !schreibe(t, QStringLiteral("src/forms/form1.pas"), Quelle).isEmpty() &&
           QFile::link(t.path(), t.path() + QStringLiteral("/src/zuruck"));
}

// Each shown entry, children indented, in the order the tree shows them.
QStringList zeilen(QTreeWidget* liste) {
    QStringList l;
    const auto gehe = [&l](const auto& selbst, QTreeWidgetItem* e, const QString& einzug) -> void {
        if (e->isHidden()) return;
        l << einzug + e->text(0);
        for (int i = 0; i < e->childCount(); ++i)
            selbst(selbst, e->child(i), einzug + QStringLiteral("  "));
    };
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        gehe(gehe, liste->topLevelItem(i), QString());
    return l;
}

QTreeWidgetItem* eintrag(QTreeWidget* liste, const QString& name) {
    const QList<QTreeWidgetItem*> t = liste->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return t.isEmpty() ? nullptr : t.first();
}

QStringList punkte(QMenu* menue) {
    QStringList t;
    for (QAction* a : menue->actions())
        if (!a->isSeparator()) t << a->text();
    return t;
}
} // namespace

class ProjektTest : public QObject {
    Q_OBJECT
  private slots:
    void ordnerAlsBaumMitFilter() {
        QTemporaryDir t;
        QVERIFY(baueOrdner(t));
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        rahmen.Ordnerwahl = [&t] { return t.path(); };
        QVERIFY(!rahmen.Projektdock->isVisible());
        rahmen.Menues.aktion(TGruppe::Datei, TBefehl::OrdnerOeffnen)->trigger();
        TProjektdock* p = rahmen.Projektdock;
        QVERIFY(p->isVisible());
        // Folders before files, each level by name, case aside; the link back
        // into the folder is walked once and named.
        const QString schleife =
            QStringLiteral("  skipped %1/src/zuruck: the link leads back into a folder above it "
                           "(a loop)")
                .arg(t.path());
        QCOMPARE(zeilen(p->Liste),
                 (QStringList{"src", "  forms", "    form1.pas", "  a.inc", "  b.pas", "main.pas",
                              "Zeta.pp", "Skipped (1)", schleife}));
        // The filter keeps the matches and the folders that hold them; a
        // folder that matches keeps all it holds.
        p->Filter->setText(QStringLiteral("FORM"));
        QCOMPARE(zeilen(p->Liste), (QStringList{"src", "  forms", "    form1.pas"}));
        p->Filter->setText(QStringLiteral("src"));
        QCOMPARE(zeilen(p->Liste), (QStringList{"src", "  forms", "    form1.pas", "  a.inc",
                                                "  b.pas", "Skipped (1)", schleife}));
        p->Filter->clear();
        QCOMPARE(zeilen(p->Liste).size(), 9);
    }

    void eineDateiIstNurEinmalOffen() {
        QTemporaryDir t;
        QVERIFY(baueOrdner(t));
        TMeldungsliste meldungen;
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        QVERIFY(rahmen.oeffneProjekt(t.path()));
        TProjektdock* p = rahmen.Projektdock;
        emit p->Liste->itemActivated(eintrag(p->Liste, QStringLiteral("b.pas")), 0);
        QCOMPARE(rahmen.Dokumente().size(), 1);
        TEditForm* b = rahmen.Dokumente()[0];
        QVERIFY(b->Wurzel);
        emit p->Liste->itemActivated(eintrag(p->Liste, QStringLiteral("main.pas")), 0);
        QCOMPARE(rahmen.Dokumente().size(), 2);
        QCOMPARE(rahmen.aktivesDokument(), rahmen.Dokumente()[1]);
        // Again from the dock, from Open by another spelling, from the
        // recent files, through the link: b's window comes to the front.
        const QString andere = t.path() + QStringLiteral("/src/forms/../b.pas");
        rahmen.Dateiwahl = [&andere] { return andere; };
        const std::vector<std::function<void()>> wege = {
            [&] { emit p->Liste->itemActivated(eintrag(p->Liste, QStringLiteral("b.pas")), 0); },
            [&] { rahmen.OpenChild(); },
            [&] { rahmen.ZuletztOeffnen(t.path() + QStringLiteral("/src/b.pas")); },
            [&] { rahmen.oeffneDokument(t.path() + QStringLiteral("/src/zuruck/src/b.pas")); },
        };
        for (const auto& weg : wege) {
            rahmen.ClientArea->setActiveSubWindow(rahmen.ClientArea->subWindowList()[1]);
            QCOMPARE(rahmen.aktivesDokument()->Dateiname, t.path() + QStringLiteral("/main.pas"));
            weg();
            QCOMPARE(rahmen.Dokumente().size(), 2);
            QCOMPARE(rahmen.aktivesDokument(), b);
        }
        QVERIFY(meldungen.Texte.empty());
    }

    void klassischBleibtEsBeiZweiFenstern() {
        QTemporaryDir t;
        const QString pfad = schreibe(t, QStringLiteral("u.pas"), Quelle);
        TFrameForm rahmen(startwerte(Regelwerk::klassisch));
        QVERIFY(!rahmen.Projektdock);
        rahmen.oeffneDokument(pfad);
        rahmen.oeffneDokument(pfad);
        QCOMPARE(rahmen.Dokumente().size(), 2);
    }

    void projektdateiAusDerBefehlszeile() {
        QTemporaryDir t;
        QVERIFY(QDir(t.path()).mkpath(QStringLiteral("p")));
        QVERIFY(!schreibe(t, QStringLiteral("p/p.lpi"),
                          "<CONFIG><ProjectOptions><Units><Unit0><Filename Value=\"p.lpr\"/>"
                          "</Unit0><Unit1><Filename Value=\"fehlt.pas\"/></Unit1></Units>"
                          "</ProjectOptions><CompilerOptions><SearchPaths>"
                          "<OtherUnitFiles Value=\"..\"/></SearchPaths></CompilerOptions></CONFIG>")
                     .isEmpty());
        QVERIFY(
            !schreibe(t, QStringLiteral("p/p.lpr"), "program P;\r\nbegin\r\nend.\r\n").isEmpty());
        QVERIFY(!schreibe(t, QStringLiteral("gemein.pas"), Quelle).isEmpty());
        TStartwerte s = startwerte(Regelwerk::modern);
        s.Quelldatei = t.path() + QStringLiteral("/p/p.lpi");
        TFrameForm rahmen(s);
        rahmen.show();
        QTRY_VERIFY(rahmen.Projektdock->isVisible());
        // The file of a search path outside the project's folder stands
        // under that folder as the project names it.
        QCOMPARE(zeilen(rahmen.Projektdock->Liste),
                 (QStringList{"..", "  gemein.pas", "p.lpr", "Skipped (1)",
                              "  skipped " + t.path() + "/p/fehlt.pas: there is no such file"}));
        QCOMPARE(rahmen.Projektdock->windowTitle(), QStringLiteral("Project: p.lpi"));
        // A project file is not a source: no window for it.
        QCOMPARE(rahmen.Dokumente().size(), 0);
    }

    void zuletztGeoeffneteProjekteBleiben() {
        QTemporaryDir t, konfig;
        QVERIFY(baueOrdner(t));
        QTemporaryDir zweiter;
        TStartwerte s = startwerte(Regelwerk::modern);
        s.Einstellungsdatei = konfig.path() + QStringLiteral("/Struk.ini");
        {
            TFrameForm rahmen(s);
            QVERIFY(rahmen.oeffneProjekt(zweiter.path()));
            QVERIFY(rahmen.oeffneProjekt(t.path()));
            rahmen.close();
        }
        TFrameForm rahmen(s);
        rahmen.show();
        QMenu* projekte = rahmen.Menues.Projekte;
        QVERIFY(projekte);
        emit rahmen.MainMenu1[0]->aboutToShow();
        QCOMPARE(punkte(projekte), (QStringList{"&1 " + t.path(), "&2 " + zweiter.path()}));
        // The dock shown at the end shows the project opened last again.
        QTRY_COMPARE(rahmen.Projektdock->Projekt().Pfad, dateinameAlsBytes(t.path()));
        QVERIFY(rahmen.Projektdock->isVisible());
        projekte->actions()[1]->trigger();
        QVERIFY(rahmen.Projektdock->isVisible());
        QCOMPARE(rahmen.Projektdock->Projekt().Pfad, dateinameAlsBytes(zweiter.path()));
        // The one opened last is first now; one that is gone is named and left out.
        emit rahmen.MainMenu1[0]->aboutToShow();
        QCOMPARE(punkte(projekte).first(), "&1 " + zweiter.path());
        const QString weg = zweiter.path();
        zweiter.remove();
        TMeldungsliste meldungen;
        projekte->actions()[0]->trigger();
        QCOMPARE(meldungen.Texte.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(meldungen.Texte[0]).startsWith(weg + " no longer exists"));
        emit rahmen.MainMenu1[0]->aboutToShow();
        QCOMPARE(punkte(projekte), QStringList{"&1 " + t.path()});
    }

    void neueMenuepunkteNurUnterDenHeutigenRegeln() {
        TFrameForm modern(startwerte(Regelwerk::modern));
        QCOMPARE(punkte(modern.MainMenu1[0]),
                 (QStringList{"&Open", "Open fol&der...", "Recent files", "Recent projects",
                              "Editor co&mmand...", "&Close", "&End"}));
        TEditForm* d = modern.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
        QCOMPARE(
            punkte(d->MainMenu1[0]),
            (QStringList{"&Open", "Open fol&der...", "Recent files", "Recent projects", "&Reload",
                         "Open in &editor", "Editor co&mmand...", "&Close", "&End"}));
        TFrameForm klassisch(startwerte(Regelwerk::klassisch));
        QCOMPARE(punkte(klassisch.MainMenu1[0]),
                 (QStringList{"&Open", "Recent files", "&Close", "&End"}));
        QVERIFY(!klassisch.Menues.Projekte);
    }
};

QTEST_MAIN(ProjektTest)
#include "projekt_test.moc"
