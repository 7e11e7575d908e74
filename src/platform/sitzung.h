#pragma once
// What the desktop program remembers from one run to the next beside the
// settings: the frame's place, the display font, the files opened last, the
// zoom, the printer's output file and the open dialog's folder. It is kept in
// "veltrano.conf" beside the settings file, whose keys stay as they are.
#include <cstdint>
#include <string>
#include <vector>

struct TSitzung {
    std::string Geometrie; // the frame's geometry as Qt saves it, in base64; empty: none
    std::string Zustand;   // the frame's tool bar state, the same way
    bool Maximiert = false;
    // The display font; an empty name keeps the program's default.
    std::string Schriftname;
    std::int32_t Schrifthoehe = 0;    // as the canvas takes it: > 0 cell, < 0 character height
    std::int32_t Schriftstil = 0;     // fsBold | fsItalic | ...
    std::vector<std::string> Zuletzt; // the files opened last, the latest first
    // The projects (folders and project files) opened last, the latest first.
    std::vector<std::string> Projekte;
    std::int32_t Zoom = 100;          // percent of the view scale
    std::string Druckdatei;           // the printer's output file; empty: none
    std::string Oeffnungsordner;      // where the open dialog starts; empty: the current one
    std::int32_t Oeffnungsfilter = 0; // the open dialog's filter chosen last, by its place
    // The command of "Open in editor" ("kate --line {line} {file}"); empty:
    // $VISUAL or $EDITOR in a terminal, else the desktop's handler.
    std::string Editor;

    bool operator==(const TSitzung&) const = default;
};

// How many files the recent list keeps.
constexpr std::size_t MaxZuletzt = 8;
// The view scale's bounds in percent.
constexpr std::int32_t MinZoom = 25;
constexpr std::int32_t MaxZoom = 400;

// How many projects the recent list keeps.
constexpr std::size_t MaxProjekte = 8;

// pfad becomes the latest entry of the list; an earlier entry of it goes, and
// the list keeps its MaxZuletzt latest.
void merkeDatei(std::vector<std::string>& liste, const std::string& pfad);
// Removes pfad from the list.
void vergissDatei(std::vector<std::string>& liste, const std::string& pfad);

// The file beside the settings file einstellungsPfad.
std::string sitzungsPfad(const std::string& einstellungsPfad);
// Reads the file; whatever is missing, broken or out of range takes its
// default, so that any file, or none, gives a usable session.
TSitzung ladeSitzung(const std::string& pfad);
// Replaces the file safely: its old bytes or all the new ones. A failure is
// shown through the message sink as "Unable to write to <pfad>: <reason>" and returns
// false.
bool speichereSitzung(const std::string& pfad, const TSitzung& s);
