#include "platform/qt/qtdrucker.h"

#include "platform/datei.h"

#include "platform/qt/anzeigetext.h"
#include "platform/qt/ausgabedatei.h"
#include "platform/qt/dateiname.h"

#include <QPdfWriter>
#include <QPrinter>

#include <cmath>

namespace {
constexpr double ZehntelmmProZoll = 254.0;
constexpr int PdfAufloesung = 1200;

int ganzeMillimeter(double mm) {
    return static_cast<int>(std::floor(mm + 1e-6));
}
} // namespace

void TQtDruckerCanvas::setzeGeraet(QPainter* maler, QPaintDevice* geraet) {
    maler_ = maler;
    messgeraet_ = geraet;
    flaeche_ = geraet ? QRectF(0, 0, geraet->width(), geraet->height()) : QRectF();
    fx_ = fy_ = 1;
    schriftGeaendert();
    begrenzeAufFlaeche();
}

void TQtDruckerCanvas::begrenzeAufFlaeche() {
    if (maler_ && maler_->isActive() && !flaeche_.isEmpty()) maler_->setClipRect(flaeche_);
}

void TQtDruckerCanvas::setLometric() {
    if (!messgeraet_) return;
    fx_ = messgeraet_->logicalDpiX() / ZehntelmmProZoll;
    fy_ = -messgeraet_->logicalDpiY() / ZehntelmmProZoll;
    schriftGeaendert();
}

QRectF TQtDruckerCanvas::aufGeraet(int x1, int y1, int x2, int y2) const {
    return QRectF(aufGeraet(x1, y1), aufGeraet(x2, y2)).normalized();
}

double TQtDruckerCanvas::stiftbreite() const {
    return std::max(1, penWidth()) * fx_;
}

void TQtDruckerCanvas::lineTo(int x, int y) {
    QPointF a = aufGeraet(posX_, posY_), b = aufGeraet(x, y);
    posX_ = x;
    posY_ = y;
    if (!maler_ || a == b) return;
    double w = stiftbreite();
    QRectF huelle = QRectF(a, b).normalized().adjusted(-w, -w, w, w);
    if (!sichtbar(huelle)) return;
    maler_->setPen(stift(w));
    maler_->setBackgroundMode(Qt::TransparentMode);
    maler_->drawLine(QLineF(a, b));
}

void TQtDruckerCanvas::textOut(int x, int y, const std::string& s) {
    if (!maler_ || s.empty()) return;
    const TQtSchrift& f = schrift();
    QPointF oben = aufGeraet(x, y);
    // Most texts left out lie above or below the page: those need no width.
    if (oben.y() > flaeche_.bottom() || oben.y() + f.hoehe < flaeche_.top()) return;
    QRectF zelle(oben, QSizeF(qtTextbreite(f, s), f.hoehe));
    if (!sichtbar(zelle)) return;
    if (pinselFuellt()) maler_->fillRect(zelle, alsQColor(brushColor()));
    maler_->setBackgroundMode(Qt::TransparentMode);
    maler_->setFont(f.font);
    maler_->setPen(alsQColor(fontColor()));
    maler_->drawText(QPointF(oben.x(), oben.y() + f.oberlaenge), alsAnzeigetext(s));
}

void TQtDruckerCanvas::rectangle(int x1, int y1, int x2, int y2) {
    letzterKasten_ =
        QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    letzterKastenRand_ = std::max(1, penWidth());
    if (!maler_) return;
    QRectF r = aufGeraet(x1, y1, x2, y2);
    double w = stiftbreite();
    if (r.isEmpty() || !sichtbar(r.adjusted(-w, -w, w, w))) return;
    if (pinselFuellt()) maler_->fillRect(r, alsQColor(brushColor()));
    maler_->setBackgroundMode(Qt::TransparentMode);
    maler_->setPen(stift(w));
    maler_->setBrush(Qt::NoBrush);
    maler_->drawRect(r);
}

void TQtDruckerCanvas::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
    if (!maler_) return;
    QRectF r = aufGeraet(x1, y1, x2, y2);
    double sw = stiftbreite();
    if (r.isEmpty() || !sichtbar(r.adjusted(-sw, -sw, sw, sw))) return;
    maler_->setBackgroundMode(Qt::TransparentMode);
    maler_->setPen(stift(sw));
    if (pinselFuellt()) {
        maler_->setBrush(alsQColor(brushColor()));
    } else {
        maler_->setBrush(Qt::NoBrush);
    }
    maler_->drawRoundedRect(r, w / 2.0 * fx_, h / 2.0 * std::abs(fy_));
}

void TQtDruckerCanvas::floodFill(int x, int y, TFarbe) {
    if (!maler_ || !pinselFuellt() || !kastenEnthaelt(x, y)) return;
    const QRect& k = letzterKasten_;
    int rand = letzterKastenRand_;
    QRectF innen = aufGeraet(k.left() + rand, k.top() + rand, k.left() + k.width() - rand,
                             k.top() + k.height() - rand);
    if (sichtbar(innen)) maler_->fillRect(innen, alsQColor(brushColor()));
}

TQtDrucker::TQtDrucker(QPrinter& drucker) : geraet_(&drucker), drucker_(&drucker) {
    canvas_.setzeGeraet(nullptr, &drucker);
}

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
                scheitere("The print job into " + Anzeigename(pfad_) + " could not start: " +
                          datei_->grund());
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
    canvas_.setzeGeraet(&maler_, geraet_);
}

void TQtDrucker::newPage() {
    if (!laeuft_) return;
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
    if (!laeuft_) {
        if (datei_) datei_->close();
        beendeDruckdatei();
        canvas_.setzeGeraet(nullptr, geraet_);
        return;
    }
    laeuft_ = false;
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

int TQtDrucker::horzSizeMM() const {
    return ganzeMillimeter(geraet_->pageLayout().paintRect(QPageLayout::Millimeter).width());
}

int TQtDrucker::vertSizeMM() const {
    return ganzeMillimeter(geraet_->pageLayout().paintRect(QPageLayout::Millimeter).height());
}

TQtSeitenzaehler::TQtSeitenzaehler(QPrinter& drucker) : drucker_(drucker) {
    canvas_.setzeGeraet(nullptr, &drucker);
}

TQtSeitenzaehler::~TQtSeitenzaehler() {
    canvas_.setzeGeraet(nullptr, nullptr);
}

int TQtSeitenzaehler::horzSizeMM() const {
    return ganzeMillimeter(drucker_.pageLayout().paintRect(QPageLayout::Millimeter).width());
}

int TQtSeitenzaehler::vertSizeMM() const {
    return ganzeMillimeter(drucker_.pageLayout().paintRect(QPageLayout::Millimeter).height());
}
