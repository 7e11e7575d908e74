/*
 * Turns canvas drawing calls into painting steps in device units and runs print jobs on a printer
 * or into a PDF file. Each visible shape becomes a TDruckbefehl carrying its own colours and
 * sizes, which is either painted at once or appended to a recorded page that maleDruckseite
 * replays. The job object attaches its painter to the canvas in beginDoc and takes it away again
 * when the job ends or fails, after which drawing calls paint nothing. A printer set to write PDF
 * borrows a temporary writer for the job, so the current device can change and the canvas must be
 * pointed at it again afterwards.
 */
#include "platform/qt/qtdrucker.h"

#include "platform/datei.h"

#include "platform/qt/anzeigetext.h"
#include "platform/qt/ausgabedatei.h"
#include "platform/qt/dateiname.h"

#include <QPdfWriter>
#include <QPrinter>

#include <cmath>
#include <unordered_map>

namespace {
constexpr double ZehntelmmProZoll = 254.0;

// The small addend absorbs rounding in the layout arithmetic: 199.9999999 still gives 200, while
// 199.6 gives 199.
int ganzeMillimeter(double mm) {
    return static_cast<int>(std::floor(mm + 1e-6));
}
} // namespace

// Drops any earlier scale and font, since both depend on the device. The area must be set before
// the clip that uses it. Pen, brush and recording target are kept.
void TQtDruckerCanvas::setzeGeraet(QPainter* maler, QPaintDevice* geraet) {
    maler_ = maler;
    messgeraet_ = geraet;
    flaeche_ = geraet ? QRectF(0, 0, geraet->width(), geraet->height()) : QRectF();
    fx_ = fy_ = 1;
    schriftGeaendert();
    begrenzeAufFlaeche();
}

// An empty area would clip everything away, and a painter that is not active cannot take a clip,
// so both are passed over.
void TQtDruckerCanvas::begrenzeAufFlaeche() {
    if (maler_ && maler_->isActive() && !flaeche_.isEmpty()) maler_->setClipRect(flaeche_);
}

// At 1200 dpi one unit is 1200 / 254 = about 4.72 device units, so the point (100, -50) lands at
// about (472, 236). The negative fy_ is what turns the y axis upwards. The font is looked up again
// because its height is given in canvas units.
void TQtDruckerCanvas::setLometric() {
    if (!messgeraet_) return;
    fx_ = messgeraet_->logicalDpiX() / ZehntelmmProZoll;
    fy_ = -messgeraet_->logicalDpiY() / ZehntelmmProZoll;
    schriftGeaendert();
}

// With fy_ negative, the larger y becomes the upper edge on the device. Without normalising, such
// a rectangle would have a negative height, count as empty and be dropped by the callers.
QRectF TQtDruckerCanvas::aufGeraet(int x1, int y1, int x2, int y2) const {
    return QRectF(aufGeraet(x1, y1), aufGeraet(x2, y2)).normalized();
}

double TQtDruckerCanvas::stiftbreite() const {
    return std::max(1, penWidth()) * fx_;
}

// Copies the drawing state of this moment, so later pen or brush changes do not touch steps
// already recorded. Fields not set here start as zero or null.
TDruckbefehl TQtDruckerCanvas::befehl(TDruckbefehl::Art art, const QRectF& flaeche) const {
    TDruckbefehl b{};
    b.art = art;
    b.stiftStil = penStyle();
    b.fuellt = pinselFuellt();
    b.stift = penColor();
    b.pinsel = brushColor();
    b.stiftbreite = stiftbreite();
    b.flaeche = flaeche;
    return b;
}

// Recording takes precedence over painting. Without a recording maler_ must be set, which callers
// ensure through maltNichts(). The text is stored as offset and length, not as a view, because
// texte may move in memory as it grows: after "AB" and "CDE" the next text starts at 5.
void TQtDruckerCanvas::male(const TDruckbefehl& b, std::string_view text) {
    if (!aufnahme_) {
        maleBefehl(b, text, *maler_);
        return;
    }
    aufnahme_->befehle.push_back(b);
    aufnahme_->befehle.back().textAnfang = static_cast<std::uint32_t>(aufnahme_->texte.size());
    aufnahme_->befehle.back().textLaenge = static_cast<std::uint32_t>(text.size());
    aufnahme_->texte.append(text);
}

