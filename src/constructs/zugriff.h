#pragma once
// Reading the token table from the constructs. A construct that goes on after
// a part which ran into the end of the text may ask for the entry after the
// end-of-text entry; these helpers answer every index past the table with the
// end-of-text entry, so that such a capture stops instead of reading outside
// the table.
#include "source/parser.h"
#include "source/symbolmengen.h"

#include <cstdint>

// The index of the entry that closes the table (always the end-of-text entry).
inline std::int32_t letzterIndex(const TParser& p) {
    return static_cast<std::int32_t>(p.Symbole.size()) - 1;
}

// The code of entry i; the end-of-text code past the table.
inline std::uint8_t codeBei(const TParser& p, std::int32_t i) {
    return i >= 1 && i <= letzterIndex(p) ? p.Code(i) : std::uint8_t{syTextende};
}

// The entry i, or the closing entry past the table.
inline const TSymbol& symbolBei(const TParser& p, std::int32_t i) {
    return p.Symbol(i >= 1 && i <= letzterIndex(p) ? i : letzterIndex(p));
}

// The last byte of a line that ends with entry last: ending on the
// end-of-text entry, the line shows the text up to it.
inline std::int32_t zeilenEnde(const TParser& p, std::int32_t last) {
    return codeBei(p, last) == syTextende ? symbolBei(p, last - 1).Ende : symbolBei(p, last).Ende;
}

// Where a capture continues after the part that ended at last: last + 1, but
// never past the closing entry.
inline std::int32_t naechsterStart(const TParser& p, std::int32_t last) {
    return last + 1 <= letzterIndex(p) ? last + 1 : letzterIndex(p);
}

// The first index from i on whose code is not a fill token (blanks, line
// ends, comments, markers); stops at the end of the table.
inline std::int32_t ueberspringeFueller(const TParser& p, std::int32_t i) {
    while (i < letzterIndex(p) && Fuellsymbole.contains(codeBei(p, i)))
        ++i;
    return i;
}
