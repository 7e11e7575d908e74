// Pictures of the structure page: "&Copy picture" puts the construct marked
// (or the whole diagram as shown) on the clipboard as PNG and SVG, "E&xport
// picture..." writes it to a PNG or SVG file; both through the image writer
// of --image. And "&About Veltrano".
#include "ausgabe/Dateiausgabe.h"
#include "constructs/programm.h"
#include "model/navigation.h"
#include "platform/qt/bild.h"
#include "platform/qt/dateiname.h"
#include "platform/qt/qtcanvas.h"
#include "shell/Fortschrittsdialog.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>

#ifndef VELTRANO_VERSION
#define VELTRANO_VERSION "?"
#endif

TStruk* TEditForm::Bildelement() {
    if (!Wurzel) return nullptr;
    // The popup's construct is the one under the mouse.
    if (PopupGefragt) return elementAm(*Wurzel, Popuppunkt.x(), Popuppunkt.y(), true).ziel();
    const auto mitLeiste = [](TStruk* e) {
        TKomplex* k = e ? e->alsKomplex() : nullptr;
        return k && k->BefehlLeiste;
    };
    if (mitLeiste(Schreibmarke)) return Schreibmarke;
    TStruk* markiert = Markiert ? static_cast<TStruk*>(Markiert) : Schreibmarke;
    if (!markiert) return nullptr;
    // The innermost construct with a bar that holds the line marked.
    const TWeg weg = wegZu(*Wurzel, markiert);
    for (std::size_t i = weg.Schritte.size(); i-- > 1;)
        if (mitLeiste(weg.Schritte[i].Element)) return weg.Schritte[i].Element;
    return nullptr;
}

std::string TEditForm::schreibeBildVon(TStruk* e, const std::string& pfad) {
    if (!Wurzel) return {};
    if (!e) {
        // The whole diagram with its bars as they are; in one pass (a
        // window forks no painters).
        const std::string fehler = schreibeDiagrammbild(Datei.Dokument, *Strukturleinwand, pfad);
        // The elements now hold their places in the picture; the next paint
        // puts them back where the page shows them.
        PaintBox1->update();
        return fehler;
    }
    const TWeg weg = wegZu(*Wurzel, e);
    if (oeffneWeg(weg)) {
        // The page keeps its place (a position is waiting already when a
        // paint has not yet restored it).
        if (gemerktX == 0 && gemerktY == 0) {
            gemerktX = HorizontalBar->value();
            gemerktY = VertikalBar->value();
        }
        StrukturBereiche();
    }
    std::int32_t oben = 0;
    if (!findeLage(*Wurzel, weg, Struktur->Sichtbreite(), Struktur->Sichthoehe(), oben))
        return tr("The construct could not be placed.").toStdString();
    // findeLage drew the diagram from its left edge: the element's place in
    // that drawing is its place in the diagram.
    const std::int32_t links = e->Links;
    // Its frame is drawn a few pixels right of Rechts and up to Unten.
    const std::int32_t breite = std::max(1, e->Rechts - e->Links + 5);
    const std::int32_t hoehe = std::max(1, e->Unten - e->Oben + 3);
    const std::string fehler = schreibeBild(
        pfad, breite, hoehe,
        [&](Canvas& bild) {
            Strukturleinwand->zeichneWie(dynamic_cast<TQtCanvas&>(bild));
            Wurzel->zeichne(-links, -oben, breite, hoehe);
            Strukturleinwand->zeichneWie(TQtCanvas());
        },
        1, TSvgWeg::Strom, 100, Strukturleinwand->zeichenweise());
    PaintBox1->update();
    return fehler;
}

bool TEditForm::mitBildfortschritt(const std::function<void()>& schreiben) {
    TFortschrittsdialog dialog(this);
    try {
        const TArbeit arbeit(*this);
        const TMessfortschritt messen(*Strukturleinwand, dialog,
                                      [] { return tr("Drawing the picture"); });
        schreiben();
    } catch (const TArbeitsabbruch&) {
        // A file being written is given up (the older one stays); the page
        // canvas stops drawing into the picture's painter.
        Strukturleinwand->zeichneWie(TQtCanvas());
        PaintBox1->update();
        Meldung(tr("The picture was cancelled."));
        return false;
    }
    return true;
}

