#include "projekt/routinen.h"

#include "constructs/fall.h"
#include "constructs/programm.h"
#include "constructs/versuch.h"
#include "model/kopf.h"
#include "model/navigation.h"
#include "projekt/namen.h"
#include "projekt/woerter.h"
#include "source/parser.h"
#include "source/symbole.h"

#include <algorithm>
#include <cctype>

namespace {

bool istRoutine(TStruk& e) {
    if (!dynamic_cast<tProcKopf*>(&e) || dynamic_cast<tImpleKopf*>(&e)) return false;
    switch (e.Anfangssymbol) {
    case syProcedure:
    case syFunction:
    case syConstructor:
    case syDestructor:
    case syReserviert1:
    case syReserviert2:
        return true;
    default:
        return false;
    }
}

// The source bytes of a chain of lines (first byte of the first line to the
// last byte of the last), as an offset range into the text.
std::string_view kettenText(TStruk* kette, const std::string& text, std::int32_t* anfang = nullptr,
                            std::int32_t* ende = nullptr) {
    std::int32_t von = 0, bis = 0;
    for (TStruk* z = kette; z; z = z->Naechster.get()) {
        if (!z->alsZeile() || z->TextAnfang < 1) continue;
        if (von == 0) von = z->TextAnfang;
        bis = std::max(bis, z->TextEnde);
    }
    if (anfang) *anfang = von;
    if (ende) *ende = bis;
    if (von < 1 || bis < von || static_cast<std::size_t>(von) > text.size()) return {};
    const auto a = static_cast<std::size_t>(von - 1);
    return std::string_view(text).substr(a,
                                         std::min(text.size(), static_cast<std::size_t>(bis)) - a);
}

// The first word of a line chain, as a Suchname.
std::string erstesWort(TStruk* kette, const std::string& text) {
    const std::string_view k = kettenText(kette, text);
    std::string w;
    zerlegeWoerter(k, [&](const TWort& t) {
        if (w.empty()) w = Suchname(k.substr(t.Anfang, t.Laenge));
    });
    return w;
}

// "and" and "or" in a condition's text.
std::int32_t verknuepfungen(std::string_view text) {
    std::int32_t n = 0;
    zerlegeWoerter(text, [&](const TWort& w) {
        if (w.Laenge != 2 && w.Laenge != 3) return;
        const std::string s = Suchname(text.substr(w.Anfang, w.Laenge));
        if (s == "and" || s == "or") ++n;
    });
    return n;
}

class TSammler {
  public:
    TSammler(const TParser& quelle, std::vector<TRoutinenEintrag>& routinen)
        : quelle_(quelle), text_(quelle.text()), routinen_(routinen) {}

    // Walks the chain starting at e; r is the routine whose body it is (or
    // -1), tiefe the nesting there.
    void gehe(TStruk* e, std::int32_t r, std::int32_t tiefe) {
        for (TStruk* z = e; z; z = z->Naechster.get()) {
            if (z->alsZeile()) continue;
            TKomplex* komplex = z->alsKomplex();
            if (!komplex) continue;
            if (istRoutine(*z)) {
                nimmRoutine(*static_cast<TKopf*>(komplex), r);
                continue;
            }
            std::int32_t t = tiefe;
            if (r >= 0 && zaehle(*z, routinen_[static_cast<std::size_t>(r)])) {
                ++t;
                routinen_[static_cast<std::size_t>(r)].Tiefe =
                    std::max(routinen_[static_cast<std::size_t>(r)].Tiefe, t);
            }
            if (TKopf* kopf = komplex->alsKopf()) {
                if (kopf->KopfZeilen) gehe(kopf->KopfZeilen.get(), r, t);
                if (kopf->Rumpf) gehe(kopf->Rumpf.get(), r, t);
                if (TStruk* sonst = kopf->gibElseRumpf()) gehe(sonst, r, t);
            }
            if (komplex->K)
                for (tKnoten* k = komplex->K->erster; k; k = k->weiter)
                    if (k->Objekt) gehe(k->Objekt, r, t);
        }
    }

