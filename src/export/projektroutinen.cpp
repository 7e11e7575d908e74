/*
 * Loads one source, copies out its routines and gathers the messages reported meanwhile in a
 * TSammelziel of its own, so that the result outlives the document.
 */
#include "export/projektroutinen.h"

#include "constructs/laden.h"
#include "platform/aufzeichnung.h"
#include "platform/meldung.h"

#include <optional>

namespace {
class TSammelziel : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string& text) override { Texte.push_back(text); }
    std::vector<std::string> Texte;
};
} // namespace

TDateiroutinen routinenDerDatei(const std::string& pfad, Regelwerk regeln) {
    TDateiroutinen r;
    TSammelziel ziel;
    {
        // Locals end in reverse order, so the message target and the canvas declared before d are
        // still there while the document is destroyed.
        const TMeldungszielWahl wahl(ziel);
        TAufzeichnungsCanvas leinwand(nullptr, false);
        const std::optional<TDokument> d =
            ladeDokument(pfad, {.Regeln = regeln, .PaintBox = &leinwand});
        if (d) {
            r.Ok = true;
            r.Routinen = sammleRoutinen(*d->Wurzel, *d->Parser);
            for (TRoutinenEintrag& e : r.Routinen)
                e.Element = nullptr;
        }
    }
    r.Meldungen = std::move(ziel.Texte);
    return r;
}
