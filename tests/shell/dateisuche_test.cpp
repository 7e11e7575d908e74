// The dock "Find in files": a text over the project's sources by case and
// whole word, the results in order, and a result opening its file there.
#include "model/zeile.h"
#include "rahmenhilfen.h"
#include "shell/Dateisuche.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {
// Each result as "file line text".
QStringList ergebnisse(const TDateisuche& s) {
    QStringList l;
    for (int i = 0; i < s.Ergebnisse->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* e = s.Ergebnisse->topLevelItem(i);
        l << e->text(TDateisuche::Datei) + u' ' + e->text(TDateisuche::Zeile) + u' ' +
                 e->text(TDateisuche::Inhalt);
    }
    return l;
}
} // namespace

class DateisucheTest : public QObject {
    Q_OBJECT
  private slots:
    void textInDenQuellenDesProjekts() {
        QTemporaryDir t;
        QVERIFY(QDir(t.path()).mkpath(QStringLiteral("sub")));
        QVERIFY(!schreibe(t, QStringLiteral("a.pas"),
                          "unit A;\r\ninterface\r\nimplementation\r\nprocedure Zeichne;\r\n"
                          "begin\r\n  zeichneRahmen;\r\nend;\r\nend.\r\n")
                     .isEmpty());
        // Windows-1252 bytes: "Größe" is found as typed all the same.
        QVERIFY(!schreibe(t, QStringLiteral("sub/b.pp"),
                          "program B;\r\n{ Gr\xF6\xDF"
                          "e }\r\nbegin\r\n  Zeichne;\r\nend.\r\n")
                     .isEmpty());
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        rahmen.Ordnerwahl = [&t] { return t.path(); };
        TDateisuche* s = rahmen.Dateisuche;
        QSignalSpy fertig(s, &TDateisuche::Gesucht);
        // Without a project the command asks for a folder first.
        rahmen.Menues.aktion(TGruppe::Ansicht, TBefehl::InDateienSuchen)->trigger();
        QVERIFY(s->isVisible());
        const auto suche = [&](const QString& text, bool gross, bool wort) {
            fertig.clear();
            s->Text->setText(text);
            s->GrossKlein->setChecked(gross);
            s->GanzesWort->setChecked(wort);
            s->suche();
            return fertig.count() == 1 || fertig.wait(10000);
        };
        QVERIFY(suche(QStringLiteral("zeichne"), false, false));
        QCOMPARE(ergebnisse(*s), (QStringList{"a.pas 4 procedure Zeichne;",
                                              "a.pas 6 zeichneRahmen;", "sub/b.pp 4 Zeichne;"}));
        QCOMPARE(s->Stand->text(), QStringLiteral("3 lines in 2 sources"));
        QVERIFY(suche(QStringLiteral("zeichne"), true, false));
        QCOMPARE(ergebnisse(*s), QStringList{"a.pas 6 zeichneRahmen;"});
        QVERIFY(suche(QStringLiteral("Zeichne"), false, true));
        QCOMPARE(ergebnisse(*s),
                 (QStringList{"a.pas 4 procedure Zeichne;", "sub/b.pp 4 Zeichne;"}));
        QVERIFY(suche(QStringLiteral("GR\u00f6\u00dfe"), false, false));
        QCOMPARE(ergebnisse(*s), QStringList{"sub/b.pp 2 { Gr\u00f6\u00dfe }"});
        // A result opens its file at the line, marked on both pages.
        QVERIFY(suche(QStringLiteral("Rahmen"), false, false));
        emit s->Ergebnisse->itemActivated(s->Ergebnisse->topLevelItem(0), 0);
        TEditForm* d = rahmen.aktivesDokument();
        QVERIFY(d);
        QCOMPARE(d->Dateiname, t.path() + QStringLiteral("/a.pas"));
        QCOMPARE(d->QuellmarkeErste, 6);
        QVERIFY(d->Markiert);
        QCOMPARE(d->Markiert->Zeilennummer, 6);
    }
};

QTEST_MAIN(DateisucheTest)
#include "dateisuche_test.moc"
