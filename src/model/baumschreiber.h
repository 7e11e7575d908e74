#pragma once
// The captured element tree as JSON (veltrano --tree, and the outputs that
// embed the tree).
#include <ostream>
#include <string>

class TParser;
class TStruk;

// Writes {"file":…, "lines":N, "root":E} and a line end. Texts are decoded
// as UTF-8 when the parser's whole text is UTF-8, otherwise as Windows-1252;
// without a parser, as Windows-1252 with 0 lines.
void schreibeBaum(std::ostream& aus, const std::string& datei, TStruk& wurzel,
                  const TParser* parser);
// Writes the parser's lines, 1 to gibZeilenAnzahl, as a JSON array of strings
// decoded as schreibeBaum decodes texts; no line end.
void schreibeQuelltext(std::ostream& aus, TParser& parser);
