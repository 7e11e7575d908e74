// The "&View" commands of a document window: find on either page, go to a
// line, show in source and in structure, unfold and fold all or here, and the
// zoom with clicks on fold boxes at the new scale.
#include "constructs/programm.h"
#include "model/navigation.h"
#include "model/programmwerte.h"
#include "platform/einstellungen.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Suchleiste.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

namespace {
// A unit of many routines; routine i holds a while loop and an if. Routine 37
// alone calls Geheimnis, twice (source lines GeheimnisZeile and + 4), and
// GeheimnisX (+ 6).
QByteArray einheit(int routinen) {
    QByteArray t = "unit Viele;\r\ninterface\r\nimplementation\r\n";
    for (int i = 0; i < routinen; ++i) {
        const QByteArray n = QByteArray::number(i);
        t += "procedure R" + n + "(A: Integer);\r\nvar X: Integer;\r\nbegin\r\n";
        t += "  X := A;\r\n  while X > 0 do\r\n  begin\r\n";
        t += i == 37 ? "    Geheimnis(X);\r\n" : "    Schritt(X);\r\n";
        t += "    Dec(X);\r\n  end;\r\n  if A > 1 then\r\n";
        t += i == 37 ? "    Geheimnis(A)\r\n" : "    Schritt(A)\r\n";
        t += i == 37 ? "  else\r\n    GeheimnisX;\r\n" : "  else\r\n    Schritt(0);\r\n";
        t += "end;\r\n\r\n";
    }
    return t + "end.\r\n";
}
// Line k (from 0) of routine i is Kopfzeilen + i * Routinenzeilen + 1 + k.
constexpr int Kopfzeilen = 3;
constexpr int Routinenzeilen = 15;
constexpr int GeheimnisZeile = Kopfzeilen + 37 * Routinenzeilen + 7;

std::vector<bool> leisten(TStruk& root) {
    std::vector<bool> f;
    TWeg weg;
    auto sammle = [&f](TStruk& z, const TWeg&) {
        if (TKomplex* k = z.alsKomplex(); k && k->BefehlLeiste)
            f.push_back(k->BefehlLeiste->gefaltet);
        return TGang::Weiter;
    };
    durchlaufe(root, weg, sammle);
    return f;
}

bool wegOffen(TStruk& root, const TStruk* ziel) {
    const TWeg weg = wegZu(root, ziel);
    if (!weg.ziel()) return false;
    for (const TWegSchritt& s : weg.Schritte)
        if (TKomplex* k = s.Element->alsKomplex();
            k && k->BefehlLeiste && k->BefehlLeiste->gefaltet)
            return false;
    return true;
}

// After a paint: the line was drawn and lies wholly inside the page.
bool imBild(TEditForm* d, const tZeile* z) {
    d->PaintBox1->repaint();
    if (!z || z->Zeichenstand != Zeichenlauf) return false;
    const double m = d->Massstab();
    return z->Oben >= 0 && (z->Oben + z->Hoehe) * m <= d->PaintBox1->height() && z->Links >= 0 &&
           z->Links * m < d->PaintBox1->width();
}

// The source line at the top of the source page and the number it shows.
int ersteQuellzeile(TEditForm* d) {
    return d->ProgTVScrollBar->value() / d->Textansicht->Zeilenhoehe + 1;
}
int letzteQuellzeile(TEditForm* d) {
    return (d->ProgTVScrollBar->value() +
            static_cast<int>(d->PaintBox2->height() / d->Massstab())) /
           d->Textansicht->Zeilenhoehe;
}

bool hatFarbe(const QImage& bild, QRgb farbe) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF)) return true;
    return false;
}
} // namespace

class AnsichtsbefehleTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        setzeProgrammwerteZurueck();
        Einstellungen.gefBeiStart = true;
    }
    void cleanup() { setzeProgrammwerteZurueck(); }
    void findenAufDerStruktur();
    void findenImQuelltext();
    void geheZuZeile();
    void zeigenInQuelltextUndStruktur();
    void allesAufUndZu();
    void hierAufUndZu();
    void zoomUndKlickAufFaltknopf();
    void tastenUndPopup();

  private:
    struct TAufbau {
        QTemporaryDir ordner;
        std::unique_ptr<TFrameForm> rahmen;
        TEditForm* d = nullptr;
        explicit TAufbau(int routinen = 80) {
            rahmen = std::make_unique<TFrameForm>(startwerte());
            rahmen->resize(900, 700);
            rahmen->show();
            d = rahmen->oeffneDokument(
                schreibe(ordner, QStringLiteral("viele.pas"), einheit(routinen)));
            QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
        }
        QString status() const { return rahmen->statusBar()->currentMessage(); }
        void suche(const QString& text, bool gross = false, bool wort = false) {
            d->Ansicht.Suchen->trigger();
            d->Suchleiste->Suchfeld->setText(text);
            d->Suchleiste->Gross->setChecked(gross);
            d->Suchleiste->Wort->setChecked(wort);
            d->Ansicht.WeiterSuchen->trigger();
        }
    };
};

void AnsichtsbefehleTest::findenAufDerStruktur() {
    TAufbau a;
    TEditForm* d = a.d;
    QCOMPARE(d->PageControl1->currentWidget(), d->Struktur);
    // Everything starts folded: the matches lie inside folded routines.
    a.suche(QStringLiteral("geheimnis"));
    QVERIFY(d->Suchleiste->isVisible());
    QCOMPARE(a.status(), QStringLiteral("Match 1 of 3"));
    QVERIFY(d->Markiert);
    QCOMPARE(d->Markiert->Zeilennummer, GeheimnisZeile);
    QVERIFY(wegOffen(*d->Wurzel, d->Markiert));
    QVERIFY(imBild(d, d->Markiert));
    QVERIFY(d->VertikalBar->value() > 0);
    // The mark is a box in the highlight colour.
    QVERIFY(hatFarbe(d->PaintBox1->grab().toImage(), qRgb(255, 120, 0)));

    // Next, next (wrapping round) and previous.
    d->Ansicht.WeiterSuchen->trigger();
    QCOMPARE(a.status(), QStringLiteral("Match 2 of 3"));
    QCOMPARE(d->Markiert->Zeilennummer, GeheimnisZeile + 4);
    QVERIFY(imBild(d, d->Markiert));
    d->Ansicht.WeiterSuchen->trigger();
    QCOMPARE(a.status(), QStringLiteral("Match 3 of 3"));
    d->Ansicht.WeiterSuchen->trigger();
    QCOMPARE(a.status(), QStringLiteral("Match 1 of 3"));
    d->Ansicht.ZurueckSuchen->trigger();
    QCOMPARE(a.status(), QStringLiteral("Match 3 of 3"));

    // "Whole word" leaves GeheimnisX out; "Match case" tells the cases apart.
    a.suche(QStringLiteral("geheimnis"), false, true);
    QCOMPARE(a.status(), QStringLiteral("Match 1 of 2"));
    a.suche(QStringLiteral("geheimnis"), true);
    QCOMPARE(a.status(), QStringLiteral("No match for \"geheimnis\""));
    a.suche(QStringLiteral("Nirgendwo"));
    QCOMPARE(a.status(), QStringLiteral("No match for \"Nirgendwo\""));

    // Escape closes the bar and leaves the keyboard with the page.
    QTest::keyClick(d->Suchleiste->Suchfeld, Qt::Key_Escape);
    QVERIFY(!d->Suchleiste->isVisible());
}

void AnsichtsbefehleTest::findenImQuelltext() {
    TAufbau a;
    TEditForm* d = a.d;
    d->PageControl1->setCurrentWidget(d->Programmtext);
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox2));
    a.suche(QStringLiteral("GEHEIMNIS"));
    QCOMPARE(a.status(), QStringLiteral("Match 1 of 3"));
    QCOMPARE(d->QuellmarkeErste, GeheimnisZeile);
    QVERIFY(ersteQuellzeile(d) <= GeheimnisZeile && GeheimnisZeile <= letzteQuellzeile(d));
    d->Ansicht.ZurueckSuchen->trigger();
    QCOMPARE(a.status(), QStringLiteral("Match 3 of 3"));
    QCOMPARE(d->QuellmarkeErste, GeheimnisZeile + 6);
    // Searching the source page unfolds nothing.
    const std::vector<bool> f = leisten(*d->Wurzel);
    QVERIFY(std::count(f.begin(), f.end(), false) <= 1);
}

