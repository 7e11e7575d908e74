#pragma once
// The rule set a harness captures with: VELTRANO_FUZZ_REGELN=classic or
// modern fixes it for a whole run (tools/fuzz.sh passes its argument so);
// otherwise, or with "both", a bit of the input chooses it.
#include "source/regelwerk.h"

#include <cstdlib>
#include <cstring>

inline Regelwerk waehleRegeln(bool modernGewuenscht) {
    static const char* const fest = std::getenv("VELTRANO_FUZZ_REGELN");
    if (fest && std::strcmp(fest, "classic") == 0) return Regelwerk::klassisch;
    if (fest && std::strcmp(fest, "modern") == 0) return Regelwerk::modern;
    return modernGewuenscht ? Regelwerk::modern : Regelwerk::klassisch;
}
