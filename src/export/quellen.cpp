#include "export/quellen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string klein(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool istPascalQuelle(const fs::path& p, bool mitInc) {
    const std::string e = klein(p.extension().string());
    return e == ".pas" || e == ".pp" || e == ".p" || e == ".dpr" || e == ".lpr" ||
           (mitInc && e == ".inc");
}

void durchsucheOrdner(const std::string& ordner, bool mitInc, std::vector<std::string>& funde,
                      std::vector<std::string>& fehler) {
    std::error_code ec;
    fs::recursive_directory_iterator it(ordner, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        fehler.push_back("Cannot read the folder " + ordner + ": " + ec.message());
        return;
    }
    std::vector<std::string> hier;
    for (const fs::recursive_directory_iterator ende; it != ende; it.increment(ec)) {
        if (ec) {
            fehler.push_back("Cannot read the folder " + ordner + ": " + ec.message());
            break;
        }
        std::error_code typ;
        if (it->is_regular_file(typ) && istPascalQuelle(it->path(), mitInc))
            hier.push_back(it->path().string());
    }
    std::sort(hier.begin(), hier.end());
    funde.insert(funde.end(), hier.begin(), hier.end());
}

} // namespace

TQuellenliste sammleQuellen(const std::vector<std::string>& angaben, bool mitInc) {
    TQuellenliste l;
    std::vector<std::string> funde;
    for (const std::string& a : angaben) {
        std::error_code ec;
        const fs::file_status st = fs::status(a, ec);
        if (fs::is_directory(st))
            durchsucheOrdner(a, mitInc, funde, l.Fehler);
        else if (fs::exists(st))
            funde.push_back(a);
        else
            l.Fehler.push_back("Cannot open " + a + ": there is no such file or folder");
    }
    std::set<std::string> gesehen;
    for (std::string& f : funde) {
        std::error_code ec;
        fs::path kanonisch = fs::weakly_canonical(f, ec);
        if (gesehen.insert(ec ? f : kanonisch.string()).second) l.Dateien.push_back(std::move(f));
    }
    return l;
}

std::vector<std::string> Ausgabenamen(const std::vector<std::string>& quellen,
                                      const std::string& endung) {
    std::vector<std::string> namen;
    std::set<std::string> vergeben;
    for (const std::string& q : quellen) {
        std::string stamm = fs::path(q).stem().string();
        if (stamm.empty()) stamm = "source";
        std::string name = stamm + endung;
        for (int n = 2; !vergeben.insert(klein(name)).second; ++n)
            name = stamm + "-" + std::to_string(n) + endung;
        namen.push_back(std::move(name));
    }
    return namen;
}
