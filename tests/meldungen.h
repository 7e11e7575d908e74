#pragma once
// A message sink that keeps what would have been shown, installed while it
// lives.
#include "platform/meldung.h"

#include <string>
#include <vector>

class TMeldungsliste : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string& text) override { Texte.push_back(text); }
    std::vector<std::string> Texte;

  private:
    const TMeldungszielWahl wahl_{*this};
};
