#pragma once
// Source texts are bytes; the screen and the printer show them as characters.
#include <QString>

#include <string_view>

// The bytes as UTF-8 when they are valid UTF-8, otherwise as Windows-1252. A
// multi-byte sequence cut short at the very end (as the 255-byte limit of
// diagram texts can leave it) does not make the text Windows-1252 when the
// text holds complete multi-byte characters before it: the incomplete tail is
// dropped instead. What XML forbids is shown as U+FFFD (see unzeigbar).
QString alsAnzeigetext(std::string_view bytes);

// The number of leading bytes that form complete UTF-8 characters when the
// whole text is UTF-8 apart from an incomplete last sequence (see above); -1
// when it is not UTF-8 (bad lead or continuation bytes, overlong forms, surrogates,
// values beyond U+10FFFF).
long utf8Laenge(std::string_view bytes);
