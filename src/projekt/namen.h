#pragma once
// Names as Pascal compares them: letters A-Z and a-z are the same, and "&"
// before a name (which makes a reserved word an identifier) is not part of it.
#include <string>
#include <string_view>

// The form in which names are compared: "&" dropped at the start of each
// part, A-Z made a-z ("TFoo.&Type" -> "tfoo.type").
std::string Suchname(std::string_view name);

// Whether a Suchname is one of the reserved words of Free Pascal and Delphi
// (which are never the name of a routine or unit unless escaped with "&").
bool istReserviert(std::string_view suchname);
