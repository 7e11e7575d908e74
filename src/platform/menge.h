#pragma once
// A set of byte values (token codes): 256 bits.
#include <cstdint>
#include <initializer_list>

class TMenge {
  public:
    constexpr TMenge() = default;
    constexpr TMenge(std::initializer_list<int> elemente) {
        for (int e : elemente)
            add(e);
    }
    constexpr bool contains(int e) const {
        return e >= 0 && e < 256 && ((w_[e >> 6] >> (e & 63)) & 1u);
    }
    constexpr void add(int e) {
        if (e >= 0 && e < 256) w_[e >> 6] |= std::uint64_t{1} << (e & 63);
    }
    constexpr void addRange(int von, int bis) {
        for (int e = von; e <= bis; ++e)
            add(e);
    }
    constexpr bool operator==(const TMenge&) const = default;
    constexpr std::uint64_t streuwert() const {
        std::uint64_t h = w_[0] * 0x9E3779B97F4A7C15u;
        for (int i = 1; i < 4; ++i)
            h = (h ^ (h >> 29) ^ w_[i]) * 0x9E3779B97F4A7C15u;
        return h ^ (h >> 32);
    }

  private:
    std::uint64_t w_[4] = {0, 0, 0, 0};
};

inline constexpr TMenge LeereMenge{};

// The one copy of m's value that every holder of that value shares; it lives
// as long as the program. Safe on any thread.
const TMenge& teileMenge(const TMenge& m);

// A set of token codes held by reference to a copy that does not change:
// the elements of a diagram stop their capture at a few dozen different sets,
// so each keeps a pointer instead of 32 bytes of its own. Assigning a set
// takes its value at that moment, as a copy does; assigning a set that lives
// as long as the program and never changes (festeMenge) costs nothing.
class TMengenVerweis {
  public:
    constexpr TMengenVerweis() = default;
    TMengenVerweis& operator=(const TMenge& m) {
        m_ = &teileMenge(m);
        return *this;
    }
    bool contains(int e) const { return m_->contains(e); }
    operator const TMenge&() const { return *m_; }
    // Changes the set held, not the shared copy.
    void add(int e) {
        TMenge neu = *m_;
        neu.add(e);
        m_ = &teileMenge(neu);
    }
    void addRange(int von, int bis) {
        TMenge neu = *m_;
        neu.addRange(von, bis);
        m_ = &teileMenge(neu);
    }

  private:
    constexpr explicit TMengenVerweis(const TMenge* m) : m_(m) {}
    friend constexpr TMengenVerweis festeMenge(const TMenge& m);
    const TMenge* m_ = &LeereMenge;
};

// A reference to m, a set that lives as long as the program and never
// changes (a constant).
constexpr TMengenVerweis festeMenge(const TMenge& m) {
    return TMengenVerweis(&m);
}
