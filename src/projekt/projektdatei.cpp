/*
 * Extracts the source files, search paths, main file and unit names that a Pascal project file
 * states. leseProjektdatei chooses between two ways by the kind of project: the XML kinds go
 * through a small tolerant XML reader that hands each finished element to a callback, while a
 * program source is read by leseKopfdaten and its uses entries are followed up in the text. Both
 * fill the same TProjektangaben, where list entries keep the order in which they were first met,
 * without duplicates, and paths use forward slashes. Nothing is read from disk here; the caller
 * supplies the text.
 */
#include "projekt/projektdatei.h"

#include "projekt/einheit.h"
#include "projekt/namen.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 0x7f would be where char is signed.
std::string klein(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

// Only s is lowered, so anfang must be given in lower case.
bool beginntMit(std::string_view s, std::string_view anfang) {
    return s.size() >= anfang.size() && klein(s.substr(0, anfang.size())) == anfang;
}

std::string schraegstriche(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string_view getrimmt(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// The five named entities and numeric references of XML; anything else stays
// as written.
std::string entschluesselt(std::string_view s) {
    std::string t;
    t.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t ende = s[i] == '&' ? s.find(';', i) : std::string_view::npos;
        // A reference is at most 10 bytes from "&" to ";". A lone "&" whose next semicolon is
        // further away is therefore ordinary text.
        if (ende == std::string_view::npos || ende - i > 10) {
            t += s[i];
            continue;
        }
        const std::string_view name = s.substr(i + 1, ende - i - 1);
        unsigned long code = 0;
        if (name == "amp")
            code = '&';
        else if (name == "lt")
            code = '<';
        else if (name == "gt")
            code = '>';
        else if (name == "quot")
            code = '"';
        else if (name == "apos")
            code = '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            // The length limit above leaves at most 8 decimal or 7 hexadecimal digits, and the
            // digit check comes first, so stoul meets neither an overflow nor text it cannot
            // convert.
            const std::string ziffern(name.substr(hex ? 2 : 1));
            if (!ziffern.empty() &&
                ziffern.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") ==
                    std::string::npos)
                code = std::stoul(ziffern, nullptr, hex ? 16 : 10);
        }
        if (code == 0 || code > 0x7f) { // only ASCII is taken apart; paths rarely hold more
            // Only the "&" is copied here; the loop then copies the rest of the reference as
            // ordinary characters.
            t += s[i];
            continue;
        }
        t += static_cast<char>(code);
        // Jumping to the semicolon means the result is not decoded again: "&amp;lt;" becomes
        // "&lt;" and stays so.
        i = ende;
    }
    return t;
}

// An element while it is being read. Text gathers the character data directly inside it, not that
// of its children, and is complete only when its end tag is reached.
struct TElement {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attribute;
    std::string Text;

    // The name must be given in lower case, since only the stored names are lowered. A missing
    // attribute and an empty one both give an empty string.
    std::string attribut(std::string_view name) const {
        for (const auto& [n, w] : Attribute)
            if (klein(n) == name) return w;
        return {};
    }
};

// Calls fertig(element, eltern) for every element of the XML text when its
// end is read; eltern are the names of the elements around it, outermost
// first. Broken XML gives the elements read up to the break.
template <class Fertig> void zerlegeXml(std::string_view x, Fertig&& fertig) {
    // stapel and namen grow and shrink together, one entry per open element; the names are kept
    // apart so that they can be passed to fertig as they are.
    std::vector<TElement> stapel;
    std::vector<std::string> namen;
    std::size_t i = 0;
    const std::size_t n = x.size();
    auto text = [&](std::string_view t) {
        if (!stapel.empty()) stapel.back().Text += entschluesselt(t);
    };
    while (i < n) {
        const std::size_t lt = x.find('<', i);
        if (lt == std::string_view::npos) break;
        text(x.substr(i, lt - i));
        // Comments and CDATA sections are tested before the general "<!" case below, because they
        // may contain ">" and end only at their own marks.
        if (x.substr(lt, 4) == "<!--") {
            const std::size_t e = x.find("-->", lt + 4);
            i = e == std::string_view::npos ? n : e + 3;
            continue;
        }
        if (x.substr(lt, 9) == "<![CDATA[") {
            const std::size_t e = x.find("]]>", lt + 9);
            const std::size_t bis = e == std::string_view::npos ? n : e;
            // CDATA is taken literally, so this text does not go through entschluesselt.
            if (!stapel.empty()) stapel.back().Text += x.substr(lt + 9, bis - lt - 9);
            i = e == std::string_view::npos ? n : e + 3;
            continue;
        }
        if (lt + 1 < n && (x[lt + 1] == '?' || x[lt + 1] == '!')) {
            const std::size_t e = x.find('>', lt);
            i = e == std::string_view::npos ? n : e + 1;
            continue;
        }
        // A tag; quoted attribute values may hold '>'.
        std::size_t e = lt + 1;
        char anfuehrung = 0;
        while (e < n && (anfuehrung || x[e] != '>')) {
            if (anfuehrung && x[e] == anfuehrung)
                anfuehrung = 0;
            else if (!anfuehrung && (x[e] == '"' || x[e] == '\''))
                anfuehrung = x[e];
            ++e;
        }
        // The tag is cut off by the end of the text. Elements still open at this point are not
        // reported.
        if (e >= n) break;
        std::string_view tag = x.substr(lt + 1, e - lt - 1);
        i = e + 1;
        if (!tag.empty() && tag.front() == '/') {
            const std::string name(getrimmt(tag.substr(1)));
            // An end tag closes the element of its name and those left open in it.
            const auto offen = std::find(namen.rbegin(), namen.rend(), name);
            // An end tag that matches no open element is skipped and leaves the stack alone.
            if (offen == namen.rend()) continue;
            // The search ran from the innermost element outwards; this turns its position into a
            // depth from the outside. With A, B, C open and an end tag for B, rend - offen is 2
            // and tiefe is 1, so C and then B are closed and A stays open.
            const auto tiefe = static_cast<std::size_t>(namen.rend() - offen) - 1;
            while (stapel.size() > tiefe) {
                const TElement el = std::move(stapel.back());
                stapel.pop_back();
                // The name goes before the call, so that eltern holds just the elements around
                // this one. Children are thus reported before their parent.
                namen.pop_back();
                fertig(el, namen);
            }
            continue;
        }
        const bool leer = !tag.empty() && tag.back() == '/';
        if (leer) tag.remove_suffix(1);
        TElement el;
        std::size_t k = 0;
        while (k < tag.size() && !std::isspace(static_cast<unsigned char>(tag[k])))
            ++k;
        el.Name = std::string(tag.substr(0, k));
        while (k < tag.size()) {
            while (k < tag.size() && std::isspace(static_cast<unsigned char>(tag[k])))
                ++k;
            // Each round takes one name="value" pair. A missing "=", an unquoted value or an
            // unclosed quote ends the reading, and the attributes found so far are kept.
            const std::size_t gleich = tag.find('=', k);
            if (gleich == std::string_view::npos) break;
            const std::string name(getrimmt(tag.substr(k, gleich - k)));
            std::size_t w = gleich + 1;
            while (w < tag.size() && std::isspace(static_cast<unsigned char>(tag[w])))
                ++w;
            if (w >= tag.size() || (tag[w] != '"' && tag[w] != '\'')) break;
            const std::size_t zu = tag.find(tag[w], w + 1);
            if (zu == std::string_view::npos) break;
            el.Attribute.emplace_back(name, entschluesselt(tag.substr(w + 1, zu - w - 1)));
            k = zu + 1;
        }
        // An element closed in its own tag never enters the stack, yet fertig sees the same kind
        // of parent list as for one with an end tag.
        if (leer) {
            fertig(el, namen);
        } else {
            namen.push_back(el.Name);
            stapel.push_back(std::move(el));
        }
    }
}

// Compares exactly, including case, so paths should have passed schraegstriche first: "a\b" and
// "a/b" would otherwise be two entries.
void fuegeAn(std::vector<std::string>& l, std::string s) {
    if (!s.empty() && std::find(l.begin(), l.end(), s) == l.end()) l.push_back(std::move(s));
}

// The folders of a search path "a;b/c;$(Macro)/d", into Suchpfade or Makros.
void suchpfade(std::string_view wert, TProjektangaben& p, std::string_view selbst = {}) {
    // Cuts off one entry per round. For "src; $(Root)/lib;;$(DCC_UnitSearchPath)" with selbst
    // "$(dcc_unitsearchpath)", "src" goes to Suchpfade and "$(Root)/lib" to Makros, while the
    // empty entry and the reference to the key itself are dropped. selbst must be in lower case.
    while (!wert.empty()) {
        const std::size_t semi = wert.find(';');
        const std::string_view teil = getrimmt(wert.substr(0, semi));
        wert = semi == std::string_view::npos ? std::string_view{} : wert.substr(semi + 1);
        // Delphi's paths go on with the value of the key itself.
        if (teil.empty() || (!selbst.empty() && klein(teil) == selbst)) continue;
        // A macro anywhere in the entry is enough; the entry is kept with the macro unexpanded.
        const bool makro = teil.find("$(") != std::string_view::npos;
        fuegeAn(makro ? p.Makros : p.Suchpfade, schraegstriche(std::string(teil)));
    }
}

bool gleich(std::string_view a, std::string_view b) {
    return klein(a) == klein(b);
}

TProjektangaben leseXml(TProjektart art, std::string_view text) {
    TProjektangaben p;
    zerlegeXml(text, [&](const TElement& el, const std::vector<std::string>& eltern) {
        // The innermost parent is last in eltern. Elements near the root have no parent or
        // grandparent, and the empty views then match none of the names below.
        const std::string_view vater = eltern.empty() ? std::string_view{} : eltern.back();
        const std::string_view grossvater =
            eltern.size() < 2 ? std::string_view{} : eltern[eltern.size() - 2];
        if (art == TProjektart::Delphi) {
            if (gleich(el.Name, "DCCReference"))
                fuegeAn(p.Dateien, schraegstriche(std::string(getrimmt(el.attribut("include")))));
            else if (gleich(el.Name, "MainSource") && p.Hauptdatei.empty())
                p.Hauptdatei = schraegstriche(std::string(getrimmt(el.Text)));
            else if (gleich(el.Name, "DCC_UnitSearchPath"))
                suchpfade(el.Text, p, "$(dcc_unitsearchpath)");
            else if (gleich(el.Name, "DCC_IncludePath"))
                suchpfade(el.Text, p, "$(dcc_includepath)");
            // Delphi elements are recognised by name alone; the checks of the parents below apply
            // only to the two Lazarus kinds.
            return;
        }
        if (gleich(vater, "SearchPaths") &&
            (gleich(el.Name, "OtherUnitFiles") || gleich(el.Name, "IncludeFiles"))) {
            suchpfade(el.attribut("value"), p);
            return;
        }
        // A Lazarus project's <Units><Unit0> (or <Unit>), a package's
        // <Files><Item1> (or <Item>), each with <Filename Value="...">.
        const bool lazarus =
            art == TProjektart::Lazarus && gleich(grossvater, "Units") && beginntMit(vater, "unit");
        // A prefix is compared because the entries may be numbered. For a Filename inside Files
        // and Item1, vater is "Item1" and grossvater is "Files".
        const bool paket =
            art == TProjektart::Paket && gleich(grossvater, "Files") && beginntMit(vater, "item");
        if ((lazarus || paket) && gleich(el.Name, "Filename"))
            fuegeAn(p.Dateien, schraegstriche(std::string(getrimmt(el.attribut("value")))));
    });
    return p;
}

// A program's uses clause: "uses A, B in 'sub\b.pas', C;".
TProjektangaben leseProgramm(std::string_view text) {
    TProjektangaben p;
    // No path is set, as only the uses entries matter here.
    TEinheit e;
    leseKopfdaten(text, e);
    // In "uses A, B in 'sub\b.pas', C;" A is followed by a comma and goes to Units, B gives the
    // file "sub/b.pas", and C goes to Units again. The offsets count in this same text, so
    // leseKopfdaten must have been given exactly it.
    for (const TUsesEintrag& u : e.Uses) {
        // What follows the name: blanks, "in", blanks, a quoted file name.
        std::size_t i = u.Anfang + u.Laenge;
        const auto blanks = [&] {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
        };
        blanks();
        std::string datei;
        // The character after "in" must not continue a word, so that a longer word beginning with
        // these letters is not taken for it.
        if (i + 2 < text.size() && Suchname(text.substr(i, 2)) == "in" &&
            !std::isalnum(static_cast<unsigned char>(text[i + 2])) && text[i + 2] != '_') {
            i += 2;
            blanks();
            if (i < text.size() && text[i] == '\'') {
                const std::size_t zu = text.find('\'', i + 1);
                if (zu != std::string_view::npos) datei = text.substr(i + 1, zu - i - 1);
            }
        }
        // A unit with a file name is listed only by its file, one without only by its name.
        if (!datei.empty())
            fuegeAn(p.Dateien, schraegstriche(std::move(datei)));
        else
            fuegeAn(p.Units, u.Name);
    }
    return p;
}

} // namespace

// Decides by the extension, case-blind. A point before the last slash belongs to a folder name: in
// "proj.d/main" the slash at 6 is behind the point at 4, so the path counts as a folder, as does
// one with an unknown extension.
TProjektart Projektart(std::string_view pfad) {
    const std::size_t punkt = pfad.rfind('.');
    const std::size_t strich = pfad.rfind('/');
    if (punkt == std::string_view::npos || (strich != std::string_view::npos && strich > punkt))
        return TProjektart::Ordner;
    const std::string e = klein(pfad.substr(punkt));
    if (e == ".lpi") return TProjektart::Lazarus;
    if (e == ".lpk") return TProjektart::Paket;
    if (e == ".dpr" || e == ".lpr") return TProjektart::Programm;
    if (e == ".dproj") return TProjektart::Delphi;
    return TProjektart::Ordner;
}

// A folder has no project text to read and gives empty details.
TProjektangaben leseProjektdatei(TProjektart art, std::string_view text) {
    switch (art) {
    case TProjektart::Lazarus:
    case TProjektart::Paket:
    case TProjektart::Delphi:
        return leseXml(art, text);
    case TProjektart::Programm:
        return leseProgramm(text);
    case TProjektart::Ordner:
        break;
    }
    return {};
}
