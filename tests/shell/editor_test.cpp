// "Open in editor": the user's command split into words without a shell,
// the file and line put into them, and a stand-in editor that records the
// words it was started with.
#include "rahmenhilfen.h"
#include "shell/Editor.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Follows an editor command from the user's text to a started process. zerlegeBefehl splits the
// text into words, or gives no value if it is unfinished; editorAufruf then fills the placeholders
// in words already split, so blanks in a file name cannot part them. Standardeditor supplies such
// words from the environment. The last test goes the whole way, from the menu action to a script
// that writes down its arguments.
class EditorTest : public QObject {
    Q_OBJECT
  private slots:
    void woerterOhneShell_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QStringList>("woerter");
        QTest::newRow("plain") << QString("kate --line {line} {file}")
                               << QStringList{"kate", "--line", "{line}", "{file}"};
        QTest::newRow("blanks and tabs") << QString("  code\t -g   {file}:{line} ")
                                         << QStringList{"code", "-g", "{file}:{line}"};
        // The splitter sees a backslash and the letter n here, not a line break, and keeps both.
        QTest::newRow("single quotes keep all")
            << QString("'/opt/my editor/bin/ed' '$HOME \\n'")
            << QStringList{"/opt/my editor/bin/ed", "$HOME \\n"};
        // Within double quotes a backslash is dropped only before a quote or another backslash;
        // before x it stays, so \x comes out as \x.
        QTest::newRow("double quotes")
            << QString("\"a \\\"b\\\" \\\\ \\x\" c") << QStringList{"a \"b\" \\ \\x", "c"};
        // Outside quotes the backslash makes the next character plain: the blank no longer parts
        // words, and the quote opens nothing.
        QTest::newRow("backslash outside")
            << QString("my\\ editor x\\'y") << QStringList{"my editor", "x'y"};
        QTest::newRow("nothing is a shell's")
            << QString("vi ; rm -rf ~ | `id` $(id) *.pas && x")
            << QStringList{"vi", ";", "rm", "-rf", "~", "|", "`id`", "$(id)", "*.pas", "&&", "x"};
        // Quotes begin a word even with nothing between them, so this gives three words, while
        // blanks alone give none.
        QTest::newRow("empty quotes are a word")
            << QString("ed '' \"\"") << QStringList{"ed", "", ""};
        // Blanks alone are a valid command of no words: an empty list, not a missing value.
        QTest::newRow("empty") << QString("   ") << QStringList{};
    }
    void woerterOhneShell() {
        QFETCH(QString, befehl);
        QFETCH(QStringList, woerter);
        const std::optional<QStringList> w = zerlegeBefehl(befehl);
        QVERIFY(w);
        QCOMPARE(*w, woerter);
    }

    // An open quote of either kind, or a last backslash with nothing after it, gives no value
    // instead of a guessed word.
    void offeneAnfuehrungIstFalsch() {
        QVERIFY(!zerlegeBefehl(QStringLiteral("kate 'a")));
        QVERIFY(!zerlegeBefehl(QStringLiteral("kate \"a")));
        QVERIFY(!zerlegeBefehl(QStringLiteral("kate a\\")));
    }

    // The file and line go where the command says, whole; without {file}
    // the file comes last. A name holding "{line}" stays that name.
    void dateiUndZeile() {
        // Filling in {file} first and then {line} over the result would turn this name into
        // "/tmp/a b/12$(id).pas".
        const QString datei = QStringLiteral("/tmp/a b/{line}$(id).pas");
        QCOMPARE(editorAufruf({"code", "-g", "{file}:{line}"}, datei, 12),
                 (QStringList{"code", "-g", datei + ":12"}));
        QCOMPARE(editorAufruf({"lazarus"}, datei, 12), (QStringList{"lazarus", datei}));
        QCOMPARE(editorAufruf({"kate", "--line", "{line}", "{file}"}, datei, 0),
                 (QStringList{"kate", "--line", "1", datei}));
    }

    // Without a command of the user's: $VISUAL, else $EDITOR, in a
    // terminal; neither gives none (the desktop's handler).
    void standardeditor() {
        QTemporaryDir ordner;
        const QString terminal = schreibe(ordner, QStringLiteral("term"), "#!/bin/sh\n");
        QVERIFY(QFile::setPermissions(terminal, QFile::ReadOwner | QFile::ExeOwner));
        QHash<QString, QString> env{{"EDITOR", "vim -p"}, {"TERMINAL", terminal}};
        // env is captured by reference, so the later insert and clear are seen; a name not in it
        // gives an empty string.
        const auto umgebung = [&env](const char* n) { return env.value(QString::fromLatin1(n)); };
        // The variable's own words are split too, and the placeholders stay in the result for
        // editorAufruf to fill.
        QCOMPARE(Standardeditor(umgebung),
                 (QStringList{terminal, "-e", "vim", "-p", "+{line}", "{file}"}));
        // EDITOR is still set, so nano shows that VISUAL goes first.
        env.insert(QStringLiteral("VISUAL"), QStringLiteral("nano"));
        QCOMPARE(Standardeditor(umgebung),
                 (QStringList{terminal, "-e", "nano", "+{line}", "{file}"}));
        env.clear();
        QVERIFY(Standardeditor(umgebung).isEmpty());
    }

    // The command runs as given, without a shell: a stand-in editor writes
    // down each word it got, one a line.
    void imEditorOeffnen() {
        QTemporaryDir ordner;
        const QString quelle = schreibe(ordner, QStringLiteral("a b;$(touch x).pas"),
                                        "program P;\r\nbegin\r\n  A;\r\n  B;\r\nend.\r\n");
        const QString protokoll = ordner.filePath(QStringLiteral("woerter.txt"));
        // The words go into a second file that is then renamed. Redirecting straight to the log
        // would create it empty at once, and the wait below could read it too early.
        const QString editor = schreibe(
            ordner, QStringLiteral("editor"),
            "#!/bin/sh\nfor w in \"$@\"; do printf '%s\\n' \"$w\"; done > \"" + protokoll.toUtf8() +
                ".neu\" && mv \"" + protokoll.toUtf8() + ".neu\" \"" + protokoll.toUtf8() + "\"\n");
        // setPermissions replaces the whole set, and a script must be readable as well as
        // executable to run.
        QVERIFY(QFile::setPermissions(editor, QFile::ReadOwner | QFile::ExeOwner));
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        rahmen.Sitzung.Editor = ("'" + editor + "' --line {line} {file}").toStdString();
        TEditForm* d = rahmen.oeffneDokument(quelle);
        QVERIFY(d && d->Wurzel);
        d->PageControl1->setCurrentWidget(d->Programmtext);
        d->GeheZuZeile(4);
        QAction* a = d->Menues.aktion(TGruppe::Datei, TBefehl::ImEditor);
        QVERIFY(a);
        QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        a->trigger();
        // The editor is a process of its own and may finish after trigger has returned.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(protokoll), 10000);
        QFile f(protokoll);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // "$@" leaves out the script's own path, so three lines are expected, the file name whole
        // in the last.
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QStringLiteral("--line\n4\n") + QFileInfo(quelle).absoluteFilePath() + u'\n');
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("x"))));
    }
};

QTEST_MAIN(EditorTest)
#include "editor_test.moc"