// The position moves even when nothing is painted, so that a line skipped while measuring or off
// the page still leaves the next one starting in the right place.
void TQtDruckerCanvas::lineTo(int x, int y) {
    QPointF a = aufGeraet(posX_, posY_), b = aufGeraet(x, y);
    posX_ = x;
    posY_ = y;
    if (maltNichts() || a == b) return;
    double w = stiftbreite();
    // A horizontal or vertical line spans a rectangle without height or width, which QRectF never
    // reports as intersecting. Widening it by the pen makes the test work and also keeps lines
    // whose edge alone reaches the page.
    QRectF huelle = QRectF(a, b).normalized().adjusted(-w, -w, w, w);
    if (!sichtbar(huelle)) return;
    TDruckbefehl l = befehl(TDruckbefehl::Art::Linie, {});
    l.a = a;
    l.b = b;
    male(l);
}

void TQtDruckerCanvas::textOut(int x, int y, const std::string& s) {
    if (maltNichts() || s.empty()) return;
    const TQtSchrift& f = schrift();
    QPointF oben = aufGeraet(x, y);
    // Most texts left out lie above or below the page: those need no width.
    if (oben.y() > flaeche_.bottom() || oben.y() + f.hoehe < flaeche_.top()) return;
    QRectF zelle(oben, QSizeF(qtTextbreite(f, s), f.hoehe));
    if (!sichtbar(zelle)) return;
    TDruckbefehl t = befehl(TDruckbefehl::Art::Text, zelle);
    t.stift = fontColor();
    // Qt draws text from its baseline, so the ascent is added to the cell's top. The step keeps
    // only a pointer to the font, which must therefore outlive a recorded page.
    t.a = QPointF(oben.x(), oben.y() + f.oberlaenge);
    t.schrift = &f;
    male(t, s);
}

void TQtDruckerCanvas::rectangle(int x1, int y1, int x2, int y2) {
    // Remembered even when nothing is painted, in canvas units. The corners (100, -20) and (40,
    // -80) give left 40, top -80, width 60 and height 60; with y growing upwards, top is then the
    // lower edge on paper.
    letzterKasten_ =
        QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    letzterKastenRand_ = std::max(1, penWidth());
    if (maltNichts()) return;
    QRectF r = aufGeraet(x1, y1, x2, y2);
    double w = stiftbreite();
    if (r.isEmpty() || !sichtbar(r.adjusted(-w, -w, w, w))) return;
    male(befehl(TDruckbefehl::Art::Rechteck, r));
}

void TQtDruckerCanvas::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
    if (maltNichts()) return;
    QRectF r = aufGeraet(x1, y1, x2, y2);
    double sw = stiftbreite();
    if (r.isEmpty() || !sichtbar(r.adjusted(-sw, -sw, sw, sw))) return;
    TDruckbefehl b = befehl(TDruckbefehl::Art::Rund, r);
    // w and h are the full width and height of the corner ellipse, Qt wants radii. The sign of fy_
    // must not reach them.
    b.a = QPointF(w / 2.0 * fx_, h / 2.0 * std::abs(fy_));
    male(b);
}

void TQtDruckerCanvas::floodFill(int x, int y, TFarbe) {
    if (maltNichts() || !pinselFuellt() || !kastenEnthaelt(x, y)) return;
    const QRect& k = letzterKasten_;
    int rand = letzterKastenRand_;
    // The inset by the pen width at the time of the rectangle keeps its outline visible. left() +
    // width() is used because QRect::right() is one less: a box from 0 to 100 with pen 1 is filled
    // from 1 to 99.
    QRectF innen = aufGeraet(k.left() + rand, k.top() + rand, k.left() + k.width() - rand,
                             k.top() + k.height() - rand);
    if (sichtbar(innen)) male(befehl(TDruckbefehl::Art::Fuellung, innen));
}

namespace {

// This thread's copy of a recorded font.
const QFont& eigeneSchrift(const TQtSchrift* s) {
    // Keyed by address, so a font must stay unchanged at its address for as long as the thread
    // paints with it. References handed out stay valid when the map grows.
    thread_local std::unordered_map<const TQtSchrift*, QFont> schriften;
    auto it = schriften.find(s);
    if (it == schriften.end())
        it = schriften.emplace(s, qtFont(s->familie, s->stil, s->pixel, s->zeichenweise)).first;
    return it->second;
}

} // namespace

