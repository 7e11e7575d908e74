// The dock "Outline": the routines of the active document as a tree with
// their figures, sorting, the filter, and a routine shown when activated.
#include "constructs/programm.h"
#include "rahmenhilfen.h"
#include "shell/Gliederung.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {
const QByteArray Einheit = "unit U;\r\n"                               // 1
                           "interface\r\n"                             // 2
                           "type TFoo = class procedure Bar; end;\r\n" // 3
                           "implementation\r\n"                        // 4
                           "procedure TFoo.Bar;\r\n"                   // 5
                           "begin\r\n"                                 // 6
                           "  if A then B;\r\n"                        // 7
                           "end;\r\n"                                  // 8
                           "procedure Aussen;\r\n"                     // 9
                           "  procedure Innen;\r\n"                    // 10
                           "  begin\r\n"                               // 11
                           "    while X do begin if Y then Z; end;\r\n"
                           "  end;\r\n"
                           "begin\r\n"
                           "  Innen;\r\n"
                           "end;\r\n"
                           "end.\r\n";

// Each shown entry as "name line lines depth decisions", children indented,
// in the order the list shows them.
QStringList zeilen(QTreeWidget* liste) {
    QStringList l;
    // A lambda cannot call itself by name, so it is handed to itself as the first argument.
    const auto gehe = [&l](const auto& selbst, QTreeWidgetItem* e, const QString& einzug) -> void {
        // A hidden entry is left out together with all its children.
        if (e->isHidden()) return;
        QStringList t{e->text(TGliederung::Name)};
        for (int s = TGliederung::Zeile; s <= TGliederung::Entscheidungen; ++s)
            t << e->text(s);
        // A class fills only its name and line, so its empty columns leave blanks at the end,
        // which trimmed() removes. The indentation is added afterwards and so survives.
        l << einzug + t.join(u' ').trimmed();
        for (int i = 0; i < e->childCount(); ++i)
            selbst(selbst, e->child(i), einzug + QStringLiteral("  "));
    };
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        gehe(gehe, liste->topLevelItem(i), QString());
    return l;
}

QTreeWidgetItem* eintrag(QTreeWidget* liste, const QString& name) {
    // Searches the name column at every depth, as a nested routine such as Innen is no top-level
    // entry. Without a match the caller gets null.
    const QList<QTreeWidgetItem*> t = liste->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return t.isEmpty() ? nullptr : t.first();
}
} // namespace

class GliederungTest : public QObject {
    Q_OBJECT
  private slots:
    void routinenMitZahlenSortiertUndGefiltert() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, QStringLiteral("u.pas"), Einheit);
        QVERIFY(!pfad.isEmpty());
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        TGliederung* g = rahmen.Gliederung;
        // The dock starts hidden. The document is opened before it is shown, and the list must be
        // right all the same.
        QVERIFY(!g->isVisible());
        TEditForm* d = rahmen.oeffneDokument(pfad);
        QVERIFY(d && d->Wurzel);
        g->show();
        // Methods under their class, nested routines under their routine,
        // in source order: line, lines, deepest nesting, decisions.
        QCOMPARE(zeilen(g->Liste),
                 (QStringList{"TFoo 5", "  Bar 5 4 1 1", "Aussen 9 8 0 0", "  Innen 10 4 2 2"}));

        // The most tangled first.
        g->Liste->sortByColumn(TGliederung::Entscheidungen, Qt::DescendingOrder);
        // Sorting orders siblings and moves whole branches: Innen with its 2 decisions stays below
        // Aussen, whose own figure is 0.
        QCOMPARE(zeilen(g->Liste).first(), QStringLiteral("Aussen 9 8 0 0"));
        QCOMPARE(zeilen(g->Liste)[1], QStringLiteral("  Innen 10 4 2 2"));
        // Back to source order, on which the lists compared below depend.
        g->Liste->sortByColumn(TGliederung::Zeile, Qt::AscendingOrder);

        // The filter keeps what matches and the entries that hold it.
        g->Filter->setText(QStringLiteral("inn"));
        // Case does not matter: "inn" finds Innen. Aussen does not match but stays as its parent,
        // while TFoo and Bar disappear.
        QCOMPARE(zeilen(g->Liste), (QStringList{"Aussen 9 8 0 0", "  Innen 10 4 2 2"}));
        g->Filter->setText(QStringLiteral("tfoo"));
        // The other way round, Bar does not contain the text but stays visible under its matching
        // class.
        QCOMPARE(zeilen(g->Liste), (QStringList{"TFoo 5", "  Bar 5 4 1 1"}));
        g->Filter->clear();
        QCOMPARE(zeilen(g->Liste).size(), 4);

        // Activating a routine shows its heading on both pages, marked.
        QTreeWidgetItem* innen = eintrag(g->Liste, QStringLiteral("Innen"));
        QVERIFY(innen);
        // The signal is emitted directly in place of a double click or the Enter key.
        emit g->Liste->itemActivated(innen, 0);
        QCOMPARE(d->QuellmarkeErste, 10);
        QVERIFY(d->Markiert);
        QCOMPARE(d->Markiert->Zeilennummer, 10);
    }

    // The list follows the active document, and is emptied when none is.
    void folgtDemAktivenDokument() {
        QTemporaryDir ordner;
        const QString eins = schreibe(ordner, QStringLiteral("u.pas"), Einheit);
        const QString zwei = schreibe(ordner, QStringLiteral("p.pas"),
                                      "unit P;\r\ninterface\r\nimplementation\r\n"
                                      "procedure Nur;\r\nbegin\r\nend;\r\nend.\r\n");
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        rahmen.Gliederung->show();
        TEditForm* a = rahmen.oeffneDokument(eins);
        TEditForm* b = rahmen.oeffneDokument(zwei);
        QCOMPARE(rahmen.aktivesDokument(), b);
        QCOMPARE(zeilen(rahmen.Gliederung->Liste), (QStringList{"Nur 4 3 0 0"}));
        // A document's parent widget is its MDI subwindow, and that is what the area activates.
        rahmen.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
        QCOMPARE(zeilen(rahmen.Gliederung->Liste).size(), 4);
        rahmen.ClientArea->closeAllSubWindows();
        // Lets events still queued by the closing run before the list is checked.
        QCoreApplication::processEvents();
        QCOMPARE(rahmen.Gliederung->Liste->topLevelItemCount(), 0);
    }
};

QTEST_MAIN(GliederungTest)
#include "gliederung_test.moc"
