#include "model/vorrat.h"

#include "platform/grossblock.h"

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VELTRANO_OHNE_VORRAT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRANO_OHNE_VORRAT 1
#endif
#endif

#ifdef VELTRANO_OHNE_VORRAT

void* vorratHolen(std::size_t groesse) {
    return ::operator new(groesse);
}
void vorratZurueck(void* p, std::size_t) noexcept {
    ::operator delete(p);
}
TVorratsBereich::TVorratsBereich(bool) : vorher_(nullptr) {}
char* vorratText(const void*, std::size_t) {
    return nullptr;
}
void vorratTextKuerzen(const void*, char*, std::size_t, std::size_t) {}
bool vorratGeholt(const void*) {
    return false;
}
TVorratsBereich::~TVorratsBereich() = default;

#else

namespace {

// Size classes step, and the header size: elements need no more alignment
// than a pointer.
constexpr std::size_t Stufe = 8;
constexpr std::size_t Groesste = 1024;      // larger objects use the heap
constexpr std::size_t Block = 1u << 20;     // bytes per ordinary block
constexpr std::size_t TextBlock = 1u << 16; // bytes per block of texts

struct TFrei {
    TFrei* weiter;
};

// The blocks of small stores, kept for the next small store instead of given
// back to the heap. Small stores are filled on worker threads and emptied on
// whichever thread destroys the tree; the heap keeps memory per thread, so
// blocks given back there would wait on threads that may not fill the next
// tree, and every reload of a large file would take more.
class TBlocklager {
  public:
    static TBlocklager& instanz() {
        // Never destroyed: stores may be emptied while the program ends.
        static TBlocklager* const lager = new TBlocklager;
        return *lager;
    }
    char* hole(std::size_t groesse) {
        {
            const std::lock_guard<std::mutex> sperre(m_);
            std::vector<char*>& frei = frei_[groesse == KleinerBlock];
            if (!frei.empty()) {
                char* b = frei.back();
                frei.pop_back();
                return b;
            }
            // Where the process wants huge pages, blocks are cut from them:
            // one page fault and no call to the system for eight of them.
            if (grosseSeitenGenutzt()) {
                if (restGroesse_ < groesse) {
                    rest_ = static_cast<char*>(holeGrossblock());
                    restGroesse_ = GrossblockGroesse;
                }
                char* b = rest_;
                rest_ += groesse;
                restGroesse_ -= groesse;
                return b;
            }
        }
        return static_cast<char*>(::operator new(groesse));
    }
    void gib(char* b, std::size_t groesse) {
        const std::lock_guard<std::mutex> sperre(m_);
        frei_[groesse == KleinerBlock].push_back(b);
    }
    static constexpr std::size_t KleinerBlock = Block / 4;

