#include "shell/Sprache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString dateiFuer(const QString& ordner, const QString& sprache) {
    return QDir(ordner).filePath(QStringLiteral("veltrano_%1.qm").arg(sprache));
}

// The object name that marks the translators this file installed.
constexpr const char* Kennung = "veltrano-uebersetzung";

} // namespace

QString Sprachwahl(const QLocale& ort, Regelwerk regeln, const QString& ordner) {
    if (regeln == Regelwerk::klassisch) return {};
    // uiLanguages holds "de-AT" before "de"; the translations are per
    // language, so the part before the first "-" decides.
    for (const QString& name : ort.uiLanguages()) {
        const QString sprache = name.section(u'-', 0, 0).toLower();
        if (sprache.isEmpty() || sprache == u"c") continue;
        if (QFileInfo::exists(dateiFuer(ordner, sprache))) return sprache;
    }
    return QStringLiteral("en");
}

QString ladeUebersetzungen(QCoreApplication& anwendung, const QLocale& ort, Regelwerk regeln,
                           const QString& ordner) {
    for (QTranslator* t : anwendung.findChildren<QTranslator*>(QString::fromLatin1(Kennung))) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    const QString sprache = Sprachwahl(ort, regeln, ordner);
    if (sprache.isEmpty()) return {};
    auto* eigene = new QTranslator(&anwendung);
    eigene->setObjectName(QString::fromLatin1(Kennung));
    if (!eigene->load(dateiFuer(ordner, sprache))) {
        // A missing or broken file leaves the original texts, as under
        // the classic rules; nothing else depends on it.
        delete eigene;
        return {};
    }
    QCoreApplication::installTranslator(eigene);
    auto* qt = new QTranslator(&anwendung);
    qt->setObjectName(QString::fromLatin1(Kennung));
    if (qt->load(QStringLiteral("qtbase_") + sprache,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return sprache;
}

QString Hilfedatei(const QString& original, const QString& sprache, const QString& ordner) {
    if (sprache.isEmpty()) return original;
    const QFileInfo datei(original);
    const QString uebersetzt =
        QDir(ordner).filePath(datei.completeBaseName() + u'_' + sprache + u'.' + datei.suffix());
    return QFileInfo::exists(uebersetzt) ? uebersetzt : original;
}

QString Uebersetzungsordner(const QString& programmverzeichnis) {
    return QDir(programmverzeichnis).filePath(QStringLiteral("translations"));
}
