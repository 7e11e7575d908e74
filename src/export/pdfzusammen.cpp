/*
 * Joins parts into one PDF by shifting object numbers: fuegeAn() renumbers a part's objects,
 * writes them at once and keeps just the numbers of its page tree and pages; schliesseAb() then
 * writes what ties them together. naechste_ is the next free number, lage_ the offset reached in
 * the output and lagen_ the offset of each object, from which the cross-reference table is made.
 * Parts are added first, a part that links lead to before the part holding them, and schliesseAb()
 * comes last, since it ends the file.
 */
#include "export/pdfzusammen.h"

#include "export/pdfdatei.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

// A failure sticks: once ok_ is false nothing more is handed to schreibe_, and every later call
// returns false. Callers may therefore ignore single results and look at the last one.
bool TPdfZusammenfuehrung::schreibe(std::string_view s) {
    if (ok_ && lage_ == 0) {
        // The header, its second line marking the file as binary.
        static const char kopf[] = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        ok_ = schreibe_(kopf, sizeof kopf - 1);
        lage_ = sizeof kopf - 1;
    }
    ok_ = ok_ && schreibe_(s.data(), s.size());
    lage_ += s.size();
    return ok_;
}

// The header has to be out before the offset is noted. It is 15 bytes long, so the first object is
// noted at 15; without the empty write it would get 0, which lagen_ takes for a free number.
void TPdfZusammenfuehrung::beginneObjekt(std::uint64_t nr) {
    if (lage_ == 0) schreibe({});
    if (lagen_.size() <= nr) lagen_.resize(nr + 1, 0);
    lagen_[nr] = lage_;
}

bool TPdfZusammenfuehrung::objekt(std::uint64_t nr, const std::string& inhalt) {
    beginneObjekt(nr);
    return schreibe(std::to_string(nr) + " 0 obj\n" + inhalt + "\nendobj\n");
}

int TPdfZusammenfuehrung::fuegeAn(std::string_view pdf, std::string& fehler,
                                  const std::vector<std::vector<TVerweis>>& verweise) {
    TPdfDatei datei(pdf);
    std::string grund;
    if (!datei.lies(grund)) {
        fehler = "The PDF part cannot be read: " + grund;
        return -1;
    }
    // From here on a -1 with an empty fehler means that writing failed.
    fehler.clear();
    // Object 1 of the part gets naechste_. For the first part naechste_ is 3 and versatz 2: with a
    // Groesse of 10, objects 1 to 9 become 3 to 11 and frei is 12. The max keeps frei from falling
    // below naechste_ when Groesse is 0.
    const std::uint64_t versatz = naechste_ - 1;
    // The links' objects follow the part's own.
    std::uint64_t frei = naechste_ + std::max<std::uint64_t>(datei.Groesse, 1) - 1;
    std::vector<std::string> verweisObjekte;
    std::map<std::uint64_t, std::string> annots; // page object -> its /Annots entry
    for (std::size_t j = 0; j < verweise.size() && j < datei.Seiten.size(); ++j) {
        std::string liste;
        for (const TVerweis& v : verweise[j]) {
            // The part being added enters teile_ at the end, so its own future number is skipped
            // here like any unknown one; links within the part need Teil -1.
            if (v.Teil >= 0 && static_cast<std::size_t>(v.Teil) >= teile_.size()) continue;
            std::vector<std::uint64_t> eigene;
            if (v.Teil < 0)
                for (std::uint64_t s : datei.Seiten)
                    eigene.push_back(s + versatz);
            const std::vector<std::uint64_t>& ziel =
                v.Teil < 0 ? eigene : teile_[static_cast<std::size_t>(v.Teil)].Seiten;
            if (v.Seite >= ziel.size()) continue;
            char rechteck[160];
            std::snprintf(rechteck, sizeof rechteck, "[%.2f %.2f %.2f %.2f]", v.Links, v.Unten,
                          v.Rechts, v.Oben);
            verweisObjekte.push_back("<<\n/Type /Annot\n/Subtype /Link\n/Rect " +
                                     std::string(rechteck) + "\n/Border [0 0 0]\n/Dest [" +
                                     std::to_string(ziel[v.Seite]) + " 0 R /Fit]\n>>");
            // The object was pushed just before, hence the - 1: with frei 12 the first link is
            // object 12, the second 13. These are final numbers, so the list goes into the page's
            // text after nummeriereUm(), which would shift them again.
            liste += std::to_string(frei + verweisObjekte.size() - 1) + " 0 R ";
        }
        // Keyed by the page's number within the part, as the loop below looks it up before adding
        // versatz.
        if (!liste.empty()) annots[datei.Seiten[j]] = "\n/Annots [" + liste + "]\n";
    }
    for (const auto& [nr, lage] : datei.Lagen) {
        // The numbers of the two objects left out stay unused; their offset remains 0 and the
        // table lists them as free.
        if (nr == datei.Wurzel || (datei.Info && nr == *datei.Info)) continue;
        std::string text = nummeriereUm(datei.objekt(nr), versatz);
        if (const auto a = annots.find(nr); a != annots.end()) {
            // Into the page's dictionary, before its end. Qt's writer names
            // an empty list of annotations of its own ("/Annots N 0 R"):
            // the links take its place.
            const std::size_t alt = text.find("/Annots ");
            if (alt != std::string::npos) {
                // Steps over "/Annots " (8 characters) and the digits and blanks of a reference
                // such as "7 0 R". Anything else, such as an array written in place, does not end
                // at an R and is kept.
                std::size_t e = alt + 8;
                while (e < text.size() &&
                       (std::isdigit(static_cast<unsigned char>(text[e])) || text[e] == ' '))
                    ++e;
                if (e < text.size() && text[e] == 'R') text.erase(alt, e + 1 - alt);
            }
            // The last ">>" before endobj closes the page's outermost dictionary. The second
            // condition keeps /Annots from standing in it twice.
            const std::size_t ende = text.rfind(">>", text.rfind("endobj"));
            if (ende != std::string::npos && text.find("/Annots") == std::string::npos)
                text.insert(ende, a->second);
        }
        if (nr == datei.SeitenWurzel) {
            // The part's page tree hangs below the root of the whole file.
            const std::size_t d = text.find("<<");
            if (d == std::string::npos) {
                fehler = "The PDF part's page tree cannot be read";
                return -1;
            }
            text.insert(d + 2, "\n/Parent " + std::to_string(Seitenbaum) + " 0 R");
        }
        beginneObjekt(nr + versatz);
        // An object's text may end without a line end before the table.
        if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += '\n';
        if (!schreibe(text)) return -1;
    }
    for (std::size_t k = 0; k < verweisObjekte.size(); ++k)
        if (!objekt(frei + k, verweisObjekte[k])) return -1;
    Teil t{datei.SeitenWurzel + versatz, {}};
    for (std::uint64_t s : datei.Seiten)
        t.Seiten.push_back(s + versatz);
    // Done after all objects are written, so that a part whose writing failed gets no number and
    // cannot be linked to.
    teile_.push_back(std::move(t));
    naechste_ = frei + verweisObjekte.size();
    return static_cast<int>(teile_.size() - 1);
}

