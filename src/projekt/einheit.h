#pragma once
// One source of a code base as the code base sees it: its kind and name, the
// units its uses clauses name, the include files it takes in, the routines
// declared in its interface, and its routines with their figures.
#include "projekt/routinen.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TParser;
class TStruk;

enum class TEinheitsArt { Unit, Programm, Bibliothek, Paket, Include };

// A name of a uses clause, where it stands.
struct TUsesEintrag {
    std::string Name;         // as written, dotted names whole: "System.SysUtils"
    std::uint32_t Anfang = 0; // byte offset in the text, from 0
    std::uint32_t Laenge = 0;
    std::int32_t Zeile = 0;
};

struct TEinheit {
    std::string Pfad; // the file, as it was named or found
    std::string Name; // the unit's, program's or library's name; the file name without
                      // extension for a file without heading
    TEinheitsArt Art = TEinheitsArt::Include;
    std::int32_t Kopfzeile = 1;        // the line of its heading's name; 1 without a heading
    std::vector<TUsesEintrag> Uses;    // interface first, then implementation, as written
    std::vector<std::string> Includes; // the files of {$I name} and {$INCLUDE name}, as written
    bool HatInterface = false;         // a unit with an interface part
    std::vector<std::string>
        Oeffentlich; // Suchnamen of the routines its interface declares, sorted
    std::vector<TRoutinenEintrag> Routinen;
};

// The unit of the source pfad, captured into the tree below wurzel by the
// parser quelle (whose text it reads).
TEinheit erfasseEinheit(std::string pfad, TStruk& wurzel, const TParser& quelle);

// The same from the text alone, without routines (for tests and callers that
// only need the names).
void leseKopfdaten(std::string_view text, TEinheit& einheit);

// The source line of every byte offset: the offsets where lines start, for
// zeileBei. CR LF, LF and a lone CR each end a line.
std::vector<std::uint32_t> Zeilenanfaenge(std::string_view text);
// The line (from 1) that holds byte offset pos.
std::int32_t zeileBei(const std::vector<std::uint32_t>& anfaenge, std::uint32_t pos);
