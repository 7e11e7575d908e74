// The document window: loading, both pages with their scroll bars, keys and
// wheel, and what happens with files that cannot be shown.
#include "../meldungen.h"
#include "model/programmwerte.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/einstellungen.h"
#include "platform/qt/qtschrift.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/StrukturDruckDialog.h"
#include "source/parser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <limits>

namespace {
// A program of n numbered statement lines.
QByteArray zeilen(int n) {
    QByteArray text = "program Zeilen;\r\nbegin\r\n";
    for (int i = 1; i <= n; ++i)
        text += "  Schritt(" + QByteArray::number(i) + ");\r\n";
    return text + "end.\r\n";
}

// The centre of the topmost fold box (the yellow box at a bar's left end)
// in the picture, searched from the given row on; (-1, -1) when none shows.
QPoint faltknopf(const QImage& bild, int abZeile = 0) {
    for (int y = abZeile; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == qRgb(255, 255, 0)) return {x + 3, y + 3};
    return {-1, -1};
}

// Columns of the picture that hold anything but the background.
int dunkleSpalten(const QImage& bild, int von, int bis) {
    int n = 0;
    for (int x = von; x < bis && x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (qGray(bild.pixel(x, y)) < 128) {
                ++n;
                break;
            }
    return n;
}
} // namespace

class DokumentTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { setzeProgrammwerteZurueck(); }

    void quelltextseite();
    void leereDateiSchliesstDasFenster();
    void vorausGemesseneBreitenSindDieGemessenen();
    void unlesbareDateiWirdGemeldet();
    void tastenUndRadRollen();
    void balkenLiegenAmRand();
    void strukturseiteZeigtDasDiagramm();
    void klickAufBalkenFaltet();
    void fensterwechselZeigtDenAnfang();
    void zeilennummernFuerAlleFenster();
    void drucken_data();
    void drucken();
    void demodruck();
    void druckAufDenQtDrucker();
    void neueSchriftFuerBeideSeiten();
    void fortschrittBeimLaden();
    void behalteneGroessenStimmen();
    void druckLaesstDieAnsichtStehen();
    void ruhendesFensterMaltNicht();
    void tastenWirkenOhneKlick();
    void regelwerkDesRahmens();
};

void DokumentTest::quelltextseite() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("zeilen.pas"), zeilen(200));
    TFrameForm rahmen(startwerte());
    rahmen.resize(700, 600);
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(pfad);
    QCOMPARE(d->windowTitle(), QStringLiteral("zeilen.pas"));
    QCOMPARE(d->PageControl1->currentWidget(), d->Struktur);
    d->PageControl1->setCurrentWidget(d->Programmtext);
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox2));

    // 204 lines (the last one empty) do not fit; the range leaves the last
    // two lines' worth of height below the page.
    const int th = d->Leinwand2().textHeight("T");
    QCOMPARE(d->ProgTVScrollBar->maximum(), 204 * (th + 4) - 2 * (th + 2));
    QCOMPARE(d->ProgTVScrollBar->singleStep(), th + 2);
    QVERIFY(d->ProgTHScrollBar->maximum() > d->Leinwand2().textWidth("  Schritt(200);"));

    // Line numbers at the left, a separator, text to the right.
    const QImage bild = d->PaintBox2->grab().toImage();
    const int spalte = d->Leinwand2().textWidth("204:") + 5;
    QVERIFY(dunkleSpalten(bild, 0, spalte) > 5);
    QVERIFY(dunkleSpalten(bild, spalte + 5, bild.width() / 2) > 20);

    // Scrolled sideways, the numbers stay where they are.
    d->ProgTHScrollBar->setValue(30);
    const QImage seitlich = d->PaintBox2->grab().toImage();
    const int ziffer = d->Leinwand2().textWidth("1");
    QCOMPARE(seitlich.copy(0, 0, ziffer, 200), bild.copy(0, 0, ziffer, 200));
    QCOMPARE(dunkleSpalten(bild, spalte, spalte + 1), 1);
    QVERIFY(seitlich.copy(spalte + 2, 0, 200, 200) != bild.copy(spalte + 2, 0, 200, 200));
}

