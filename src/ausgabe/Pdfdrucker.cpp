#include "ausgabe/Pdfdrucker.h"

#include "export/pdfzusammen.h"
#include "platform/ersetzung.h"
#include "platform/meldung.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <numeric>
#include <system_error>

namespace {

// Pages per part: a part carries its own copy of the fonts it uses, so long
// jobs take long runs; the first runs are short so that a short job still
// spreads over the painters.
constexpr std::size_t KuerzesterLauf = 8, LaengsterLauf = 32;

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

// The painters of the process: threads that paint PDF parts for any job.
// They stay until the application object goes, so that the fonts each has
// made ready stay ready for the next job.
class TMalerei {
  public:
    // Runs aufgabe on a painter. One more painter starts for it when every
    // one there is has work and fewer than hoechstens are there.
    static void gib(std::function<void()> aufgabe, unsigned hoechstens) {
        std::lock_guard<std::mutex> sperre(wer());
        if (!die()) {
            die() = new TMalerei;
            qAddPostRoutine(&TMalerei::halteAn);
        }
        die()->nimm(std::move(aufgabe), hoechstens);
    }

  private:
    static std::mutex& wer() {
        static std::mutex m;
        return m;
    }
    static TMalerei*& die() {
        static TMalerei* malerei = nullptr;
        return malerei;
    }

    // Every job has waited for its parts by now: the painters are idle.
    static void halteAn() {
        TMalerei* m = nullptr;
        {
            std::lock_guard<std::mutex> sperre(wer());
            std::swap(m, die());
        }
        if (!m) return;
        {
            std::lock_guard<std::mutex> sperre(m->m_);
            m->schluss_ = true;
        }
        m->arbeit_.notify_all();
        for (std::thread& t : m->maler_)
            t.join();
        delete m;
    }

    void nimm(std::function<void()> aufgabe, unsigned hoechstens) {
        bool neu = false;
        {
            std::lock_guard<std::mutex> sperre(m_);
            aufgaben_.push_back(std::move(aufgabe));
            neu = untaetig_ < aufgaben_.size() && maler_.size() < hoechstens;
        }
        if (!neu) {
            arbeit_.notify_one();
            return;
        }
        try {
            maler_.emplace_back([this] { arbeite(); });
        } catch (const std::system_error&) {
            // No thread more: a painter there takes the task, and without
            // any the calling thread does it now.
            if (!maler_.empty()) {
                arbeit_.notify_one();
                return;
            }
            std::function<void()> selbst;
            {
                std::lock_guard<std::mutex> sperre(m_);
                selbst = std::move(aufgaben_.back());
                aufgaben_.pop_back();
            }
            selbst();
        }
    }

    void arbeite() {
        for (;;) {
            std::function<void()> aufgabe;
            {
                std::unique_lock<std::mutex> sperre(m_);
                ++untaetig_;
                arbeit_.wait(sperre, [&] { return schluss_ || !aufgaben_.empty(); });
                --untaetig_;
                if (aufgaben_.empty()) return;
                aufgabe = std::move(aufgaben_.front());
                aufgaben_.pop_front();
            }
            aufgabe();
        }
    }

    std::mutex m_;
    std::condition_variable arbeit_;
    std::deque<std::function<void()>> aufgaben_;
    std::vector<std::thread> maler_; // started and joined under wer()
    std::size_t untaetig_ = 0;       // painters waiting for work
    bool schluss_ = false;
};

} // namespace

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

void TPdfDrucker::messeVor(const std::function<void()>& druck) {
    class TStumm : public TMeldungsziel {
        void zeige(TMeldungsArt, const std::string&) override {}
    } stumm;
    TBreitenVorlauf vorlauf;
    {
        const TMeldungszielWahl wahl(stumm);
        vorlauf_ = true;
        notiereTexte(canvas_, vorlauf, druck);
        vorlauf_ = false;
    }
    vorlauf.messe(faeden_);
}

void TPdfDrucker::beginDoc() {
    if (laeuft_ || vorlauf_) return;
    fehler_.clear(); // one job after the other
    Beschriftungen.clear();
    verweise_.clear();
    teilAnfang_.clear();
    gefuegt_ = 0;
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
    laeuft_ = true;
    // As a painter begun on the device would be.
    canvas_.setzeGeraet(nullptr, &messer_);
    canvas_.nimmAuf(&seite_);
}

