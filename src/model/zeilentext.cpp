/*
 * Keeps a short text behind one pointer, as a flag byte, a length byte and the bytes, in room from
 * the owner's store or, when that gives none, from the heap. The flag tells clear() whether to
 * delete the block; store room is merely let go. An empty text has no block.
 */
#include "model/zeilentext.h"

#include "model/struk.h"
#include "model/vorrat.h"

#include <algorithm>
#include <cstring>

void TZeilentext::setze(const TStruk& besitzer, std::string_view text) {
    const std::size_t n = std::min(text.size(), KurztextMax);
    if (n == 0) {
        clear();
        return;
    }
    // A text no longer than the one held is written over it: the store does
    // not take texts back.
    if (!p_ || (p_[0] == 0 && size() < n)) {
        // The present length stands for the room held: a store text cut from 10 to 4 bytes gets
        // new room for 8.
        clear();
        if (char* p = besitzer.AusVorrat ? vorratText(&besitzer, n + 2) : nullptr) {
            p_ = p;
            p_[0] = 0;
        } else {
            // Full size, so that a later text of any length fits without a new block.
            p_ = new char[KurztextMax + 2];
            p_[0] = 1;
        }
    }
    std::memmove(p_ + 2, text.data(), n);
    p_[1] = static_cast<char>(n);
}

char* TZeilentext::platz(const TStruk& besitzer) {
    return besitzer.AusVorrat ? vorratText(&besitzer, KurztextMax + 2) : nullptr;
}

void TZeilentext::behalte(const TStruk& besitzer, char* p, std::size_t n) {
    vorratTextKuerzen(&besitzer, p, KurztextMax + 2, n);
}

void TZeilentext::clear() {
    if (p_ && p_[0] == 1) delete[] p_;
    p_ = nullptr;
}

void TZeilentext::loescheAnfang(std::size_t n) {
    const std::size_t laenge = size();
    if (n == 0) return;
    if (n >= laenge) {
        clear();
        return;
    }
    std::memmove(p_ + 2, p_ + 2 + n, laenge - n);
    p_[1] = static_cast<char>(laenge - n);
}

const std::string& TZeilentext::alsString() const {
    thread_local std::string s = [] {
        std::string r;
        r.reserve(KurztextMax);
        return r;
    }();
    // Stays within the reserved capacity, so repeated calls do not allocate.
    s.assign(data(), size());
    return s;
}
