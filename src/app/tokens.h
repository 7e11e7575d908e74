#pragma once
// veltrano --tokens: the token table of a source file.
#include <ostream>
#include <string>

#include "source/regelwerk.h"

// Writes every entry of the file's token table to aus, one a line:
// "index code anfang ende" in decimal, as the rule set regeln scans it. Returns the exit status: 0,
// or 1 when the file cannot be used (the reason, naming the file, goes to the message sink) or 3
// when aus could not be written.
int zeigeTokens(const std::string& pfad, Regelwerk regeln, std::ostream& aus);
