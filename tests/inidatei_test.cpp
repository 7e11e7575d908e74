/*
 * Tests how TIniDatei reads, changes and saves settings files, working on real files in a test
 * folder. A read names section, key and default, and the default comes back when no usable value
 * is found. Writes change the text that inhalt() returns, and speichere() carries that text to
 * disk and reports by its result whether it succeeded. The later tests look at the folder around
 * the file: its mode, symbolic links, leftover temporary files, and the old content after a save
 * that failed.
 */
#include "platform/inidatei.h"

#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes the bytes unchanged to t.ini and opens that file. Every call with the same folder
// overwrites the same name, so a test can go through many contents in turn.
TIniDatei ausText(const TTestVerzeichnis& dir, const std::string& bytes) {
    schreibeBytes(dir / "t.ini", bytes);
    return TIniDatei(dir / "t.ini");
}

} // namespace

// Section and key names match without regard to case, and blanks around names and values are
// dropped. The first of two equal keys wins, so "a" gives "erster Wert" and not "zweiter". A key
// with nothing after "=" yields the empty string rather than the default, while a key ahead of the
// first section header belongs to no section.
TEST(IniDatei, FindsKeysOnlyInTheirOwnSection) {
    TTestVerzeichnis dir;
    TIniDatei ini = ausText(dir, "frei=0\n"
                                 "; a=comment\n"
                                 "[Eins]\n"
                                 "  a =  erster Wert  \n"
                                 "a=zweiter\n"
                                 "leer=\n"
                                 "ohne Gleichheitszeichen\n"
                                 "[ Zwei ]\n"
                                 "b=2\n"
                                 "[eins]\n"
                                 "c=spaet\n");
    EXPECT_EQ(ini.liesString("Eins", "a", "-"), "erster Wert");
    EXPECT_EQ(ini.liesString("EINS", "A", "-"), "erster Wert");
    EXPECT_EQ(ini.liesString("Eins", "leer", "-"), "");
    EXPECT_EQ(ini.liesString("Zwei", "b", "-"), "2");
    EXPECT_EQ(ini.liesString("Eins", "b", "-"), "-");
    EXPECT_EQ(ini.liesString("Eins", "frei", "-"), "-");
    EXPECT_EQ(ini.liesString("Eins", "; a", "-"), "-");
    EXPECT_EQ(ini.liesString("Eins", "c", "-"), "-") << "only the first equal section counts";
    EXPECT_EQ(ini.liesString("Drei", "a", "-"), "-");
}

// A folder given as the path behaves like a missing file: the caller gets the default 7, not an
// error.
TEST(IniDatei, MissingOrUnreadableFileIsEmpty) {
    TTestVerzeichnis dir;
    EXPECT_EQ(TIniDatei(dir / "fehlt.ini").liesInteger("S", "k", 7), 7);
    EXPECT_EQ(TIniDatei(dir.pfad().string()).liesInteger("S", "k", 7), 7);
    EXPECT_EQ(TIniDatei(dir / "fehlt.ini").inhalt(), "");
}

TEST(IniDatei, ReadsCrLfFilesAndAFinalLineWithoutEnd) {
    TTestVerzeichnis dir;
    TIniDatei ini = ausText(dir, "[S]\r\nk=wert\r\nletzter=x");
    EXPECT_EQ(ini.liesString("S", "k", ""), "wert");
    EXPECT_EQ(ini.liesString("S", "letzter", ""), "x");
}

// A file written with CR alone keeps its lines and its line end; one mixing
// line ends is read line by line and written with its first.
TEST(IniDatei, CrLfAndCrAloneEndLinesAsLfDoes) {
    TTestVerzeichnis dir;
    struct Fall {
        std::string datei, gespeichert;
    };
    // The first line end found decides the one written. In the second case CR LF comes first, so
    // the lone CR and the lone LF are both written as CR LF. In the third, LF followed by CR is
    // two line ends, not one, which leaves an empty line after "[S]"; the last line also gains the
    // end it lacked.
    for (const Fall& f : {Fall{"[S]\rk=1\rn=x\r", "[S]\rk=2\rn=x\r"},
                          Fall{"[S]\r\nk=1\rn=x\n", "[S]\r\nk=2\r\nn=x\r\n"},
                          Fall{"[S]\n\rk=1\r\rn=x", "[S]\n\nk=2\n\nn=x\n"}}) {
        TIniDatei ini = ausText(dir, f.datei);
        EXPECT_EQ(ini.liesInteger("S", "k", 0), 1) << ::testing::PrintToString(f.datei);
        EXPECT_EQ(ini.liesString("S", "n", ""), "x");
        ini.schreibeInteger("S", "k", 2);
        EXPECT_EQ(ini.inhalt(), f.gespeichert);
    }
}