void AnsichtsbefehleTest::geheZuZeile() {
    TAufbau a;
    TEditForm* d = a.d;
    const int ziel = Kopfzeilen + 61 * Routinenzeilen + 8; // "Dec(X);" of routine 61
    a.rahmen->Zeilenwahl = [ziel](int aktuell, int hoechste) {
        return aktuell == 1 && hoechste > ziel ? ziel : 0;
    };
    d->Ansicht.GeheZu->trigger();
    QCOMPARE(d->QuellmarkeErste, ziel);
    QVERIFY(ersteQuellzeile(d) <= ziel && ziel <= letzteQuellzeile(d));
    QVERIFY(d->Markiert);
    QCOMPARE(d->Markiert->Zeilennummer, ziel);
    QVERIFY(wegOffen(*d->Wurzel, d->Markiert));
    QVERIFY(imBild(d, d->Markiert));
    // Cancelled: nothing moves.
    a.rahmen->Zeilenwahl = [](int, int) { return 0; };
    const int vorher = d->VertikalBar->value();
    d->Ansicht.GeheZu->trigger();
    QCOMPARE(d->VertikalBar->value(), vorher);
}

void AnsichtsbefehleTest::zeigenInQuelltextUndStruktur() {
    Einstellungen.gefBeiStart = false;
    TAufbau a;
    TEditForm* d = a.d;
    // A double click on a diagram line far down: the source page shows it.
    d->GeheZuZeile(GeheimnisZeile);
    tZeile* z = d->Markiert;
    QVERIFY(imBild(d, z));
    d->QuellmarkeErste = d->QuellmarkeLetzte = 0;
    d->ProgTVScrollBar->setValue(0);
    const TRechteck r = zeilenRechteck(*z);
    QTest::mouseDClick(d->PaintBox1, Qt::LeftButton, {}, QPoint(r.Links + 4, r.Oben + 3));
    QCOMPARE(d->PageControl1->currentWidget(), d->Programmtext);
    QCOMPARE(d->QuellmarkeErste, GeheimnisZeile);
    QCOMPARE(d->QuellmarkeLetzte, GeheimnisZeile);
    QVERIFY(ersteQuellzeile(d) <= GeheimnisZeile && GeheimnisZeile <= letzteQuellzeile(d));

    // A double click on another source line: the structure page shows its
    // element, marked.
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox2));
    const int zh = d->Textansicht->Zeilenhoehe;
    const int zeile = ersteQuellzeile(d) + 2;
    const int y = (zeile - 1) * zh - d->ProgTVScrollBar->value() + zh / 2;
    QTest::mouseDClick(d->PaintBox2, Qt::LeftButton, {}, QPoint(80, y));
    QCOMPARE(d->PageControl1->currentWidget(), d->Struktur);
    QVERIFY(d->Markiert);
    QCOMPARE(d->Markiert, zeileZu(*d->Wurzel, zeile));
    QVERIFY(imBild(d, d->Markiert));

    // The menu's commands go from the mark: to the source and back.
    d->ProgTVScrollBar->setValue(0);
    d->Ansicht.ImQuelltext->trigger();
    QCOMPARE(d->PageControl1->currentWidget(), d->Programmtext);
    QCOMPARE(d->QuellmarkeErste, d->Markiert->Zeilennummer);
    d->VertikalBar->setValue(0);
    d->Ansicht.InStruktur->trigger();
    QCOMPARE(d->PageControl1->currentWidget(), d->Struktur);
    QVERIFY(imBild(d, d->Markiert));
}

