// The language of the desktop program: which translation a locale gets, that
// it reaches the texts (and Qt's own dialogs), and that the translations are
// complete and keep what the program relies on in a text.
#include "shell/Darstellung.h"
#include "shell/FarbenDialog.h"
#include "shell/Sprache.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Reads the translations from two sides. Locale and rule set go through ladeUebersetzungen, which
// changes what qApp translates, and the tests then look at its return value, at dialogs built
// afterwards and at the help file chosen from that return value. The .ts and help files are also
// parsed as plain data by lies and hilfeMarken, and their entries compared with the source texts
// or the original help. The language loaded into qApp is state the tests share, so cleanup sets it
// back after a test has run.
struct TEintrag {
    QString Kontext, Quelle, Uebersetzung;
    bool Fertig = false;
};

// Every message of a .ts file that is still in use.
QList<TEintrag> lies(const QString& pfad) {
    // A file that cannot be opened gives an empty list, so callers that loop over the result need
    // a size check of their own. The parser relies on the order of elements in a .ts file: the
    // context's name comes before its messages, and a message's source before its translation.
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader x(&f);
    QList<TEintrag> alle;
    QString kontext;
    TEintrag e;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == u"name") kontext = x.readElementText();
        // Starting a fresh entry keeps the source and state of the previous message out of this
        // one; the context name carries over, since it stands once for a group of messages.
        if (x.name() == u"message") e = TEintrag{kontext, {}, {}, false};
        if (x.name() == u"source") e.Quelle = x.readElementText();
        if (x.name() == u"translation") {
            // The attribute has to be read first, because readElementText moves the reader on to
            // the end of the element. No type means finished; "unfinished" still enters the list
            // with Fertig false, so that callers can report it.
            const QString art = x.attributes().value(QStringLiteral("type")).toString();
            e.Fertig = art.isEmpty();
            e.Uebersetzung = x.readElementText();
            if (art != u"vanished" && art != u"obsolete") alle << e;
        }
    }
    return alle;
}

// The anchors (name="...") and the links within the file (href="#...") of
// a help file.
QSet<QString> hilfeMarken(const QString& pfad, const char* art) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The optional # stands outside the capture, so name="context-114" and href="#context-114"
    // both give context-114 and the two sets can be compared directly.
    const QRegularExpression muster(QStringLiteral("%1=\"#?([^\"]*)\"").arg(QLatin1String(art)));
    QSet<QString> alle;
    // For href a match without # points to another file and is skipped; a name is taken as it
    // stands. The set folds repeated links into one entry.
    for (const auto& m : muster.globalMatch(QString::fromUtf8(f.readAll())))
        if (QLatin1String(art) != QLatin1String("href") || m.captured(0).contains(u'#'))
            alle << m.captured(1);
    return alle;
}

// A doubled && shows a literal ampersand and marks no key, so it is taken out of a copy first: "A
// && B" has no mnemonic, "&Yes" has one.
bool hatMnemonik(const QString& s) {
    return QString(s).remove(QStringLiteral("&&")).contains(u'&');
}

// The marks a text must keep in its translation: the placeholders and the
// short|long split of a hint. (A mnemonic may be added, never lost.)
QString marken(const QString& s) {
    QString m;
    // The placeholders are sorted because a translation may change their order: "%1 of %2" and
    // "%2: %1" both give "%1%2". Repeats count, so a text using %1 twice needs it twice in the
    // translation as well.
    static const QRegularExpression platz(QStringLiteral("%\\d"));
    QStringList plaetze;
    for (const auto& t : platz.globalMatch(s))
        plaetze << t.captured();
    plaetze.sort();
    m += plaetze.join(QString());
    if (s.contains(u'|')) m += u'|';
    return m;
}

} // namespace

class SpracheTest : public QObject {
    Q_OBJECT
  private slots:
    // QTest calls this after each test function and each data row. Without it the language of the
    // last row would still be loaded when the next test builds its windows.
    void cleanup() { ladeUebersetzungen(*qApp, QLocale::c(), Regelwerk::klassisch, Ordner); }

    void sprachwahl_data();
    void sprachwahl();
    void texteErreichenDieFenster_data();
    void texteErreichenDieFenster();
    void fehlendeDateiZeigtDieUrtexte();
    void uebersetzungenSindVollstaendig_data();
    void uebersetzungenSindVollstaendig();
    void jederTextIstUebersetzt();
    void hilfeInDerSprache_data();
    void hilfeInDerSprache();
    void uebersetzteHilfeKenntAlleAnker();

