#pragma once
// The sources of a run over many files: the files named, and the Pascal
// sources found below the folders named.
#include <string>
#include <vector>

struct TQuellenliste {
    std::vector<std::string> Dateien; // in the order of the words, each folder's in path order
    std::vector<std::string> Fehler;  // one message per word that names nothing usable
};

// A file named is taken whatever its name; a folder gives every *.pas *.pp *.p
// *.dpr *.lpr below it (and *.inc with mitInc), the extension in any case,
// searched recursively and sorted by path. Links to folders are followed,
// each folder walked once; a folder that cannot be read and a link that
// leads back into a folder above it are reported ("skipped FOLDER: reason")
// and skipped, and so is what is named as a source in a folder but is a
// FIFO, socket, device or link to nothing; a file met twice (also through a
// link or a hard link) is taken once.
TQuellenliste sammleQuellen(const std::vector<std::string>& angaben, bool mitInc);

// One output name per source, from its file name without the extension plus
// endung ("unit.pas" -> "unit.svg"); a name that an earlier source already
// has gets "-2", "-3" ... before the extension. Names compare case-blind, so
// that the files stay apart on any file system.
std::vector<std::string> Ausgabenamen(const std::vector<std::string>& quellen,
                                      const std::string& endung);
