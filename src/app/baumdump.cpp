#include "app/baumdump.h"

#include "model/vorrat.h"
#include "platform/aufzeichnung.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/grossblock.h"
#include "platform/meldung.h"
#include "source/parser.h"

#include <filesystem>
#include <memory>

namespace {

int geschrieben(std::ostream& aus) {
    aus.flush();
    if (aus) return 0;
    Meldungsziel().zeige(TMeldungsArt::Fehler, "cannot write the output");
    return 3;
}

bool einmalig = false;

// The exit status of a mode that wrote to aus. In a one-shot run the
// document outlives the mode: the process ends right after, and its end
// frees the memory at once instead of element by element.
int fertig(std::ostream& aus, TDokument& d) {
    const int status = geschrieben(aus);
    if (einmalig) {
        static std::unique_ptr<TDokument> liegengelassen;
        liegengelassen = std::make_unique<TDokument>(std::move(d));
    }
    return status;
}

} // namespace

void setzeEinmallauf(bool ja) {
    einmalig = ja;
    grosseSeitenNutzen(ja);
}

int zeigeBaum(const std::string& pfad, Regelwerk regeln, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d)) return 1;
    schreibeBaum(aus, pfad, d);
    return fertig(aus, d);
}

int zeigeSpur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(&aus);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d, aufklappen)) return 1;
    const TGroesse g = bildschirmGeometrie(d, false);
    d.Wurzel->zeichne(0, 0, static_cast<std::int32_t>(g.Breite), g.Hoehe);
    return fertig(aus, d);
}

int zeigeDruckspur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d, aufklappen)) return 1;
    // The document window has run the screen geometry before it prints.
    bildschirmGeometrie(d, false);
    TAufzeichnungsDrucker drucker(&aus);
    TDruckerWahl wahl(drucker);
    if (!d.Wurzel->Druck(std::filesystem::path(pfad).filename().string())) return 3;
    return fertig(aus, d);
}

int zeigeStatistik(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d, aufklappen)) return 1;
    const TGroesse g = bildschirmGeometrie(d, false);
    aus << "lines " << d.Parser->gibZeilenAnzahl() << "\ntokens " << d.Parser->SymbolAnzahl
        << "\nelements " << d.Elemente << "\nwidth " << g.Breite << "\nheight " << g.Hoehe << '\n';
    return fertig(aus, d);
}
