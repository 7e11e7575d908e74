#include "ausgabe/Stapelausgabe.h"

#include "ausgabe/Dateiausgabe.h"
#include "ausgabe/Fortschrittszeile.h"
#include "ausgabe/Pdfdrucker.h"
#include "constructs/laden.h"
#include "constructs/programm.h"
#include "export/arbeit.h"
#include "export/pdfgliederung.h"
#include "export/pdfzusammen.h"
#include "export/quellen.h"
#include "export/uebersicht.h"
#include "model/komplex.h"
#include "platform/abbruch.h"
#include "platform/dateikennung.h"
#include "platform/drucker.h"
#include "platform/ersetzung.h"
#include "platform/meldung.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qtdrucker.h"
#include "printing/drucken.h"
#include "printing/seite.h"
#include "source/parser.h"
#include "source/symbole.h"

#include <QGuiApplication>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int Unbrauchbar = 1, FalscheWorte = 2, NichtGemacht = 3;

// Collects what a worker would show, for the calling thread to show in the
// order of the sources.
class TSammelziel : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string& text) override { Texte.push_back(text); }
    std::vector<std::string> Texte;
};

// The folders of our own that runs of this program make for the parts of a
// PDF are "veltrano-pdf-<process id>-XXXXXX".
constexpr const char* ArbeitsordnerAnfang = "veltrano-pdf-";

// The process id in the name of such a folder, or 0.
long ordnerProzess(const std::string& name) {
    const std::string anfang = ArbeitsordnerAnfang;
    if (name.compare(0, anfang.size(), anfang) != 0) return 0;
    long pid = 0;
    std::size_t i = anfang.size();
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 100000000; ++i)
        pid = pid * 10 + (name[i] - '0');
    return i < name.size() && name[i] == '-' ? pid : 0;
}

// Removes the work folders in ort that runs which ended without removing
// them left behind (killed, or ended by power loss): ours (same owner) and
// of processes that no longer run.
void entferneVerwaisteOrdner(const std::filesystem::path& ort) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(ort, ec), ende; !ec && it != ende;
         it.increment(ec)) {
        const long pid = ordnerProzess(it->path().filename().string());
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        std::error_code weg;
        std::filesystem::remove_all(it->path(), weg);
    }
}

// A folder of our own in ort for the parts of the PDF, removed with what it
// holds, also when a signal ends the run.
class TArbeitsordner {
  public:
    explicit TArbeitsordner(const std::filesystem::path& ort) {
        entferneVerwaisteOrdner(ort);
        std::string muster =
            (ort / (ArbeitsordnerAnfang + std::to_string(::getpid()) + "-XXXXXX")).string();
        if (!::mkdtemp(muster.data())) return;
        Pfad = muster;
        merkeArbeitsordner(Pfad);
    }
    ~TArbeitsordner() {
        if (Pfad.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(Pfad, ec);
        vergissArbeitsordner(Pfad);
    }
    TArbeitsordner(const TArbeitsordner&) = delete;
    TArbeitsordner& operator=(const TArbeitsordner&) = delete;

    std::string Pfad; // empty when it could not be made
};

// Where the parts of the PDF go. They live only until they are taken over:
// memory (/dev/shm) serves them best, as each is written through a checked
// write that flushes it to disk. When memory cannot hold a part (a container's
// /dev/shm is often 64 MB), that part and all after it go to the temporary
// folder instead.
class TTeilablage {
  public:
    TTeilablage() : speicher_(std::make_unique<TArbeitsordner>("/dev/shm")) {
        // What dead runs left in the temporary folder goes as well, even
        // when this run needs no folder there.
        entferneVerwaisteOrdner(platz());
        if (speicher_->Pfad.empty()) weicheAus();
    }

    bool ok() {
        const std::lock_guard<std::mutex> l(m_);
        return !aktiv()->Pfad.empty();
    }
    // Where part i is written now.
    std::string datei(std::size_t i) {
        const std::lock_guard<std::mutex> l(m_);
        return aktiv()->Pfad + "/" + std::to_string(i) + ".pdf";
    }
    // The part at pfad could not be written: where to write it again, in the
    // temporary folder; empty when it was there already.
    std::string ausweichen(const std::string& pfad, std::size_t i) {
        const std::lock_guard<std::mutex> l(m_);
        if (!platte_) weicheAus();
        if (platte_->Pfad.empty() || pfad.compare(0, platte_->Pfad.size(), platte_->Pfad) == 0)
            return {};
        return platte_->Pfad + "/" + std::to_string(i) + ".pdf";
    }

