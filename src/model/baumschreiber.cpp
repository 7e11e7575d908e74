/*
 * Streams a captured element tree, or the lines of a source text, as JSON, piece by piece and with
 * no document built in memory first. Both functions at the end make a writer bound to the output
 * stream and to one decoding, chosen once from the whole text. Its element method writes one
 * object and kette an array of siblings; the two call each other down the tree, and captured texts
 * go through the escaping in text.
 */
#include "model/baumschreiber.h"

#include "model/komplex.h"
#include "model/kopf.h"
#include "model/rumpf.h"
#include "model/zeile.h"
#include "platform/kodierung.h"
#include "source/parser.h"

namespace {

// Holds the stream by reference, so the stream must outlive it. Punctuation goes out at once, so
// calls have to come in the order of the finished JSON.
class TBaumSchreiber {
  public:
    TBaumSchreiber(std::ostream& aus, bool utf8) : aus_(aus), utf8_(utf8) {}

    // A JSON string: texts are decoded as UTF-8 when the file is UTF-8
    // (a sequence cut by the 255-byte limit becomes U+FFFD), otherwise as
    // Windows-1252.
    void text(std::string_view s) {
        // The buffer is a member that each call starts afresh, so its storage can serve the next
        // text.
        z_ = "\"";
        for (std::size_t i = 0; i < s.size();) {
            const auto b = static_cast<unsigned char>(s[i]);
            if (b == '"' || b == '\\') {
                z_ += '\\';
                z_ += static_cast<char>(b);
                ++i;
            } else if (b < 0x20 || b == 0x7F) {
                static const char* hex = "0123456789abcdef";
                z_ += "\\u00";
                z_ += hex[b >> 4];
                z_ += hex[b & 15];
                ++i;
            } else if (b < 0x80) {
                z_ += static_cast<char>(b);
                ++i;
            } else if (utf8_) {
                const int n = utf8Zeichen(s, i);
                // With no valid sequence at i, just one byte is replaced, so decoding can pick up
                // again at the very next byte.
                if (n <= 0) {
                    haengeUtf8An(z_, 0xFFFD);
                    ++i;
                } else {
                    z_.append(s, i, static_cast<std::size_t>(n));
                    i += static_cast<std::size_t>(n);
                }
            } else {
                // The bytes Windows-1252 leaves unassigned become U+FFFD.
                const std::uint32_t cp = cp1252Zeichen(b);
                haengeUtf8An(z_, cp >= 0x80 && cp < 0xA0 ? 0xFFFD : cp);
                ++i;
            }
        }
        z_ += '"';
        aus_ << z_;
    }

    void element(TStruk& e) {
        // The int{} conversions make the stream print numbers even where a field is only a byte
        // wide.
        aus_ << "{\"class\":\"" << e.Klassenname() << "\",\"code\":" << int{e.Anfangssymbol}
             << ",\"depth\":" << int{e.Tiefe};
        if (tZeile* z = e.alsZeile()) {
            aus_ << ",\"chain\":" << z->KettenNr << ",\"line\":" << z->Zeilennummer << ",\"text\":";
            text(z->Zeilentext);
        }
        TKomplex* komplex = e.alsKomplex();
        if (komplex && komplex->BefehlLeiste) {
            aus_ << ",\"bar\":{\"text\":";
            text(komplex->BefehlLeiste->Beschriftung);
            aus_ << ",\"folded\":" << (komplex->BefehlLeiste->gefaltet ? "true" : "false") << '}';
        }
        if (TKopf* kopf = komplex ? komplex->alsKopf() : nullptr) {
            if (kopf->KopfZeilen) {
                aus_ << ",\"head\":";
                kette(*kopf->KopfZeilen);
            }
            if (kopf->Rumpf) {
                aus_ << ",\"body\":";
                // Body and else branch are single objects, written without their Naechster chain;
                // the head lines above go through kette as an array.
                element(*kopf->Rumpf);
            }
            if (TStruk* sonst = kopf->gibElseRumpf()) {
                aus_ << ",\"else\":";
                element(*sonst);
            }
        }
        if (komplex && komplex->K) {
            aus_ << ",\"items\":[";
            bool erstes = true;
            for (tKnoten* k = komplex->K->erster; k; k = k->weiter) {
                // Nodes without an element are left out, so the comma depends on what was written
                // and not on the node's position.
                if (!k->Objekt) continue;
                if (!erstes) aus_ << ',';
                erstes = false;
                kette(*k->Objekt);
            }
            aus_ << ']';
        }
        aus_ << '}';
    }

    // An element and its Naechster chain, as an array.
    void kette(TStruk& e) {
        aus_ << '[';
        for (TStruk* z = &e; z; z = z->Naechster.get()) {
            if (z != &e) aus_ << ',';
            element(*z);
        }
        aus_ << ']';
    }

  private:
    std::ostream& aus_;
    bool utf8_;
    std::string z_;
};

} // namespace

void schreibeBaum(std::ostream& aus, const std::string& datei, TStruk& wurzel,
                  const TParser* parser) {
    // The file name is decoded by the same choice as the texts inside the tree.
    TBaumSchreiber s(aus, parser && istUtf8(parser->text()));
    aus << "{\"file\":";
    s.text(datei);
    aus << ",\"lines\":" << (parser ? parser->gibZeilenAnzahl() : 0) << ",\"root\":";
    s.element(wurzel);
    aus << "}\n";
}

void schreibeQuelltext(std::ostream& aus, TParser& parser) {
    TBaumSchreiber s(aus, istUtf8(parser.text()));
    std::string zeile;
    aus << '[';
    for (int i = 1; i <= parser.gibZeilenAnzahl(); ++i) {
        // gibZeile gets a copy, so the loop counter stays independent of what the call does with
        // its argument.
        int nr = i;
        parser.gibZeile(nr, zeile);
        if (i > 1) aus << ',';
        s.text(zeile);
    }
    aus << ']';
}
