#include "platform/meldung.h"

#include <cstdio>

namespace {
class StandardZiel : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string& text) override {
        std::fprintf(stderr, "veltrano: %s\n", text.c_str());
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