  private:
    std::mutex m_;
    std::vector<char*> frei_[2]; // text blocks, element blocks
    // The unused part of the newest huge block that blocks are cut from.
    char* rest_ = nullptr;
    std::size_t restGroesse_ = 0;
};

// Blocks filled front to back, each of huge pages or of `normal` bytes;
// those of a small store come from the TBlocklager and go back there.
struct TBloecke {
    const bool gross;
    const bool gelagert;
    const std::size_t normal;
    char* rest = nullptr; // unused part of the newest block
    std::size_t restGroesse = 0;
    std::vector<char*> liste;
    TBloecke(bool grosseSeiten, bool ausLager, std::size_t normaleGroesse)
        : gross(grosseSeiten), gelagert(ausLager), normal(normaleGroesse) {}
    TBloecke(const TBloecke&) = delete;
    TBloecke& operator=(const TBloecke&) = delete;
    ~TBloecke() {
        for (char* b : liste)
            if (gross)
                gibGrossblock(b);
            else if (gelagert)
                TBlocklager::instanz().gib(b, normal);
            else
                ::operator delete(b);
    }
    char* neuerBlock() {
        if (gross) return static_cast<char*>(holeGrossblock());
        if (gelagert) return TBlocklager::instanz().hole(normal);
        return static_cast<char*>(::operator new(normal));
    }
    char* nimm(std::size_t n) {
        if (restGroesse < n) {
            liste.push_back(neuerBlock());
            rest = liste.back();
            restGroesse = gross ? GrossblockGroesse : normal;
        }
        char* p = rest;
        rest += n;
        restGroesse -= n;
        return p;
    }
    // Gives the end of the newest room p of alt bytes back, keeping neu.
    void kuerze(char* p, std::size_t alt, std::size_t neu) {
        if (p + alt != rest || neu > alt) return;
        rest -= alt - neu;
        restGroesse += alt - neu;
    }
};

struct TVorrat {
    TFrei* frei[Groesste / Stufe + 1] = {};
    TBloecke elemente;
    // Texts of the elements: packed without headers, freed with the store.
    TBloecke texte;
    explicit TVorrat(bool klein)
        : elemente(!klein && grosseSeitenGenutzt(), klein,
                   klein ? TBlocklager::KleinerBlock : Block),
          texte(elemente.gross, klein, TextBlock) {}
    std::size_t lebend = 0; // elements not yet destroyed
    bool offen = true;      // its TVorratsBereich still lives
    void* holen(std::size_t n) {
        const std::size_t klasse = n / Stufe;
        ++lebend;
        if (TFrei* f = frei[klasse]) {
            frei[klasse] = f->weiter;
            return f;
        }
        return elemente.nimm(n);
    }
};

// Every element is preceded by a header naming its store (none: the heap).
struct TKopf {
    TVorrat* vorrat;
};
static_assert(sizeof(TKopf) == Stufe && alignof(TKopf) <= Stufe);

// The address vorratHolen handed out last on this thread, until an element
// constructed there asked for it.
thread_local constinit const void* zuletztGeholt = nullptr;

// The store of the capture running on this thread (TVorratsBereich installs
// it). Per thread, not a parameter: the elements' allocation (operator new)
// has no room for one.
thread_local TVorrat* aktuell = nullptr;

} // namespace

void* vorratHolen(std::size_t groesse) {
    const std::size_t n = (groesse + sizeof(TKopf) + Stufe - 1) / Stufe * Stufe;
    TKopf* k;
    if (aktuell && n <= Groesste) {
        k = static_cast<TKopf*>(aktuell->holen(n));
        k->vorrat = aktuell;
    } else {
        k = static_cast<TKopf*>(::operator new(n));
        k->vorrat = nullptr;
    }
    zuletztGeholt = k + 1;
    return k + 1;
}

bool vorratGeholt(const void* element) {
    const bool ja = element == zuletztGeholt;
    zuletztGeholt = nullptr;
    return ja;
}

char* vorratText(const void* element, std::size_t n) {
    const TKopf* k = static_cast<const TKopf*>(element) - 1;
    if (!k->vorrat || n > Groesste) return nullptr;
    return k->vorrat->texte.nimm(n);
}

void vorratTextKuerzen(const void* element, char* p, std::size_t alt, std::size_t neu) {
    static_cast<const TKopf*>(element)[-1].vorrat->texte.kuerze(p, alt, neu);
}

void vorratZurueck(void* p, std::size_t groesse) noexcept {
    if (!p) return;
    TKopf* k = static_cast<TKopf*>(p) - 1;
    TVorrat* v = k->vorrat;
    if (!v) {
        ::operator delete(k);
        return;
    }
    const std::size_t n = (groesse + sizeof(TKopf) + Stufe - 1) / Stufe * Stufe;
    auto* f = reinterpret_cast<TFrei*>(k);
    f->weiter = v->frei[n / Stufe];
    v->frei[n / Stufe] = f;
    if (--v->lebend == 0 && !v->offen) delete v;
}

TVorratsBereich::TVorratsBereich(bool klein) : vorher_(aktuell) {
    aktuell = new TVorrat(klein);
}

TVorratsBereich::~TVorratsBereich() {
    TVorrat* v = aktuell;
    aktuell = static_cast<TVorrat*>(vorher_);
    v->offen = false;
    if (v->lebend == 0) delete v;
}

#endif