  private:
    static std::filesystem::path platz() {
        std::error_code ec;
        const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
        return ec ? "/tmp" : tmp;
    }
    void weicheAus() { platte_ = std::make_unique<TArbeitsordner>(platz()); }
    TArbeitsordner* aktiv() { return platte_ ? platte_.get() : speicher_.get(); }

    std::mutex m_;
    std::unique_ptr<TArbeitsordner> speicher_, platte_;
};

// Reads a whole file; false when it cannot be read.
bool liesDatei(const std::string& pfad, std::string& inhalt) {
    std::ifstream ein(pfad, std::ios::binary | std::ios::ate);
    if (!ein) return false;
    const std::streamoff groesse = ein.tellg();
    if (groesse < 0) return false;
    inhalt.resize(static_cast<std::size_t>(groesse));
    ein.seekg(0);
    ein.read(inhalt.data(), groesse);
    return ein.gcount() == groesse;
}

// One source's printed document, a PDF file of its own in the work folder
// until it is taken over.
struct TGedruckt {
    bool Ok = false;
    bool Schreibfehler = false; // the part could not be written
    std::vector<std::string> Meldungen;
    std::string Pdf;                         // the part's file
    std::vector<std::int32_t> Seitenliste;   // the page number on each sheet
    std::vector<std::string> Beschriftungen; // the footer of each sheet
    std::vector<TGliederungspunkt> Routinen; // sheets counted from the part's first
    // The links of each sheet (the contents list's entries), to sheets of the part.
    std::vector<std::vector<TPdfZusammenfuehrung::TVerweis>> Verweise;
};

// A source's PDF part, which notes the places of each sheet that lead to a
// page (the entries of the contents list) so that they can become links.
class TVerweisdrucker : public TQtDrucker {
  public:
    using TQtDrucker::TQtDrucker;
    std::vector<std::vector<TSeitenverweis>> Verweise; // by sheet of the job

    void beginDoc() override {
        Verweise.assign(1, {});
        TQtDrucker::beginDoc();
    }
    void newPage() override {
        TQtDrucker::newPage();
        Verweise.emplace_back();
    }
    void verweiseAuf(const TSeitenverweis& v) override {
        if (!Verweise.empty()) Verweise.back().push_back(v);
    }
};

// Messages of capture do not say which source they are about: among those of
// many sources each is named.
std::vector<std::string> benannt(std::vector<std::string> texte, const std::string& quelle) {
    for (std::string& t : texte)
        if (t.find(quelle) == std::string::npos) t = quelle + ": " + t;
    return texte;
}

// Captures and prints one source on this thread into a PDF of its own,
// exactly as a print of it alone.
void druckeQuelle(const std::string& quelle, const std::string& titel, Regelwerk regeln,
                  const std::string& teil, TGedruckt& e) {
    TSammelziel ziel;
    const TMeldungszielWahl wahl(ziel);
    TQtCanvas seite;
    std::optional<TDokument> d =
        ladeDokument(quelle, {.Regeln = regeln, .PaintBox = &seite, .Geometrie = true});
    if (d) {
        if (!d->Wurzel->K->erster) {
            ziel.zeige(TMeldungsArt::Fehler, quelle + " holds nothing to print");
        } else {
            TVerweisdrucker drucker(teil);
            TDruckergebnis gedruckt = drucke(*d, drucker, titel);
            e.Ok = gedruckt.Ok;
            e.Seitenliste = std::move(gedruckt.Seiten);
            e.Pdf = teil;
            if (e.Ok && !gedruckt.Fehler.empty()) {
                ziel.zeige(TMeldungsArt::Fehler, gedruckt.Fehler);
                e.Ok = false;
                e.Schreibfehler = true;
            }
            e.Routinen = Routinengliederung(*d->Wurzel, *d->Parser, e.Seitenliste);
            e.Verweise = verweiseImTeil(drucker.Verweise, e.Seitenliste);
            for (const TSeitenbeschriftung& b : drucker.Beschriftungen)
                e.Beschriftungen.push_back(b.Text);
        }
    }
    e.Meldungen = benannt(std::move(ziel.Texte), quelle);
}

// The overview pages as a PDF file of their own at pfad, in the print font
// of the documents; a message for the user when it could not be made.
// Its pages' footers go to beschriftungen, and where each line stands on
// which of its pages to felder.
std::string uebersichtsPdf(const std::string& pfad, const std::string& kopf,
                           const std::vector<TUebersichtszeile>& zeilen,
                           std::vector<std::string>& beschriftungen,
                           std::vector<TUebersichtsfeld>& felder, Regelwerk regeln) {
    TQtDrucker drucker(pfad);
    drucker.canvas().setzeZeichenweise(regeln == Regelwerk::modern);
    const TDruckerWahl wahl(drucker);
    TQtCanvas seite;
    drucker.setTitle(kopf);
    drucker.beginDoc();
    druckeUebersicht(kopf, zeilen, &seite);
    drucker.endDoc();
    felder = Uebersichtsfelder(zeilen.size());
    for (const TSeitenbeschriftung& b : drucker.Beschriftungen)
        beschriftungen.push_back(b.Text);
    return drucker.fehler();
}

// The entries with their sheets moved on by versatz.
void verschiebe(std::vector<TGliederungspunkt>& punkte, std::int32_t versatz) {
    for (TGliederungspunkt& p : punkte) {
        p.Seite += versatz;
        verschiebe(p.Unter, versatz);
    }
}

// The number of overview pages for so many lines on the PDF's pages.
std::int32_t uebersichtsSeiten(std::size_t zeilen, const std::string& pfad) {
    TQtDrucker drucker(pfad); // measures only: never begun, writes nothing
    const TDruckerWahl wahl(drucker);
    TQtCanvas seite;
    if (!DruckMoeglich(drucker, &seite)) return 1;
    DruckEinrichten(&seite);
    return Uebersichtsseiten(zeilen);
}

TQuellenliste quellenMitMeldung(const TStapelauftrag& a, int& status) {
    TQuellenliste q = sammleQuellen(a.Angaben, a.MitInc);
    for (const std::string& f : q.Fehler)
        Meldungsziel().zeige(TMeldungsArt::Fehler, f);
    if (!q.Fehler.empty()) status = Unbrauchbar;
    return q;
}

} // namespace