// Larger than any settings file: read as empty, and said so; a FIFO is not
// waited for.
TEST(IniDatei, AFileOverTheLimitOrNotARegularFileIsNotRead) {
    TTestVerzeichnis dir;
    // "[S]\nk=1\n" takes 8 bytes, so MaxIniGroesse - 8 line feeds fill the file to exactly the
    // limit, which is still read. The second file holds one byte more and is refused.
    schreibeBytes(dir / "grenze.ini",
                  "[S]\nk=1\n" + std::string(TIniDatei::MaxIniGroesse - 8, '\n'));
    TIniDatei grenze(dir / "grenze.ini");
    EXPECT_FALSE(grenze.zuGross());
    EXPECT_EQ(grenze.liesInteger("S", "k", 0), 1);
    schreibeBytes(dir / "gross.ini",
                  "[S]\nk=1\n" + std::string(TIniDatei::MaxIniGroesse - 7, '\n'));
    TIniDatei gross(dir / "gross.ini");
    EXPECT_TRUE(gross.zuGross());
    EXPECT_EQ(gross.liesInteger("S", "k", 0), 0);
    EXPECT_EQ(gross.inhalt(), "");
    // A file that was too large to read counts as empty in memory, so saving would replace its
    // whole content with the one new key. The save has to fail and leave all MaxIniGroesse + 1
    // bytes in place.
    gross.schreibeInteger("S", "k", 2);
    EXPECT_FALSE(gross.speichere());
    EXPECT_EQ(liesBytes(dir / "gross.ini").size(), TIniDatei::MaxIniGroesse + 1);
    // Nobody writes to this FIFO, so an ordinary blocking open for reading would hang the test
    // here.
    ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
    TIniDatei fifo(dir / "fifo.ini");
    EXPECT_FALSE(fifo.zuGross());
    EXPECT_EQ(fifo.inhalt(), "");
}

TEST(IniDatei, IntegersAndTheirDefaults) {
    struct Fall {
        const char* wert;
        std::int32_t erwartet;
    };
    // Hexadecimal values may use all 32 bits and wrap to negative, so $FFFFFFFF is -1, while
    // decimal ones must fit the signed range: 2147483648 is one too many and yields the default. A
    // 33-bit value, trailing text, a blank after the sign or a prefix without digits also yields
    // the default. -99 serves as that default because no valid entry here has this value.
    const Fall faelle[] = {
        {"12", 12},
        {"-5", -5},
        {"+7", 7},
        {" 42 ", 42},
        {"$FF", 255},
        {"0x10", 16},
        {"$FFFFFFFF", -1},
        {"-2147483648", INT32_MIN},
        {"2147483647", 2147483647},
        {"2147483648", -99},
        {"$100000000", -99},
        {"", -99},
        {"abc", -99},
        {"12abc", -99},
        {"1 2", -99},
        {"0x", -99},
        {"$", -99},
        {"--1", -99},
        {"- 1", -99},
        {"1.5", -99},
    };
    TTestVerzeichnis dir;
    for (const Fall& f : faelle) {
        TIniDatei ini = ausText(dir, std::string("[S]\nk=") + f.wert + "\n");
        EXPECT_EQ(ini.liesInteger("S", "k", -99), f.erwartet) << "value \"" << f.wert << "\"";
    }
}

TEST(IniDatei, BooleansAreIntegersAndAnythingButZeroIsTrue) {
    TTestVerzeichnis dir;
    TIniDatei ini = ausText(dir, "[S]\nnull=0\neins=1\nzwei=2\nminus=-1\nwort=ja\n");
    EXPECT_FALSE(ini.liesBool("S", "null", true));
    EXPECT_TRUE(ini.liesBool("S", "eins", false));
    EXPECT_TRUE(ini.liesBool("S", "zwei", false));
    EXPECT_TRUE(ini.liesBool("S", "minus", false));
    // Asking for the same word with both defaults shows that text which is no number returns the
    // default, instead of counting as true or false.
    EXPECT_FALSE(ini.liesBool("S", "wort", false));
    EXPECT_TRUE(ini.liesBool("S", "wort", true));
    EXPECT_FALSE(ini.liesBool("S", "fehlt", false));
}

