#pragma once
// "Open in editor": the file of a document at a line, in the user's editor.
// The editor is a command line of the user's ("kate --line {line} {file}");
// it is split into words here and run without a shell, the file name and
// the line each put into the words where they stand, never read as anything
// but a name or a number.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The words of befehl as a shell splits them, without a shell: blanks and
// tabs separate words; inside '...' every character stands for itself;
// inside "..." a backslash keeps only \" and \\; outside quotes a backslash
// keeps the next character. Nothing else is special: no variable, "~",
// pattern, ";", "|" or "`" means anything. None for an unclosed quote or a
// backslash at the end.
std::optional<QStringList> zerlegeBefehl(const QString& befehl);

// The program and its arguments that open datei at zeile: the words with
// "{file}" and "{line}" replaced inside each word ("{file}:{line}" is one
// word); when no word names "{file}", datei is the last word.
QStringList editorAufruf(const QStringList& woerter, const QString& datei, int zeile);

// The command used when the user set none: $VISUAL, else $EDITOR, with
// "+{line} {file}", in a terminal ($TERMINAL, else x-terminal-emulator,
// with "-e"); empty when neither is set (the desktop's handler of the file
// opens it then). umgebung gives an environment variable's value.
QStringList Standardeditor(const std::function<QString(const char*)>& umgebung);
