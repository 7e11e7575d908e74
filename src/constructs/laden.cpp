#include "constructs/laden.h"

#include "platform/datei.h"
#include "platform/meldung.h"
#include "source/fehlermeldung.h"

#include <new>

namespace {

// Sets LeistenOffenErfassen for the length of one capture, and puts the
// previous value back whatever happens.
class TOffenErfassen {
  public:
    explicit TOffenErfassen(bool offen) : vorher_(LeistenOffenErfassen) {
        if (offen) LeistenOffenErfassen = true;
    }
    ~TOffenErfassen() { LeistenOffenErfassen = vorher_; }
    TOffenErfassen(const TOffenErfassen&) = delete;
    TOffenErfassen& operator=(const TOffenErfassen&) = delete;

  private:
    bool vorher_;
};

} // namespace

std::optional<TDokument> ladeDokument(const std::string& pfad, const TErfassung& erfassung) {
    std::optional<TDokument> d;
    try {
        std::string bytes;
        try {
            bytes = ladeQuelltext(pfad, erfassung.Regeln == Regelwerk::modern);
        } catch (const std::bad_alloc&) {
            // As a buffer too small for the file: no text, and the message.
            Fehlermeldung(1);
        }
        const TOffenErfassen offen(erfassung.Aufklappen);
        d = erfasseText(std::move(bytes), erfassung.Regeln, erfassung.PaintBox,
                        erfassung.Fortschritt);
    } catch (const TDateiFehler& f) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, f.what());
        return std::nullopt;
    }
    if (!d->Ok) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, pfad + " is empty");
        return std::nullopt;
    }
    if (erfassung.Geometrie) d->Groesse = bildschirmGeometrie(*d, false);
    return d;
}
