// "Copy picture" and "Export picture...": the whole diagram as shown, or the
// construct marked alone, as the image writer draws it; and "About".
#include "constructs/programm.h"
#include "model/navigation.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QByteArray Einheit = "unit U;\r\ninterface\r\nimplementation\r\n"
                           "procedure Erste;\r\nbegin\r\n  if A then B else C;\r\nend;\r\n"
                           "procedure Zweite;\r\nbegin\r\n  while X do begin Y; Z; end;\r\nend;\r\n"
                           "end.\r\n";

// Whether teil stands somewhere in ganz, pixel for pixel.
bool stehtIn(const QImage& teil, const QImage& ganz) {
    // Both pictures are brought to 32 bits per pixel with an opaque alpha byte, so that the rows
    // can be compared as plain QRgb values even when the clipboard delivers another format.
    const QImage t = teil.convertToFormat(QImage::Format_RGB32);
    const QImage g = ganz.convertToFormat(QImage::Format_RGB32);
    // The bounds let teil touch the lower and right edges: with 100 rows in ganz and 40 in teil,
    // the last y tried is 60. If teil is larger than ganz, no position is tried and the result is
    // false.
    for (int y = 0; y + t.height() <= g.height(); ++y)
        for (int x = 0; x + t.width() <= g.width(); ++x) {
            bool gleich = true;
            // The rows are compared one at a time through their own scan line pointers, and gleich
            // in the loop condition ends a position at its first differing row. An empty teil has
            // no row that could differ and counts as found, so callers check its size first.
            for (int ty = 0; gleich && ty < t.height(); ++ty)
                gleich = std::equal(reinterpret_cast<const QRgb*>(t.constScanLine(ty)),
                                    reinterpret_cast<const QRgb*>(t.constScanLine(ty)) + t.width(),
                                    reinterpret_cast<const QRgb*>(g.constScanLine(y + ty)) + x);
            if (gleich) return true;
        }
    return false;
}

// An image without pixels also counts as white, so a negated check fails for a picture that could
// not be loaded as well as for a blank one.
bool nurWeiss(const QImage& b) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}
} // namespace

