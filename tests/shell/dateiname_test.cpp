// File names as bytes through QString and back.
#include "platform/qt/dateiname.h"

#include <QTest>

class DateinameTest : public QObject {
    Q_OBJECT
  private slots:
    void bytesUeberlebenDenHinUndRueckweg_data();
    void bytesUeberlebenDenHinUndRueckweg();
};

void DateinameTest::bytesUeberlebenDenHinUndRueckweg_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("anzeige"); // what the name shows, lone bytes aside
    QTest::newRow("ascii") << QByteArray("/tmp/a.pas") << QStringLiteral("/tmp/a.pas");
    QTest::newRow("utf-8") << QByteArray("/tmp/\xC3\xA4\xF0\x9F\x98\x80.pas")
                           << QString::fromUtf8("/tmp/\xC3\xA4\xF0\x9F\x98\x80.pas");
    QTest::newRow("latin-1") << QByteArray("/tmp/\xE4\xFF.pas") << QStringLiteral("/tmp/.pas");
    QTest::newRow("cut utf-8") << QByteArray("/tmp/\xC3") << QStringLiteral("/tmp/");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xB3\xBF") << QString();
}

void DateinameTest::bytesUeberlebenDenHinUndRueckweg() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, anzeige);
    const std::string b = bytes.toStdString();
    const QString name = dateinameAusBytes(b);
    QCOMPARE(dateinameAlsBytes(name), b);
    QString ohneFlucht;
    for (QChar c : name)
        if (c.unicode() < 0xDC80 || c.unicode() > 0xDCFF) ohneFlucht += c;
    QCOMPARE(ohneFlucht, anzeige);
    // A name Qt made (from its file dialog, say) comes back as its UTF-8.
    QCOMPARE(dateinameAlsBytes(anzeige), anzeige.toStdString());
}

QTEST_APPLESS_MAIN(DateinameTest)
#include "dateiname_test.moc"
