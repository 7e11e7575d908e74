/*
 * Runs the modes that turn one source into text: each loads the document through ladeDokument,
 * writes its view of it to the given stream and derives the exit status from the state of that
 * stream. The modes differ in whether the recording canvas or printer gets the stream, and in
 * whether they ask for Geometrie. setzeEinmallauf has to come before a mode, since its flag
 * decides at the end whether the document is freed.
 */
#include "app/baumdump.h"

#include "model/vorrat.h"
#include "platform/aufzeichnung.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/grossblock.h"
#include "platform/meldung.h"
#include "printing/drucken.h"
#include "source/parser.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace {

// Flushes before testing the stream, because a write error such as a full disk may show only when
// the buffer goes out.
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
        // Static, so the moved document survives the return; std::_Exit in main then skips its
        // destructor.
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
    // The canvas gets no stream, so nothing but schreibeBaum writes into the JSON.
    TAufzeichnungsCanvas leinwand(nullptr, false);
    std::optional<TDokument> d = ladeDokument(pfad, {.Regeln = regeln, .PaintBox = &leinwand});
    if (!d) return 1;
    schreibeBaum(aus, pfad, *d);
    return fertig(aus, *d);
}

int zeigeSpur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(&aus);
    std::optional<TDokument> d = ladeDokument(
        pfad,
        {.Regeln = regeln, .PaintBox = &leinwand, .Aufklappen = aufklappen, .Geometrie = true});
    if (!d) return 1;
    d->Wurzel->zeichne(0, 0, static_cast<std::int32_t>(d->Groesse.Breite), d->Groesse.Hoehe);
    return fertig(aus, *d);
}

int zeigeDruckspur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    std::optional<TDokument> d = ladeDokument(
        pfad,
        {.Regeln = regeln, .PaintBox = &leinwand, .Aufklappen = aufklappen, .Geometrie = true});
    if (!d) return 1;
    TAufzeichnungsDrucker drucker(&aus);
    // A refused print returns before fertig, so the document is freed normally. Only the file name
    // is passed on: "src/a.pas" becomes "a.pas".
    if (!drucke(*d, drucker, std::filesystem::path(pfad).filename().string()).Ok) return 3;
    return fertig(aus, *d);
}

int zeigeStatistik(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    std::optional<TDokument> d = ladeDokument(
        pfad,
        {.Regeln = regeln, .PaintBox = &leinwand, .Aufklappen = aufklappen, .Geometrie = true});
    if (!d) return 1;
    aus << "lines " << d->Parser->gibZeilenAnzahl() << "\ntokens " << d->Parser->SymbolAnzahl
        << "\nelements " << d->Elemente << "\nwidth " << d->Groesse.Breite << "\nheight "
        << d->Groesse.Hoehe << '\n';
    return fertig(aus, *d);
}
