/*
 * Writes a print job as one PDF file, with the pages painted on several threads. The calling
 * thread records each page into seite_ through canvas_ and gathers pages into runs; a run becomes
 * a part that a painter thread turns into a small PDF in memory. The calling thread alone appends
 * finished parts to the file, in page order. The mutex m_ guards the two queues, the end flag and
 * the results the painters hand back.
 */
#include "shell/Pdfdrucker.h"

#include "export/pdfzusammen.h"
#include "platform/ersetzung.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

// Pages per part: a part carries its own copy of the fonts it uses, so long
// jobs take long runs; the first runs are short so that a short job still
// spreads over the painters.
constexpr std::size_t KuerzesterLauf = 4, LaengsterLauf = 32;

// Used for messer_ and for each part's writer, so that what is measured while recording fits the
// page painted later.
void richteEin(QPdfWriter& pdf) {
    pdf.setResolution(TQtDrucker::PdfAufloesung);
    pdf.setPageLayout(TQtDrucker::pdfSeite());
    pdf.setCreator(QStringLiteral("Veltrano"));
}

// The pages as a PDF file of their own, painted as TQtDrucker paints a job.
bool maleTeil(const std::vector<TDruckseite>& seiten, QByteArray& pdf) {
    QBuffer puffer(&pdf);
    if (!puffer.open(QIODevice::WriteOnly)) return false;
    QPdfWriter schreiber(&puffer);
    richteEin(schreiber);
    // Declared after the writer and the buffer, so an early return ends the painter while both
    // still exist.
    QPainter maler;
    if (!maler.begin(&schreiber)) return false;
    const QRectF flaeche(0, 0, schreiber.width(), schreiber.height());
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0 && !schreiber.newPage()) return false;
        maler.setClipRect(flaeche);
        maleDruckseite(seiten[i], maler);
    }
    return maler.end();
}

} // namespace

// messer_ only answers questions about page size and resolution. At least one painter is kept, as
// fuegeAn would otherwise wait forever for a part.
TPdfDrucker::TPdfDrucker(const std::string& pfad, unsigned faeden)
    : pfad_(pfad), faeden_(std::max(1u, faeden)), messer_(&nichts_) {
    richteEin(messer_);
    canvas_.setzeGeraet(nullptr, &messer_);
}

TPdfDrucker::~TPdfDrucker() {
    // An unfinished job leaves no file behind.
    halteAn();
    canvas_.nimmAuf(nullptr);
    canvas_.setzeGeraet(nullptr, nullptr);
}

int TPdfDrucker::horzSizeMM() const {
    return TQtDrucker::breiteMM(messer_.pageLayout());
}

int TPdfDrucker::vertSizeMM() const {
    return TQtDrucker::hoeheMM(messer_.pageLayout());
}

void TPdfDrucker::beginDoc() {
    if (laeuft_) return;
    fehler_.clear(); // one job after the other
    teile_ = 0;
    datei_ = std::make_unique<TErsetzung>(pfad_);
    if (!datei_->oeffne()) {
        scheitere(datei_->fehler());
        return;
    }
    ganz_ = std::make_unique<TPdfZusammenfuehrung>(
        [this](const char* daten, std::size_t laenge) { return datei_->schreibe(daten, laenge); });
    seiten_ = 1;
    seite_ = TDruckseite{};
    lauf_.clear();
    schluss_ = false;
    // No painter runs before this point, which is why the fields above are set without the lock.
    for (unsigned i = 0; i < faeden_; ++i)
        maler_.emplace_back([this] { arbeite(); });
    laeuft_ = true;
    // As a painter begun on the device would be.
    canvas_.setzeGeraet(nullptr, &messer_);
    canvas_.nimmAuf(&seite_);
}

void TPdfDrucker::newPage() {
    if (!laeuft_) return;
    schliesseSeiteAb();
    // Bounds the memory held by unfinished work: with 4 painters the caller waits here once a
    // ninth part is open.
    fuegeAn(2 * std::size_t{faeden_});
    if (!laeuft_) return;
    ++seiten_;
}