  private:
    void nimmRoutine(TKopf& kopf, std::int32_t eltern) {
        TRoutinenEintrag r;
        r.Eltern = eltern;
        r.Element = &kopf;
        kettenText(kopf.KopfZeilen.get(), text_, &r.KopfAnfang, &r.KopfEnde);
        // The name is read from the source from the heading on, not from the
        // heading's lines alone: an escaped reserved word ("&Begin") may end
        // the line that the diagram shows. Reading stops at the parameters
        // or the ";".
        if (r.KopfAnfang >= 1 && static_cast<std::size_t>(r.KopfAnfang) <= text_.size())
            r.Name = RoutinennameAus(
                std::string_view(text_).substr(static_cast<std::size_t>(r.KopfAnfang - 1), 4096));
        const std::size_t punkt = r.Name.rfind('.');
        r.Kurzname = punkt == std::string::npos ? r.Name : r.Name.substr(punkt + 1);
        if (punkt != std::string::npos) r.Klasse = r.Name.substr(0, punkt);
        const TZeilenbereich b = zeilenbereich(kopf, quelle_);
        r.Zeile = b.Erste;
        r.Letzte = b.Letzte;
        r.Zeilen = b.Erste > 0 ? b.Letzte - b.Erste + 1 : 0;
        const auto nr = static_cast<std::int32_t>(routinen_.size());
        routinen_.push_back(std::move(r));
        if (kopf.Rumpf) gehe(kopf.Rumpf.get(), nr, 0);
    }

    // Whether z holds statements that nest (and adds its decisions to the
    // routine being walked).
    bool zaehle(TStruk& z, TRoutinenEintrag& r) {
        TKopf* kopf = z.alsKomplex()->alsKopf();
        if (!kopf) return false;
        switch (z.Anfangssymbol) {
        case syIf:
            r.Entscheidungen += 1 + verknuepfungen(kettenText(kopf->KopfZeilen.get(), text_));
            return true;
        case syWhile:
            r.Entscheidungen += 1 + verknuepfungen(kettenText(kopf->KopfZeilen.get(), text_));
            return true;
        case syFor:
            r.Entscheidungen += 1;
            return true;
        case syRepeat: {
            // The foot line holds the condition after "until".
            const std::string_view fuss = kettenText(kopf->KopfZeilen.get(), text_);
            r.Entscheidungen += 1 + verknuepfungen(fuss);
            return true;
        }
        case syCase: {
            if (auto* zweig = dynamic_cast<TKonstantenKopf*>(&z)) {
                const std::string w = erstesWort(zweig->KopfZeilen.get(), text_);
                if (!zweig->EndZweig && w != "else" && w != "otherwise" && w != "end")
                    r.Entscheidungen += 1;
                return false;
            }
            return true;
        }
        case syExcept: {
            if (auto* fang = dynamic_cast<TException_sKopf*>(&z)) {
                if (erstesWort(fang->KopfZeilen.get(), text_) == "on") r.Entscheidungen += 1;
                return false;
            }
            // An except part without "on" handlers catches everything: one
            // decision.
            bool mitOn = false;
            if (kopf->Rumpf)
                if (TKomplex* teile = kopf->Rumpf->alsKomplex(); teile && teile->K)
                    for (tKnoten* k = teile->K->erster; k; k = k->weiter)
                        if (auto* f = dynamic_cast<TException_sKopf*>(k->Objekt))
                            mitOn = mitOn || erstesWort(f->KopfZeilen.get(), text_) == "on";
            if (!mitOn) r.Entscheidungen += 1;
            return false;
        }
        case syTry:
            // Under the modern rules an except part without handlers is a
            // statement list, as a finally part is; it still catches
            // everything: one decision.
            if (auto* teil = dynamic_cast<tFinallyRumpf*>(kopf->Rumpf.get());
                teil && teil->K && teil->K->erster &&
                erstesWort(teil->K->erster->Objekt, text_) == "except")
                r.Entscheidungen += 1;
            return true;
        case syWith:
            return true;
        default:
            return false;
        }
    }