  private:
    const QString Ordner = QStringLiteral(UEBERSETZUNGEN_DIR);
};

// The language decides and not the country, so Austria gets the same "de" as Germany. A locale
// without a translation of its own falls back to "en" under the modern rules.
void SpracheTest::sprachwahl_data() {
    QTest::addColumn<QLocale>("ort");
    QTest::addColumn<bool>("klassisch");
    QTest::addColumn<QString>("sprache");
    QTest::newRow("C") << QLocale::c() << false << "en";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << false << "en";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << false << "de";
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << false << "de";
    QTest::newRow("fr_FR, no translation")
        << QLocale(QLocale::French, QLocale::France) << false << "en";
    QTest::newRow("de_DE --classic") << QLocale(QLocale::German, QLocale::Germany) << true << "";
    QTest::newRow("C --classic") << QLocale::c() << true << "";
}

void SpracheTest::sprachwahl() {
    QFETCH(QLocale, ort);
    QFETCH(bool, klassisch);
    QFETCH(QString, sprache);
    const Regelwerk r = klassisch ? Regelwerk::klassisch : Regelwerk::modern;
    // Sprachwahl names the language and ladeUebersetzungen loads it; given the same arguments,
    // both must come to the same answer.
    QCOMPARE(Sprachwahl(ort, r, Ordner), sprache);
    QCOMPARE(ladeUebersetzungen(*qApp, ort, r, Ordner), sprache);
}

// The C row shows that English under the modern rules is itself a translation: the label reads
// "Depth colours:", while the text in the source is "Agglomeration depths:", as the classic row
// expects it.
void SpracheTest::texteErreichenDieFenster_data() {
    QTest::addColumn<QLocale>("ort");
    QTest::addColumn<bool>("klassisch");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("kasten");
    QTest::addColumn<QString>("qtKnopf");
    QTest::newRow("C") << QLocale::c() << false << "Depth colours:"
                       << "Fold the levels when a window opens"
                       << "&Yes";
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << false
                        << "Farben der Schachtelungstiefen:"
                        << "Ebenen beim Öffnen eines Fensters zuklappen"
                        << "&Ja";
    QTest::newRow("de --classic") << QLocale(QLocale::German, QLocale::Germany) << true
                                  << "Agglomeration depths:"
                                  << " Hide levels when opening the window ."
                                  << "&Yes";
}

void SpracheTest::texteErreichenDieFenster() {
    QFETCH(QLocale, ort);
    QFETCH(bool, klassisch);
    QFETCH(QString, titel);
    QFETCH(QString, kasten);
    QFETCH(QString, qtKnopf);
    // The language is loaded before the dialogs are constructed, so that the texts they set up are
    // looked up in it.
    ladeUebersetzungen(*qApp, ort, klassisch ? Regelwerk::klassisch : Regelwerk::modern, Ordner);
    TFarbDialog farben(nullptr);
    QCOMPARE(farben.Titel->text(), titel);
    TDarstellungDialog darstellung(nullptr);
    QCOMPARE(darstellung.CheckBox1->text(), kasten);
    // Qt's own dialogs speak the same language.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtKnopf);
}

// Same locale and rules as the C row above, which gets "Depth colours:"; with an empty folder the
// label must keep the text of the source.
void SpracheTest::fehlendeDateiZeigtDieUrtexte() {
    QTemporaryDir leer;
    QCOMPARE(ladeUebersetzungen(*qApp, QLocale::c(), Regelwerk::modern, leer.path()), QString());
    TFarbDialog farben(nullptr);
    QCOMPARE(farben.Titel->text(), QStringLiteral("Agglomeration depths:"));
}

void SpracheTest::uebersetzungenSindVollstaendig_data() {
    QTest::addColumn<QString>("sprache");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
}

void SpracheTest::uebersetzungenSindVollstaendig() {
    QFETCH(QString, sprache);
    const QList<TEintrag> alle =
        lies(QStringLiteral(TRANSLATIONS_SRC "/veltrano_%1.ts").arg(sprache));
    // Guards against a file that was not found or not parsed: the loop below would pass over an
    // empty list without checking anything.
    QVERIFY(alle.size() > 20);
    for (const TEintrag& e : alle) {
        const QString wo = e.Kontext + u' ' + e.Quelle;
        QVERIFY2(e.Fertig && !e.Uebersetzung.isEmpty(), qPrintable(wo));
        QVERIFY2(marken(e.Quelle) == marken(e.Uebersetzung), qPrintable(wo));
        // The test goes one way: a mnemonic in the source demands one in the translation, but the
        // letter it marks may differ, and a translation may have one where the source has none.
        QVERIFY2(!hatMnemonik(e.Quelle) || hatMnemonik(e.Uebersetzung), qPrintable(wo));
    }
}

