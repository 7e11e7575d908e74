#pragma once
// The folder of a document window in the benchmarks: the source text as
// gross.pas beside the installation files the frame wants (any will do).
#include <QFile>
#include <QLatin1String>
#include <QString>
#include <QTemporaryDir>

#include <string>

// Writes them into ordner and gives the source's path.
inline QString legeFensterordnerAn(const QTemporaryDir& ordner, const std::string& text) {
    const QString pfad = ordner.path() + QStringLiteral("/gross.pas");
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(text.data(), static_cast<qint64>(text.size()));
    f.close();
    for (const char* name : {"/demo.pas", "/quorbix.hlp"}) {
        QFile d(ordner.path() + QLatin1String(name));
        d.open(QIODevice::WriteOnly);
        d.write("unit Demo; end.\r\n");
    }
    return pfad;
}
