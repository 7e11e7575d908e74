#pragma once
// 6,000,000 bytes of real Pascal for the benchmarks: the units of Debian's
// fpc-source package (rtl, then packages), concatenated in path order with
// CR LF line ends, as the loader hands such files to the parser. Shorter (and
// the benchmarks skip) when the package is missing.
#include "platform/datei.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline const std::string& fpcQuelltext() {
    namespace fs = std::filesystem;
    static const std::string text = [] {
        std::vector<fs::path> dateien;
        for (const char* wurzel : {"rtl", "packages"}) {
            std::error_code fehler;
            for (const fs::path& basis : {fs::path("/usr/share/fpcsrc")}) {
                if (!fs::is_directory(basis, fehler)) continue;
                for (const auto& version : fs::directory_iterator(basis, fehler)) {
                    const fs::path ordner = version.path() / wurzel;
                    if (!fs::is_directory(ordner, fehler)) continue;
                    for (const auto& e : fs::recursive_directory_iterator(ordner, fehler)) {
                        const auto ext = e.path().extension();
                        if (e.is_regular_file() && (ext == ".pp" || ext == ".pas"))
                            dateien.push_back(e.path());
                    }
                }
            }
        }
        std::sort(dateien.begin(), dateien.end());
        std::string t;
        for (const fs::path& p : dateien) {
            if (t.size() >= MaxTextLaenge) break;
            std::ifstream f(p, std::ios::binary);
            const std::string inhalt{std::istreambuf_iterator<char>(f), {}};
            if (inhalt.find('\r') != std::string::npos) {
                t += inhalt;
                continue;
            }
            for (char c : inhalt) {
                if (c == '\n') t += '\r';
                t += c;
            }
        }
        if (t.size() > MaxTextLaenge) t.resize(MaxTextLaenge);
        return t;
    }();
    return text;
}

// The full input, or null (and the benchmark skipped) without the package.
inline const std::string* fpcEingabe(benchmark::State& state) {
    const std::string& text = fpcQuelltext();
    if (text.size() < MaxTextLaenge) {
        state.SkipWithError("needs /usr/share/fpcsrc (Debian package fpc-source)");
        return nullptr;
    }
    return &text;
}
