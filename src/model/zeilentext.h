#pragma once
// A short text of an element (a statement line's text, a contents entry), at
// most 255 bytes. A capture makes one for nearly every source line, so it is
// kept small: a pointer in the element to the length and the bytes, which lie
// packed in the element store of the element that owns them (on the heap for
// an element that is not in a store).
#include "platform/kurztext.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

class TStruk;

class TZeilentext {
  public:
    TZeilentext() = default;
    TZeilentext(const TZeilentext&) = delete;
    TZeilentext& operator=(const TZeilentext&) = delete;
    ~TZeilentext() { clear(); }

    // Takes text, cut at 255 bytes, for the element besitzer that holds it.
    void setze(const TStruk& besitzer, std::string_view text);
    // Takes the text that fuelle(char* t, std::size_t& n) writes into t (at
    // most 255 bytes, their count into n), written in place where the
    // element keeps its texts; fuelle returns false when it wrote nothing,
    // and the text stays as it was.
    template <class Fuelle> void setzeMit(const TStruk& besitzer, Fuelle fuelle);
    void clear();
    // Drops the first n bytes (all when n is larger).
    void loescheAnfang(std::size_t n);

    std::size_t size() const { return p_ ? static_cast<unsigned char>(p_[1]) : 0; }
    bool empty() const { return p_ == nullptr; }
    const char* data() const { return p_ ? p_ + 2 : ""; }
    std::string_view view() const { return {data(), size()}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    // The text in a string of this thread that the next call on the thread
    // overwrites: for an interface that takes strings, passed on at once.
    const std::string& alsString() const;
    std::size_t find_first_not_of(char c) const { return view().find_first_not_of(c); }

    friend bool operator==(const TZeilentext& a, std::string_view b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& o, const TZeilentext& t) { return o << t.view(); }

  private:
    // Room for the longest text in the store of besitzer, or none.
    static char* platz(const TStruk& besitzer);
    static void behalte(const TStruk& besitzer, char* p, std::size_t n);
    // [1 when on the heap][length][bytes], or none for the empty text.
    char* p_ = nullptr;
};

template <class Fuelle> void TZeilentext::setzeMit(const TStruk& besitzer, Fuelle fuelle) {
    char* p = platz(besitzer);
    if (!p) {
        char t[KurztextMax];
        std::size_t n = 0;
        if (fuelle(t, n)) setze(besitzer, std::string_view(t, n));
        return;
    }
    std::size_t n = 0;
    if (!fuelle(p + 2, n)) {
        behalte(besitzer, p, 0);
        return;
    }
    clear();
    if (n == 0) {
        behalte(besitzer, p, 0);
        return;
    }
    p[0] = 0;
    p[1] = static_cast<char>(n);
    p_ = p;
    behalte(besitzer, p, n + 2);
}
