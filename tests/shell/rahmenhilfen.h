#pragma once
// A frame on the installation files of the source tree, and files written
// for a test.
#include "shell/MDIFrame.h"

#include <QFile>
#include <QTemporaryDir>

// The shell's tests run under the classic rules unless they name others.
inline TStartwerte startwerte(Regelwerk regeln = Regelwerk::klassisch) {
    TStartwerte s;
    s.Programmverzeichnis = QStringLiteral(DATA_DIR);
    s.Regeln = regeln;
    return s;
}

// The file name in ordner holding inhalt; empty when it could not be written.
inline QString schreibe(const QTemporaryDir& ordner, const QString& name,
                        const QByteArray& inhalt) {
    const QString pfad = ordner.path() + u'/' + name;
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) return {};
    return pfad;
}
