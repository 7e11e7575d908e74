// What the windows look like: every control of the dialogs shows whole and
// apart from the others, and the pages of a document paint. With
// VELTRANO_FOTOS=DIR the pictures are also written there, for looking at.
#include "model/programmwerte.h"
#include "platform/einstellungen.h"
#include "shell/Darstellung.h"
#include "shell/FarbenDialog.h"
#include "shell/Hilfe.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/StrukturDruckDialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {
// Does nothing unless VELTRANO_FOTOS is set. The result of the save is not looked at, so a picture
// that cannot be written does not fail a test.
void merke(QWidget* w, const QString& name) {
    const QString ordner = qEnvironmentVariable("VELTRANO_FOTOS");
    if (!ordner.isEmpty()) w->grab().save(QDir(ordner).filePath(name + QStringLiteral(".png")));
}

// The visible controls of a dialog (labels, edits, buttons) in dialog
// coordinates.
QList<QPair<QWidget*, QRect>> bedienelemente(QWidget* dialog) {
    // The dialog must already be shown, because isVisible() is false for the children of a hidden
    // window and the list would stay empty.
    QList<QPair<QWidget*, QRect>> liste;
    // The search goes through all levels, so controls inside nested containers, such as the arrows
    // of an up-down control, are listed too.
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) &&
            !qobject_cast<QAbstractButton*>(w))
            continue;
        // A control's own position counts from its parent, so mapTo() brings nested controls into
        // the dialog's coordinates, where they can be compared with each other.
        liste << qMakePair(w, QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()));
    }
    return liste;
}

TStartwerte startwerte() {
    TStartwerte s;
    s.Programmverzeichnis = QStringLiteral(DATA_DIR);
    s.Regeln = Regelwerk::klassisch;
    return s;
}
} // namespace

// Qt Test runs init() before each test function and each data row, so a test may change
// Einstellungen without passing the change on to the next.
class AnsichtTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { setzeProgrammwerteZurueck(); }
    void dialogeZeigenAllesGanz_data();
    void dialogeZeigenAllesGanz();
    void rahmenUndDokument();
    void eckeZwischenDenBalken();
};

// The number is an index into both dialoge and namen in the test below: row "depiction" gives 1,
// hence darstellung. A new row needs an entry in each array at the same place.
void AnsichtTest::dialogeZeigenAllesGanz_data() {
    QTest::addColumn<int>("welcher");
    QTest::newRow("print options") << 0;
    QTest::newRow("depiction") << 1;
    QTest::newRow("colours") << 2;
}

void AnsichtTest::dialogeZeigenAllesGanz() {
    QFETCH(int, welcher);
    TStrukDruckDialog druck;
    TFarbDialog farben;
    // Takes the address of farben, so farben is declared first and is destroyed last.
    TDarstellungDialog darstellung(&farben);
    QDialog* dialoge[] = {&druck, &darstellung, &farben};
    const char* namen[] = {"druckoptionen", "darstellung", "farben"};
    QDialog* d = dialoge[welcher];
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    merke(d, QString::fromLatin1(namen[welcher]));
    const auto liste = bedienelemente(d);
    // Without a minimum, an empty list would let the loops below pass without checking anything.
    QVERIFY(liste.size() >= 8);
    for (const auto& [w, r] : liste) {
        QVERIFY2(d->rect().contains(r), qPrintable(w->objectName() + w->metaObject()->className()));
        // A text that does not fit its control is cut off.
        if (auto* l = qobject_cast<QLabel*>(w))
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        // The arrows of an up-down control are exempt from the width check; other buttons may be
        // one pixel narrower than their size hint.
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && !qobject_cast<TUpDown*>(b->parentWidget()))
            QVERIFY2(b->width() >= b->sizeHint().width() - 1, qPrintable(b->text()));
    }
    // Starting j at i + 1 compares each pair once and no control with itself; 8 controls make 28
    // pairs.
    for (qsizetype i = 0; i < liste.size(); ++i)
        for (qsizetype j = i + 1; j < liste.size(); ++j) {
            // An up-down control's arrows lie inside it; the rest stand apart.
            QWidget* a = liste[i].first->parentWidget();
            QWidget* b = liste[j].first->parentWidget();
            if (a == b && qobject_cast<TUpDown*>(a)) continue;
            QVERIFY2(!liste[i].second.intersects(liste[j].second),
                     qPrintable(liste[i].first->metaObject()->className() + QStringLiteral(" / ") +
                                liste[j].first->metaObject()->className()));
        }
}

