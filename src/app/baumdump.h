#pragma once
// veltrano --tree, --trace and --stats: the captured element tree as JSON,
// every call of the screen drawing on the recording canvas, and the figures
// of capture and screen geometry.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "platform/groesse.h"
#include "source/regelwerk.h"

class Canvas;
class TStruk;
struct TDokument;

// Loads and captures a file by the rule set regeln for a mode with leinwand
// as the structure page; false when it cannot be used (the reason, naming the file, goes to the
// message sink).
bool ladeDokument(const std::string& pfad, Regelwerk regeln, Canvas* leinwand, TDokument& d);
// The screen geometry of the whole diagram, as the document window runs it;
// aufklappen opens every command bar first.
TGroesse bildschirmGeometrie(TDokument& d, bool aufklappen);

// Writes {"file":…, "lines":N, "root":E} and a line end.
void schreibeBaum(std::ostream& aus, const std::string& datei, const TDokument& d);

// Calls besuch for e and every element below it (lines of chains, heads,
// head lines, bodies, else branches), each once, e first.
void besucheAlle(TStruk& e, const std::function<void(TStruk&)>& besuch);

// Opens every command bar of the tree below e.
void oeffneAlleLeisten(TStruk& e);
// Counts e and every element below it (lines of chains, heads, head lines,
// bodies).
std::int64_t zaehleElemente(TStruk& e);

// The modes; each returns the exit status: 0, 1 when the source cannot be
// used (the reason, naming the file, goes to the message sink), 3 when aus
// could not be written. The file is read by the rule set regeln.
int zeigeBaum(const std::string& pfad, Regelwerk regeln, std::ostream& aus);
int zeigeSpur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus);
// --trace --print: the printed document on a recording printer with an A4
// printable area; 3 also when the print settings are refused.
int zeigeDruckspur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus);
int zeigeStatistik(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus);
