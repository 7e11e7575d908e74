// The dock "Routines of the project": the figures of every routine of a
// small code base, read on workers, sorted, filtered, and a row opening its
// file at the routine.
#include "model/zeile.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Projekt.h"
#include "shell/Projektroutinen.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QByteArray Eins = "unit Eins;\r\n"                       // 1
                        "interface\r\n"                        // 2
                        "implementation\r\n"                   // 3
                        "procedure Flach;\r\n"                 // 4
                        "begin\r\n"                            // 5
                        "  X := 1;\r\n"                        // 6
                        "end;\r\n"                             // 7
                        "procedure Verzweigt;\r\n"             // 8
                        "begin\r\n"                            // 9
                        "  if A and B then\r\n"                // 10
                        "    while C do\r\n"                   // 11
                        "      case D of 1: E; 2: F; end;\r\n" // 12
                        "end;\r\n"                             // 13
                        "end.\r\n";
const QByteArray Zwei = "program Zwei;\r\n"              // 1
                        "procedure Aussen;\r\n"          // 2
                        "  procedure Innen;\r\n"         // 3
                        "  begin\r\n"                    // 4
                        "    repeat Y until Z or W;\r\n" // 5
                        "  end;\r\n"                     // 6
                        "begin\r\n"                      // 7
                        "  Innen;\r\n"                   // 8
                        "end;\r\n"                       // 9
                        "begin\r\n"
                        "end.\r\n";

// The rows as the table shows them: "file line name lines depth decisions".
QStringList zeilen(const TProjektroutinen& t) {
    QStringList l;
    const QAbstractItemModel* m = t.Tafel->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList z;
        for (int s = 0; s < m->columnCount(); ++s)
            z << m->index(r, s).data().toString();
        l << z.join(u' ');
    }
    return l;
}
} // namespace

class ProjektroutinenTest : public QObject {
    Q_OBJECT
  private slots:
    void zahlenDerRoutinenSortiertGefiltertUndGeoeffnet() {
        QTemporaryDir t;
        QVERIFY(QDir(t.path()).mkpath(QStringLiteral("sub")));
        QVERIFY(!schreibe(t, QStringLiteral("eins.pas"), Eins).isEmpty());
        QVERIFY(!schreibe(t, QStringLiteral("sub/zwei.dpr"), Zwei).isEmpty());
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        rahmen.Ordnerwahl = [&t] { return t.path(); };
        TProjektroutinen* tafel = rahmen.Routinentafel;
        QSignalSpy gelesen(tafel, &TProjektroutinen::Gelesen);
        // Without a project the command asks for a folder first.
        rahmen.Menues.aktion(TGruppe::Ansicht, TBefehl::ProjektRoutinen)->trigger();
        QVERIFY(tafel->isVisible());
        QVERIFY(gelesen.wait(10000) || gelesen.count() == 1);
        QVERIFY(tafel->Fertig());
        // The most tangled first: if with "and", while, two case arms.
        QCOMPARE(zeilen(*tafel),
                 (QStringList{"eins.pas 8 Verzweigt 6 3 5", "sub/zwei.dpr 3 Aussen/Innen 4 1 2",
                              "eins.pas 4 Flach 4 0 0", "sub/zwei.dpr 2 Aussen 8 0 0"}));
        QCOMPARE(tafel->Stand->text(), QStringLiteral("4 routines in 2 sources"));
        tafel->Tafel->sortByColumn(TProjektroutinen::Zeilen, Qt::DescendingOrder);
        QCOMPARE(zeilen(*tafel).first(), QStringLiteral("sub/zwei.dpr 2 Aussen 8 0 0"));
        // The filter finds routines and files by name, case aside.
        tafel->Filter->setText(QStringLiteral("INNEN"));
        QCOMPARE(zeilen(*tafel), QStringList{"sub/zwei.dpr 3 Aussen/Innen 4 1 2"});
        QCOMPARE(tafel->Stand->text(), QStringLiteral("1 of 4 routines in 2 sources"));
        tafel->Filter->setText(QStringLiteral("eins"));
        QCOMPARE(zeilen(*tafel).size(), 2);
        // A row opens its file at the routine, marked.
        const QModelIndex verzweigt = tafel->Tafel->model()->index(0, 0);
        QCOMPARE(verzweigt.siblingAtColumn(TProjektroutinen::Routine).data().toString(),
                 QStringLiteral("Verzweigt"));
        emit tafel->Tafel->activated(verzweigt);
        TEditForm* d = rahmen.aktivesDokument();
        QVERIFY(d);
        QCOMPARE(d->Dateiname, t.path() + QStringLiteral("/eins.pas"));
        QCOMPARE(d->QuellmarkeErste, 8);
        QVERIFY(d->Markiert);
        QCOMPARE(d->Markiert->Zeilennummer, 8);
        // The same project again is not read again; another one is.
        gelesen.clear();
        rahmen.ProjektroutinenZeigen();
        QCOMPARE(zeilen(*tafel).size(), 2);
        QTemporaryDir leer;
        QVERIFY(rahmen.oeffneProjekt(leer.path()));
        QCOMPARE(gelesen.count(), 1);
        QCOMPARE(tafel->Tafel->model()->rowCount(), 0);
        QCOMPARE(tafel->Stand->text(), QStringLiteral("0 routines in 0 sources"));
    }

    // A project opened while another is still being read: the table ends
    // with the new one's routines alone, nothing of the old one's batches.
    void neuesProjektWaehrendDesLesens() {
        QTemporaryDir gross, klein;
        for (int i = 0; i < 300; ++i)
            QVERIFY(!schreibe(gross, QStringLiteral("u%1.pas").arg(i), Eins).isEmpty());
        QVERIFY(!schreibe(klein, QStringLiteral("zwei.dpr"), Zwei).isEmpty());
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        QVERIFY(rahmen.oeffneProjekt(gross.path()));
        TProjektroutinen* tafel = rahmen.Routinentafel;
        QSignalSpy gelesen(tafel, &TProjektroutinen::Gelesen);
        rahmen.ProjektroutinenZeigen();
        QVERIFY(rahmen.oeffneProjekt(klein.path()));
        QTRY_VERIFY(tafel->Fertig() && !gelesen.isEmpty());
        QTest::qWait(50); // batches of the first reading still queued would come now
        QCOMPARE(zeilen(*tafel),
                 (QStringList{"zwei.dpr 3 Aussen/Innen 4 1 2", "zwei.dpr 2 Aussen 8 0 0"}));
        QCOMPARE(gelesen.count(), 1);
    }
};

QTEST_MAIN(ProjektroutinenTest)
#include "projektroutinen_test.moc"
