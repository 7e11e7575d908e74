#pragma once
// A source file opened in a document window, without the window: its path
// and rule set, the captured document (buffer and tree) and the numbered
// source lines of the source page. Reading it again keeps the fold state of
// the diagram, and a file that cannot be shown now leaves what was shown.
#include "constructs/programm.h"
#include "source/browserzeilen.h"
#include "source/regelwerk.h"

#include <functional>
#include <memory>
#include <string>

class Canvas;
class TFortschritt;

class TQuelldokument {
  public:
    // The structure page's and the source page's canvases; neither is owned,
    // both must outlive the document.
    TQuelldokument(Regelwerk regeln, Canvas* struktur, Canvas* text);

    // What reading the file gave.
    enum class TLadung {
        Gelesen,    // the document shows the file now
        Leer,       // the file is empty: there is nothing to show
        Abgewiesen, // no buffer could be had (the reason has been reported)
    };

    // Reads pfad into a new buffer and tree, the fortschritt bar moving
    // meanwhile; the document names pfad from now on, even when it cannot be
    // read (a reload tries it again). Only a file read replaces what the
    // document held; a file that cannot be used throws TDateiFehler (naming
    // it and why) and leaves the buffer and tree as they were.
    TLadung lade(const std::string& pfad, TFortschritt* fortschritt);
    // Reads the same file again; every command bar of the new diagram takes
    // the state of the bar of the same construct in the old one.
    TLadung neuLaden(TFortschritt* fortschritt);

    const std::string& pfad() const { return Pfad; }
    Regelwerk regeln() const { return Regeln; }
    bool geladen() const { return Dokument.Wurzel != nullptr; }

    // The buffer and the tree built on it, and the numbered lines drawn from
    // the buffer; the lines and the tree refer to the buffer, so they are
    // declared after it and go first.
    TDokument Dokument;
    std::unique_ptr<tBrowserZeilen> Zeilen;

  private:
    // Captures pfad into d; gelesen (when given) is called once the file has
    // been read, before the capture. The document itself is left alone.
    TLadung erfasse(const std::string& pfad, TFortschritt* fortschritt, TDokument& d,
                    const std::function<void()>& gelesen = {}) const;
    void uebernimm(TDokument&& d);

    Regelwerk Regeln;
    Canvas* Struktur;
    Canvas* Text;
    std::string Pfad;
};