// A large file's texts are measured on all cores before its pages are; both
// pages must come out as measured one text after the other.
void DokumentTest::vorausGemesseneBreitenSindDieGemessenen() {
    QByteArray text = "unit Breiten;\r\ninterface\r\nimplementation\r\n";
    for (int i = 0; i < 600; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "procedure P" + n + ";\r\nbegin\r\n  if A" + n + " then\r\n    B := '" +
                QByteArray(i % 97, char('a' + i % 26)) + "\xe4\xfc';\r\n\tC(" + n +
                ");\r\nend;\r\n";
    }
    text += "end.\r\n";
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("breiten.pas"), text);
    const bool gefaltet = Einstellungen.gefBeiStart;
    Einstellungen.gefBeiStart = false;
    struct TMasse {
        int struktur, strukturHoehe, text;
        QImage quelle;
        bool operator==(const TMasse&) const = default;
    };
    auto oeffne = [&](int abZeilen) {
        Breitenspeicher().leere();
        TEditForm::VorausmessenAbZeilen = abZeilen;
        TFrameForm rahmen(startwerte());
        rahmen.resize(700, 600);
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(pfad);
        d->PageControl1->setCurrentWidget(d->Programmtext);
        d->ProgTVScrollBar->setValue(d->ProgTVScrollBar->maximum() / 2);
        return TMasse{d->HorizontalBar->maximum(), d->VertikalBar->maximum(),
                      d->ProgTHScrollBar->maximum(), d->PaintBox2->grab().toImage()};
    };
    const TMasse voraus = oeffne(2000);
    const TMasse einzeln = oeffne(std::numeric_limits<int>::max());
    TEditForm::VorausmessenAbZeilen = 2000;
    Einstellungen.gefBeiStart = gefaltet;
    QVERIFY(einzeln.struktur > 0 && einzeln.text > 0);
    QCOMPARE(voraus.struktur, einzeln.struktur);
    QCOMPARE(voraus.strukturHoehe, einzeln.strukturHoehe);
    QCOMPARE(voraus.text, einzeln.text);
    QCOMPARE(voraus.quelle, einzeln.quelle);
}

void DokumentTest::leereDateiSchliesstDasFenster() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("leer.pas"), {});
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte());
    rahmen.show();
    QPointer<TEditForm> d = rahmen.oeffneDokument(pfad);
    QTRY_VERIFY(!d);
    QVERIFY(rahmen.Dokumente().isEmpty());
    QVERIFY(!rahmen.Drucken1->isEnabled());
    // The user learns why nothing opened.
    QCOMPARE(meldungen.Texte.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(meldungen.Texte[0]).contains(pfad + " is empty"));
    QVERIFY(rahmen.statusBar()->isVisibleTo(&rahmen));
}

void DokumentTest::unlesbareDateiWirdGemeldet() {
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + QStringLiteral("/fehlt.pas");
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(pfad);
    QCoreApplication::processEvents();
    QCOMPARE(rahmen.Dokumente().size(), 1);
    QCOMPARE(d->windowTitle(), QStringLiteral("fehlt.pas"));
    QVERIFY(!d->Textansicht);
    QCOMPARE(meldungen.Texte.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(meldungen.Texte[0]).contains(pfad));
    QVERIFY(rahmen.statusBar()->isVisibleTo(&rahmen));
    QVERIFY(!rahmen.ProgressBar1->isVisibleTo(&rahmen));
}

