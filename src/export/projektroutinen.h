#pragma once
// The routines of one source of a code base with their figures, read as
// the desktop's table of a project's routines and --routines read them.
#include "projekt/routinen.h"
#include "source/regelwerk.h"

#include <string>
#include <vector>

struct TDateiroutinen {
    bool Ok = false; // false: the file could not be used (Meldungen say why)
    // In source order; Element is null (the tree is gone once the file is read).
    std::vector<TRoutinenEintrag> Routinen;
    std::vector<std::string> Meldungen; // what reading the file reported, in order
};

// Loads and captures the file by regeln and collects its routines. Safe on
// any thread: the messages are kept, not shown, and the diagram is measured
// on a recording canvas of its own.
TDateiroutinen routinenDerDatei(const std::string& pfad, Regelwerk regeln);