TEST(IniDatei, NamesInUtf8MatchTheirLatin1Spelling) {
    TTestVerzeichnis dir;
    // The caller asks with the Latin-1 byte F6, while the file holds the same letter as the two
    // UTF-8 bytes C3 B6. The second file uses D6, the capital letter in Latin-1, so ignoring case
    // must reach beyond ASCII too.
    TIniDatei utf8 = ausText(dir, "[Druck]\nZeichenh\xC3\xB6he=40\n");
    EXPECT_EQ(utf8.liesInteger("Druck", "Zeichenh\xF6he", 0), 40);
    TIniDatei latin1 = ausText(dir, "[Druck]\nZEICHENH\xD6HE=41\n");
    EXPECT_EQ(latin1.liesInteger("Druck", "Zeichenh\xF6he", 0), 41);
    EXPECT_EQ(latin1.liesInteger("Druck", "Zeichenhohe", 0), 0);
}

TEST(IniDatei, WritesANewFileInTheOrderOfWriting) {
    TTestVerzeichnis dir;
    TIniDatei ini(dir / "neu.ini");
    ini.schreibeBool("A", "ja", true);
    ini.schreibeString("B", "s", "Text mit Blanks");
    // Section B already exists by now, yet the key joins the end of section A instead of opening a
    // second A. Writing "s" again below replaces its value in place.
    ini.schreibeInteger("A", "zahl", -12);
    ini.schreibeBool("A", "nein", false);
    ini.schreibeString("B", "s", "ersetzt");
    EXPECT_EQ(ini.inhalt(), "[A]\nja=1\nzahl=-12\nnein=0\n\n[B]\ns=ersetzt\n");
    ASSERT_TRUE(ini.speichere());
    EXPECT_EQ(liesBytes(dir / "neu.ini"), ini.inhalt());
}

TEST(IniDatei, RewritesOnlyTheLinesOfWrittenKeys) {
    TTestVerzeichnis dir;
    TIniDatei ini = ausText(dir, "; eigene Notiz\r\n"
                                 "[Moni]\r\n"
                                 "fremd = bleibt  \r\n"
                                 "K=alt\r\n"
                                 "\r\n"
                                 "; zu Zwei\r\n"
                                 "[Zwei]\r\n"
                                 "x=1");
    // The header keeps its spelling "[Moni]", but the key's line is written anew with the caller's
    // spelling, so "K=alt" becomes "k=neu". A new key goes right after the last key of its
    // section, ahead of the empty line and the comment that belongs to the next one. The last line
    // had no end and gets CR LF before the new section is appended.
    ini.schreibeString("moni", "k", "neu");
    ini.schreibeString("Moni", "dazu", "d");
    ini.schreibeString("Drei", "y", "3");
    EXPECT_EQ(ini.inhalt(), "; eigene Notiz\r\n"
                            "[Moni]\r\n"
                            "fremd = bleibt  \r\n"
                            "k=neu\r\n"
                            "dazu=d\r\n"
                            "\r\n"
                            "; zu Zwei\r\n"
                            "[Zwei]\r\n"
                            "x=1\r\n"
                            "\r\n"
                            "[Drei]\r\n"
                            "y=3\r\n");
    EXPECT_EQ(ini.liesString("Moni", "K", ""), "neu");
}

TEST(IniDatei, SavingReplacesTheFileAndLeavesNoTemporaryFile) {
    TTestVerzeichnis dir;
    schreibeBytes(dir / "t.ini", "[S]\nk=1\n");
    ::chmod((dir / "t.ini").c_str(), 0640);
    TIniDatei ini(dir / "t.ini");
    ini.schreibeInteger("S", "k", 2);
    ASSERT_TRUE(ini.speichere());
    EXPECT_EQ(liesBytes(dir / "t.ini"), "[S]\nk=2\n");
    struct stat st {};
    // The saved file must carry the mode 0640 of the old one, not the default mode of a newly
    // created file.
    ASSERT_EQ(::stat((dir / "t.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.pfad()))
        ++dateien;
    EXPECT_EQ(dateien, 1);
}

TEST(IniDatei, SavingThroughASymbolicLinkReplacesItsTarget) {
    TTestVerzeichnis dir;
    std::filesystem::create_directory(dir / "echt");
    schreibeBytes(dir / "echt/t.ini", "[S]\nk=1\n");
    // The link's target is relative and counts from the folder of the link. Renaming a new file
    // onto the link's own path would turn the link into a regular file and leave the target with
    // its old content.
    std::filesystem::create_symlink("echt/t.ini", dir / "link.ini");
    TIniDatei ini(dir / "link.ini");
    ini.schreibeInteger("S", "k", 5);
    ASSERT_TRUE(ini.speichere());
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
    EXPECT_EQ(liesBytes(dir / "echt/t.ini"), "[S]\nk=5\n");
}

TEST(IniDatei, AFailedSaveKeepsTheOldFile) {
    TTestVerzeichnis dir;
    std::filesystem::create_directory(dir / "verzeichnis");
    schreibeBytes(dir / "datei", "alt");
    // Three ways to fail: the target is itself a folder, its folder does not exist, and its parent
    // is a regular file.
    for (const std::string& ziel :
         {dir / "verzeichnis", dir / "fehlt/t.ini", dir / "datei/t.ini"}) {
        TIniDatei ini(ziel);
        ini.schreibeInteger("S", "k", 1);
        EXPECT_FALSE(ini.speichere()) << ziel;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "verzeichnis"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "verzeichnis"));
    EXPECT_EQ(liesBytes(dir / "datei"), "alt");
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.pfad()))
        ++dateien;
    EXPECT_EQ(dateien, 2) << "no temporary file is left behind";
}

