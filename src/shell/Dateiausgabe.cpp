#include "shell/Dateiausgabe.h"

#include "constructs/dokument.h"
#include "constructs/programm.h"
#include "export/arbeit.h"
#include "platform/drucker.h"
#include "platform/meldung.h"
#include "platform/qt/bild.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qtdrucker.h"
#include "source/parser.h"

#include <QGuiApplication>

#include <filesystem>

namespace {

constexpr int Unbrauchbar = 1, NichtGemacht = 3;

int scheitert(const std::string& meldung) {
    Meldungsziel().zeige(TMeldungsArt::Fehler, meldung);
    return NichtGemacht;
}

} // namespace

int schreibePdf(int& argc, char** argv, const std::string& quelle, Regelwerk regeln,
                const std::string& ausgabe) {
    QGuiApplication anwendung(argc, argv);
    // The structure page: measures with the display font, draws nothing.
    TQtCanvas seite;
    TDokument d;
    if (!ladeDokument(quelle, regeln, &seite, d)) return Unbrauchbar;
    // The document window has run the screen geometry before it prints.
    bildschirmGeometrie(d, false);
    if (!d.Wurzel->K->erster) return scheitert(quelle + " holds nothing to print");

    TQtDrucker drucker(ausgabe);
    const TDruckerWahl wahl(drucker);
    if (!d.Wurzel->Druck(std::filesystem::path(quelle).filename().string())) return NichtGemacht;
    if (!drucker.fehler().empty()) return scheitert(drucker.fehler());
    return 0;
}

int schreibeBilddatei(int& argc, char** argv, const std::string& quelle, Regelwerk regeln,
                      const std::string& ausgabe, bool aufklappen) {
    QGuiApplication anwendung(argc, argv);
    TQtCanvas seite;
    TDokument d;
    if (!ladeDokument(quelle, regeln, &seite, d, aufklappen)) return Unbrauchbar;
    // Nothing but this thread runs now: the PNG's bands may be painted in
    // worker processes.
    const std::string fehler = schreibeDiagrammbild(d, seite, ausgabe, Arbeitskerne());
    if (!fehler.empty()) return scheitert(fehler);
    return 0;
}

std::string schreibeDiagrammbild(TDokument& d, TQtCanvas& seite, const std::string& ausgabe,
                                 unsigned baender) {
    // The elements draw on the canvas they were captured with; while the
    // picture is painted it carries the picture's painter.
    const TGroesse g = bildschirmGeometrie(d, false);
    const auto breite = static_cast<int>(std::min<std::uint32_t>(g.Breite, INT32_MAX));
    return schreibeBild(
        ausgabe, breite, g.Hoehe,
        [&](Canvas& bild) {
            seite.setzeMaler(dynamic_cast<TQtCanvasBasis&>(bild).maler());
            d.Wurzel->zeichne(0, 0, breite, g.Hoehe);
            seite.setzeMaler(nullptr);
        },
        baender);
}