void DokumentTest::tastenUndRadRollen() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("zeilen.pas"), zeilen(300));
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(pfad);
    d->PageControl1->setCurrentWidget(d->Programmtext);
    QScrollBar* v = d->ProgTVScrollBar;
    QScrollBar* h = d->ProgTHScrollBar;
    QTest::keyClick(d->PaintBox2, Qt::Key_Down);
    QCOMPARE(v->value(), v->singleStep());
    QTest::keyClick(d->PaintBox2, Qt::Key_PageDown);
    QCOMPARE(v->value(), v->singleStep() + v->pageStep());
    QTest::keyClick(d->PaintBox2, Qt::Key_End);
    QCOMPARE(v->value(), v->maximum());
    QTest::keyClick(d->PaintBox2, Qt::Key_Right);
    QCOMPARE(h->value(), h->singleStep());
    QTest::keyClick(d->PaintBox2, Qt::Key_Home);
    QCOMPARE(v->value(), 0);
    QCOMPARE(h->value(), 0);

    const QPointF mitte(50, 50);
    QWheelEvent runter(mitte, d->PaintBox2->mapToGlobal(mitte), QPoint(), QPoint(0, -120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(d->PaintBox2, &runter);
    QCOMPARE(v->value(), 3 * v->singleStep());
    QWheelEvent seitlich(mitte, d->PaintBox2->mapToGlobal(mitte), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(d->PaintBox2, &seitlich);
    QCOMPARE(h->value(), 3 * h->singleStep());
    QCOMPARE(v->value(), 3 * v->singleStep());

    // A fine wheel sends a notch in twelve parts, each less than a pixel for
    // small steps; together they scroll what one notch scrolls.
    const int vorher = v->value();
    for (int i = 0; i < 12; ++i) {
        QWheelEvent fein(mitte, d->PaintBox2->mapToGlobal(mitte), QPoint(), QPoint(0, -10),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(d->PaintBox2, &fein);
    }
    QCOMPARE(v->value(), vorher + 3 * v->singleStep());
    // A touchpad moves the page by the pixels it reports.
    QWheelEvent pixel(mitte, d->PaintBox2->mapToGlobal(mitte), QPoint(0, -7), QPoint(0, -56),
                      Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
    QCoreApplication::sendEvent(d->PaintBox2, &pixel);
    QCOMPARE(v->value(), vorher + 3 * v->singleStep() + 7);
}

void DokumentTest::balkenLiegenAmRand() {
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    d->resize(500, 400);
    QCoreApplication::processEvents();
    for (auto [box, waagrecht, senkrecht, dicke] :
         {std::tuple{d->PaintBox1, d->HorizontalBar, d->VertikalBar, 17},
          std::tuple{d->PaintBox2, d->ProgTHScrollBar, d->ProgTVScrollBar, 16}}) {
        const QRect b = box->geometry();
        QCOMPARE(waagrecht->geometry(), QRect(0, b.height() - dicke, b.width() - dicke, dicke));
        QCOMPARE(senkrecht->geometry(), QRect(b.width() - dicke, 0, dicke, b.height() - dicke));
    }
}

void DokumentTest::strukturseiteZeigtDasDiagramm() {
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(d->Wurzel);
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
    const QImage bild = d->PaintBox1->grab().toImage();
    // The unit's bar and the folded section bars show their fold boxes.
    QVERIFY(faltknopf(bild).x() >= 0);
    // Boxes and lines in depth colours: the unit tree's stem is blue.
    bool blau = false;
    for (int y = 0; y < bild.height() && !blau; ++y)
        for (int x = 0; x < bild.width() && !blau; ++x)
            blau = bild.pixel(x, y) == qRgb(0, 0, 255);
    QVERIFY(blau);
    QCOMPARE(d->VertikalBar->value(), 0);
    QCOMPARE(d->HorizontalBar->value(), 0);
    QVERIFY(d->HorizontalBar->maximum() > 0);
}

void DokumentTest::klickAufBalkenFaltet() {
    Einstellungen.gefBeiStart = false;
    TFrameForm rahmen(startwerte());
    rahmen.resize(800, 700);
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
    const int offen = d->VertikalBar->maximum();
    const int breit = d->HorizontalBar->maximum();
    QVERIFY(offen > 1000);

    // A fold box some way down the page, then the page scrolled so that the
    // box is still in view.
    const QPoint oben = faltknopf(d->PaintBox1->grab().toImage(), 100);
    QVERIFY(oben.y() >= 100);
    const int v = 60;
    d->VertikalBar->setValue(v);
    d->HorizontalBar->setValue(4);
    d->PaintBox1->repaint(); // the diagram knows where it was drawn last
    const QPoint knopf = oben - QPoint(4, v);
    QTest::mouseClick(d->PaintBox1, Qt::LeftButton, {}, knopf);
    QCoreApplication::processEvents();
    const int gefaltet = d->VertikalBar->maximum();
    QVERIFY(gefaltet < offen);
    QVERIFY(d->HorizontalBar->maximum() <= breit);
    // The view stays where it was.
    QCOMPARE(d->VertikalBar->value(), std::min(v, gefaltet));
    QCOMPARE(d->HorizontalBar->value(), 4);
    QCOMPARE(faltknopf(d->PaintBox1->grab().toImage(), knopf.y() - 3), oben - QPoint(4, v));

    // The same box, still under the pointer, opens the level again.
    QTest::mouseClick(d->PaintBox1, Qt::LeftButton, {}, knopf);
    QCoreApplication::processEvents();
    QCOMPARE(d->VertikalBar->maximum(), offen);
    QCOMPARE(d->VertikalBar->value(), v);

    // A click beside every bar changes nothing, and keeps the view too.
    QTest::mouseClick(d->PaintBox1, Qt::LeftButton, {}, QPoint(d->PaintBox1->width() - 30, 5));
    QCoreApplication::processEvents();
    QCOMPARE(d->VertikalBar->maximum(), offen);
    QCOMPARE(d->VertikalBar->value(), v);
}

void DokumentTest::fensterwechselZeigtDenAnfang() {
    Einstellungen.gefBeiStart = false;
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* eins = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    const int maximum = eins->VertikalBar->maximum();
    eins->VertikalBar->setValue(250);
    TEditForm* zwei = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QCOMPARE(rahmen.aktivesDokument(), zwei);
    rahmen.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(eins->parentWidget()));
    QCOMPARE(rahmen.aktivesDokument(), eins);
    QCOMPARE(eins->VertikalBar->value(), 0);
    QCOMPARE(eins->VertikalBar->maximum(), maximum);
}

void DokumentTest::zeilennummernFuerAlleFenster() {
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* eins = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    TEditForm* zwei = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    const int breitMit = eins->HorizontalBar->maximum();
    rahmen.ZNRButton->trigger();
    QVERIFY(!Einstellungen.Zeilennummerierung);
    // Without the number prefixes both diagrams are narrower.
    QVERIFY(eins->HorizontalBar->maximum() < breitMit);
    QVERIFY(zwei->HorizontalBar->maximum() < breitMit);
    rahmen.ZNRButton->trigger();
    QCOMPARE(eins->HorizontalBar->maximum(), breitMit);
}

void DokumentTest::drucken_data() {
    QTest::addColumn<bool>("dialogZuerst");
    QTest::addColumn<bool>("bestaetigt");
    QTest::newRow("dialog, OK") << true << true;
    QTest::newRow("dialog, cancelled") << true << false;
    QTest::newRow("no dialog") << false << false;
}

void DokumentTest::drucken() {
    QFETCH(bool, dialogZuerst);
    QFETCH(bool, bestaetigt);
    Einstellungen.DialogEinbl = dialogZuerst;
    TAufzeichnungsDrucker drucker(nullptr, false);
    TDruckerWahl wahl(drucker);
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    // The dialog, if it comes, gets a new height and is closed with OK or
    // cancel; the print must come after it either way.
    bool gezeigt = false;
    int auftraegeImDialog = -1;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<TStrukDruckDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        gezeigt = true;
        auftraegeImDialog = drucker.Auftraege;
        dialog->Zeichenhoehe->setText(QStringLiteral("45"));
        QTest::mouseClick(bestaetigt ? dialog->BitBtn1 : dialog->BitBtn2, Qt::LeftButton);
    });
    rahmen.StrukDruckButton->trigger();
    QCOMPARE(gezeigt, dialogZuerst);
    if (gezeigt) QCOMPARE(auftraegeImDialog, 0);
    QCOMPARE(drucker.Auftraege, 1);
    QCOMPARE(drucker.Titel, std::string("Veltrano:demo.pas"));
    QVERIFY(drucker.Seiten >= 1);
    QCOMPARE(Einstellungen.Zeichenhoehe, bestaetigt ? 45 : 30);
    Q_UNUSED(d);
}

void DokumentTest::demodruck() {
    Einstellungen.DialogEinbl = false;
    TAufzeichnungsDrucker drucker(nullptr, false);
    TDruckerWahl wahl(drucker);
    TMeldungsliste meldungen;
    const QString vorher = QDir::currentPath();
    TFrameForm rahmen(startwerte());
    rahmen.show();
    rahmen.Demo1->trigger();
    QCOMPARE(QDir::currentPath(), QDir(QStringLiteral(DATA_DIR)).absolutePath());
    QCOMPARE(rahmen.Dokumente().size(), 1);
    QCOMPARE(rahmen.Dokumente()[0]->Dateiname, rahmen.Demodatei);
    QCOMPARE(drucker.Auftraege, 1);

    // A program directory that cannot be made current: a message, nothing else.
    rahmen.Programmverzeichnis = QStringLiteral("/gibt/es/nicht/");
    rahmen.Demo1->trigger();
    QCOMPARE(meldungen.Texte, std::vector<std::string>{"Directory can not be set."});
    QCOMPARE(rahmen.Dokumente().size(), 1);
    QCOMPARE(drucker.Auftraege, 1);
    QDir::setCurrent(vorher);
}

void DokumentTest::druckAufDenQtDrucker() {
    Einstellungen.DialogEinbl = false;
    QTemporaryDir ordner;
    const QString pdf = ordner.path() + QStringLiteral("/demo.pdf");
    TMeldungsliste meldungen;
    {
        TFrameForm rahmen(startwerte());
        rahmen.show();
        QVERIFY(!Printer());
        rahmen.Drucker().setOutputFormat(QPrinter::PdfFormat);
        rahmen.Drucker().setOutputFileName(pdf);
        QVERIFY(Printer());
        rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
        rahmen.Drucken1->trigger();
        QVERIFY(meldungen.Texte.empty());
        // A printer that cannot start its job says so.
        rahmen.Drucker().setOutputFileName(ordner.path() + QStringLiteral("/fehlt/x.pdf"));
        rahmen.Drucken1->trigger();
        QCOMPARE(meldungen.Texte.size(), std::size_t{1});
    }
    QVERIFY(!Printer());
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(4) == "%PDF");
    QVERIFY(f.size() > 2000);
}