void TPdfDrucker::endDoc() {
    if (!laeuft_) {
        halteAn();
        return;
    }
    schliesseSeiteAb();
    gibAb();
    // Zero open parts allowed: waits until the last one is painted and appended.
    fuegeAn(0);
    if (!laeuft_) return;
    laeuft_ = false;
    halteAn();
    std::vector<int> reihenfolge(static_cast<std::size_t>(teile_));
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    if (!ganz_->schliesseAb(reihenfolge, {}, titel_) || !datei_->schliesseAb())
        fehler_ = datei_->fehler();
    canvas_.nimmAuf(nullptr);
    canvas_.setzeGeraet(nullptr, &messer_);
}

void TPdfDrucker::schliesseSeiteAb() {
    lauf_.push_back(std::move(seite_));
    // canvas_ holds the address of seite_ since beginDoc, so the object is emptied in place and
    // takes the next page.
    seite_ = TDruckseite{};
    // With 4 painters a run closes at 4 pages up to page 39, at 10 around page 80 and at 32 from
    // page 256 on.
    const std::size_t laenge =
        std::clamp<std::size_t>(seiten_ / (2 * std::size_t{faeden_}), KuerzesterLauf, LaengsterLauf);
    if (lauf_.size() >= laenge) gibAb();
}

// The part goes into both queues: offen_ keeps the page order for appending, wartend_ is what the
// painters take from.
void TPdfDrucker::gibAb() {
    if (lauf_.empty()) return;
    auto teil = std::make_shared<TTeil>();
    teil->Seiten = std::move(lauf_);
    lauf_.clear();
    {
        std::lock_guard<std::mutex> sperre(m_);
        offen_.push_back(teil);
        wartend_.push_back(teil);
    }
    arbeit_.notify_one();
}

void TPdfDrucker::fuegeAn(std::size_t offen) {
    for (;;) {
        std::shared_ptr<TTeil> vorne;
        {
            std::unique_lock<std::mutex> sperre(m_);
            if (offen_.empty()) return;
            // Only the calling thread removes from offen_, so its front stays the same part during
            // the wait.
            if (offen_.size() > offen)
                fertig_.wait(sperre, [&] { return offen_.front()->Fertig; });
            if (!offen_.front()->Fertig) return;
            vorne = std::move(offen_.front());
            offen_.pop_front();
        }
        // From here on the lock is released: painters go on during the file write, and scheitere
        // can take m_ itself.
        if (!vorne->Ok) {
            scheitere("Cannot write " + pfad_);
            return;
        }
        std::string grund;
        const std::string_view pdf(vorne->Pdf.constData(), static_cast<std::size_t>(vorne->Pdf.size()));
        if (ganz_->fuegeAn(pdf, grund) < 0) {
            scheitere(grund.empty() ? datei_->fehler() : "Cannot write " + pfad_ + ": " + grund);
            return;
        }
        ++teile_;
    }
}

void TPdfDrucker::arbeite() {
    for (;;) {
        std::shared_ptr<TTeil> teil;
        {
            std::unique_lock<std::mutex> sperre(m_);
            arbeit_.wait(sperre, [&] { return schluss_ || !wartend_.empty(); });
            if (wartend_.empty()) return;
            teil = std::move(wartend_.front());
            wartend_.pop_front();
        }
        const bool ok = maleTeil(teil->Seiten, teil->Pdf);
        // Frees the recorded pages now, as the part may wait a while for its turn.
        teil->Seiten = {};
        {
            std::lock_guard<std::mutex> sperre(m_);
            teil->Ok = ok;
            teil->Fertig = true;
        }
        fertig_.notify_all();
    }
}

// Painters finish the part in hand, then find wartend_ empty and leave. After the join the rest
// needs no lock. With no painters running this does nothing harmful, so it may be called
// repeatedly.
void TPdfDrucker::halteAn() {
    {
        std::lock_guard<std::mutex> sperre(m_);
        schluss_ = true;
        wartend_.clear();
    }
    arbeit_.notify_all();
    for (std::thread& t : maler_)
        t.join();
    maler_.clear();
    offen_.clear();
    lauf_.clear();
}

void TPdfDrucker::scheitere(const std::string& meldung) {
    // The first message stays, being the cause of later ones.
    if (fehler_.empty()) fehler_ = meldung;
    laeuft_ = false;
    halteAn();
    if (datei_) datei_->verwirf();
    canvas_.nimmAuf(nullptr);
    canvas_.setzeGeraet(nullptr, &messer_);
}
