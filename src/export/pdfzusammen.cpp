#include "export/pdfzusammen.h"

#include "export/pdfdatei.h"

#include <cstdio>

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

void TPdfZusammenfuehrung::beginneObjekt(std::uint64_t nr) {
    if (lage_ == 0) schreibe({});
    if (lagen_.size() <= nr) lagen_.resize(nr + 1, 0);
    lagen_[nr] = lage_;
}

bool TPdfZusammenfuehrung::objekt(std::uint64_t nr, const std::string& inhalt) {
    beginneObjekt(nr);
    return schreibe(std::to_string(nr) + " 0 obj\n" + inhalt + "\nendobj\n");
}

int TPdfZusammenfuehrung::fuegeAn(std::string_view pdf, std::string& fehler) {
    TPdfDatei datei(pdf);
    std::string grund;
    if (!datei.lies(grund)) {
        fehler = "The PDF part cannot be read: " + grund;
        return -1;
    }
    fehler.clear();
    const std::uint64_t versatz = naechste_ - 1;
    for (const auto& [nr, lage] : datei.Lagen) {
        if (nr == datei.Wurzel || (datei.Info && nr == *datei.Info)) continue;
        std::string text = nummeriereUm(datei.objekt(nr), versatz);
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
    Teil t{datei.SeitenWurzel + versatz, {}};
    for (std::uint64_t s : datei.Seiten)
        t.Seiten.push_back(s + versatz);
    teile_.push_back(std::move(t));
    naechste_ += std::max<std::uint64_t>(datei.Groesse, 1) - 1;
    return static_cast<int>(teile_.size() - 1);
}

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
    objekt(Seitenbaum, "<<\n/Type /Pages\n/Kids [\n" + kinder + "]\n/Count " +
                           std::to_string(seiten.size()) + "\n>>");
    std::string katalog = "<<\n/Type /Catalog\n/Pages " + std::to_string(Seitenbaum) + " 0 R\n";
    if (!gliederung.empty() && !seiten.empty()) {
        const std::uint64_t wurzel = naechste_;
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
    objekt(Katalog, katalog + ">>");
    const std::uint64_t info = naechste_++;
    objekt(info, "<<\n/Title " + pdfTitel(titel) + "\n/Creator " + pdfTitel("Veltrano") + "\n>>");

    const std::size_t xref = lage_;
    std::string t = "xref\n0 " + std::to_string(naechste_) + "\n";
    t.reserve(t.size() + 20 * naechste_ + 100);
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