void DokumentTest::neueSchriftFuerBeideSeiten() {
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
    const int strukturBreite = d->HorizontalBar->maximum();
    const int textHoehe = d->ProgTVScrollBar->maximum();
    rahmen.Schriftwahl = [](TAnzeigeschrift& s) {
        s.Name = "DejaVu Sans Mono";
        s.Hoehe = -20;
        return true;
    };
    QVERIFY(rahmen.FontDialog());
    rahmen.SchriftAnwenden();
    QVERIFY(d->neueSchrift);
    d->PaintBox1->repaint(); // the page in view applies the font to both
    QVERIFY(!d->neueSchrift);
    QCOMPARE(d->Leinwand1().fontName(), std::string("DejaVu Sans Mono"));
    QCOMPARE(d->Leinwand2().fontHeight(), -20);
    QVERIFY(d->HorizontalBar->maximum() > strukturBreite);
    QVERIFY(d->ProgTVScrollBar->maximum() > textHoehe);
    // A later activation finds the font in place and measures nothing anew.
    const int breite = d->HorizontalBar->maximum();
    d->FormActivate();
    QCOMPARE(d->HorizontalBar->maximum(), breite);
}

void DokumentTest::fortschrittBeimLaden() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("zeilen.pas"), zeilen(3000));
    TFrameForm rahmen(startwerte());
    rahmen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rahmen));
    // While the file loads, the bar stands in the status bar's place, in
    // view, and runs up to 100.
    QList<int> schritte;
    bool sichtbar = true;
    connect(rahmen.ProgressBar1, &QProgressBar::valueChanged, this, [&](int wert) {
        schritte << wert;
        sichtbar = sichtbar && rahmen.ProgressBar1->isVisible() &&
                   rahmen.ProgressBar1->height() > 0 && !rahmen.statusBar()->isVisible();
    });
    rahmen.oeffneDokument(pfad);
    QVERIFY(schritte.size() > 10);
    QVERIFY(sichtbar);
    QVERIFY(std::is_sorted(schritte.begin(), schritte.end()));
    QVERIFY(schritte.last() >= 99);
    QVERIFY(!rahmen.ProgressBar1->isVisible());
    QVERIFY(rahmen.statusBar()->isVisible());
}

