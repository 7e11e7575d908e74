#pragma once
// The output of a program the shell tests ask about a file (pdfinfo,
// pdffonts): what it wrote to stdout within a minute, empty when it did not
// start.
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString lies(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
