#pragma once
// A message sink that keeps what would have been shown, installed while it
// lives.
#include "platform/meldung.h"

#include <string>
#include <vector>

class TMeldungsliste : public TMeldungsziel {
  public:
    TMeldungsliste() { setzeMeldungsziel(this); }
    ~TMeldungsliste() override { setzeMeldungsziel(nullptr); }
    TMeldungsliste(const TMeldungsliste&) = delete;
    TMeldungsliste& operator=(const TMeldungsliste&) = delete;
    void zeige(TMeldungsArt, const std::string& text) override { Texte.push_back(text); }
    std::vector<std::string> Texte;
};
