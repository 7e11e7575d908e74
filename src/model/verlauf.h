#pragma once
// The places a reader visited, for Back and Forward: as a browser keeps
// them. A jump (go to definition, go to a line) notes where the reader was
// and where the jump led; Back and Forward walk that list, each noting the
// place they leave as it is then (the reader may have scrolled there).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A place: a document, its page shown, the scroll positions of that page and
// the source line of the element marked (0: none).
struct TOrt {
    std::string Pfad;
    std::int32_t Seite = 0;
    std::int32_t X = 0, Y = 0;
    std::int32_t Zeile = 0;
    friend bool operator==(const TOrt&, const TOrt&) = default;
};

class TVerlauf {
  public:
    // At most this many places are kept; the oldest go first.
    static constexpr std::size_t Hoechstens = 100;

    // A jump from von to nach: the places after the current one are
    // dropped (Forward has nowhere to go), von takes the current one's
    // place, nach follows it and is the current one.
    void springe(const TOrt& von, const TOrt& nach);
    // The place before the current one, or none; jetzt is the current place
    // as the reader leaves it.
    std::optional<TOrt> zurueck(const TOrt& jetzt);
    std::optional<TOrt> vor(const TOrt& jetzt);
    bool kannZurueck() const { return Stelle > 0 && !Orte.empty(); }
    bool kannVor() const { return Stelle + 1 < Orte.size(); }
    // A document closed: its places stay (Back opens it again).

    const std::vector<TOrt>& orte() const { return Orte; }
    std::size_t stelle() const { return Stelle; }

  private:
    std::vector<TOrt> Orte;
    std::size_t Stelle = 0; // the current place, when Orte is not empty
};