void AnsichtsbefehleTest::allesAufUndZu() {
    Einstellungen.gefBeiStart = false;
    TAufbau a(40);
    TEditForm* d = a.d;
    const int offen = d->VertikalBar->maximum();
    d->VertikalBar->setValue(offen / 2);
    d->Ansicht.AllesZu->trigger();
    for (bool f : leisten(*d->Wurzel))
        QVERIFY(f);
    QVERIFY(d->VertikalBar->maximum() < offen / 10);
    d->PaintBox1->repaint();
    QCOMPARE(d->VertikalBar->value(), 0);
    d->Ansicht.AllesAuf->trigger();
    for (bool f : leisten(*d->Wurzel))
        QVERIFY(!f);
    QCOMPARE(d->VertikalBar->maximum(), offen);
    // The frame's items reach the active document.
    a.rahmen->Ansicht.AllesZu->trigger();
    for (bool f : leisten(*d->Wurzel))
        QVERIFY(f);
}

void AnsichtsbefehleTest::hierAufUndZu() {
    TAufbau a(10);
    TEditForm* d = a.d;
    // Open the way to routine 3's loop, then fold the routine from the popup
    // point on its loop line and open it again.
    d->GeheZuZeile(Kopfzeilen + 3 * Routinenzeilen + 5);
    tZeile* z = d->Markiert;
    QVERIFY(imBild(d, z));
    const TWeg weg = wegZu(*d->Wurzel, z);
    const TRechteck r = zeilenRechteck(*z);
    d->PaintBox1MouseDown(Qt::RightButton, r.Links + 3, r.Oben + 3);
    d->PopupMenu1->hide();
    const std::vector<bool> vorher = leisten(*d->Wurzel);
    d->HierZu1->trigger();
    const std::vector<bool> zu = leisten(*d->Wurzel);
    QVERIFY(!wegOffen(*d->Wurzel, z));
    // Only bars of that construct changed; the others are as they were.
    QCOMPARE(zu.size(), vorher.size());
    const auto geaendert = std::inner_product(zu.begin(), zu.end(), vorher.begin(), 0,
                                              std::plus<>(), std::not_equal_to<>());
    QVERIFY(geaendert >= 1);
    QVERIFY(geaendert < 4);
    d->PaintBox1->repaint();
    d->Ansicht.AllesAuf->trigger();
    QVERIFY(wegOffen(*d->Wurzel, z));
}

void AnsichtsbefehleTest::zoomUndKlickAufFaltknopf() {
    Einstellungen.gefBeiStart = false;
    TAufbau a(10);
    TEditForm* d = a.d;
    QCOMPARE(d->Massstab(), 1.0);
    // The menu's zoom keeps the top left corner of the page in place.
    d->VertikalBar->setValue(100);
    d->HorizontalBar->setValue(10);
    d->Ansicht.Vergroessern->trigger();
    QVERIFY(d->Massstab() > 1.0);
    QCOMPARE(d->VertikalBar->value(), 100);
    QCOMPARE(d->HorizontalBar->value(), 10);
    d->Ansicht.Originalgroesse->trigger();
    QCOMPARE(d->Massstab(), 1.0);
    for (int i = 0; i < 20; ++i)
        d->Ansicht.Verkleinern->trigger();
    QCOMPARE(d->Massstab(), 0.25);
    for (int i = 0; i < 30; ++i)
        d->Ansicht.Vergroessern->trigger();
    QCOMPARE(d->Massstab(), 4.0);
    d->setzeMassstab(2.0);
    d->HorizontalBar->setValue(0);
    d->VertikalBar->setValue(0);

    // The fold box of routine 1's block, placed at 200 %.
    d->GeheZuZeile(Kopfzeilen + Routinenzeilen + 3);
    d->VertikalBar->setValue(std::max(0, d->Markiert->Oben + d->VertikalBar->value() - 40));
    d->PaintBox1->repaint();
    const TWeg weg = wegZu(*d->Wurzel, d->Markiert);
    TKomplex* block = nullptr;
    for (const TWegSchritt& s : weg.Schritte)
        if (TKomplex* k = s.Element->alsKomplex(); k && k->BefehlLeiste) block = k;
    QVERIFY(block);
    QCOMPARE(block->BefehlLeiste->Beschriftung, std::string("begin...end"));
    const TLeiste& l = *block->BefehlLeiste;
    const QPoint knopf((l.Links + 7) * 2, (l.Oben + 7) * 2);
    // The box is drawn at twice its place: yellow inside it, beside its sign.
    const QImage bild = d->PaintBox1->grab().toImage();
    QCOMPARE(bild.pixel((l.Links + 3) * 2, (l.Oben + 3) * 2) & 0xFFFFFF,
             qRgb(255, 255, 0) & 0xFFFFFF);
    QTest::mouseClick(d->PaintBox1, Qt::LeftButton, {}, knopf);
    QVERIFY(block->BefehlLeiste->gefaltet);
    d->PaintBox1->repaint();
    QTest::mouseClick(d->PaintBox1, Qt::LeftButton, {}, knopf);
    QVERIFY(!block->BefehlLeiste->gefaltet);

    // Ctrl and the wheel zoom about the mouse: the diagram point under it
    // stays there.
    d->PaintBox1->repaint();
    const QPoint maus(200, 150);
    const double vorX = d->HorizontalBar->value() + maus.x() / d->Massstab();
    const double vorY = d->VertikalBar->value() + maus.y() / d->Massstab();
    QWheelEvent rad(maus, d->PaintBox1->mapToGlobal(maus), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d->PaintBox1, &rad);
    QCOMPARE(d->Massstab(), 2.5);
    QVERIFY(std::abs(d->HorizontalBar->value() + maus.x() / 2.5 - vorX) <= 1);
    QVERIFY(std::abs(d->VertikalBar->value() + maus.y() / 2.5 - vorY) <= 1);
    // New windows take the last scale.
    QCOMPARE(a.rahmen->Anzeigemassstab, 2.5);
}

