#include "platform/meldung.h"

#include "platform/abbruch.h"
#include "platform/datei.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {
class StandardZiel : public TMeldungsziel {
  public:
    // Messages name files, and a name may hold any byte: a line end or an
    // escape sequence in it would forge a line of its own or move the
    // terminal's cursor, so control bytes are shown as '?' in the whole text.
    void zeige(TMeldungsArt, const std::string& text) override {
        // With stderr a pipe that nobody reads any more, a run that writes
        // outputs ends as the broken pipe's signal would end it, but without
        // leaving its temporaries behind.
        if (std::fprintf(stderr, "veltrano: %s\n", Anzeigename(text).c_str()) < 0 &&
            errno == EPIPE && faengtAbbruchsignale())
            brichAb(SIGPIPE);
    }
};
StandardZiel standardZiel;
thread_local TMeldungsziel* aktuellesZiel = &standardZiel;
} // namespace

TMeldungsziel& Meldungsziel() {
    return *aktuellesZiel;
}

void setzeMeldungsziel(TMeldungsziel* ziel) {
    aktuellesZiel = ziel ? ziel : &standardZiel;
}
