#include "app/baumdump.h"

#include "platform/aufzeichnung.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/meldung.h"
#include "source/parser.h"

#include <filesystem>

namespace {

int geschrieben(std::ostream& aus) {
    aus.flush();
    if (aus) return 0;
    Meldungsziel().zeige(TMeldungsArt::Fehler, "cannot write the output");
    return 3;
}

} // namespace

int zeigeBaum(const std::string& pfad, Regelwerk regeln, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d)) return 1;
    schreibeBaum(aus, pfad, d);
    return geschrieben(aus);
}

int zeigeSpur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(&aus);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d)) return 1;
    const TGroesse g = bildschirmGeometrie(d, aufklappen);
    d.Wurzel->zeichne(0, 0, static_cast<std::int32_t>(g.Breite), g.Hoehe);
    return geschrieben(aus);
}

int zeigeDruckspur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d)) return 1;
    // The document window has run the screen geometry before it prints.
    bildschirmGeometrie(d, aufklappen);
    TAufzeichnungsDrucker drucker(&aus);
    TDruckerWahl wahl(drucker);
    if (!d.Wurzel->Druck(std::filesystem::path(pfad).filename().string())) return 3;
    return geschrieben(aus);
}

int zeigeStatistik(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d)) return 1;
    const TGroesse g = bildschirmGeometrie(d, aufklappen);
    aus << "lines " << d.Parser->gibZeilenAnzahl() << "\ntokens " << d.Parser->SymbolAnzahl
        << "\nelements " << zaehleElemente(*d.Wurzel) << "\nwidth " << g.Breite << "\nheight "
        << g.Hoehe << '\n';
    return geschrieben(aus);
}