void TPdfDrucker::newPage() {
    if (!laeuft_ || vorlauf_) return;
    schliesseSeiteAb();
    fuegeAn(2 * std::size_t{faeden_});
    if (!laeuft_) return;
    ++seiten_;
}

void TPdfDrucker::endDoc() {
    if (vorlauf_) return;
    if (!laeuft_) {
        halteAn();
        return;
    }
    schliesseSeiteAb();
    // The last part waits for the next painter free, this thread included.
    gibAb(false);
    fuegeAn(0);
    if (!laeuft_) return;
    laeuft_ = false;
    halteAn();
    std::vector<int> reihenfolge(static_cast<std::size_t>(teile_));
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    // The pages are labelled as their footers say, so that a viewer's "go to
    // page" and the printed numbers agree.
    std::vector<std::string> beschriftungen;
    std::vector<std::int32_t> nummern;
    for (const TSeitenbeschriftung& b : Beschriftungen) {
        beschriftungen.push_back(b.Text);
        nummern.push_back(b.Seite);
    }
    const std::vector<TGliederungspunkt> gliederung =
        gliederung_ ? gliederung_(nummern) : std::vector<TGliederungspunkt>{};
    if (!ganz_->schliesseAb(reihenfolge, gliederung, titel_, beschriftungen) ||
        !datei_->schliesseAb())
        fehler_ = datei_->fehler();
    canvas_.nimmAuf(nullptr);
    canvas_.setzeGeraet(nullptr, &messer_);
}

void TPdfDrucker::schliesseSeiteAb() {
    lauf_.push_back(std::move(seite_));
    seite_ = TDruckseite{};
    const std::size_t laenge = std::clamp<std::size_t>(seiten_ / (2 * std::size_t{faeden_}),
                                                       KuerzesterLauf, LaengsterLauf);
    if (lauf_.size() >= laenge) gibAb();
}

void TPdfDrucker::gibAb(bool mehrMaler) {
    if (lauf_.empty()) return;
    auto teil = std::make_shared<TTeil>();
    teil->Seiten = std::move(lauf_);
    teil->Seitenzahl = teil->Seiten.size();
    lauf_.clear();
    {
        std::lock_guard<std::mutex> sperre(m_);
        offen_.push_back(teil);
        wartend_.push_back(teil);
        if (mehrMaler) ++ausstehend_;
    }
    if (mehrMaler) TMalerei::gib([this] { maleWartenden(); }, faeden_);
}

void TPdfDrucker::maleWartenden() {
    std::shared_ptr<TTeil> teil;
    {
        std::lock_guard<std::mutex> sperre(m_);
        if (!wartend_.empty()) {
            teil = std::move(wartend_.front());
            wartend_.pop_front();
        }
    }
    if (teil) male(*teil);
    // The job may end as soon as the count is down: notified under the lock,
    // nothing of it is touched afterwards.
    std::lock_guard<std::mutex> sperre(m_);
    --ausstehend_;
    fertig_.notify_all();
}

void TPdfDrucker::fuegeAn(std::size_t offen) {
    for (;;) {
        std::shared_ptr<TTeil> vorne, selbst;
        {
            std::unique_lock<std::mutex> sperre(m_);
            if (offen_.empty()) return;
            if (offen_.size() > offen && !offen_.front()->Fertig) {
                // Rather than wait, this thread paints a part no painter has
                // taken yet: its fonts are ready from measuring the pages.
                if (!wartend_.empty()) {
                    selbst = std::move(wartend_.front());
                    wartend_.pop_front();
                } else {
                    fertig_.wait(sperre, [&] { return offen_.front()->Fertig; });
                }
            }
            if (!selbst) {
                if (!offen_.front()->Fertig) return;
                vorne = std::move(offen_.front());
                offen_.pop_front();
            }
        }
        if (selbst) {
            male(*selbst);
            continue;
        }
        if (!vorne->Ok) {
            scheitere("Cannot write " + pfad_);
            return;
        }
        std::string grund;
        const std::string_view pdf(vorne->Pdf.constData(),
                                   static_cast<std::size_t>(vorne->Pdf.size()));
        const int teil = ganz_->fuegeAn(pdf, grund, verweiseFuer(vorne->Seitenzahl));
        if (teil < 0) {
            scheitere(grund.empty() ? datei_->fehler() : "Cannot write " + pfad_ + ": " + grund);
            return;
        }
        teilAnfang_.push_back(gefuegt_);
        gefuegt_ += ganz_->Seiten(teil);
        ++teile_;
    }
}