void AnsichtsbefehleTest::tastenUndPopup() {
    Einstellungen.gefBeiStart = false;
    TAufbau a(10);
    TEditForm* d = a.d;
    QApplication::setActiveWindow(a.rahmen.get());
    QVERIFY(QTest::qWaitForWindowActive(a.rahmen.get()));
    d->PaintBox1->setFocus();
    // The keys reach the active document's commands through the menu bar.
    QTest::keyClick(d->PaintBox1, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(d->Suchleiste->isVisible());
    QTest::keyClicks(d->Suchleiste->Suchfeld, QStringLiteral("Schritt"));
    QTest::keyClick(d->Suchleiste->Suchfeld, Qt::Key_Return);
    QCOMPARE(a.status(), QStringLiteral("Match 1 of 30"));
    QTest::keyClick(d->Suchleiste->Suchfeld, Qt::Key_F3);
    QCOMPARE(a.status(), QStringLiteral("Match 2 of 30"));
    QTest::keyClick(d->Suchleiste->Suchfeld, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(a.status(), QStringLiteral("Match 1 of 30"));
    QTest::keyClick(d->PaintBox1, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(d->Massstab() > 1.0);
    QTest::keyClick(d->PaintBox1, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(d->Massstab(), 1.0);
    QTest::keyClick(d->PaintBox1, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(d->Massstab() < 1.0);
    d->setzeMassstab(1.0);

    // The popup's "Show in source" takes the line under the mouse, not the
    // one marked.
    tZeile* markiert = d->Markiert;
    d->GeheZuZeile(Kopfzeilen + 2 * Routinenzeilen + 4);
    tZeile* anderer = d->Markiert;
    QVERIFY(imBild(d, anderer));
    d->Markiert = markiert;
    const TRechteck r = zeilenRechteck(*anderer);
    d->PaintBox1MouseDown(Qt::RightButton, r.Links + 3, r.Oben + 3);
    QVERIFY(d->PopupMenu1->isVisible());
    d->Ansicht.ImQuelltext->trigger();
    d->PopupMenu1->hide();
    QCOMPARE(d->QuellmarkeErste, anderer->Zeilennummer);
}

QTEST_MAIN(AnsichtsbefehleTest)
#include "ansichtsbefehle_test.moc"
