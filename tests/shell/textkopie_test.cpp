// Copying text under the default rules: the source page's selection (Ctrl+A,
// Shift+arrows, a drag) and the structure page's marked element, each put on
// the clipboard by Ctrl+C; the source page's popup.
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// UTF-8, CR LF line ends, a final line end.
const QByteArray Einheit = "unit U;\r\ninterface\r\nimplementation\r\n"
                           "procedure Erste;\r\nbegin\r\n  if A then B else C;\r\nend;\r\n"
                           "procedure Zweite;\r\nbegin\r\n  S := 'Größe';\r\n"
                           "  while X do\r\n  begin\r\n    Y;\r\n  end;\r\nend;\r\n"
                           "end.\r\n";

QString zwischenablage() {
    return QGuiApplication::clipboard()->text();
}

// Sends the key straight to PaintBox2, the source page, mal times over; each press is handled
// before the next is sent.
void taste(TEditForm* d, Qt::Key k, Qt::KeyboardModifiers m, int mal = 1) {
    for (int i = 0; i < mal; ++i)
        QTest::keyClick(d->PaintBox2, k, m);
}
} // namespace

// Each test builds a frame of its own, so no selection carries over from one to the next. The
// clipboard belongs to the whole process and does carry over, which is why some tests first put
// "vorher" on it.
class TextkopieTest : public QObject {
    Q_OBJECT
    QTemporaryDir Ordner;
    // Writes Einheit to u.pas and opens it with the source page in front. The result is null when
    // no document was opened, so callers check it before use.
    TEditForm* oeffne(TFrameForm& rahmen) {
        rahmen.resize(900, 700);
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(schreibe(Ordner, QStringLiteral("u.pas"), Einheit));
        if (d) {
            // The page has to be in front before PaintBox2 takes the focus, since a widget on a
            // hidden tab cannot hold it.
            d->PageControl1->setCurrentWidget(d->Programmtext);
            d->PaintBox2->setFocus();
        }
        return d;
    }

  private slots:
    void allesUndTastenauswahl() {
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        TEditForm* d = oeffne(rahmen);
        QVERIFY(d && d->Wurzel);
        QAction* kopieren = d->Menues.aktion(TGruppe::Struktur, TBefehl::Kopieren);
        QVERIFY(kopieren);
        QCOMPARE(kopieren->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        // A known text, so that a copy that does nothing cannot pass on what the clipboard held
        // before.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));

        // Ctrl+A: every line, the empty one after the final line end too: the
        // file's text with LF line ends.
        taste(d, Qt::Key_A, Qt::ControlModifier);
        taste(d, Qt::Key_C, Qt::ControlModifier);
        QString alles = QString::fromUtf8(Einheit);
        alles.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(zwischenablage(), alles);

        // Shift+arrows from the line marked: across a line end, back a character.
        d->GeheZuZeile(6);
        d->PageControl1->setCurrentWidget(d->Programmtext);
        // Drops the selection left by the step before; otherwise Shift+arrows would extend that
        // one instead of starting at the line marked.
        d->Anker = d->Kopf = {};
        taste(d, Qt::Key_End, Qt::ShiftModifier);
        // The first of the four steps crosses the line end, the other three take "end"; the Left
        // after them gives back the "d".
        taste(d, Qt::Key_Right, Qt::ShiftModifier, 4);
        taste(d, Qt::Key_Left, Qt::ShiftModifier);
        kopieren->trigger();
        QCOMPARE(zwischenablage(), QStringLiteral("  if A then B else C;\nen"));

        // A character of two bytes is one step.
        d->GeheZuZeile(10);
        d->PageControl1->setCurrentWidget(d->Programmtext);
        d->Anker = d->Kopf = {};
        // Eleven characters: two spaces, "S := '" and "Grö". Counted in bytes, the eleventh step
        // would end inside the "ö".
        taste(d, Qt::Key_Right, Qt::ShiftModifier, 11);
        kopieren->trigger();
        QCOMPARE(zwischenablage(), QStringLiteral("  S := 'Grö"));
        taste(d, Qt::Key_Down, Qt::ShiftModifier);
        kopieren->trigger();
        QCOMPARE(zwischenablage(), QStringLiteral("  S := 'Größe';\n  while X d"));
    }

    void ziehenMitDerMaus() {
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        TEditForm* d = oeffne(rahmen);
        QVERIFY(d && d->Textansicht);
        const int zh = d->Textansicht->Zeilenhoehe;
        // From before line 6's text (in the number column) to far right of line 7.
        QTest::mousePress(d->PaintBox2, Qt::LeftButton, {}, QPoint(2, 5 * zh + zh / 2));
        // The move names the left button as held, which is what makes it part of a drag.
        QMouseEvent zug(QEvent::MouseMove, QPointF(d->PaintBox2->width() - 30, 6 * zh + zh / 2),
                        d->PaintBox2->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(d->PaintBox2, &zug);
        QTest::mouseRelease(d->PaintBox2, Qt::LeftButton, {},
                            QPoint(d->PaintBox2->width() - 30, 6 * zh + zh / 2));
        taste(d, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(zwischenablage(), QStringLiteral("  if A then B else C;\nend;"));
        // Shift+click extends it to line 5's start.
        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ShiftModifier,
                          QPoint(2, 4 * zh + zh / 2));
        taste(d, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(zwischenablage(), QStringLiteral("begin\n"));
    }

    void strukturseiteKopiertDieZeilenDesElements() {
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        TEditForm* d = oeffne(rahmen);
        QVERIFY(d && d->Wurzel);
        d->GeheZuZeile(6);
        d->PageControl1->setCurrentWidget(d->Struktur);
        QVERIFY(d->Markiert);
        QTest::keyClick(d->PaintBox1, Qt::Key_C, Qt::ControlModifier);
        // The element's whole source line is copied, indentation included, but not its line end.
        QCOMPARE(zwischenablage(), QStringLiteral("  if A then B else C;"));
    }

    void popupDerQuelltextseite() {
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        TEditForm* d = oeffne(rahmen);
        QVERIFY(d);
        d->QuellpopupZeigen(10, 10);
        QVERIFY(d->Quellpopup);
        QStringList texte;
        for (QAction* a : d->Quellpopup->actions())
            texte << a->text();
        // Compares the order and the mnemonics too, so a new or moved entry has to be entered
        // here.
        QCOMPARE(texte, (QStringList{"Cop&y", "Go to &definition", "Open in &editor"}));
        d->Quellpopup->hide();
    }

    void klassischBleibtOhneAuswahl() {
        TFrameForm rahmen(startwerte());
        TEditForm* d = oeffne(rahmen);
        QVERIFY(d);
        QVERIFY(!d->Menues.aktion(TGruppe::Struktur, TBefehl::Kopieren));
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        taste(d, Qt::Key_A, Qt::ControlModifier);
        taste(d, Qt::Key_End, Qt::ShiftModifier);
        taste(d, Qt::Key_C, Qt::ControlModifier);
        // Lines count from 1, so 0 means that no selection was begun.
        QCOMPARE(d->Anker.Zeile, 0);
        QCOMPARE(zwischenablage(), QStringLiteral("vorher"));
    }
};

QTEST_MAIN(TextkopieTest)
#include "textkopie_test.moc"