void DokumentTest::behalteneGroessenStimmen() {
    // Clicks measure only what they changed; after each one the diagram must
    // be what measuring everything gives.
    Einstellungen.gefBeiStart = false;
    TFrameForm rahmen(startwerte());
    rahmen.resize(900, 900);
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
    int zeile = 0;
    for (int klick = 0; klick < 8; ++klick) {
        const QPoint knopf = faltknopf(d->PaintBox1->grab().toImage(), zeile);
        if (knopf.x() < 0) break;
        // Every other click leaves a level folded, the others open it again.
        QTest::mouseClick(d->PaintBox1, Qt::LeftButton, {}, knopf);
        if (klick % 2 == 1) zeile = knopf.y() + 5;
        d->VertikalBar->setValue(0);
        const QImage behalten = d->PaintBox1->grab().toImage();
        const int hoehe = d->VertikalBar->maximum();
        const int breite = d->HorizontalBar->maximum();
        GeometrieVeraltet();
        d->StrukturBereiche();
        QCOMPARE(d->VertikalBar->maximum(), hoehe);
        QCOMPARE(d->HorizontalBar->maximum(), breite);
        QCOMPARE(d->PaintBox1->grab().toImage(), behalten);
    }
    QVERIFY(zeile > 0);
}

void DokumentTest::druckLaesstDieAnsichtStehen() {
    // Printing measures the diagram for paper; the screen must show what it
    // showed before, also once a click has measured it again.
    Einstellungen.DialogEinbl = false;
    TAufzeichnungsDrucker drucker(nullptr, false);
    TDruckerWahl wahl(drucker);
    TFrameForm rahmen(startwerte());
    rahmen.resize(900, 900);
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
    const QImage vorher = d->PaintBox1->grab().toImage();
    const int hoehe = d->VertikalBar->maximum();
    const int breite = d->HorizontalBar->maximum();
    d->Drucken1Click();
    QCOMPARE(drucker.Auftraege, 1);
    QCOMPARE(d->PaintBox1->grab().toImage(), vorher);
    // A click where there is nothing measures the diagram again.
    QTest::mouseClick(d->PaintBox1, Qt::LeftButton, {},
                      QPoint(d->PaintBox1->width() - 30, d->PaintBox1->height() - 30));
    QCOMPARE(d->VertikalBar->maximum(), hoehe);
    QCOMPARE(d->HorizontalBar->maximum(), breite);
    QCOMPARE(d->PaintBox1->grab().toImage(), vorher);
}