// The results of the objekt() calls are not checked, as the last schreibe() reports any earlier
// failure too. A number in reihenfolge that no part has makes at() throw.
bool TPdfZusammenfuehrung::schliesseAb(const std::vector<int>& reihenfolge,
                                       const std::vector<TGliederungspunkt>& gliederung,
                                       const std::string& titel,
                                       const std::vector<std::string>& beschriftungen) {
    std::string kinder;
    std::vector<std::uint64_t> seiten;
    for (int i : reihenfolge) {
        const Teil& t = teile_.at(static_cast<std::size_t>(i));
        kinder += std::to_string(t.Wurzel) + " 0 R\n";
        seiten.insert(seiten.end(), t.Seiten.begin(), t.Seiten.end());
    }
    // /Kids holds one page tree per part, while /Count counts pages: parts of 3 and 2 pages give
    // two kids and a count of 5.
    objekt(Seitenbaum, "<<\n/Type /Pages\n/Kids [\n" + kinder + "]\n/Count " +
                           std::to_string(seiten.size()) + "\n>>");
    std::string katalog = "<<\n/Type /Catalog\n/Pages " + std::to_string(Seitenbaum) + " 0 R\n";
    if (!gliederung.empty() && !seiten.empty()) {
        const std::uint64_t wurzel = naechste_;
        // The outline takes as many numbers as it needs from wurzel on; the number returned is
        // where the following objects continue.
        naechste_ = schreibeGliederung(
            gliederung, seiten, wurzel,
            [&](std::uint64_t nr, const std::string& text) { objekt(nr, text); });
        katalog += "/Outlines " + std::to_string(wurzel) + " 0 R\n/PageMode /UseOutlines\n";
    }
    if (!seiten.empty() && beschriftungen.size() == seiten.size()) {
        // Each page's label is a prefix of its own without a number.
        const std::uint64_t nr = naechste_++;
        std::string nums = "<<\n/Nums [\n";
        for (std::size_t i = 0; i < beschriftungen.size(); ++i)
            nums += std::to_string(i) + " << /P " + pdfTitel(beschriftungen[i]) + " >>\n";
        objekt(nr, nums + "]\n>>");
        katalog += "/PageLabels " + std::to_string(nr) + " 0 R\n";
    }
    // Written after the outline and the labels because it names their numbers; its own number is
    // fixed, so the trailer can refer to it.
    objekt(Katalog, katalog + ">>");
    const std::uint64_t info = naechste_++;
    objekt(info, "<<\n/Title " + pdfTitel(titel) + "\n/Creator " + pdfTitel("Veltrano") + "\n>>");

    // Taken before the table is written, because startxref must give the offset of the word
    // "xref".
    const std::size_t xref = lage_;
    std::string t = "xref\n0 " + std::to_string(naechste_) + "\n";
    t.reserve(t.size() + 20 * naechste_ + 100);
    // A reader finds entry nr by multiplying, so each number from 0 on needs an entry of exactly
    // 20 bytes, the blank before the line end included. Offset 15 gives "0000000015 00000 n " and
    // the line end.
    for (std::uint64_t nr = 0; nr < naechste_; ++nr) {
        const std::size_t lage = nr < lagen_.size() ? lagen_[nr] : 0;
        char z[32];
        if (lage == 0)
            std::snprintf(z, sizeof z, "0000000000 65535 f \n");
        else
            std::snprintf(z, sizeof z, "%010zu 00000 n \n", lage);
        t += z;
    }
    t += "trailer\n<<\n/Size " + std::to_string(naechste_) + "\n/Root " + std::to_string(Katalog) +
         " 0 R\n/Info " + std::to_string(info) + " 0 R\n>>\nstartxref\n" + std::to_string(xref) +
         "\n%%EOF\n";
    return schreibe(t);
}