int schreibePdfStapel(int& argc, char** argv, const TStapelauftrag& auftrag) {
    QGuiApplication anwendung(argc, argv);
    int status = 0;
    {
        // Settings the page cannot take are refused once, before any source
        // is read, rather than for every source.
        TQtDrucker messer(auftrag.Ausgabe); // measures only: never begun, writes nothing
        TQtCanvas seite;
        if (!DruckMoeglich(messer, &seite)) return NichtGemacht;
    }
    const TQuellenliste quellen = quellenMitMeldung(auftrag, status);
    const std::size_t n = quellen.Dateien.size();
    const std::string ersetzt = TQuellenschutz(quellen.Dateien).ersetzteQuelle(auftrag.Ausgabe);
    if (!ersetzt.empty()) {
        Meldungsziel().zeige(TMeldungsArt::Fehler,
                             ersetztQuelleMeldung("--pdf", auftrag.Ausgabe, ersetzt));
        return FalscheWorte;
    }
    TTeilablage ordner;
    if (!ordner.ok()) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, "Cannot make a folder for the parts of " +
                                                       auftrag.Ausgabe +
                                                       " in /dev/shm or the temporary folder");
        return NichtGemacht;
    }

    // Each source's PDF is taken over as soon as it and those before it are
    // done; the overview, which needs every page count, comes last in the
    // file and first in its page order.
    TErsetzung datei(auftrag.Ausgabe);
    bool geoeffnet = false, schreibfehler = false;
    TPdfZusammenfuehrung pdf([&](const char* daten, std::size_t laenge) {
        if (!geoeffnet) {
            geoeffnet = true;
            if (!datei.oeffne()) return false;
        }
        return datei.schreibe(daten, laenge);
    });
    // Footers and the overview name each source by its path below the folder
    // the sources share, so that files of the same name can be told apart;
    // a single source keeps its bare name.
    const std::vector<std::string> namen = Uebersichtsnamen(quellen.Dateien);
    std::vector<TGedruckt> gedruckt(n);
    std::atomic<bool> teilFehlt{false};
    std::vector<std::size_t> gute;
    std::vector<int> teile;
    std::int64_t seiten = 0;
    {
        TFortschrittszeile fortschritt;
        verteile(
            n, Arbeitskerne(),
            [&](std::size_t i) {
                if (teilFehlt) return; // the run fails anyway
                const std::string teil = ordner.datei(i);
                druckeQuelle(quellen.Dateien[i], namen[i], auftrag.Regeln, teil, gedruckt[i]);
                if (!gedruckt[i].Schreibfehler) return;
                const std::string neu = ordner.ausweichen(teil, i);
                if (neu.empty()) return;
                gedruckt[i] = TGedruckt{};
                druckeQuelle(quellen.Dateien[i], namen[i], auftrag.Regeln, neu, gedruckt[i]);
            },
            [&](std::size_t i) {
                TGedruckt& e = gedruckt[i];
                if (teilFehlt) return;
                if (!e.Ok && e.Meldungen.empty())
                    e.Meldungen.push_back(quellen.Dateien[i] + " could not be printed");
                std::string bytes;
                if (e.Ok && !liesDatei(e.Pdf, bytes)) {
                    e.Ok = false;
                    e.Schreibfehler = true;
                    e.Meldungen.push_back("Cannot read the part " + e.Pdf);
                }
                if (e.Ok && !schreibfehler) {
                    std::string grund;
                    const int teil = pdf.fuegeAn(bytes, grund, e.Verweise);
                    if (teil >= 0) {
                        gute.push_back(i);
                        teile.push_back(teil);
                        seiten += static_cast<std::int64_t>(pdf.Seiten(teil));
                    } else if (grund.empty()) {
                        schreibfehler = true;
                    } else {
                        e.Ok = false;
                        e.Meldungen.push_back(quellen.Dateien[i] + ": " + grund);
                    }
                }
                std::error_code ec;
                std::filesystem::remove(e.Pdf, ec);
                fortschritt.melde(e.Meldungen);
                // A part that could be written nowhere is a full disk, not
                // an unusable source: the output cannot be made.
                if (e.Schreibfehler) teilFehlt = true;
                if (!e.Ok) status = Unbrauchbar;
                fortschritt.zeige(Fortschrittstext(i + 1, n, seiten));
            });
    }
    if (schreibfehler) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, datei.fehler());
        return NichtGemacht;
    }
    if (teilFehlt) return NichtGemacht;
    if (gute.empty()) {
        Meldungsziel().zeige(TMeldungsArt::Fehler,
                             "There is nothing to print into " + auftrag.Ausgabe);
        return status == 0 ? Unbrauchbar : status;
    }

    std::vector<TUebersichtszeile> zeilen;
    std::vector<TGliederungspunkt> gliederung;
    // sheets before the next source
    std::string uebersichtsteil = ordner.datei(n);
    std::int32_t blatt = uebersichtsSeiten(gute.size(), uebersichtsteil);
    for (std::size_t k = 0; k < gute.size(); ++k) {
        TGedruckt& e = gedruckt[gute[k]];
        zeilen.push_back({namen[gute[k]], blatt + 1});
        TGliederungspunkt p{namen[gute[k]], blatt, std::move(e.Routinen)};
        verschiebe(p.Unter, blatt);
        gliederung.push_back(std::move(p));
        blatt += static_cast<std::int32_t>(pdf.Seiten(teile[k]));
    }
    const std::string dateien = mitTausendern(static_cast<std::int64_t>(gute.size())) + " files";
    const std::string kopf = "Overview: " + dateien + ", " + mitTausendern(blatt) + " pages";
    std::vector<std::string> beschriftungen;
    std::vector<TUebersichtsfeld> felder;
    std::string grund =
        uebersichtsPdf(uebersichtsteil, kopf, zeilen, beschriftungen, felder, auftrag.Regeln);
    if (!grund.empty()) {
        const std::string neu = ordner.ausweichen(uebersichtsteil, n);
        if (!neu.empty()) {
            uebersichtsteil = neu;
            beschriftungen.clear();
            felder.clear();
            grund = uebersichtsPdf(uebersichtsteil, kopf, zeilen, beschriftungen, felder,
                                   auftrag.Regeln);
        }
    }
    for (std::size_t i : gute)
        beschriftungen.insert(beschriftungen.end(), gedruckt[i].Beschriftungen.begin(),
                              gedruckt[i].Beschriftungen.end());
    std::string uebersicht;
    if (grund.empty() && !liesDatei(uebersichtsteil, uebersicht))
        grund = "Cannot read the part " + uebersichtsteil;
    if (!grund.empty()) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, grund);
        return NichtGemacht;
    }
    // Each line of the overview leads to the first page of its file.
    std::vector<std::vector<TPdfZusammenfuehrung::TVerweis>> verweise;
    for (std::size_t k = 0; k < felder.size() && k < teile.size(); ++k) {
        const TUebersichtsfeld& f = felder[k];
        if (f.Blatt < 0) continue;
        if (verweise.size() <= static_cast<std::size_t>(f.Blatt))
            verweise.resize(static_cast<std::size_t>(f.Blatt) + 1);
        verweise[static_cast<std::size_t>(f.Blatt)].push_back(
            pdfVerweis(f.Links, f.Oben, f.Rechts, f.Unten, teile[k], 0));
    }
    const int teil = pdf.fuegeAn(uebersicht, grund, verweise);
    std::vector<int> reihenfolge{teil};
    reihenfolge.insert(reihenfolge.end(), teile.begin(), teile.end());
    if (teil < 0 ||
        !pdf.schliesseAb(reihenfolge, gliederung, "Veltrano: " + dateien, beschriftungen) ||
        !datei.schliesseAb()) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, grund.empty() ? datei.fehler() : grund);
        return NichtGemacht;
    }
    return status;
}