// Counts the paint events a widget gets.
class TMalZaehler : public QObject {
  public:
    int Anzahl = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Anzahl;
        return false;
    }
};

void DokumentTest::ruhendesFensterMaltNicht() {
    // A window that nobody touches paints once and then rests; it must not
    // keep the processor busy repainting itself.
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
    QTest::qWait(100);
    for (QWidget* seite : {d->Struktur, d->Programmtext}) {
        d->PageControl1->setCurrentWidget(seite);
        TPaintBox* box = seite == d->Struktur ? d->PaintBox1 : d->PaintBox2;
        QTest::qWait(100);
        TMalZaehler zaehler;
        box->installEventFilter(&zaehler);
        box->update();
        QTest::qWait(300);
        box->removeEventFilter(&zaehler);
        QVERIFY2(zaehler.Anzahl >= 1 && zaehler.Anzahl <= 2,
                 qPrintable(QString::number(zaehler.Anzahl)));
    }
}

void DokumentTest::tastenWirkenOhneKlick() {
    // The keys scroll the page shown, right after opening and after choosing
    // the other page, without a click into it first.
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("zeilen.pas"), zeilen(300));
    Einstellungen.gefBeiStart = false;
    TFrameForm rahmen(startwerte());
    rahmen.show();
    QVERIFY(QTest::qWaitForWindowActive(&rahmen));
    TEditForm* d = rahmen.oeffneDokument(pfad);
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QVERIFY(d->VertikalBar->value() > 0);
    QTest::mouseClick(d->PageControl1->tabBar(), Qt::LeftButton, {},
                      d->PageControl1->tabBar()->tabRect(0).center());
    QCOMPARE(d->PageControl1->currentWidget(), d->Programmtext);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QVERIFY(d->ProgTVScrollBar->value() > 0);
}

void DokumentTest::regelwerkDesRahmens() {
    // Every document the frame opens is read by the frame's rule set.
    for (Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern}) {
        TStartwerte s = startwerte();
        s.Regeln = regeln;
        TFrameForm rahmen(s);
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
        QVERIFY(d->Quelle);
        QCOMPARE(d->Quelle->regelwerk(), regeln);
    }
}

QTEST_MAIN(DokumentTest)
#include "dokument_test.moc"