// Each case sets the painter state it draws with, so no step depends on the one before it.
void maleBefehl(const TDruckbefehl& b, std::string_view text, QPainter& maler) {
    using Art = TDruckbefehl::Art;
    switch (b.art) {
    case Art::Linie:
        maler.setPen(qtStift(b.stift, b.stiftStil, b.stiftbreite));
        maler.setBackgroundMode(Qt::TransparentMode);
        maler.drawLine(QLineF(b.a, b.b));
        break;
    case Art::Text:
        if (b.fuellt) maler.fillRect(b.flaeche, alsQColor(b.pinsel));
        maler.setBackgroundMode(Qt::TransparentMode);
        maler.setFont(eigeneSchrift(b.schrift));
        maler.setPen(alsQColor(b.stift));
        maler.drawText(b.a, alsAnzeigetext(text));
        break;
    case Art::Rechteck:
        // Filled before the outline is drawn, as the inner half of the pen lies over the filled
        // area.
        if (b.fuellt) maler.fillRect(b.flaeche, alsQColor(b.pinsel));
        maler.setBackgroundMode(Qt::TransparentMode);
        maler.setPen(qtStift(b.stift, b.stiftStil, b.stiftbreite));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(b.flaeche);
        break;
    case Art::Rund:
        maler.setBackgroundMode(Qt::TransparentMode);
        maler.setPen(qtStift(b.stift, b.stiftStil, b.stiftbreite));
        if (b.fuellt) {
            maler.setBrush(alsQColor(b.pinsel));
        } else {
            maler.setBrush(Qt::NoBrush);
        }
        maler.drawRoundedRect(b.flaeche, b.a.x(), b.a.y());
        break;
    case Art::Fuellung:
        maler.fillRect(b.flaeche, alsQColor(b.pinsel));
        break;
    }
}

// Steps are painted in recorded order, so later ones cover earlier ones.
void maleDruckseite(const TDruckseite& seite, QPainter& maler) {
    const std::string_view texte = seite.texte;
    for (const TDruckbefehl& b : seite.befehle)
        maleBefehl(b, texte.substr(b.textAnfang, b.textLaenge), maler);
}

TQtDrucker::TQtDrucker(QPrinter& drucker) : geraet_(&drucker), drucker_(&drucker) {
    canvas_.setzeGeraet(nullptr, &drucker);
}

// Only sets things up: the file is opened in beginDoc, while the canvas can already measure at the
// PDF resolution.
TQtDrucker::TQtDrucker(const std::string& pfad) : pfad_(pfad) {
    datei_ = std::make_unique<TAusgabeDatei>(pfad);
    pdf_ = std::make_unique<QPdfWriter>(datei_.get());
    pdf_->setResolution(PdfAufloesung);
    pdf_->setPageLayout(pdfSeite());
    pdf_->setCreator(QStringLiteral("Veltrano"));
    geraet_ = pdf_.get();
    canvas_.setzeGeraet(nullptr, geraet_);
}

TQtDrucker::~TQtDrucker() {
    // An unfinished job leaves no file behind.
    if (maler_.isActive()) maler_.end();
    if (datei_) datei_->close();
    canvas_.setzeGeraet(nullptr, nullptr);
}

QPageLayout TQtDrucker::pdfSeite() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 8.5, 5, 8.5),
                       QPageLayout::Millimeter);
}

// Keeps the first message only. The painter must end before its device may be deleted, and the
// canvas is attached last because beendeDruckdatei can change geraet_.
void TQtDrucker::scheitere(const std::string& meldung) {
    if (fehler_.empty()) fehler_ = meldung;
    if (maler_.isActive()) maler_.end();
    laeuft_ = false;
    beendeDruckdatei();
    canvas_.setzeGeraet(nullptr, geraet_);
}

void TQtDrucker::beginneDruckdatei() {
    // Qt's printer writes its file in place and does not report a full disk:
    // the job goes through a PDF writer of the printer's page layout and
    // resolution into a temporary file instead, which replaces the older
    // file only when the whole job has been written.
    pfad_ = dateinameAlsBytes(drucker_->outputFileName());
    datei_ = std::make_unique<TAusgabeDatei>(pfad_);
    pdf_ = std::make_unique<QPdfWriter>(datei_.get());
    pdf_->setResolution(drucker_->resolution());
    pdf_->setPageLayout(drucker_->pageLayout());
    pdf_->setCreator(QStringLiteral("Veltrano"));
    geraet_ = pdf_.get();
    druckdatei_ = true;
}

// The writer goes before the file it writes to. The canvas may still point at the deleted writer,
// so callers follow this with setzeGeraet.
void TQtDrucker::beendeDruckdatei() {
    if (!druckdatei_) return;
    druckdatei_ = false;
    pdf_.reset();
    datei_.reset();
    geraet_ = drucker_;
}

