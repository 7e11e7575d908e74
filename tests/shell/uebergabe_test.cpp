// A second start hands its file and line to the program running: the
// message is a list of names and a line and nothing else, and a second
// process started here gives its file to this test's frame and ends.
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Uebergabe.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class UebergabeTest : public QObject {
    Q_OBJECT
  private slots:
    void nachrichtHinUndZurueck() {
        const TUebergabe u{{QStringLiteral("/tmp/a b.pas"), QStringLiteral("/x/\u00fc\nneu.pp")},
                           42};
        QCOMPARE(ausNachricht(alsNachricht(u)), std::optional<TUebergabe>(u));
        const TUebergabe leer;
        QCOMPARE(ausNachricht(alsNachricht(leer)), std::optional<TUebergabe>(leer));
    }

    void nurNamenUndEineZeile_data() {
        QTest::addColumn<QByteArray>("nachricht");
        const QByteArray a = "file " + QByteArray("/a.pas").toHex() + '\n';
        QTest::newRow("another header") << QByteArray("veltrano 2\n" + a + "end\n");
        QTest::newRow("no end") << QByteArray("veltrano 1\n" + a);
        QTest::newRow("a command") << QByteArray("veltrano 1\nrun rm -rf ~\nend\n");
        QTest::newRow("a relative name")
            << "veltrano 1\nfile " + QByteArray("a.pas").toHex() + "\nend\n";
        QTest::newRow("a NUL in a name")
            << "veltrano 1\nfile " + QByteArray("/a\0b", 4).toHex() + "\nend\n";
        QTest::newRow("not hex") << QByteArray("veltrano 1\nfile /a.pas\nend\n");
        QTest::newRow("upper-case hex")
            << "veltrano 1\nfile " + QByteArray("/a").toHex().toUpper() + "\nend\n";
        QTest::newRow("a line that is no number")
            << QByteArray("veltrano 1\nline 12a\n" + a + "end\n");
        QTest::newRow("line 0") << QByteArray("veltrano 1\nline 0\n" + a + "end\n");
        QTest::newRow("two lines") << QByteArray("veltrano 1\nline 1\nline 2\n" + a + "end\n");
        QTest::newRow("an empty line") << QByteArray("veltrano 1\n\n" + a + "end\n");
        QByteArray viele = "veltrano 1\n";
        for (int i = 0; i <= UebergabeHoechstens; ++i)
            viele += a;
        QTest::newRow("too many files") << viele + "end\n";
    }
    void nurNamenUndEineZeile() {
        QFETCH(QByteArray, nachricht);
        QVERIFY(!ausNachricht(nachricht));
    }

    // The name is the user's and the settings file's; the socket the
    // user's alone.
    void nameUndRechte() {
        const QString a = Uebergabename(QStringLiteral("/tmp/a/Struk.ini"));
        QVERIFY(a.contains(QStringLiteral("veltrano-%1-").arg(::getuid())));
        QVERIFY(a != Uebergabename(QStringLiteral("/tmp/b/Struk.ini")));
        QCOMPARE(a, Uebergabename(QStringLiteral("/tmp/a/../a/Struk.ini")));
        // A name of this process alone: the same test running at once in
        // another build of the same user would hold a fixed one.
        qputenv("VELTRANO_UEBERGABE",
                "rechte-" + QByteArray::number(QCoreApplication::applicationPid()));
        TUebergabestelle stelle;
        const QString name = Uebergabename(QStringLiteral("/tmp/a/Struk.ini"));
        QVERIFY(stelle.lausche(name));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(name).constData(), &st), 0);
        QCOMPARE(st.st_mode & 077, 0u);
        // A second listener on the same name is refused while this one lives.
        TUebergabestelle zweite;
        QVERIFY(!zweite.lausche(name));
        qunsetenv("VELTRANO_UEBERGABE");
    }

    // A second program, started as a user or an editor starts it, hands
    // its file and line to the frame here and ends; with --new-window it
    // would not.
    void zweiterStartUebergibt() {
        QTemporaryDir ordner;
        const QString quelle = schreibe(ordner, QStringLiteral("u.pas"),
                                        "unit U;\r\ninterface\r\nimplementation\r\n"
                                        "procedure P;\r\nbegin\r\n  X;\r\nend;\r\nend.\r\n");
        QVERIFY(!quelle.isEmpty());
        const QString einstellungen = ordner.filePath(QStringLiteral("Struk.ini"));
        const QByteArray zusatz = QByteArray::number(QCoreApplication::applicationPid());
        qputenv("VELTRANO_UEBERGABE", zusatz);
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        TUebergabestelle stelle;
        QVERIFY(stelle.lausche(Uebergabename(einstellungen)));
        connect(&stelle, &TUebergabestelle::empfangen, &rahmen,
                [&rahmen](const TUebergabe& u) { rahmen.Uebernimm(u); });
        QSignalSpy empfangen(&stelle, &TUebergabestelle::empfangen);

        QProcess zweiter;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELTRANO_UEBERGABE"), QString::fromLatin1(zusatz));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        zweiter.setProcessEnvironment(env);
        zweiter.start(QStringLiteral(VELTRANO_EXE),
                      {QStringLiteral("--settings"), einstellungen, QStringLiteral("--line"),
                       QStringLiteral("6"), quelle});
        QVERIFY(zweiter.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(empfangen.size(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(zweiter.state(), QProcess::NotRunning, 20000);
        QCOMPARE(zweiter.exitCode(), 0);
        TEditForm* d = rahmen.aktivesDokument();
        QVERIFY(d);
        QCOMPARE(QFileInfo(d->Dateiname).canonicalFilePath(),
                 QFileInfo(quelle).canonicalFilePath());
        QCOMPARE(d->QuellmarkeErste, 6);
        // The same file again is the window open already.
        rahmen.Uebernimm({{quelle}, 0});
        QCOMPARE(rahmen.Dokumente().size(), 1);
        qunsetenv("VELTRANO_UEBERGABE");
    }

    // A hand-over that arrives while a long job of a window lets its
    // progress dialog's events run waits for the job: opening the file then
    // would capture beside the job's capture.
    void uebergabeWartetAufLaufendeArbeit() {
        QTemporaryDir ordner;
        const QByteArray text = "unit U;\r\ninterface\r\nimplementation\r\nend.\r\n";
        const QString eins = schreibe(ordner, QStringLiteral("eins.pas"), text);
        const QString zwei = schreibe(ordner, QStringLiteral("zwei.pas"), text);
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(eins);
        QVERIFY(d);
        {
            const TEditForm::TArbeit arbeit(*d);
            rahmen.Uebernimm({{zwei}, 0});
            QTest::qWait(300);
            QCOMPARE(rahmen.Dokumente().size(), 1);
        }
        QTRY_COMPARE(rahmen.Dokumente().size(), 2);
        QCOMPARE(QFileInfo(rahmen.aktivesDokument()->Dateiname).fileName(),
                 QStringLiteral("zwei.pas"));
    }
};

QTEST_MAIN(UebergabeTest)
#include "uebergabe_test.moc"