void TPdfDrucker::male(TTeil& teil) {
    const bool ok = maleTeil(teil.Seiten, teil.Pdf);
    teil.Seiten = {};
    {
        std::lock_guard<std::mutex> sperre(m_);
        teil.Ok = ok;
        teil.Fertig = true;
    }
    fertig_.notify_all();
}

void TPdfDrucker::halteAn() {
    // The painters' tasks reach into this object: each must be over.
    std::unique_lock<std::mutex> sperre(m_);
    wartend_.clear();
    fertig_.wait(sperre, [&] { return ausstehend_ == 0; });
    offen_.clear();
    lauf_.clear();
}

void TPdfDrucker::scheitere(const std::string& meldung) {
    if (fehler_.empty()) fehler_ = meldung;
    laeuft_ = false;
    halteAn();
    if (datei_) datei_->verwirf();
    canvas_.nimmAuf(nullptr);
    canvas_.setzeGeraet(nullptr, &messer_);
}

void TPdfDrucker::verweiseAuf(const TSeitenverweis& v) {
    if (!laeuft_ || vorlauf_ || seiten_ == 0) return;
    if (verweise_.size() < seiten_) verweise_.resize(seiten_);
    verweise_[seiten_ - 1].push_back(v);
}

std::vector<std::vector<TPdfZusammenfuehrung::TVerweis>>
TPdfDrucker::verweiseFuer(std::size_t seiten) const {
    std::vector<std::vector<TPdfZusammenfuehrung::TVerweis>> r(seiten);
    for (std::size_t j = 0; j < seiten; ++j) {
        const std::size_t blatt = gefuegt_ + j;
        if (blatt >= verweise_.size()) break;
        for (const TSeitenverweis& v : verweise_[blatt]) {
            // The page that carries the number first, in a part joined before.
            std::size_t ziel = 0;
            while (ziel < Beschriftungen.size() && Beschriftungen[ziel].Seite != v.Seite)
                ++ziel;
            if (ziel >= gefuegt_ + seiten) continue;
            if (ziel >= gefuegt_) { // a page of this part
                r[j].push_back(pdfVerweis(v.Links, v.Oben, v.Rechts, v.Unten, -1, ziel - gefuegt_));
                continue;
            }
            std::size_t t = teilAnfang_.size() - 1;
            while (teilAnfang_[t] > ziel)
                --t;
            r[j].push_back(pdfVerweis(v.Links, v.Oben, v.Rechts, v.Unten, static_cast<int>(t),
                                      ziel - teilAnfang_[t]));
        }
    }
    return r;
}

TPdfZusammenfuehrung::TVerweis pdfVerweis(std::int32_t links, std::int32_t oben,
                                          std::int32_t rechts, std::int32_t unten, int teil,
                                          std::size_t seite) {
    const QPageLayout layout = TQtDrucker::pdfSeite();
    const QMarginsF rand = layout.margins(QPageLayout::Millimeter);
    const double hoehe = layout.fullRect(QPageLayout::Point).height();
    const double punkt = 72.0 / 25.4;
    return {(rand.left() + links / 10.0) * punkt,
            hoehe - (rand.top() + unten / 10.0) * punkt,
            (rand.left() + rechts / 10.0) * punkt,
            hoehe - (rand.top() + oben / 10.0) * punkt,
            teil,
            seite};
}

std::vector<std::vector<TPdfZusammenfuehrung::TVerweis>>
verweiseImTeil(const std::vector<std::vector<TSeitenverweis>>& verweise,
               const std::vector<std::int32_t>& seiten) {
    std::vector<std::vector<TPdfZusammenfuehrung::TVerweis>> r(verweise.size());
    for (std::size_t j = 0; j < verweise.size(); ++j)
        for (const TSeitenverweis& v : verweise[j]) {
            const auto ziel = std::find(seiten.begin(), seiten.end(), v.Seite);
            if (ziel != seiten.end())
                r[j].push_back(pdfVerweis(v.Links, v.Oben, v.Rechts, v.Unten, -1,
                                          static_cast<std::size_t>(ziel - seiten.begin())));
        }
    return r;
}
