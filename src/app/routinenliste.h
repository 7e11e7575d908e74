#pragma once
// veltrano --routines: every routine of a code base with its figures.
#include "source/regelwerk.h"

#include <ostream>
#include <string>
#include <vector>

// Writes one line per routine of the sources named (files, and the Pascal
// sources below folders; *.inc too with mitInc), in the order of the sources
// and of the routines in each: file, heading line, name, source lines,
// deepest nesting, decisions. Plain: the fields separated by tabs; csv: a
// header line, then comma-separated values, quoted where needed. Returns
// the exit status: 0, or 1 when a source could not be used (each named on
// the message sink; the others are still listed).
int zeigeRoutinen(const std::vector<std::string>& angaben, bool mitInc, Regelwerk regeln, bool csv,
                  std::ostream& aus);
