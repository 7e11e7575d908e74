#include "constructs/quelldokument.h"

#include "model/faltstand.h"
#include "platform/datei.h"
#include "source/fehlermeldung.h"

#include <new>

TQuelldokument::TQuelldokument(Regelwerk regeln, Canvas* struktur, Canvas* text)
    : Regeln(regeln), Struktur(struktur), Text(text) {
    // Both pages show the source's characters as written under the modern
    // rules (see erfasseText).
    for (Canvas* c : {Struktur, Text})
        if (c) c->setzeZeichenweise(Regeln == Regelwerk::modern);
}

TQuelldokument::TLadung TQuelldokument::erfasse(const std::string& pfad, TFortschritt* fortschritt,
                                                TDokument& d,
                                                const std::function<void()>& gelesen) const {
    // The way every mode reads a file, but the window says itself what went
    // wrong: it closes on some failures and keeps quiet on others.
    std::string bytes;
    try {
        bytes = ladeQuelltext(pfad, Regeln == Regelwerk::modern);
    } catch (const std::bad_alloc&) {
        // As a buffer too small for the file: no text, and the message.
        Fehlermeldung(1);
    }
    d = erfasseText(std::move(bytes), Regeln, Struktur, fortschritt, gelesen);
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
    // Once the file has been read the old tree can only be replaced (a
    // capture never fails): it goes before the new one is captured, so that
    // the new tree takes the memory of the old one instead of fresh pages,
    // and the window never holds two trees.
    const TLadung l = erfasse(Pfad, fortschritt, d, [this] { Dokument.Wurzel.reset(); });
    if (l != TLadung::Gelesen) return l;
    setzeFaltstand(*d.Wurzel, stand);
    uebernimm(std::move(d));
    return l;
}
