// The file constructor lives apart from the rest of TParser, so that code
// working on texts in memory links without the platform's file access.
#include "source/fehlermeldung.h"
#include "source/parser.h"

#include <new>

TParser::TParser(const std::string& pfad, TFortschritt* fortschritt, bool& Ok, Regelwerk regeln) {
    beginne(fortschritt, Ok, regeln);
    try {
        Quelltext = ladeQuelltext(pfad, regeln == Regelwerk::modern);
    } catch (const std::bad_alloc&) {
        Fehlermeldung(1);
        return;
    }
    aufbauen(Ok);
}
