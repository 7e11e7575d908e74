#include "platform/einstellungen.h"

#include "platform/inidatei.h"
#include "platform/kodierung.h"
#include "platform/meldung.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

TEinstellungen Einstellungen;

TFarbe Tiefenfarbe(int tiefe) {
    if (tiefe < 0) tiefe = 0;
    return Einstellungen.Farben[tiefe % 12];
}

namespace {

const char* const Moni = "Moni";
const char* const Druck = "Druck";
const char* const Farben = "Farben";
// The key is spelled with the single byte 0xF6 for the o with diaeresis.
const char* const Zeichenhoehe = "Zeichenh\xF6he";

// Bytes of the first character of s: one byte, or a whole UTF-8 character so
// that a label typed in a UTF-8 editor is not cut in the middle.
std::size_t ersteZeichenLaenge(const std::string& s) {
    if (s.empty()) return 0;
    const int n = utf8Zeichen(s, 0);
    return n > 0 ? static_cast<std::size_t>(n) : 1;
}

std::string Bezeichnung(const TIniDatei& ini, const char* schluessel, const std::string& vorgabe) {
    std::string s = ini.liesString(Moni, schluessel, vorgabe);
    return s.substr(0, ersteZeichenLaenge(s));
}

} // namespace

void ladeEinstellungen(const std::string& pfad) {
    const TIniDatei ini(pfad);
    TEinstellungen& e = Einstellungen;
    const TEinstellungen v;
    if (ini.zuGross())
        Meldungsziel().zeige(TMeldungsArt::Fehler,
                             "The settings file " + pfad +
                                 " is larger than 1 MB, so it cannot be a settings file: the "
                                 "default settings are used, and the file is left as it is.");
    e.Zeilennummerierung = ini.liesBool(Moni, "Zeilennummerierung", v.Zeilennummerierung);
    e.gefBeiStart = ini.liesBool(Moni, "gefBeiStart", v.gefBeiStart);
    e.ZKommAusbl = ini.liesBool(Moni, "ZKommAusbl", v.ZKommAusbl);
    e.ThenZweig = Bezeichnung(ini, "ThenZweig", v.ThenZweig);
    e.ElseZweig = Bezeichnung(ini, "ElseZweig", v.ElseZweig);
    e.Zeichenhoehe = ini.liesInteger(Druck, Zeichenhoehe, v.Zeichenhoehe);
    e.Heftrand = ini.liesInteger(Druck, "Heftrand", v.Heftrand);
    e.Zeilennum = ini.liesBool(Druck, "Zeilennum", v.Zeilennum);
    e.Inhaltsverz = ini.liesBool(Druck, "Inhaltsverz", v.Inhaltsverz);
    e.DialogEinbl = ini.liesBool(Druck, "DialogEinbl", v.DialogEinbl);
    // Colours are 32-bit values with no range; the file holds them signed.
    for (int i = 0; i < 12; ++i)
        e.Farben[i] = static_cast<TFarbe>(
            ini.liesInteger(Farben, std::to_string(i + 1), static_cast<std::int32_t>(v.Farben[i])));
}

bool speichereEinstellungen(const std::string& pfad, bool verzeichnisAnlegen) {
    if (verzeichnisAnlegen) {
        std::error_code ec;
        std::filesystem::path p(pfad);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    }
    TIniDatei ini(pfad);
    // That file was refused when it was loaded; it is not ours to replace.
    if (ini.zuGross()) return false;
    const TEinstellungen& e = Einstellungen;
    ini.schreibeBool(Moni, "Zeilennummerierung", e.Zeilennummerierung);
    ini.schreibeBool(Moni, "gefBeiStart", e.gefBeiStart);
    ini.schreibeBool(Moni, "ZKommAusbl", e.ZKommAusbl);
    ini.schreibeString(Moni, "ThenZweig", e.ThenZweig);
    ini.schreibeString(Moni, "ElseZweig", e.ElseZweig);
    ini.schreibeInteger(Druck, Zeichenhoehe, e.Zeichenhoehe);
    ini.schreibeInteger(Druck, "Heftrand", e.Heftrand);
    ini.schreibeBool(Druck, "Zeilennum", e.Zeilennum);
    ini.schreibeBool(Druck, "Inhaltsverz", e.Inhaltsverz);
    ini.schreibeBool(Druck, "DialogEinbl", e.DialogEinbl);
    for (int i = 0; i < 12; ++i)
        ini.schreibeInteger(Farben, std::to_string(i + 1), static_cast<std::int32_t>(e.Farben[i]));
    std::string grund;
    if (ini.speichere(&grund)) return true;
    Meldungsziel().zeige(TMeldungsArt::Fehler, "Unable to write to " + pfad + ": " + grund);
    return false;
}

std::string standardEinstellungsPfad() {
    std::filesystem::path basis;
    // Relative values are to be ignored, as for every XDG base directory.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        basis = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw && pw->pw_dir ? pw->pw_dir : ".";
        }
        basis = std::filesystem::path(home) / ".config";
    }
    return (basis / "veltrano" / "Struk.ini").string();
}
