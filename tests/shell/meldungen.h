#pragma once
// A message sink that keeps what would have been shown, for the shell tests.
#include "platform/meldung.h"

#include <string>
#include <vector>

class TMeldungsliste : public TMeldungsziel {
  public:
    TMeldungsliste() { setzeMeldungsziel(this); }
    ~TMeldungsliste() override { setzeMeldungsziel(nullptr); }
    void zeige(TMeldungsArt, const std::string& text) override { Texte.push_back(text); }
    std::vector<std::string> Texte;
};
