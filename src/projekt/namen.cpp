/*
 * Brings names into one comparable form and tells reserved words from identifiers. The two
 * functions work as a pair: the reserved word list is lower case, so a word goes through Suchname
 * before it is looked up. That step also loses the "&", so a caller that must tell "&begin" from
 * "begin" has to check the original text itself.
 */
#include "projekt/namen.h"

#include <algorithm>
#include <array>

std::string Suchname(std::string_view name) {
    std::string s;
    s.reserve(name.size());
    bool teilanfang = true;
    for (char c : name) {
        // The flag stays set after a dropped "&" and is set again by each point, so only an "&" at
        // the start of a part disappears; one inside a part is kept.
        if (c == '&' && teilanfang) continue;
        teilanfang = c == '.';
        // Only A-Z are changed, independent of the locale; other bytes, such as those of UTF-8
        // letters, pass unchanged.
        s.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return s;
}

bool istReserviert(std::string_view suchname) {
    // Sorted, for a binary search.
    static constexpr std::array<std::string_view, 66> Woerter = {
        "and",
        "array",
        "as",
        "asm",
        "begin",
        "case",
        "class",
        "const",
        "constructor",
        "destructor",
        "dispinterface",
        "div",
        "do",
        "downto",
        "else",
        "end",
        "except",
        "exports",
        "file",
        "finalization",
        "finally",
        "for",
        "function",
        "goto",
        "if",
        "implementation",
        "in",
        "inherited",
        "initialization",
        "inline",
        "interface",
        "is",
        "label",
        "library",
        "mod",
        "nil",
        "not",
        "object",
        "of",
        "on",
        "operator",
        "or",
        "packed",
        "procedure",
        "program",
        "property",
        "raise",
        "record",
        "repeat",
        "resourcestring",
        "set",
        "shl",
        "shr",
        "string",
        "then",
        "threadvar",
        "to",
        "try",
        "type",
        "unit",
        "until",
        "uses",
        "var",
        "while",
        "with",
        "xor",
    };
    // binary_search needs the list in ascending byte order. A new word must go in at its sorted
    // place and the array size be raised with it; a size larger than the list would leave empty
    // entries at the end and break the order.
    return std::binary_search(Woerter.begin(), Woerter.end(), suchname);
}
