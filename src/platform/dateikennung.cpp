/*
 * Identifies files by device and inode, and uses that to look up whether an output path leads to
 * one of the sources recorded at construction.
 */
#include "platform/dateikennung.h"

#include <sys/stat.h>

bool dateiKennung(const std::string& pfad, TDateiKennung& kennung) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return false;
    kennung = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    return true;
}

TQuellenschutz::TQuellenschutz(const std::vector<std::string>& quellen) {
    Quellen.reserve(quellen.size());
    for (const std::string& q : quellen) {
        TDateiKennung k;
        // A source that cannot be queried is left out; of two names for one file, emplace keeps
        // the first.
        if (dateiKennung(q, k)) Quellen.emplace(k, q);
    }
}

std::string TQuellenschutz::ersetzteQuelle(const std::string& ausgabe) const {
    TDateiKennung k;
    // An output that does not exist yet has no identity and so replaces nothing.
    if (!dateiKennung(ausgabe, k)) return {};
    const auto it = Quellen.find(k);
    return it == Quellen.end() ? std::string() : it->second;
}

std::string ersetztQuelleMeldung(const std::string& modus, const std::string& ausgabe,
                                 const std::string& quelle) {
    return modus + " would write over the source " + quelle + ": " + ausgabe +
           " is that file (through a link or under another name), and a source is never "
           "written over";
}
