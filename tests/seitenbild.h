#pragma once
// Reading printed pages back from a recording printer's trace.
#include "meldungen.h"
#include "model/seitenmasse.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/einstellungen.h"

#include <regex>
#include <string>
#include <vector>

// One page of the trace: its lines between two page markers.
struct TSeitenbild {
    std::vector<std::string> Zeilen;

    // The texts written on the page, in order.
    std::vector<std::string> texte() const {
        static const std::regex text(R"re(^text -?\d+ -?\d+ "(.*)"$)re");
        std::vector<std::string> r;
        std::smatch m;
        for (const auto& z : Zeilen)
            if (std::regex_match(z, m, text)) r.push_back(m[1]);
        return r;
    }
    // The texts of the page that start with prefix.
    std::vector<std::string> texteMit(const std::string& prefix) const {
        std::vector<std::string> r;
        for (const auto& t : texte())
            if (t.rfind(prefix, 0) == 0) r.push_back(t);
        return r;
    }
    // The trace line that wrote text t, or "".
    std::string textZeile(const std::string& t) const {
        for (const auto& z : Zeilen)
            if (z.size() > t.size() + 2 && z.rfind("text ", 0) == 0 &&
                z.compare(z.size() - t.size() - 2, std::string::npos, "\"" + t + "\"") == 0)
                return z;
        return {};
    }
};

// The pages of a trace: a page starts at "page begin" or "page new"; lines
// before the job and "page end" belong to no page.
inline std::vector<TSeitenbild> seitenAus(const std::vector<std::string>& zeilen) {
    std::vector<TSeitenbild> seiten;
    bool imAuftrag = false;
    for (const auto& z : zeilen) {
        if (z == "page begin" || z == "page new") {
            seiten.emplace_back();
            imAuftrag = true;
        } else if (z == "page end") {
            imAuftrag = false;
        } else if (imAuftrag) {
            seiten.back().Zeilen.push_back(z);
        }
    }
    return seiten;
}

// Fresh settings and page metrics, a recording printer as Printer() and a
// silent screen canvas as the structure page.
class TDruckUmgebung {
  public:
    TDruckUmgebung() : wahl_(Drucker) {
        Einstellungen = TEinstellungen{};
        setzeSeitenmasseZurueck();
    }
    ~TDruckUmgebung() {
        Einstellungen = TEinstellungen{};
        setzeSeitenmasseZurueck();
    }
    std::vector<TSeitenbild> seiten() const { return seitenAus(Drucker.Flaeche.Zeilen); }

    TAufzeichnungsDrucker Drucker;
    TAufzeichnungsCanvas Bildschirm{nullptr, false};
    TMeldungsliste Meldungen;

  private:
    TDruckerWahl wahl_;
};
