#include "app/baumdump.h"

#include "constructs/programm.h"
#include "platform/aufzeichnung.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/kodierung.h"
#include "platform/meldung.h"
#include "source/parser.h"

#include <filesystem>
#include <memory>

namespace {

void kodiere(std::string& z, std::uint32_t cp) {
    if (cp < 0x80) {
        z += static_cast<char>(cp);
    } else if (cp < 0x800) {
        z += static_cast<char>(0xC0 | (cp >> 6));
        z += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        z += static_cast<char>(0xE0 | (cp >> 12));
        z += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        z += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool istUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const int n = utf8Zeichen(s, i);
        if (n <= 0) return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

class TBaumSchreiber {
  public:
    TBaumSchreiber(std::ostream& aus, bool utf8) : aus_(aus), utf8_(utf8) {}

    // A JSON string: texts are decoded as UTF-8 when the file is UTF-8
    // (a sequence cut by the 255-byte limit becomes U+FFFD), otherwise as
    // Windows-1252.
    void text(const std::string& s) {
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
                if (n <= 0) {
                    kodiere(z_, 0xFFFD);
                    ++i;
                } else {
                    z_.append(s, i, static_cast<std::size_t>(n));
                    i += static_cast<std::size_t>(n);
                }
            } else {
                // The bytes Windows-1252 leaves unassigned become U+FFFD.
                const std::uint32_t cp = cp1252Zeichen(b);
                kodiere(z_, cp >= 0x80 && cp < 0xA0 ? 0xFFFD : cp);
                ++i;
            }
        }
        z_ += '"';
        aus_ << z_;
    }

    void element(TStruk& e) {
        aus_ << "{\"class\":\"" << e.Klassenname() << "\",\"code\":" << int{e.Anfangssymbol}
             << ",\"depth\":" << int{e.Tiefe};
        if (tZeile* z = e.alsZeile()) {
            aus_ << ",\"chain\":" << z->KettenNr << ",\"line\":" << z->Zeilennummer << ",\"text\":";
            text(z->Zeilentext);
        }
        auto* komplex = dynamic_cast<TKomplex*>(&e);
        if (komplex && komplex->BefehlLeiste) {
            aus_ << ",\"bar\":{\"text\":";
            text(komplex->BefehlLeiste->Beschriftung);
            aus_ << ",\"folded\":" << (komplex->BefehlLeiste->gefaltet ? "true" : "false") << '}';
        }
        if (auto* kopf = dynamic_cast<TKopf*>(&e)) {
            if (kopf->KopfZeilen) {
                aus_ << ",\"head\":";
                kette(*kopf->KopfZeilen);
            }
            if (kopf->Rumpf) {
                aus_ << ",\"body\":";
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

// Visits every element below e once, e first; chains in a loop.
template <class Besuch> void besuche(TStruk& e, Besuch& besuch) {
    for (TStruk* z = &e; z; z = z->Naechster.get()) {
        besuch(*z);
        if (z->alsZeile()) continue; // the most frequent elements hold no parts
        if (auto* kopf = dynamic_cast<TKopf*>(z)) {
            if (kopf->KopfZeilen) besuche(*kopf->KopfZeilen, besuch);
            if (kopf->Rumpf) besuche(*kopf->Rumpf, besuch);
            if (TStruk* sonst = kopf->gibElseRumpf()) besuche(*sonst, besuch);
        }
        if (auto* komplex = dynamic_cast<TKomplex*>(z); komplex && komplex->K)
            for (tKnoten* k = komplex->K->erster; k; k = k->weiter)
                if (k->Objekt) besuche(*k->Objekt, besuch);
    }
}

int geschrieben(std::ostream& aus) {
    aus.flush();
    if (aus) return 0;
    Meldungsziel().zeige(TMeldungsArt::Fehler, "cannot write the output");
    return 3;
}

} // namespace

bool ladeDokument(const std::string& pfad, Regelwerk regeln, Canvas* leinwand, TDokument& d) {
    try {
        d = erfasseDatei(pfad, regeln, leinwand);
    } catch (const TDateiFehler& f) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, f.what());
        return false;
    }
    if (!d.Ok) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, pfad + " is empty");
        return false;
    }
    return true;
}

TGroesse bildschirmGeometrie(TDokument& d, bool aufklappen) {
    if (aufklappen) oeffneAlleLeisten(*d.Wurzel);
    TGroesse g{0, 0};
    d.Wurzel->initGroesse();
    d.Wurzel->geoBerechnen(g);
    return g;
}

void schreibeBaum(std::ostream& aus, const std::string& datei, const TDokument& d) {
    TBaumSchreiber s(aus, d.Parser && istUtf8(d.Parser->text()));
    aus << "{\"file\":";
    s.text(datei);
    aus << ",\"lines\":" << (d.Parser ? d.Parser->gibZeilenAnzahl() : 0) << ",\"root\":";
    s.element(*d.Wurzel);
    aus << "}\n";
}

void besucheAlle(TStruk& e, const std::function<void(TStruk&)>& besuch) {
    auto weiter = [&besuch](TStruk& z) { besuch(z); };
    besuche(e, weiter);
}

void oeffneAlleLeisten(TStruk& e) {
    auto oeffne = [](TStruk& z) {
        if (auto* k = dynamic_cast<TKomplex*>(&z); k && k->BefehlLeiste)
            k->BefehlLeiste->gefaltet = false;
    };
    besuche(e, oeffne);
}

std::int64_t zaehleElemente(TStruk& e) {
    std::int64_t n = 0;
    auto zaehle = [&n](TStruk&) { ++n; };
    besuche(e, zaehle);
    return n;
}

int zeigeBaum(const std::string& pfad, Regelwerk regeln, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d)) return 1;
    schreibeBaum(aus, pfad, d);
    return geschrieben(aus);
}

int zeigeSpur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(&aus);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d)) return 1;
    const TGroesse g = bildschirmGeometrie(d, aufklappen);
    d.Wurzel->zeichne(0, 0, static_cast<std::int32_t>(g.Breite), g.Hoehe);
    return geschrieben(aus);
}

int zeigeDruckspur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d)) return 1;
    // The document window has run the screen geometry before it prints.
    bildschirmGeometrie(d, aufklappen);
    TAufzeichnungsDrucker drucker(&aus);
    TDruckerWahl wahl(drucker);
    if (!d.Wurzel->Druck(std::filesystem::path(pfad).filename().string())) return 3;
    return geschrieben(aus);
}

int zeigeStatistik(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus) {
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d;
    if (!ladeDokument(pfad, regeln, &leinwand, d)) return 1;
    const TGroesse g = bildschirmGeometrie(d, aufklappen);
    aus << "lines " << d.Parser->gibZeilenAnzahl() << "\ntokens " << d.Parser->SymbolAnzahl
        << "\nelements " << zaehleElemente(*d.Wurzel) << "\nwidth " << g.Breite << "\nheight "
        << g.Hoehe << '\n';
    return geschrieben(aus);
}
