#pragma once
// veltrano --tree, --trace and --stats: the captured element tree as JSON,
// every call of the screen drawing on the recording canvas, and the figures
// of capture and screen geometry.
#include "constructs/laden.h"
#include "source/regelwerk.h"

#include <ostream>
#include <string>

// Marks the run as one-shot: the process ends after the mode, so a mode
// leaves its document for the process's end to free, and its element store
// takes huge pages.
void setzeEinmallauf(bool ja);

// The modes; each returns the exit status: 0, 1 when the source cannot be
// used (the reason, naming the file, goes to the message sink), 3 when aus
// could not be written. The file is read by the rule set regeln.
int zeigeBaum(const std::string& pfad, Regelwerk regeln, std::ostream& aus);
int zeigeSpur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus);
// --trace --print: the printed document on a recording printer with an A4
// printable area; 3 also when the print settings are refused.
int zeigeDruckspur(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus);
int zeigeStatistik(const std::string& pfad, Regelwerk regeln, bool aufklappen, std::ostream& aus);
