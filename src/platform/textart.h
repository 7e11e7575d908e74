#pragma once
// Whether a file's bytes look like text at all, judged from their start, so
// that the desktop program can ask before it draws a binary file.
#include <cstddef>
#include <string_view>

// How much of a file's start the judgement reads.
inline constexpr std::size_t Textprobe = 64 * 1024;

// True when the first Textprobe bytes hold more than a few NUL bytes, or
// when most of them are control bytes other than tab, line ends and form
// feed. Text in any single-byte or UTF-8 encoding passes; an empty start
// counts as text.
bool siehtBinaerAus(std::string_view anfang);