// lupdate over the sources finds no text that the translations lack.
void SpracheTest::jederTextIstUebersetzt() {
    // lupdate merges into the file it is given, keeping known translations and adding new texts as
    // unfinished. It therefore works on a copy in a temporary folder and leaves the source tree
    // alone.
    QTemporaryDir arbeit;
    const QString ts = arbeit.filePath(QStringLiteral("neu.ts"));
    QVERIFY(QFile::copy(QStringLiteral(TRANSLATIONS_SRC "/veltrano_de.ts"), ts));
    // QFile::copy takes over the permissions of the original, so a copy from a read-only source
    // tree could not be updated by lupdate.
    QFile(ts).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess p;
    p.start(QStringLiteral(VELTRANO_LUPDATE),
            {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
             QStringLiteral(SOURCE_DIR "/src"), QStringLiteral("-ts"), ts});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    QStringList neu;
    // Texts gone from the sources are marked vanished by lupdate and dropped by lies; what remains
    // unfinished here has no translation yet.
    for (const TEintrag& e : lies(ts))
        if (!e.Fertig) neu << e.Kontext + u' ' + e.Quelle;
    QVERIFY2(neu.isEmpty(), qPrintable(neu.join(u'\n')));
}

void SpracheTest::hilfeInDerSprache_data() {
    QTest::addColumn<QLocale>("ort");
    QTest::addColumn<bool>("klassisch");
    QTest::addColumn<QString>("hilfe");
    const QString deutsch = Ordner + QStringLiteral("/quorbix_de.hlp");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << false << deutsch;
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << false << deutsch;
    QTest::newRow("en_US: the mended texts") << QLocale(QLocale::English, QLocale::UnitedStates)
                                             << false << Ordner + QStringLiteral("/quorbix_en.hlp");
    QTest::newRow("de_DE --classic: the original")
        << QLocale(QLocale::German, QLocale::Germany) << true << "";
}

// The help file follows the language loaded; the original is the fallback.
void SpracheTest::hilfeInDerSprache() {
    QFETCH(QLocale, ort);
    QFETCH(bool, klassisch);
    QFETCH(QString, hilfe);
    const QString original = QStringLiteral(DATA_DIR "/quorbix.hlp");
    const QString sprache = ladeUebersetzungen(
        *qApp, ort, klassisch ? Regelwerk::klassisch : Regelwerk::modern, Ordner);
    // An empty column stands for the original file, so a row need not repeat its path.
    QCOMPARE(Hilfedatei(original, sprache, Ordner), hilfe.isEmpty() ? original : hilfe);
    // A folder without the translated help leaves the original.
    QTemporaryDir leer;
    QCOMPARE(Hilfedatei(original, sprache, leer.path()), original);
}

// Every translated help has every anchor of the original (the topics and
// contexts the program opens it at), and its own links lead somewhere.
void SpracheTest::uebersetzteHilfeKenntAlleAnker() {
    const QSet<QString> original = hilfeMarken(QStringLiteral(DATA_DIR "/quorbix.hlp"), "name");
    // A known anchor proves that the original was read and the pattern matched; with an empty set
    // the comparison below would pass unchecked.
    QVERIFY(original.contains(QStringLiteral("context-114")));
    // The pattern picks up the help of a language added later without a change here, and the two
    // checks that follow make sure the list is not empty.
    const QStringList hilfen = QDir(Ordner).entryList({QStringLiteral("quorbix_*.hlp")});
    QVERIFY(hilfen.contains(QStringLiteral("quorbix_de.hlp")));
    QVERIFY(hilfen.contains(QStringLiteral("quorbix_en.hlp")));
    for (const QString& h : hilfen) {
        const QSet<QString> anker = hilfeMarken(Ordner + u'/' + h, "name");
        for (const QString& a : original)
            QVERIFY2(anker.contains(a), qPrintable(h + u' ' + a));
        const QSet<QString> links = hilfeMarken(Ordner + u'/' + h, "href");
        QVERIFY(links.size() > 5);
        // A link is looked up among the anchors of the same translated file, so a topic renamed in
        // one place but not in the other shows up here.
        for (const QString& l : links)
            QVERIFY2(anker.contains(l), qPrintable(h + u' ' + l));
    }
}

QTEST_MAIN(SpracheTest)
#include "sprache_test.moc"
