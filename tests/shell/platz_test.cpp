// The structure page keeps the reader's place under the default rules when
// Fold all, Unfold all or a new font change what it shows; the classic
// rules' Fold all still shows the diagram from its start.
#include "constructs/programm.h"
#include "model/navigation.h"
#include "model/programmwerte.h"
#include "platform/einstellungen.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A program of many top-level blocks: block i's comment is source line
// 2 + 4 * i, the block (a bar of its own) begins below it, its statement
// below that. (Blocks, not routines: a routine's figure would fold at its
// heading.)
QByteArray programm(int routinen) {
    QByteArray t = "program Viele;\r\n";
    for (int i = 0; i < routinen; ++i) {
        const QByteArray n = QByteArray::number(i);
        t += "{ A" + n + " }\r\nbegin\r\n  Schritt(" + n + ");\r\nend;\r\n";
    }
    return t + "begin\r\nend.\r\n";
}

// The first source line of the innermost construct with a bar drawn at page
// y; 0 for none.
int ersteZeileAn(TEditForm& d, int y) {
    const TWeg weg = elementAm(*d.Wurzel, 40, y, true);
    return weg.ziel() ? zeilenbereich(*weg.ziel(), *d.Quelle).Erste : 0;
}
} // namespace

class PlatzTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { setzeProgrammwerteZurueck(); }

    void faltenBehaeltDenPlatz() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, QStringLiteral("viele.pas"), programm(300));
        QVERIFY(!pfad.isEmpty());
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(pfad);
        QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
        d->Ansicht.AllesAuf->trigger();
        d->PaintBox1->grab();
        // The statement of routine 200, marked a third down the page.
        d->GeheZuZeile(4 + 4 * 200);
        d->PaintBox1->grab();
        QVERIFY(d->Markiert);
        QCOMPARE(d->Markiert->Zeilennummer, 4 + 4 * 200);
        const int abstand = zeilenRechteck(*d->Markiert).Oben;
        QVERIFY(abstand > 0);

        // Folded, the block that held the line stands where the line stood.
        d->Ansicht.AllesZu->trigger();
        d->PaintBox1->grab();
        QVERIFY(d->VertikalBar->value() > 0);
        QCOMPARE(ersteZeileAn(*d, abstand + 2), 3 + 4 * 200);

        // Unfolded again, the line at the top stays at the top.
        const tZeile* oben = obersteZeile(*d->Wurzel, d->PaintBox1->width());
        QVERIFY(oben);
        const int obenNr = oben->Zeilennummer;
        const int obenAbstand = zeilenRechteck(*oben).Oben;
        d->Ansicht.AllesAuf->trigger();
        d->PaintBox1->grab();
        QVERIFY(d->VertikalBar->value() > 0);
        const tZeile* danach = zeileZu(*d->Wurzel, obenNr);
        QVERIFY(danach && danach->Zeichenstand == Zeichenlauf);
        QCOMPARE(zeilenRechteck(*danach).Oben, obenAbstand);
    }

    // A new display font keeps the marked line where it stood on the page.
    void neueSchriftBehaeltDenPlatz() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, QStringLiteral("viele.pas"), programm(300));
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(pfad);
        QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
        d->Ansicht.AllesAuf->trigger();
        d->PaintBox1->grab();
        d->GeheZuZeile(4 + 4 * 200);
        d->PaintBox1->grab();
        QVERIFY(d->Markiert);
        const int abstand = zeilenRechteck(*d->Markiert).Oben;
        rahmen.Schriftwahl = [](TAnzeigeschrift& s) {
            s.Hoehe = -20;
            return true;
        };
        QVERIFY(rahmen.FontDialog());
        rahmen.SchriftAnwenden();
        d->PaintBox1->repaint();
        QCOMPARE(d->Leinwand1().fontHeight(), -20);
        QVERIFY(d->Markiert && d->Markiert->Zeichenstand == Zeichenlauf);
        QCOMPARE(zeilenRechteck(*d->Markiert).Oben, abstand);
    }

    void klassischFaltetZumAnfang() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, QStringLiteral("viele.pas"), programm(300));
        TFrameForm rahmen(startwerte(Regelwerk::klassisch));
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(pfad);
        QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
        d->Ansicht.AllesAuf->trigger();
        d->GeheZuZeile(4 + 4 * 200);
        d->PaintBox1->grab();
        QVERIFY(d->VertikalBar->value() > 0);
        d->Ansicht.AllesZu->trigger();
        d->PaintBox1->grab();
        QCOMPARE(d->VertikalBar->value(), 0);
    }
};

QTEST_MAIN(PlatzTest)
#include "platz_test.moc"
