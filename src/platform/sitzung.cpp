/*
 * Loads and saves the desktop session as sections and keys of an ini file and keeps the lists of
 * recent entries. ladeSitzung and speichereSitzung must agree on the section and key names, or a
 * value is lost between runs. Checking is split between them: saving drops strings that one line
 * cannot hold, loading replaces numbers out of range. Both recent lists are stored under the keys
 * "1", "2" and so on, with the latest entry at "1".
 */
#include "platform/sitzung.h"

#include "platform/inidatei.h"
#include "platform/meldung.h"

#include <algorithm>
#include <filesystem>

namespace {
constexpr const char* Fenster = "Window";
constexpr const char* Schrift = "Font";
constexpr const char* Dateien = "Recent";
constexpr const char* Projekte = "RecentProjects";
constexpr const char* Ansicht = "View";
constexpr const char* Ordner = "Folders";

// Values the file cannot hold as one line, or whose blanks at either end it
// would lose, are not kept.
bool speicherbar(const std::string& wert) {
    if (wert.find_first_of("\r\n") != std::string::npos) return false;
    // The test for empty must come first: front() and back() are undefined on an empty string.
    return wert.empty() || (wert.front() != ' ' && wert.back() != ' ' && wert.front() != '\t' &&
                            wert.back() != '\t');
}

void schreibe(TIniDatei& ini, const char* sektion, const char* schluessel,
              const std::string& wert) {
    // An unsuitable value is written as empty rather than skipped, so that the key does not keep a
    // value from an earlier session.
    ini.schreibeString(sektion, schluessel, speicherbar(wert) ? wert : std::string());
}
} // namespace

void merkeDatei(std::vector<std::string>& liste, const std::string& pfad) {
    if (pfad.empty()) return;
    // Removing the path first keeps the list free of duplicates: opening b in a, b, c gives b, a,
    // c.
    vergissDatei(liste, pfad);
    liste.insert(liste.begin(), pfad);
    if (liste.size() > MaxZuletzt) liste.resize(MaxZuletzt);
}

void vergissDatei(std::vector<std::string>& liste, const std::string& pfad) {
    liste.erase(std::remove(liste.begin(), liste.end(), pfad), liste.end());
}

std::string sitzungsPfad(const std::string& einstellungsPfad) {
    return (std::filesystem::path(einstellungsPfad).parent_path() / "veltrano.conf").string();
}

TSitzung ladeSitzung(const std::string& pfad) {
    const TIniDatei ini(pfad);
    TSitzung s;
    s.Geometrie = ini.liesString(Fenster, "Geometry", "");
    s.Zustand = ini.liesString(Fenster, "State", "");
    s.Maximiert = ini.liesBool(Fenster, "Maximized", false);
    // The three font values stand or fall together. A missing height reads as 0, so the check
    // below then drops a stored name and style as well.
    s.Schriftname = ini.liesString(Schrift, "Name", "");
    s.Schrifthoehe = ini.liesInteger(Schrift, "Height", 0);
    s.Schriftstil = ini.liesInteger(Schrift, "Style", 0);
    // A height no one could read, or a style beyond the four flags, is no
    // font chosen.
    if (s.Schrifthoehe == 0 || s.Schrifthoehe < -500 || s.Schrifthoehe > 500 || s.Schriftstil < 0 ||
        s.Schriftstil > 15) {
        s.Schriftname.clear();
        s.Schrifthoehe = 0;
        s.Schriftstil = 0;
    }
    // Read from the oldest to the latest, because merkeDatei puts each entry in front: keys 3, 2,
    // 1 end up as 1, 2, 3. Empty slots are skipped, and of a path stored twice the lower number
    // wins.
    for (std::size_t i = MaxZuletzt; i >= 1; --i) {
        const std::string datei = ini.liesString(Dateien, std::to_string(i), "");
        if (!datei.empty()) merkeDatei(s.Zuletzt, datei);
    }
    // merkeDatei cuts this list to MaxZuletzt as well, so MaxProjekte must not grow beyond that
    // limit.
    for (std::size_t i = MaxProjekte; i >= 1; --i) {
        const std::string projekt = ini.liesString(Projekte, std::to_string(i), "");
        if (!projekt.empty()) merkeDatei(s.Projekte, projekt);
    }
    // A missing zoom gives 100; 10 becomes 25 and 1000 becomes 400.
    s.Zoom = std::clamp(ini.liesInteger(Ansicht, "Zoom", 100), MinZoom, MaxZoom);
    s.Druckdatei = ini.liesString(Ordner, "PrinterOutputFile", "");
    s.Oeffnungsordner = ini.liesString(Ordner, "Open", "");
    s.Oeffnungsfilter = std::clamp(ini.liesInteger(Ordner, "OpenFilter", 0), 0, 99);
    s.Editor = ini.liesString("Editor", "Command", "");
    return s;
}

bool speichereSitzung(const std::string& pfad, const TSitzung& s) {
    std::error_code ec;
    const std::filesystem::path p(pfad);
    // The error code keeps this call from throwing a filesystem error. It is not examined; the
    // result of speichere below decides about success.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    TIniDatei ini(pfad);
    schreibe(ini, Fenster, "Geometry", s.Geometrie);
    schreibe(ini, Fenster, "State", s.Zustand);
    ini.schreibeBool(Fenster, "Maximized", s.Maximiert);
    schreibe(ini, Schrift, "Name", s.Schriftname);
    ini.schreibeInteger(Schrift, "Height", s.Schrifthoehe);
    ini.schreibeInteger(Schrift, "Style", s.Schriftstil);
    // Filtered before numbering, so that a dropped path leaves no gap: if the second of three
    // cannot be stored, the third gets key "2".
    std::vector<std::string> dateien;
    for (const std::string& d : s.Zuletzt)
        if (speicherbar(d) && dateien.size() < MaxZuletzt) dateien.push_back(d);
    // Each slot is written, the unused ones as empty, so that a shortened list does not bring back
    // old entries at the next start.
    for (std::size_t i = 1; i <= MaxZuletzt; ++i)
        ini.schreibeString(Dateien, std::to_string(i), i <= dateien.size() ? dateien[i - 1] : "");
    std::vector<std::string> projekte;
    for (const std::string& d : s.Projekte)
        if (speicherbar(d) && projekte.size() < MaxProjekte) projekte.push_back(d);
    for (std::size_t i = 1; i <= MaxProjekte; ++i)
        ini.schreibeString(Projekte, std::to_string(i),
                           i <= projekte.size() ? projekte[i - 1] : "");
    ini.schreibeInteger(Ansicht, "Zoom", s.Zoom);
    schreibe(ini, Ordner, "PrinterOutputFile", s.Druckdatei);
    schreibe(ini, Ordner, "Open", s.Oeffnungsordner);
    ini.schreibeInteger(Ordner, "OpenFilter", s.Oeffnungsfilter);
    schreibe(ini, "Editor", "Command", s.Editor);
    std::string grund;
    if (ini.speichere(&grund)) return true;
    Meldungsziel().zeige(TMeldungsArt::Fehler, "Unable to write to " + pfad + ": " + grund);
    return false;
}