int schreibeBilderStapel(int& argc, char** argv, const TStapelauftrag& auftrag) {
    QGuiApplication anwendung(argc, argv);
    int status = 0;
    const TQuellenliste quellen = quellenMitMeldung(auftrag, status);
    const std::size_t n = quellen.Dateien.size();
    if (n == 0) {
        if (status == 0) // folders without a source: nothing else was said
            Meldungsziel().zeige(TMeldungsArt::Fehler,
                                 "There is nothing to draw into " + auftrag.Ausgabe);
        return status == 0 ? Unbrauchbar : status;
    }

    std::error_code ec;
    std::filesystem::create_directories(auftrag.Ausgabe, ec);
    if (!std::filesystem::is_directory(auftrag.Ausgabe)) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, "Cannot make the folder " + auftrag.Ausgabe +
                                                       (ec ? ": " + ec.message() : ""));
        return NichtGemacht;
    }
    const std::vector<std::string> namen = Ausgabenamen(quellen.Dateien, "." + auftrag.Format);
    const TVerwaisteVorab vorab(auftrag.Ausgabe);
    {
        // A picture that a link in the folder points onto a source: refused
        // before any picture is written.
        const TQuellenschutz schutz(quellen.Dateien);
        for (const std::string& name : namen) {
            const std::string ziel = (std::filesystem::path(auftrag.Ausgabe) / name).string();
            const std::string ersetzt = schutz.ersetzteQuelle(ziel);
            if (ersetzt.empty()) continue;
            Meldungsziel().zeige(TMeldungsArt::Fehler,
                                 ersetztQuelleMeldung("--image", ziel, ersetzt));
            return FalscheWorte;
        }
    }
    struct TBild {
        std::vector<std::string> Meldungen;
        bool Unbrauchbar = true; // the source could not be used
        bool Geschrieben = false;
    };
    std::vector<TBild> bilder(n);
    TFortschrittszeile fortschritt;
    verteile(
        n, Arbeitskerne(),
        [&](std::size_t i) {
            TBild& b = bilder[i];
            TSammelziel ziel;
            const TMeldungszielWahl wahl(ziel);
            TQtCanvas seite;
            std::optional<TDokument> d = ladeDokument(
                quellen.Dateien[i],
                {.Regeln = auftrag.Regeln, .PaintBox = &seite, .Aufklappen = auftrag.Aufklappen});
            if (d) {
                b.Unbrauchbar = false;
                const std::string fehler = schreibeDiagrammbild(
                    *d, seite, (std::filesystem::path(auftrag.Ausgabe) / namen[i]).string());
                if (fehler.empty())
                    b.Geschrieben = true;
                else
                    ziel.zeige(TMeldungsArt::Fehler, fehler);
            }
            b.Meldungen = benannt(std::move(ziel.Texte), quellen.Dateien[i]);
        },
        [&](std::size_t i) {
            TBild& b = bilder[i];
            if (!b.Geschrieben && b.Meldungen.empty())
                b.Meldungen.push_back(quellen.Dateien[i] + " could not be drawn");
            fortschritt.melde(b.Meldungen);
            if (b.Unbrauchbar && status == 0) status = Unbrauchbar;
            if (!b.Unbrauchbar && !b.Geschrieben) status = NichtGemacht;
            fortschritt.zeige(Fortschrittstext(i + 1, n, -1));
        });
    return status;
}
