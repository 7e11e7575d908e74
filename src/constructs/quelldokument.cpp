#include "constructs/quelldokument.h"

#include "model/faltstand.h"
#include "platform/datei.h"
#include "source/fehlermeldung.h"

#include <new>

TQuelldokument::TQuelldokument(Regelwerk regeln, Canvas* struktur, Canvas* text)
    : Regeln(regeln), Struktur(struktur), Text(text) {}

TQuelldokument::TLadung TQuelldokument::erfasse(const std::string& pfad, TFortschritt* fortschritt,
                                                TDokument& d) const {
    // The way every mode reads a file, but the window says itself what went
    // wrong: it closes on some failures and keeps quiet on others.
    std::string bytes;
    try {
        bytes = ladeQuelltext(pfad);
    } catch (const std::bad_alloc&) {
        // As a buffer too small for the file: no text, and the message.
        Fehlermeldung(1);
    }
    d = erfasseText(std::move(bytes), Regeln, Struktur, fortschritt);
    if (d.Ok) return TLadung::Gelesen;
    return d.Parser && d.Parser->TextLaenge == 0 ? TLadung::Leer : TLadung::Abgewiesen;
}

void TQuelldokument::uebernimm(TDokument&& d) {
    // The old lines and tree refer to the old buffer: they go first.
    Zeilen.reset();
    Dokument.Wurzel.reset();
    Dokument = std::move(d);
    Zeilen = std::make_unique<tBrowserZeilen>(Text, Dokument.Parser.get());
}

TQuelldokument::TLadung TQuelldokument::lade(const std::string& pfad, TFortschritt* fortschritt) {
    Pfad = pfad;
    TDokument d;
    const TLadung l = erfasse(pfad, fortschritt, d);
    if (l == TLadung::Gelesen) uebernimm(std::move(d));
    return l;
}

TQuelldokument::TLadung TQuelldokument::neuLaden(TFortschritt* fortschritt) {
    TFaltstand stand;
    if (Dokument.Wurzel) stand = merkeFaltstand(*Dokument.Wurzel);
    TDokument d;
    const TLadung l = erfasse(Pfad, fortschritt, d);
    if (l != TLadung::Gelesen) return l;
    setzeFaltstand(*d.Wurzel, stand);
    uebernimm(std::move(d));
    return l;
}
