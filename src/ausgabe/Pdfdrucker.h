#pragma once
// The printer of veltrano --pdf: a PDF file as TQtDrucker writes one (A4 with
// TQtDrucker::pdfSeite(), fonts embedded), whose pages are painted on several
// threads. The canvas records each page as it is composed; runs of
// consecutive pages are painted into PDF parts of their own by the painter
// threads of the process (kept for the life of the application object) and by
// the job's own thread while it would wait, and the parts are joined in page
// order into the file as they are done. Pages look exactly as the same job on
// a TQtDrucker paints them.
//
// The file is written beside its path and moved there only by a successful
// endDoc: an existing file is replaced by a complete new one or not at all.
// Failures do not throw: the job's first one is kept in fehler() (a message
// for the user that names the file), and the rest of the job is skipped.
#include "export/pdfgliederung.h"
#include "export/pdfzusammen.h"
#include "platform/drucker.h"
#include "platform/qt/qtdrucker.h"

#include <QBuffer>
#include <QPdfWriter>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TErsetzung;

// A box on a printed page (print units: tenths of a millimetre from the
// printable area's top left corner, y down) as a link's box on a page of
// TQtDrucker::pdfSeite() (PDF points from the page's bottom left corner),
// leading to page seite of part teil (-1: the part of the page itself).
TPdfZusammenfuehrung::TVerweis pdfVerweis(std::int32_t links, std::int32_t oben,
                                          std::int32_t rechts, std::int32_t unten, int teil,
                                          std::size_t seite);

// The links of a job printed into one PDF part, for each of its sheets:
// verweise[j] the places of sheet j that lead to a page number, seiten[j] the
// page number sheet j carries. Each leads to the first sheet of the part
// that carries its number; a number no sheet carries leads nowhere.
std::vector<std::vector<TPdfZusammenfuehrung::TVerweis>>
verweiseImTeil(const std::vector<std::vector<TSeitenverweis>>& verweise,
               const std::vector<std::int32_t>& seiten);

class TPdfDrucker : public TDrucker {
  public:
    // faeden: the painter threads a job may use at most (at least one), besides
    // its own thread.
    TPdfDrucker(const std::string& pfad, unsigned faeden);
    ~TPdfDrucker() override;
    TPdfDrucker(const TPdfDrucker&) = delete;
    TPdfDrucker& operator=(const TPdfDrucker&) = delete;

    void setTitle(const std::string& titel) override { titel_ = titel; }
    void beginDoc() override;
    void newPage() override;
    void endDoc() override;
    Canvas& canvas() override { return canvas_; }
    int horzSizeMM() const override;
    int vertSizeMM() const override;

    // Runs druck, a whole job on this printer, once on guessed text widths,
    // which notes the texts the job measures, and measures those on faeden
    // threads at once into this thread's width store: the real job that
    // follows finds most widths it needs there. That run prints nothing, and
    // what it would show is dropped.
    void messeVor(const std::function<void()>& druck);

    const std::string& fehler() const override { return fehler_; }
    // Entries of the contents list become links to their pages.
    void verweiseAuf(const TSeitenverweis& v) override;
    // The outline of the file, asked for when the job ends with the page
    // number each page carries, in page order; none by default.
    void setzeGliederung(
        std::function<std::vector<TGliederungspunkt>(const std::vector<std::int32_t>&)> g) {
        gliederung_ = std::move(g);
    }
    // The parts the last job was painted in.
    int teile() const { return teile_; }

  private:
    struct TTeil {
        std::vector<TDruckseite> Seiten;
        std::size_t Seitenzahl = 0; // of Seiten, kept when they are painted
        QByteArray Pdf;
        bool Fertig = false, Ok = false;
    };

    // The page recorded so far joins the pages for the next part; a full run
    // of them is handed to the painters.
    void schliesseSeiteAb();
    // Hands the pages over as a part; mehrMaler: a painter more may start for it.
    void gibAb(bool mehrMaler = true);
    // Joins the finished parts at the front into the file, painting or
    // waiting for the front one while more than offen are handed over and not
    // joined.
    void fuegeAn(std::size_t offen);
    void male(TTeil& teil);
    // A painter's task: paints the first part that waits, if any.
    void maleWartenden();
    // Drops the parts not joined yet once no painter works on this job.
    void halteAn();
    void scheitere(const std::string& meldung);
    // The links of the next part to be joined, of so many pages.
    std::vector<std::vector<TPdfZusammenfuehrung::TVerweis>> verweiseFuer(std::size_t seiten) const;

    std::string pfad_, titel_, fehler_;
    std::function<std::vector<TGliederungspunkt>(const std::vector<std::int32_t>&)> gliederung_;
    unsigned faeden_;
    QBuffer nichts_;    // the measuring writer's device: it never writes
    QPdfWriter messer_; // pages are measured and composed on its metrics
    TQtDruckerCanvas canvas_;
    std::unique_ptr<TErsetzung> datei_;
    std::unique_ptr<TPdfZusammenfuehrung> ganz_;
    TDruckseite seite_;
    std::vector<TDruckseite> lauf_;                     // pages for the next part
    std::size_t seiten_ = 0;                            // pages of the job so far
    std::vector<std::vector<TSeitenverweis>> verweise_; // the links of each page of the job
    std::vector<std::size_t> teilAnfang_;               // the first page of each part joined
    std::size_t gefuegt_ = 0;                           // pages joined into the file
    int teile_ = 0;                                     // parts joined into the file
    bool laeuft_ = false;
    bool vorlauf_ = false; // in messeVor: the job's begin, pages and end do nothing

    std::mutex m_;
    std::condition_variable fertig_;
    std::deque<std::shared_ptr<TTeil>> offen_;   // handed over, in page order, not joined
    std::deque<std::shared_ptr<TTeil>> wartend_; // not yet taken by a painter
    std::size_t ausstehend_ = 0;                 // painters' tasks for this job not yet over
};