void TEditForm::BildKopierenClick() {
    if (!Wurzel) return;
    TStruk* e = Bildelement();
    QTemporaryDir ordner;
    const QString png = ordner.filePath(QStringLiteral("bild.png"));
    const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
    std::string fehler;
    if (!mitBildfortschritt([&] {
            fehler = schreibeBildVon(e, dateinameAlsBytes(png));
            if (fehler.empty()) fehler = schreibeBildVon(e, dateinameAlsBytes(svg));
        }))
        return;
    QFile p(png), s(svg);
    if (fehler.empty() && (!p.open(QIODevice::ReadOnly) || !s.open(QIODevice::ReadOnly)))
        fehler = tr("The picture could not be read back.").toStdString();
    if (!fehler.empty()) {
        Meldung(QString::fromStdString(fehler));
        return;
    }
    const QByteArray pngDaten = p.readAll();
    const QImage bild = QImage::fromData(pngDaten, "PNG");
    auto* daten = new QMimeData;
    daten->setImageData(bild);
    daten->setData(QStringLiteral("image/png"), pngDaten);
    daten->setData(QStringLiteral("image/svg+xml"), s.readAll());
    QGuiApplication::clipboard()->setMimeData(daten);
    Meldung(e ? tr("The construct's picture (%1 x %2) is on the clipboard.")
                    .arg(bild.width())
                    .arg(bild.height())
              : tr("The diagram's picture (%1 x %2) is on the clipboard.")
                    .arg(bild.width())
                    .arg(bild.height()));
}

void TEditForm::BildExportierenClick() {
    if (!Wurzel) return;
    TStruk* e = Bildelement();
    const QFileInfo quelle(Dateiname);
    const QString vorschlag =
        quelle.absolutePath() + u'/' + quelle.completeBaseName() + QStringLiteral(".png");
    QString pfad;
    if (Rahmen.Bildwahl) {
        pfad = Rahmen.Bildwahl(vorschlag);
    } else {
        QString filter;
        pfad = QFileDialog::getSaveFileName(this, tr("Export picture"), vorschlag,
                                            tr("PNG image (*.png);;SVG image (*.svg);;PDF "
                                               "document, the printed pages (*.pdf)"),
                                            &filter);
        // A name without an extension takes the one of the kind chosen.
        if (!pfad.isEmpty() && QFileInfo(pfad).suffix().isEmpty()) {
            if (filter.contains(QStringLiteral("*.pdf"))) pfad += QStringLiteral(".pdf");
            if (filter.contains(QStringLiteral("*.svg"))) pfad += QStringLiteral(".svg");
        }
    }
    if (pfad.isEmpty()) return;
    if (pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        PdfExportieren(pfad);
        return;
    }
    if (!pfad.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
        !pfad.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        pfad += QStringLiteral(".png");
    std::string fehler;
    if (!mitBildfortschritt([&] { fehler = schreibeBildVon(e, dateinameAlsBytes(pfad)); })) return;
    if (!fehler.empty()) {
        QMessageBox::warning(this, tr("Export picture"), QString::fromStdString(fehler));
        return;
    }
    Meldung(tr("The picture is written to %1").arg(pfad));
}

QString Ueberinhalt() {
    return TFrameForm::tr("<p><b>Veltrano %1</b></p>"
                          "<p>Draws Pascal and Delphi sources as Nassi-Shneiderman structure "
                          "diagrams, on the screen, on paper and as pictures, PDF and web "
                          "pages.</p>"
                          "<p>Qt %2 (built with Qt %3)</p>"
                          "<p>Licence: proprietary; all rights reserved.</p>")
        .arg(QStringLiteral(VELTRANO_VERSION), QString::fromLatin1(qVersion()),
             QStringLiteral(QT_VERSION_STR));
}

void TFrameForm::UeberClick() {
    QMessageBox::about(this, tr("About Veltrano"), Ueberinhalt());
}