    const TParser& quelle_;
    const std::string& text_;
    std::vector<TRoutinenEintrag>& routinen_;
};

} // namespace

std::vector<TRoutinenEintrag> sammleRoutinen(TStruk& wurzel, const TParser& quelle) {
    std::vector<TRoutinenEintrag> routinen;
    TSammler(quelle, routinen).gehe(&wurzel, -1, 0);
    return routinen;
}

std::string Anzeigename(const std::vector<TRoutinenEintrag>& routinen, std::size_t i) {
    std::string name = routinen[i].Name.empty() ? "(anonymous)" : routinen[i].Name;
    for (std::int32_t e = routinen[i].Eltern; e >= 0;
         e = routinen[static_cast<std::size_t>(e)].Eltern) {
        const TRoutinenEintrag& r = routinen[static_cast<std::size_t>(e)];
        name = (r.Name.empty() ? "(anonymous)" : r.Name) + "/" + name;
    }
    return name;
}

namespace {

// An operator's name: "operator" and its symbol or word, with the class
// before it for a class operator ("operator **", "TFoo.operator +").
std::string operatorname(std::string_view rest) {
    const std::size_t ende = rest.find_first_of("(;");
    std::string_view s = rest.substr(0, ende == std::string_view::npos ? rest.size() : ende);
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    if (s.empty()) return {};
    const std::size_t punkt = s.find('.');
    // A class operator names its class first: TFoo.+ or TFoo.Implicit.
    if (punkt != std::string_view::npos && punkt > 0 && punkt + 1 < s.size() &&
        (std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_'))
        return std::string(s.substr(0, punkt)) + ".operator " + std::string(s.substr(punkt + 1));
    return "operator " + std::string(s);
}

} // namespace

std::string RoutinennameAus(std::string_view kopf) {
    // An operator is named by its symbol, which is no word.
    {
        std::size_t nach = std::string_view::npos;
        bool erstes = true, fertig = false;
        zerlegeWoerter(kopf, [&](const TWort& w) {
            const std::string s = Suchname(kopf.substr(w.Anfang, w.Laenge));
            if (s == "operator") {
                nach = w.Anfang + w.Laenge;
                fertig = true;
            } else if (!(erstes && s == "class")) {
                fertig = true;
            }
            erstes = false;
            return !fertig;
        });
        if (nach != std::string_view::npos) return operatorname(kopf.substr(nach));
    }
    // The words up to the first "(", ":", ";" or "=" after the routine
    // keyword, joined by their points; "<...>" of generics is passed over.
    std::size_t i = 0;
    bool nachSchluessel = false;
    std::string name;
    int spitz = 0;
    zerlegeWoerter(kopf, [&](const TWort& w) {
        const std::string_view t = kopf.substr(w.Anfang, w.Laenge);
        const std::string s = Suchname(t);
        if (!nachSchluessel) {
            if (s == "procedure" || s == "function" || s == "constructor" || s == "destructor" ||
                s == "operator")
                nachSchluessel = true;
            i = w.Anfang + w.Laenge;
            return true;
        }
        // What stands between the previous word and this one.
        for (std::size_t j = i; j < w.Anfang; ++j) {
            const char c = kopf[j];
            if (c == '<') ++spitz;
            if (c == '>') --spitz;
            if ((c == '(' || c == ':' || c == ';' || c == '=' || c == '[') && spitz <= 0) {
                return false;
            }
        }
        i = w.Anfang + w.Laenge;
        if (spitz > 0) return true;
        if (t[0] != '&' && istReserviert(s)) {
            return false;
        }
        if (!name.empty() && !w.NachPunkt) {
            return false;
        }
        if (!name.empty()) name += '.';
        name += t;
        return true;
    });
    return name;
}