// Each test opens a small Pascal source in a real frame, triggers the menu action itself and then
// examines the result, either on the clipboard or in the written file. The actions take their
// subject from the document: the marked construct if there is one, otherwise the whole diagram.
// For the export, the frame's Bildwahl callback supplies the file name, and its extension decides
// what is written.
class BildkopieTest : public QObject {
    Q_OBJECT
  private slots:
    void ganzesDiagrammUndEinKonstrukt() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, QStringLiteral("u.pas"), Einheit);
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.resize(900, 700);
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(pfad);
        QVERIFY(d && d->Wurzel);
        d->AllesAufClick();
        QAction* kopieren = d->Menues.aktion(TGruppe::Struktur, TBefehl::BildKopieren);
        QVERIFY(kopieren);
        QCOMPARE(kopieren->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

        // Nothing marked: the whole diagram, as PNG and SVG.
        kopieren->trigger();
        // The clipboard owns this object and replaces it with the next copy, so daten must not be
        // used after the second trigger. The image is held in ganz, which keeps its own hold on
        // the pixels.
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(daten && daten->hasImage());
        const QImage ganz = qvariant_cast<QImage>(daten->imageData());
        // The measure of the diagram may have fractions, while the picture has whole pixels; the
        // expected size is cut down to int, not rounded.
        QCOMPARE(ganz.size(), QSize(static_cast<int>(d->Struktur->Groesse.Breite),
                                    static_cast<int>(d->Struktur->Groesse.Hoehe)));
        QVERIFY(daten->data(QStringLiteral("image/svg+xml")).contains("<svg"));
        QVERIFY(QImage::fromData(daten->data(QStringLiteral("image/png")), "PNG").size() ==
                ganz.size());

        // The second routine marked: its picture alone, a part of the whole;
        // the page stays where it was.
        d->GeheZuZeile(11);
        // Grabbing paints the page at once, without waiting for the event loop, so that the scroll
        // bar is read after the jump has had its effect on the page.
        d->PaintBox1->grab();
        const int oben = d->VertikalBar->value();
        // The page must have scrolled for the jump. At 0 the later comparison would prove nothing,
        // since a page thrown back to its top would have the same value.
        QVERIFY(oben > 0);
        TStruk* routine = d->Bildelement();
        // If the root were the element, the copy would be the whole diagram again and the
        // comparison with ganz would say nothing about a single construct.
        QVERIFY(routine && routine != d->Wurzel.get());
        kopieren->trigger();
        // The mime data is fetched anew, because the object read after the first copy is no longer
        // the clipboard's content.
        const QImage teil =
            qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
        QVERIFY(teil.height() < ganz.height());
        QVERIFY(teil.height() > 20);
        // A blank picture could match some empty area of the diagram, so height and ink are
        // checked before the search for teil in ganz.
        QVERIFY(!nurWeiss(teil));
        QVERIFY(stehtIn(teil, ganz));
        // The page is painted once more before the bar is read, so a scroll position disturbed by
        // the copying would show up here.
        d->PaintBox1->grab();
        QCOMPARE(d->VertikalBar->value(), oben);
    }

    void exportierenAlsPngUndSvg() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, QStringLiteral("u.pas"), Einheit);
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(pfad);
        QVERIFY(d && d->Wurzel);
        QString vorgeschlagen;
        QString ziel = ordner.filePath(QStringLiteral("bild"));
        // This takes the place of the file dialog: it records the suggested path and answers with
        // ziel. Both are captured by reference, so assigning to ziel below changes the answer for
        // the next export.
        rahmen.Bildwahl = [&](const QString& v) {
            vorgeschlagen = v;
            return ziel;
        };
        QAction* exportieren = d->Menues.aktion(TGruppe::Struktur, TBefehl::BildExportieren);
        QVERIFY(exportieren);
        exportieren->trigger();
        // The suggestion lies beside the source and carries its base name with the extension
        // exchanged: u.pas gives u.png.
        QCOMPARE(vorgeschlagen, ordner.filePath(QStringLiteral("u.png")));
        // A name without an extension becomes a PNG.
        const QImage png(ziel + QStringLiteral(".png"));
        QVERIFY(!png.isNull());
        QVERIFY(!nurWeiss(png));
        ziel = ordner.filePath(QStringLiteral("bild.svg"));
        exportieren->trigger();
        QFile svg(ziel);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));
        // Cancelled: nothing is written.
        ziel.clear();
        exportieren->trigger();
    }

    // A PDF is the printed pages, as --pdf writes them: a long routine
    // gives several pages, not one picture.
    void exportierenAlsPdf() {
        QTemporaryDir ordner;
        QByteArray lang = "program P;\r\nbegin\r\n";
        // The 400 branches follow one another, which makes the routine too long for a single
        // printed page.
        for (int i = 0; i < 400; ++i)
            lang += "  if A" + QByteArray::number(i) + " then B else C;\r\n";
        lang += "end.\r\n";
        const QString pfad = schreibe(ordner, QStringLiteral("p.pas"), lang);
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(pfad);
        QVERIFY(d && d->Wurzel);
        const QString ziel = ordner.filePath(QStringLiteral("seiten.pdf"));
        rahmen.Bildwahl = [&](const QString&) { return ziel; };
        d->Menues.aktion(TGruppe::Struktur, TBefehl::BildExportieren)->trigger();
        QFile pdf(ziel);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray inhalt = pdf.readAll();
        QVERIFY(inhalt.startsWith("%PDF"));
        // A line end may follow the closing mark of a PDF, hence the trimming before the
        // comparison.
        QVERIFY(inhalt.trimmed().endsWith("%%EOF"));
        // The character after "Page" must not be an "s": "/Type /Page" marks one page, while
        // "/Type /Pages" is the node that gathers them and would be counted too.
        const QRegularExpression seite(QStringLiteral("/Type\\s*/Page[^s]"));
        // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset
        // the search. More than one match means at least two pages.
        QVERIFY(QString::fromLatin1(inhalt).count(seite) > 1);
    }

    // The text must name the program's version, the Qt version in use at run time and the licence.
    // The command itself belongs to the modern rule set: under the classic one the menus return no
    // action for it.
    void ueber() {
        const QString text = Ueberinhalt();
        QVERIFY(text.contains(QStringLiteral(VELTRANO_VERSION_ERWARTET)));
        QVERIFY(text.contains(QString::fromLatin1(qVersion())));
        QVERIFY(text.contains(QStringLiteral("Licence")));
        TFrameForm modern(startwerte(Regelwerk::modern));
        QVERIFY(modern.Menues.aktion(TGruppe::Hilfe, TBefehl::Ueber));
        TFrameForm klassisch(startwerte(Regelwerk::klassisch));
        QVERIFY(!klassisch.Menues.aktion(TGruppe::Hilfe, TBefehl::Ueber));
    }
};

// The macro creates the application object that the widgets and the clipboard need. The moc file
// is included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(BildkopieTest)
#include "bildkopie_test.moc"
