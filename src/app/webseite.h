#pragma once
// veltrano --html OUT.html SOURCE: the diagram as a web page that folds in a
// browser.
#include "source/regelwerk.h"

#include <string>

// Writes the page for the source at pfad, read by the rule set regeln, into
// ziel, replacing ziel whole or not at all; the page opens with the bars
// folded as the desktop program opens them, or with every bar open when
// aufklappen. Returns the exit status: 0, 1 when the source cannot be used,
// 3 when ziel could not be written (both reasons go to the message sink).
int schreibeWebseite(const std::string& pfad, Regelwerk regeln, bool aufklappen,
                     const std::string& ziel);
