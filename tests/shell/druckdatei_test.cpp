// Printing into a file on a disk that fills up, from the desktop program and
// as --pdf prints: the older file stays, and the failure names the file and
// the reason. The full disk is the preloaded library of the tests; this
// program loads it into itself when it was started without it.
#include "ausgabe/Pdfdrucker.h"
#include "platform/qt/qtdrucker.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

std::string liesDatei(const QString& pfad) {
    std::ifstream ein(QFile::encodeName(pfad).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void schreibeDatei(const QString& pfad, const std::string& bytes) {
    std::ofstream(QFile::encodeName(pfad).toStdString(), std::ios::binary | std::ios::trunc)
        << bytes;
}

// One job of so many pages on the printer; its failure, or an empty string.
template <class Drucker> QString druckeAuftrag(Drucker& d, int seiten) {
    d.setTitle("Veltrano: unit1.pas");
    d.beginDoc();
    for (int seite = 0; seite < seiten; ++seite) {
        if (seite) d.newPage();
        d.canvas().setLometric();
        for (int i = 0; i < 40; ++i)
            d.canvas().textOut(100, -100 - 60 * i, "begin x := " + std::to_string(i) + " end;");
    }
    d.endDoc();
    return QString::fromStdString(d.fehler());
}

// Prints with drucke(pfad) onto a disk that fills up at several places.
void pruefeVolleDisk(const std::function<QString(const QString&)>& drucke) {
    QTemporaryDir dir;
    const QString ordner = QFileInfo(dir.path()).canonicalFilePath() + u'/';
    const QString pfad = ordner + QStringLiteral("druck.pdf");
    qunsetenv("VELTRANO_VOLL_NACH");
    qputenv("VELTRANO_VOLL_IN", ordner.toLocal8Bit());
    QCOMPARE(drucke(pfad), QString());
    const auto groesse = static_cast<long long>(liesDatei(pfad).size());
    QVERIFY(groesse > 1000);

    struct TFall {
        const char* name;
        QByteArray nach;
        bool fsyncFehler;
        QString grund;
    };
    const TFall faelle[] = {
        {"disk full at once", "0", false, QStringLiteral("No space left on device")},
        {"disk full within", "500", false, QStringLiteral("No space left on device")},
        {"last byte", QByteArray::number(groesse - 1), false,
         QStringLiteral("No space left on device")},
        {"flush fails", QByteArray(), true, QStringLiteral("Input/output error")},
    };
    for (const TFall& f : faelle) {
        schreibeDatei(pfad, "old");
        qunsetenv("VELTRANO_VOLL_NACH");
        qunsetenv("VELTRANO_FSYNC_FEHLER");
        if (!f.nach.isEmpty()) qputenv("VELTRANO_VOLL_NACH", f.nach);
        if (f.fsyncFehler) qputenv("VELTRANO_FSYNC_FEHLER", "1");
        const QString fehler = drucke(pfad);
        qunsetenv("VELTRANO_VOLL_NACH");
        qunsetenv("VELTRANO_FSYNC_FEHLER");
        QVERIFY2(fehler.contains(pfad) && fehler.contains(f.grund),
                 qPrintable(QString::fromLatin1(f.name) + ": " + fehler));
        QVERIFY2(liesDatei(pfad) == "old", f.name);
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("druck.pdf")});
    }
    qunsetenv("VELTRANO_VOLL_IN");
}

} // namespace

class DruckdateiTest : public QObject {
    Q_OBJECT
  private slots:
    void volleDiskLaesstDieAlteDatei();
};

void DruckdateiTest::volleDiskLaesstDieAlteDatei() {
    // Through the print dialog's printer, which prints into a file.
    pruefeVolleDisk([](const QString& pfad) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        TQtDrucker d(drucker);
        return druckeAuftrag(d, 2);
    });
    // As --pdf prints, its pages painted in parts on several threads.
    pruefeVolleDisk([](const QString& pfad) {
        TPdfDrucker d(pfad.toStdString(), 3);
        return druckeAuftrag(d, 24);
    });
}

int main(int argc, char** argv) {
    if (!::dlsym(RTLD_DEFAULT, "veltranoSchreibfehler")) {
        ::setenv("LD_PRELOAD", SCHREIBFEHLER_SO, 1);
        ::execv("/proc/self/exe", argv);
        std::perror("druckdatei_test: cannot load " SCHREIBFEHLER_SO);
        return 1;
    }
    ::unsetenv("LD_PRELOAD"); // not for the programs this one may start
    QApplication anwendung(argc, argv);
    DruckdateiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "druckdatei_test.moc"
