#pragma once
// The executable run as a child, as scripts run it: exit status, stdout and
// stderr.
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

struct TLauf {
    int Status = -1;
    std::string Aus, Fehler;
};

inline std::string inAnfuehrung(const std::string& w) {
    std::string s = "'";
    for (char c : w)
        s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

class VeltranoTest : public ::testing::Test {
  protected:
    // Runs veltrano with the words, its settings directory inside Dir so that
    // no test reads the settings of the user running it. umgebung holds
    // words that env reads before the program: NAME=VALUE settings, then
    // perhaps a command that runs it (timeout). The tests of the outputs
    // hold the classic rules: --classic comes first unless modern.
    TLauf lauf(const std::vector<std::string>& woerter,
               const std::vector<std::string>& umgebung = {}, bool modern = false) {
        // Without a desktop session's runtime directory, as on a build machine.
        std::string befehl =
            "env -u XDG_RUNTIME_DIR XDG_CONFIG_HOME=" + inAnfuehrung(Dir / "config") + " ";
        for (const std::string& u : umgebung)
            befehl += inAnfuehrung(u) + " ";
        befehl += inAnfuehrung(Programm) + (modern ? "" : " --classic");
        for (const std::string& w : woerter)
            befehl += " " + inAnfuehrung(w);
        befehl += " >" + inAnfuehrung(Dir / "aus") + " 2>" + inAnfuehrung(Dir / "fehler");
        TLauf l;
        int s = std::system(befehl.c_str());
        l.Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        l.Aus = liesBytes(Dir / "aus");
        l.Fehler = liesBytes(Dir / "fehler");
        return l;
    }
    static int zeilen(const std::string& s) {
        return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    }

    TTestVerzeichnis Dir;
    std::string Programm = VELTRANO_EXE;
};
