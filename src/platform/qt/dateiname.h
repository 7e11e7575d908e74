#pragma once
// File names are bytes. Qt decodes them as UTF-8 and turns every byte that is
// not part of a UTF-8 character into U+FFFD, so that such a file can no longer
// be named. These two keep each such byte as the lone surrogate U+DC00 + byte
// inside the QString (the "surrogate escape" of other toolkits) and turn it
// back into that byte, so that a name survives the round trip exactly. Every
// path the shell passes between the core and Qt goes through them.
#include <QString>

#include <string>

QString dateinameAusBytes(const std::string& bytes);
std::string dateinameAlsBytes(const QString& name);
