#pragma once
// Reading printed pages back from a recording printer's trace.
#include "meldungen.h"
#include "model/programmwerte.h"
#include "model/seitenmasse.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/einstellungen.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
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
    TDruckUmgebung() : wahl_(Drucker) { setzeProgrammwerteZurueck(); }
    ~TDruckUmgebung() { setzeProgrammwerteZurueck(); }
    std::vector<TSeitenbild> seiten() const { return seitenAus(Drucker.Flaeche.Zeilen); }

    TAufzeichnungsDrucker Drucker;
    TAufzeichnungsCanvas Bildschirm{nullptr, false};
    TMeldungsliste Meldungen;

  private:
    TDruckerWahl wahl_;
};

// What each page of a trace shows: the drawing calls that reach into the
// printable area (canvas x from 0 to Blattbreite, y from -Blatthoehe to 0),
// each with the pen, brush and font in force, in the order drawn. State
// changes themselves and calls outside the area show nothing. A text is as
// wide and high as the recording canvas measures it; blanks show no glyphs,
// so their font colour does not count.
inline std::vector<std::vector<std::string>> sichtbareSeiten(const std::vector<std::string>& spur) {
    std::map<std::string, std::string> z{
        {"pen color", "0x000000"},   {"pen style", "solid"},   {"pen width", "1"},
        {"brush color", "0xFFFFFF"}, {"brush style", "solid"}, {"font color", "0x000000"},
        {"font height", "13"},       {"font name", "x"},       {"font style", "0"}};
    auto imBlatt = [](long x1, long y1, long x2, long y2) {
        return std::max(x1, x2) >= 0 && std::min(x1, x2) <= Blattbreite &&
               std::max(y1, y2) >= -Blatthoehe && std::min(y1, y2) <= 0;
    };
    std::vector<std::vector<std::string>> seiten;
    long px = 0, py = 0;
    for (const std::string& l : spur) {
        if (l == "page begin" || l == "page new") {
            seiten.emplace_back();
            continue;
        }
        std::istringstream in(l);
        std::string op;
        in >> op;
        if (op == "pen" || op == "brush" || op == "font") {
            std::string was, wert;
            in >> was;
            std::getline(in, wert);
            z[op + " " + was] = wert;
            continue;
        }
        const std::string stift = " |" + z["pen color"] + z["pen style"] + z["pen width"];
        const std::string pinsel = " |" + z["brush color"] + z["brush style"];
        std::string zeigt;
        long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (op == "moveto") {
            in >> px >> py;
        } else if (op == "lineto") {
            in >> x1 >> y1;
            if (imBlatt(px, py, x1, y1))
                zeigt = l + " from " + std::to_string(px) + " " + std::to_string(py) + stift;
            px = x1;
            py = y1;
        } else if (op == "rect" || op == "roundrect") {
            in >> x1 >> y1 >> x2 >> y2;
            if (imBlatt(x1, y1, x2, y2)) zeigt = l + stift + pinsel;
        } else if (op == "fill") {
            zeigt = l + pinsel;
        } else if (op == "text") {
            in >> x1 >> y1;
            const std::string t = l.substr(l.find('"') + 1, l.size() - l.find('"') - 2);
            const long h = std::stol(z["font height"]);
            const long b = static_cast<long>(t.size()) * ((h + 1) / 2);
            const bool leer = t.find_first_not_of(' ') == std::string::npos;
            if (imBlatt(x1, y1, x1 + b, y1 - h))
                zeigt = l + " |" + (leer ? "" : z["font color"]) + z["font height"] +
                        z["font name"] + z["font style"] + pinsel;
        }
        if (!zeigt.empty() && !seiten.empty()) seiten.back().push_back(zeigt);
    }
    return seiten;
}
