#pragma once
// The fold state of a diagram, kept while the diagram is rebuilt from its
// changed file: a command bar of the new diagram takes the state of the bar
// of the old one that belongs to the same construct.
//
// A bar is known by its construct: the element's class and keyword and the
// text of its first source line (blanks at either end dropped; line numbers
// do not count, so lines added above keep it), within the constructs that
// hold it; several equal constructs in the same place count in diagram
// order. A bar of the new diagram that no old one matches keeps the state
// its capture gave it.
#include <string>
#include <unordered_map>
#include <vector>

class TStruk;

struct TFaltstand {
    // Per construct key: the folded state of its first, second, ... bar.
    std::unordered_map<std::string, std::vector<bool>> Leisten;
};

// The state of every command bar below wurzel.
TFaltstand merkeFaltstand(TStruk& wurzel);
// Gives the bars below wurzel the states kept in stand; returns how many bars
// matched one kept.
std::size_t setzeFaltstand(TStruk& wurzel, const TFaltstand& stand);
