#pragma once
// The language of the desktop program's texts. The texts in the code are the
// program's original ones; a translation (translations/veltrano_<language>.qm
// in the installation folder) shows them mended in English or in the user's
// language. Under the classic rules no translation is loaded, so that every
// window text stays the original.
#include "source/regelwerk.h"

#include <QLocale>
#include <QString>

class QCoreApplication;

// The language whose translation the program shows for that locale: the
// first of the locale's user-interface languages for which the folder holds
// a translation, else "en"; empty under the classic rules.
QString Sprachwahl(const QLocale& ort, Regelwerk regeln, const QString& ordner);

// Installs the program's translation for Sprachwahl, and Qt's own for its
// dialogs, into the application, which keeps them; any installed before by
// this function are removed first. Returns the language loaded (empty: none,
// the original texts show).
QString ladeUebersetzungen(QCoreApplication& anwendung, const QLocale& ort, Regelwerk regeln,
                           const QString& ordner);

// The help file for the language loaded (sprache, empty: none): the
// translations' folder's <name>_<sprache>.<suffix> of the original help
// file when the folder holds one, else the original itself.
QString Hilfedatei(const QString& original, const QString& sprache, const QString& ordner);

// The folder of the translations beside the installation files.
QString Uebersetzungsordner(const QString& programmverzeichnis);