// The page does not show through the square where the two bars meet, even
// where its diagram runs on below them.
void AnsichtTest::eckeZwischenDenBalken() {
    // Must be set before the document is opened, so that its diagram starts unfolded.
    Einstellungen.gefBeiStart = false;
    TFrameForm rahmen(startwerte());
    rahmen.resize(500, 400);
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
    // A failing check in here returns only from the lambda, so the second page is still examined
    // after the first has failed.
    const auto pruefe = [](TPaintBox* box, QScrollBar* waagrecht, QScrollBar* senkrecht) {
        const QImage bild = box->grab().toImage();
        const QColor fenster = box->palette().color(QPalette::Window);
        // If the window colour were white too, a white page showing through could not be told from
        // the square.
        QVERIFY(fenster != QColor(Qt::white));
        // The square is as wide as the vertical bar and as high as the horizontal one. In a box of
        // 400 x 300 with bars 16 thick it covers x 384 to 399 and y 284 to 299.
        const QRect ecke(box->width() - senkrecht->width(), box->height() - waagrecht->height(),
                         senkrecht->width(), waagrecht->height());
        // The picture has device pixels, the square logical ones: at a ratio of 2, x = 384 is read
        // at pixel 768.
        const qreal dpr = bild.devicePixelRatio();
        for (int y = ecke.top(); y <= ecke.bottom(); ++y)
            for (int x = ecke.left(); x <= ecke.right(); ++x)
                QCOMPARE(QColor(bild.pixel(qRound(x * dpr), qRound(y * dpr))), fenster);
    };
    pruefe(d->PaintBox1, d->HorizontalBar, d->VertikalBar);
    d->PageControl1->setCurrentWidget(d->Programmtext);
    QCoreApplication::processEvents();
    pruefe(d->PaintBox2, d->ProgTHScrollBar, d->ProgTVScrollBar);
}

void AnsichtTest::rahmenUndDokument() {
    TFrameForm rahmen(startwerte());
    rahmen.resize(900, 700);
    rahmen.show();
    merke(&rahmen, QStringLiteral("rahmen_leer"));
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
    merke(&rahmen, QStringLiteral("rahmen_demo"));
    // Kept from the first window, opened with the folding setting that init() restored, to compare
    // with the unfolded one below.
    const QImage gefaltet = d->PaintBox1->grab().toImage();
    // Everything open: the unit's sections and their routines.
    Einstellungen.gefBeiStart = false;
    // The same file opens in a second window; d stays as it is, so the scroll ranges of both can
    // be compared.
    TEditForm* offen = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    offen->parentWidget()->showMaximized();
    QCoreApplication::processEvents();
    merke(&rahmen, QStringLiteral("demo_offen"));
    offen->VertikalBar->setValue(offen->VertikalBar->maximum() / 2);
    QCoreApplication::processEvents();
    merke(&rahmen, QStringLiteral("demo_offen_mitte"));
    // Unfolded, the diagram is longer and leaves more to scroll.
    QVERIFY(offen->VertikalBar->maximum() > d->VertikalBar->maximum());
    QVERIFY(offen->PaintBox1->grab().toImage() != gefaltet);
    offen->PageControl1->setCurrentWidget(offen->Programmtext);
    QCoreApplication::processEvents();
    merke(&rahmen, QStringLiteral("demo_quelltext"));
    // The help file is set before a topic is asked for, since the topic is looked up in it.
    Hilfe().setzeDatei(QStringLiteral(DATA_DIR "/quorbix.hlp"));
    Hilfe().zeigeThema(QStringLiteral("darstell"));
    QVERIFY(QTest::qWaitForWindowExposed(Hilfe().fenster()));
    merke(Hilfe().fenster(), QStringLiteral("hilfe_darstell"));
    Hilfe().fenster()->close();
}

// Supplies main() with a QApplication; the moc file is included below because the Q_OBJECT class
// is defined in a source file.
QTEST_MAIN(AnsichtTest)
#include "ansicht_test.moc"