// A write-protected file in a folder the user may write is left as it is,
// whoever runs the program.
TEST(IniDatei, AWriteProtectedFileIsNotReplaced) {
    TTestVerzeichnis dir;
    schreibeBytes(dir / "t.ini", "[S]\nk=1\n");
    ::chmod((dir / "t.ini").c_str(), 0444);
    TIniDatei ini(dir / "t.ini");
    ini.schreibeInteger("S", "k", 2);
    // Replacing a directory entry needs write permission on the folder, not on the file, so the
    // system alone would not stop a replacement here. The file's own mode has to be respected.
    EXPECT_FALSE(ini.speichere());
    EXPECT_EQ(liesBytes(dir / "t.ini"), "[S]\nk=1\n");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "t.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.pfad()),
                            std::filesystem::directory_iterator()),
              1);
}

// A run killed during its save leaves its temporary file; the next save
// removes it, but not one of a process that still runs, nor other files.
TEST(IniDatei, SavingRemovesTemporaryFilesOfRunsThatEnded) {
    TTestVerzeichnis dir;
    const pid_t kind = ::fork();
    // The child leaves through _exit so that it runs none of the test program's exit handlers. The
    // parent must also collect it with waitpid, since an ended child that was not waited for still
    // holds its process id and would look alive.
    if (kind == 0) ::_exit(0);
    ASSERT_GT(kind, 0);
    ::waitpid(kind, nullptr, 0);
    const std::string tot = std::to_string(kind), lebt = std::to_string(::getppid());
    const std::vector<std::string> verwaist = {".t.ini." + tot + "-0.tmp",
                                               ".t.ini." + tot + "-3.tmp"};
    // Each name misses the pattern in one point: the process still runs, the target is another
    // file, something follows ".tmp", or the leading dot is absent.
    const std::vector<std::string> bleiben = {
        ".t.ini." + lebt + "-0.tmp", ".u.ini." + tot + "-0.tmp", ".t.ini." + tot + "-0.tmp~",
        "t.ini." + tot + "-0.tmp"};
    for (const auto& n : verwaist)
        schreibeBytes(dir / n, "halb");
    for (const auto& n : bleiben)
        schreibeBytes(dir / n, "fremd");
    TIniDatei ini(dir / "t.ini");
    ini.schreibeInteger("S", "k", 2);
    ASSERT_TRUE(ini.speichere());
    for (const auto& n : verwaist)
        EXPECT_FALSE(std::filesystem::exists(dir / n)) << n;
    for (const auto& n : bleiben)
        EXPECT_EQ(liesBytes(dir / n), "fremd") << n;
}

TEST(IniDatei, AFailedSaveInAReadOnlyDirectoryKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TTestVerzeichnis dir;
    schreibeBytes(dir / "t.ini", "[S]\nk=1\n");
    ::chmod(dir.pfad().c_str(), 0555);
    TIniDatei ini(dir / "t.ini");
    ini.schreibeInteger("S", "k", 2);
    // The folder gets its write permission back right after the attempt, because entries in a
    // folder with mode 0555 cannot be removed by an ordinary user.
    EXPECT_FALSE(ini.speichere());
    ::chmod(dir.pfad().c_str(), 0755);
    EXPECT_EQ(liesBytes(dir / "t.ini"), "[S]\nk=1\n");
}