void TQtDrucker::beginDoc() {
    if (laeuft_) return;
    fehler_.clear(); // a printer object serves one job after the other
    Beschriftungen.clear();
    QString titel = alsAnzeigetext(titel_);
    // A preview's printer paints on the preview, whatever it would write.
    if (drucker_ && drucker_->outputFormat() == QPrinter::PdfFormat && !vorschau_) {
        // A printer that writes PDF but has no file fails to start, and Qt
        // then takes it for busy and refuses every change of its settings for
        // the rest of the run; so it is not started.
        if (drucker_->outputFileName().isEmpty()) {
            scheitere("There is no printer to print on. Choose a printer, or a file to print "
                      "into, under \"Printer settings...\".");
            return;
        }
        beginneDruckdatei();
    }
    if (pdf_) {
        if (!datei_->open(QIODevice::WriteOnly)) {
            if (druckdatei_)
                scheitere("The print job into " + Anzeigename(pfad_) +
                          " could not start: " + datei_->grund());
            else
                scheitere(datei_->fehler());
            return;
        }
        pdf_->setTitle(titel);
    } else {
        drucker_->setDocName(titel);
    }
    if (!maler_.begin(geraet_)) {
        if (pdf_)
            scheitere(datei_->ok() ? "Cannot write " + pfad_ : datei_->fehler());
        else
            scheitere("The printer " + drucker_->printerName().toStdString() +
                      " could not start the print job.");
        return;
    }
    laeuft_ = true;
    // This puts the canvas back to device units, so setLometric() has to be called again in each
    // job, after beginDoc. A page break keeps the scale.
    canvas_.setzeGeraet(&maler_, geraet_);
}

void TQtDrucker::newPage() {
    if (!laeuft_) return;
    // Checking the file here stops a job at the next page break after a failed write, not only at
    // its end.
    if (!geraet_->newPage() || (datei_ && !datei_->ok())) {
        if (pdf_)
            scheitere(datei_->ok() ? "Cannot write " + pfad_ : datei_->fehler());
        else
            scheitere("The printer failed.");
        return;
    }
    canvas_.begrenzeAufFlaeche();
}

void TQtDrucker::endDoc() {
    // The job failed or never began: clean up and leave the recorded message for the caller.
    if (!laeuft_) {
        if (datei_) datei_->close();
        beendeDruckdatei();
        canvas_.setzeGeraet(nullptr, geraet_);
        return;
    }
    laeuft_ = false;
    // Ending the painter makes the writer complete the document, so it must come before the file
    // is finished and moved into place.
    maler_.end();
    canvas_.setzeGeraet(nullptr, geraet_);
    if (pdf_) {
        if (!datei_->abschliessen()) fehler_ = datei_->fehler();
        beendeDruckdatei();
        canvas_.setzeGeraet(nullptr, geraet_);
    } else if (drucker_->printerState() == QPrinter::Error) {
        fehler_ = "The printer " + drucker_->printerName().toStdString() + " failed.";
    } else if (drucker_->printerState() == QPrinter::Aborted) {
        fehler_ = "The print job was aborted.";
    }
}

void TQtDrucker::abortDoc() {
    // A preview paints on its own engine: only a real job is aborted.
    if (laeuft_ && !pdf_ && drucker_ && !vorschau_) drucker_->abort();
    laeuft_ = false;
    if (maler_.isActive()) maler_.end();
    // Never finished: the temporary file goes, the older file stays.
    if (datei_) datei_->close();
    beendeDruckdatei();
    canvas_.setzeGeraet(nullptr, geraet_);
}

int TQtDrucker::breiteMM(const QPageLayout& seite) {
    return ganzeMillimeter(seite.paintRect(QPageLayout::Millimeter).width());
}

int TQtDrucker::hoeheMM(const QPageLayout& seite) {
    return ganzeMillimeter(seite.paintRect(QPageLayout::Millimeter).height());
}

// During a job into a file geraet_ is the PDF writer, which was given the printer's page layout,
// so the answer stays the same.
int TQtDrucker::horzSizeMM() const {
    return breiteMM(geraet_->pageLayout());
}

int TQtDrucker::vertSizeMM() const {
    return hoeheMM(geraet_->pageLayout());
}

// A device without a painter lets the canvas measure with the printer's metrics while its drawing
// calls return early.
TQtSeitenzaehler::TQtSeitenzaehler(QPrinter& drucker) : drucker_(drucker) {
    canvas_.setzeGeraet(nullptr, &drucker);
}

TQtSeitenzaehler::~TQtSeitenzaehler() {
    canvas_.setzeGeraet(nullptr, nullptr);
}

int TQtSeitenzaehler::horzSizeMM() const {
    return TQtDrucker::breiteMM(drucker_.pageLayout());
}

int TQtSeitenzaehler::vertSizeMM() const {
    return TQtDrucker::hoeheMM(drucker_.pageLayout());
}
