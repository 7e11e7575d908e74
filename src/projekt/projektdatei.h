#pragma once
// What a project file says about its sources: the files it names, the units
// it names without a file, and its search paths. Lazarus projects (.lpi) and
// packages (.lpk) and Delphi projects (.dproj) are XML; programs (.dpr,
// .lpr) are Pascal, whose uses clause names the units ("X in 'x.pas'"
// gives the file). Only the text is read here; finding the files is the
// caller's.
#include <string>
#include <string_view>
#include <vector>

enum class TProjektart { Ordner, Lazarus, Paket, Programm, Delphi };

// The kind of a project by the file's extension (any case); Ordner for
// every other name.
TProjektart Projektart(std::string_view pfad);

struct TProjektangaben {
    // The files it names, as written with "/" for "\", relative to the
    // project file's folder unless absolute; the program's own file is not
    // among them (the caller has it).
    std::vector<std::string> Dateien;
    // Units named without a file (a program's "uses SysUtils"): found, if at
    // all, in the project's folder or a search path.
    std::vector<std::string> Units;
    // The folders of its unit and include search paths, as written with "/"
    // for "\", each once, in their order; those holding a macro of the IDE
    // ("$(LazarusDir)/lcl") are in Makros instead, since only the IDE knows
    // their value.
    std::vector<std::string> Suchpfade;
    std::vector<std::string> Makros;
    // The main source a Delphi project names (MainSource), or empty.
    std::string Hauptdatei;
};

// Reads the text of a project file of that kind; text that is not what the
// kind expects gives what could be read of it, never an error.
TProjektangaben leseProjektdatei(TProjektart art, std::string_view text);
