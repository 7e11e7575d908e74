#include "app/webseite.h"

#include "constructs/laden.h"
#include "export/htmlseite.h"
#include "platform/aufzeichnung.h"
#include "platform/ersetzung.h"
#include "platform/meldung.h"

#include <filesystem>
#include <optional>
#include <sstream>

int schreibeWebseite(const std::string& pfad, Regelwerk regeln, bool aufklappen,
                     const std::string& ziel) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    const std::optional<TDokument> d =
        ladeDokument(pfad, {.Regeln = regeln, .PaintBox = &leinwand, .Aufklappen = aufklappen});
    if (!d) return 1;

    // The page names its source by the file name alone: a page is passed
    // on, and the folders the source was read from are the reader's own.
    THtmlInhalt inhalt;
    inhalt.Titel = std::filesystem::path(pfad).filename().string();
    std::ostringstream baum, quelle;
    schreibeBaum(baum, inhalt.Titel, *d);
    schreibeQuelltext(quelle, *d->Parser);
    inhalt.Baum = std::move(baum).str();
    inhalt.Quelltext = std::move(quelle).str();
    inhalt.Zeichenweise = regeln == Regelwerk::modern;

    std::ostringstream seite;
    schreibeHtmlSeite(seite, inhalt, Einstellungen);
    const std::string fehler = ersetzeDateiMitMeldung(ziel, std::move(seite).str());
    if (!fehler.empty()) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, fehler);
        return 3;
    }
    return 0;
}
