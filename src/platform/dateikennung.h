#pragma once
// Which file a path names, so that paths can be compared as files: through a
// symbolic link, a hard link or another spelling of the path, the same file
// has the same device and inode.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct TDateiKennung {
    std::uint64_t Geraet = 0, Knoten = 0;
    bool operator==(const TDateiKennung&) const = default;
};

// The file pfad names, links followed; false when there is none.
bool dateiKennung(const std::string& pfad, TDateiKennung& kennung);

// The files of the sources of a run, for checking every output against them
// before anything is written: an output never replaces a source.
class TQuellenschutz {
  public:
    explicit TQuellenschutz(const std::vector<std::string>& quellen);
    // The source that writing to ausgabe would replace, as it was named;
    // empty when ausgabe names no source's file.
    std::string ersetzteQuelle(const std::string& ausgabe) const;

  private:
    struct THash {
        std::size_t operator()(const TDateiKennung& k) const {
            return std::hash<std::uint64_t>()(k.Knoten * 0x9E3779B97F4A7C15ull ^ k.Geraet);
        }
    };
    std::unordered_map<TDateiKennung, std::string, THash> Quellen;
};

// The message for an output that would replace the source quelle; modus is
// the option that names the output ("--pdf").
std::string ersetztQuelleMeldung(const std::string& modus, const std::string& ausgabe,
                                 const std::string& quelle);
