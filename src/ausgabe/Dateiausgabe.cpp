#include "ausgabe/Dateiausgabe.h"

#include "export/pdfgliederung.h"

#include "ausgabe/Fortschrittszeile.h"
#include "ausgabe/Pdfdrucker.h"
#include "constructs/laden.h"
#include "constructs/programm.h"
#include "export/arbeit.h"
#include "model/zeichenmarken.h"
#include "platform/meldung.h"
#include "platform/qt/bild.h"
#include "platform/qt/qtcanvas.h"
#include "printing/drucken.h"
#include "source/parser.h"

#include <QGuiApplication>
#include <QPainter>

#include <filesystem>
#include <optional>

namespace {

constexpr int Unbrauchbar = 1, NichtGemacht = 3;
// Rows of the diagram drawn at one scroll position in a tall picture: well
// inside the +-32000 that element coordinates are clamped to, with room for
// the parts of an element that reach above and below its slice.
constexpr std::int32_t BildScheibe = 16000;
// Columns of the diagram drawn at one scroll position in a wide picture: what
// lies right of a column reaches at most the clamp at 32000, beyond it.
constexpr std::int32_t BildSpalte = 30000;

int scheitert(const std::string& meldung) {
    Meldungsziel().zeige(TMeldungsArt::Fehler, meldung);
    return NichtGemacht;
}

} // namespace

int schreibePdf(int& argc, char** argv, const std::string& quelle, Regelwerk regeln,
                const std::string& ausgabe, const TSeitenbereich& seiten) {
    QGuiApplication anwendung(argc, argv);
    const std::string titel = std::filesystem::path(quelle).filename().string();
    TQuellfortschritt fortschritt(titel);
    // The structure page: measures with the display font, draws nothing.
    TQtCanvas seite;
    std::optional<TDokument> d = ladeDokument(
        quelle,
        {.Regeln = regeln, .PaintBox = &seite, .Fortschritt = &fortschritt, .Geometrie = true});
    if (!d) return Unbrauchbar;
    if (!d->Wurzel->K->erster) return scheitert(quelle + " holds nothing to print");

    TPdfDrucker drucker(ausgabe, Arbeitskerne());
    // A bookmark for every routine, nested as the routines are.
    drucker.setzeGliederung([&](const std::vector<std::int32_t>& nummern) {
        return Routinengliederung(*d->Wurzel, *d->Parser, nummern);
    });
    // Measuring texts is most of composing the pages: all cores measure them
    // at once first. That run leaves out the contents list, whose texts the
    // diagrams have, and which takes long to compose.
    fortschritt.phase("measuring the texts");
    drucker.messeVor([&] { drucke(*d, drucker, titel, TInhaltsliste::ohne); });
    TQuellfortschritt::TBlattanzeige blaetter(drucker, fortschritt);
    const TDruckergebnis gedruckt =
        drucke(*d, blaetter, titel, TInhaltsliste::nachEinstellung, seiten);
    if (!gedruckt.Ok) return NichtGemacht;
    if (!gedruckt.Fehler.empty()) return scheitert(gedruckt.Fehler);
    return 0;
}

int schreibeBilddatei(int& argc, char** argv, const std::string& quelle, Regelwerk regeln,
                      const std::string& ausgabe, bool aufklappen, int prozent) {
    QGuiApplication anwendung(argc, argv);
    TQuellfortschritt fortschritt(std::filesystem::path(quelle).filename().string());
    TQtCanvas seite;
    std::optional<TDokument> d = ladeDokument(quelle, {.Regeln = regeln,
                                                       .PaintBox = &seite,
                                                       .Fortschritt = &fortschritt,
                                                       .Aufklappen = aufklappen});
    if (!d) return Unbrauchbar;
    fortschritt.phase("drawing " + std::filesystem::path(ausgabe).filename().string());
    // Nothing but this thread runs now: the PNG's bands may be painted in
    // worker processes.
    const std::string fehler =
        schreibeDiagrammbild(*d, seite, ausgabe, Arbeitskerne(), TSvgWeg::Strom, prozent, true);
    if (!fehler.empty()) return scheitert(fehler);
    return 0;
}

std::string schreibeDiagrammbild(TDokument& d, TQtCanvas& seite, const std::string& ausgabe,
                                 unsigned baender, TSvgWeg svgWeg, int prozent,
                                 bool sagVerkleinerung) {
    // Measuring texts is most of the geometry's work. A first run on guessed
    // widths learns which texts there are, all cores measure them at once,
    // and the real run then finds every width it needs.
    if (baender > 1) {
        TBreitenVorlauf vorlauf;
        notiereTexte(seite, vorlauf, [&] { bildschirmGeometrie(d, false); });
        vorlauf.messe(baender);
    }
    // The elements draw on the canvas they were captured with; while the
    // picture is painted it carries the picture's painter.
    const TGroesse g = bildschirmGeometrie(d, false);
    const auto breite = static_cast<int>(std::min<std::uint32_t>(g.Breite, INT32_MAX));
    // Elements clamp their coordinates to +-32000 before they reach a canvas,
    // which on a picture taller than that piles every line below onto row
    // 32000. The modern rules draw such a picture in slices, each drawn as a
    // window onto the diagram at that slice's scroll position (as the screen
    // is) and moved into place by the painter, so that no coordinate leaves
    // the clamp's range; the classic rules keep the one-pass picture.
    // A picture wider than that is cut into columns of slices the same way.
    const bool inScheiben = d.Parser && d.Parser->regelwerk() == Regelwerk::modern &&
                            (g.Hoehe > BildScheibe || breite > BildSpalte);
    const std::int32_t spalte = std::min(breite, BildSpalte);
    if (sagVerkleinerung && QString::fromStdString(ausgabe).endsWith(".png", Qt::CaseInsensitive))
        if (const std::string hinweis = pngVerkleinerung(breite, g.Hoehe, prozent);
            !hinweis.empty())
            Meldungsziel().zeige(TMeldungsArt::Information, hinweis);
    return schreibeBild(
        ausgabe, breite, g.Hoehe,
        [&](Canvas& bild) {
            auto& flaeche = dynamic_cast<TQtCanvas&>(bild);
            seite.zeichneWie(flaeche);
            if (!inScheiben) {
                d.Wurzel->zeichne(0, 0, breite, g.Hoehe);
            } else {
                // The slices go down the diagram with its geometry unchanged:
                // each slice's walks start where the slice before found the
                // rows it shows, and each column's pass over a slice draws
                // only the elements that reach the column.
                const TScheibenzeichnung scheiben(spalte);
                for (std::int32_t oben = 0; oben < g.Hoehe; oben += BildScheibe) {
                    // A band of a PNG walks only the slices that reach it.
                    if (!flaeche.zeigtZeilen(oben, oben + BildScheibe)) continue;
                    for (std::int32_t links = 0; links < breite; links += spalte) {
                        flaeche.verschiebe(oben, QRect(0, 0, spalte, BildScheibe), links);
                        d.Wurzel->zeichne(-links, -oben, spalte, BildScheibe);
                        flaeche.endeVerschiebung();
                    }
                }
            }
            seite.zeichneWie(TQtCanvas());
        },
        baender, svgWeg, prozent, seite.zeichenweise());
}
