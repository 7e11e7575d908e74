// The executable under faults a user or an attacker can arrange: hostile file
// names, links, files that are no regular files, settings out of range.
#include "programmlauf.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const KleineUnit = "unit A;\r\ninterface\r\nimplementation\r\n"
                               "procedure P;\r\nbegin\r\n  x := 1;\r\nend;\r\nend.\r\n";

// Every line of a stderr text is one message of ours: it starts with
// "veltrano: " and holds no control byte.
void jedeZeileEineMeldung(const std::string& fehler) {
    std::istringstream ein(fehler);
    std::string zeile;
    int n = 0;
    while (std::getline(ein, zeile)) {
        ++n;
        EXPECT_EQ(zeile.rfind("veltrano: ", 0), 0u) << zeile;
        for (char c : zeile)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                << "control byte " << int(c) << " in: " << zeile;
    }
    EXPECT_GT(n, 0);
}

} // namespace

// A file name may hold a line end and an escape sequence: among the messages
// of many sources it must neither forge a line nor move the cursor.
TEST_F(VeltranoTest, ControlBytesOfNamesReachStderrAsQuestionMarks) {
    const std::string boese = "a\n0 errors, all written\x1b[2J";
    std::filesystem::create_directory(Dir.pfad() / "q");
    schreibeBytes(Dir / ("q/" + boese + ".pas"), "");
    schreibeBytes(Dir / "q/gut.pas", KleineUnit);
    for (const bool modern : {false, true}) {
        for (const std::vector<std::string>& woerter : std::vector<std::vector<std::string>>{
                 {"--pdf", Dir / "o.pdf", Dir / "q"},
                 {"--image", Dir / "bilder/", Dir / "q"},
                 {"--image", Dir / "bilder/", Dir / "q", Dir / (boese + "-fehlt.pas")}}) {
            SCOPED_TRACE(::testing::PrintToString(woerter) + (modern ? " modern" : " classic"));
            TLauf l = lauf(woerter, {}, modern);
            EXPECT_EQ(l.Status, 1);
            jedeZeileEineMeldung(l.Fehler);
            EXPECT_NE(l.Fehler.find("a?0 errors, all written?[2J.pas"), std::string::npos)
                << l.Fehler;
        }
    }
    TLauf falsch = lauf({"--bogus\n0 errors\x1b[2J", Dir / "q/gut.pas"});
    EXPECT_EQ(falsch.Status, 2);
    EXPECT_EQ(falsch.Fehler.rfind("veltrano: unknown option --bogus?0 errors?[2J\nusage: ", 0), 0u)
        << falsch.Fehler;
}

namespace {

// What xmllint reports against the file, as XML or with html as HTML; empty
// when it holds nothing wrong. The HTML parser of libxml2 knows no HTML5
// elements (header, main, section): it names them "invalid" and goes on,
// which is no fault of the page.
std::string xmlFehler(const TTestVerzeichnis& dir, const std::string& datei, bool html) {
    const std::string bericht = dir / "xmllint";
    const std::string befehl = std::string("xmllint --noout ") + (html ? "--html " : "") +
                               inAnfuehrung(datei) + " 2>" + inAnfuehrung(bericht);
    const int status = std::system(befehl.c_str());
    std::istringstream ein(liesBytes(bericht));
    std::string zeile, fehler;
    while (std::getline(ein, zeile))
        if (zeile.find(" error : ") != std::string::npos &&
            !(html && zeile.find("HTML parser error : Tag ") != std::string::npos &&
              zeile.size() > 8 && zeile.compare(zeile.size() - 8, 8, " invalid") == 0))
            fehler += zeile + "\n";
    if (!html && status != 0 && fehler.empty()) fehler = "xmllint failed: " + liesBytes(bericht);
    return fehler;
}

// A unit whose lines hold every byte value but CR and LF, and a UTF-8 one
// with control bytes and the noncharacters U+FFFE and U+FFFF.
std::string jedesByte() {
    std::string q = "program B;\r\nbegin\r\n";
    for (int i = 0; i < 256; i += 16) {
        q += "  x := ";
        for (int b = i; b < i + 16; ++b)
            if (b != '\r' && b != '\n' && b != '\'' && b != '{') q += char(b);
        q += ";\r\n";
    }
    return q + "  x := '{''}';\r\nend.\r\n";
}
const char* const Utf8MitSteuerzeichen =
    "program U; { \xC3\xA4 }\r\nbegin\r\n  s := 'a\x01"
    "b\x1F\x7F\xEF\xBF\xBE\xEF\xBF\xBF\xF0\x9F\x98\x80\tc\x0B';\r\nend.\r\n";

} // namespace

// Characters XML forbids are written as U+FFFD, so that every SVG and every
// web page is well-formed whatever bytes the source holds, and shows the
// same mark for them.
TEST_F(VeltranoTest, SvgAndHtmlOutputsAreWellFormedOverEveryByteValue) {
    std::filesystem::create_directory(Dir.pfad() / "q");
    schreibeBytes(Dir / "q/alle.pas", jedesByte());
    schreibeBytes(Dir / "q/utf8.pas", Utf8MitSteuerzeichen);
    // A name with a control byte reaches the page's title.
    schreibeBytes(Dir / "q/t\x01.pas", Utf8MitSteuerzeichen);
    for (const bool modern : {false, true}) {
        const std::string art = modern ? " modern" : " classic";
        for (const char* quelle : {"alle.pas", "utf8.pas", "t\x01.pas"}) {
            const std::string q = Dir / (std::string("q/") + quelle);
            for (const bool auf : {false, true}) {
                SCOPED_TRACE(quelle + art + (auf ? " unfolded" : " folded"));
                std::vector<std::string> svg = {"--image", Dir / "a.svg", q};
                std::vector<std::string> html = {"--html", Dir / "a.html", q};
                if (auf) {
                    svg.push_back("--unfold");
                    html.push_back("--unfold");
                }
                TLauf bild = lauf(svg, {}, modern);
                ASSERT_EQ(bild.Status, 0) << bild.Fehler;
                EXPECT_EQ(xmlFehler(Dir, Dir / "a.svg", false), "");
                if (auf)
                    EXPECT_NE(liesBytes(Dir / "a.svg").find("\xEF\xBF\xBD"), std::string::npos);
                TLauf seite = lauf(html, {}, modern);
                ASSERT_EQ(seite.Status, 0) << seite.Fehler;
                const std::string page = liesBytes(Dir / "a.html");
                EXPECT_EQ(xmlFehler(Dir, Dir / "a.html", true), "");
                for (const char* verboten : {"\\u0001", "\\u001f", "\\u0000", "\xEF\xBF\xBF"})
                    EXPECT_EQ(page.find(verboten), std::string::npos) << verboten;
                EXPECT_NE(page.find("\\ufffd"), std::string::npos);
            }
        }
        SCOPED_TRACE("OUTDIR/" + art);
        TLauf ordner = lauf({"--image", Dir / "bilder/", "--unfold", Dir / "q"}, {}, modern);
        ASSERT_EQ(ordner.Status, 0) << ordner.Fehler;
        for (const std::string& n : dateinamen(Dir.pfad() / "bilder"))
            EXPECT_EQ(xmlFehler(Dir, Dir / ("bilder/" + n), false), "") << n;
    }
}

// An output path that is a link (or a hard link) to a source would replace
// the source by the output: it is refused before anything is written, for
// the sources named and for those found in folders.
TEST_F(VeltranoTest, AnOutputThatIsASourceThroughALinkIsRefused) {
    namespace fs = std::filesystem;
    fs::create_directories(Dir.pfad() / "q");
    fs::create_directories(Dir.pfad() / "bilder");
    schreibeBytes(Dir / "a.pas", KleineUnit);
    schreibeBytes(Dir / "q/c.pas", KleineUnit);
    fs::create_symlink(Dir / "a.pas", Dir / "link.html");
    fs::create_symlink("a.pas", Dir / "link.pdf"); // relative
    fs::create_symlink(Dir / "a.pas", Dir / "link.svg");
    fs::create_symlink(Dir / "a.pas", Dir / "link.png");
    fs::create_hard_link(Dir / "a.pas", Dir / "hart.html");
    fs::create_symlink(Dir / "q/c.pas", Dir / "ordner.pdf");
    fs::create_symlink(Dir / "q/c.pas", Dir / "bilder/c.svg");
    const std::vector<std::vector<std::string>> faelle = {
        {"--html", Dir / "link.html", Dir / "a.pas"},
        {"--html", Dir / "hart.html", Dir / "a.pas"},
        {"--pdf", Dir / "link.pdf", Dir / "a.pas"},
        {"--pdf", Dir / "link.pdf", Dir / "q", Dir / "a.pas"},
        {"--pdf", Dir / "ordner.pdf", Dir / "q"},
        {"--image", Dir / "link.svg", Dir / "a.pas"},
        {"--image", Dir / "link.png", "--unfold", Dir / "a.pas"},
        {"--image", Dir / "bilder/", Dir / "q"},
    };
    for (const bool modern : {false, true}) {
        for (const std::vector<std::string>& woerter : faelle) {
            SCOPED_TRACE(::testing::PrintToString(woerter) + (modern ? " modern" : " classic"));
            TLauf l = lauf(woerter, {}, modern);
            EXPECT_EQ(l.Status, 2);
            EXPECT_NE(l.Fehler.find("would write over the source"), std::string::npos) << l.Fehler;
            EXPECT_EQ(liesBytes(Dir / "a.pas"), KleineUnit);
            EXPECT_EQ(liesBytes(Dir / "q/c.pas"), KleineUnit);
            for (const char* link : {"link.pdf", "link.html", "bilder/c.svg", "ordner.pdf"})
                EXPECT_TRUE(fs::is_symlink(Dir / link)) << link;
        }
    }
    // A link to a file that is no source is followed as before: its target
    // gets the output.
    schreibeBytes(Dir / "alt.html", "old");
    fs::create_symlink(Dir / "alt.html", Dir / "anders.html");
    TLauf anders = lauf({"--html", Dir / "anders.html", Dir / "a.pas"});
    EXPECT_EQ(anders.Status, 0) << anders.Fehler;
    EXPECT_TRUE(fs::is_symlink(Dir / "anders.html"));
    EXPECT_NE(liesBytes(Dir / "alt.html").find("<html"), std::string::npos);
}

// In a sticky folder such as /tmp anyone may put a link where an output is
// going to be written: a link that another user owns there is not followed
// (exit 3, the target untouched); the user's own link is.
TEST_F(VeltranoTest, ALinkThatAnotherUserOwnsInAStickyFolderIsNotFollowed) {
    namespace fs = std::filesystem;
    const fs::path klebrig = Dir.pfad() / "klebrig";
    fs::create_directory(klebrig);
    ASSERT_EQ(::chmod(klebrig.c_str(), 01777), 0);
    schreibeBytes(Dir / "a.pas", KleineUnit);
    schreibeBytes(Dir / "opfer.txt", "precious");
    for (const char* endung : {".pdf", ".html", ".svg", ".png"}) {
        const std::string link = (klebrig / (std::string("fremd") + endung)).string();
        fs::create_symlink(Dir / "opfer.txt", link);
        // Owned by "nobody"; only root may hand a link to another user.
        if (::lchown(link.c_str(), 65534, 65534) != 0)
            GTEST_SKIP() << "a link of another user needs root to make";
    }
    for (const bool modern : {false, true}) {
        for (const auto& [modus, endung] :
             std::vector<std::pair<const char*, const char*>>{{"--pdf", ".pdf"},
                                                              {"--html", ".html"},
                                                              {"--image", ".svg"},
                                                              {"--image", ".png"}}) {
            const std::string link = (klebrig / (std::string("fremd") + endung)).string();
            SCOPED_TRACE(link + (modern ? " modern" : " classic"));
            TLauf l = lauf({modus, link, Dir / "a.pas"}, {}, modern);
            EXPECT_EQ(l.Status, 3);
            EXPECT_NE(l.Fehler.find("Cannot write " + link + ": a link that another user owns"),
                      std::string::npos)
                << l.Fehler;
            EXPECT_EQ(liesBytes(Dir / "opfer.txt"), "precious");
            EXPECT_TRUE(fs::is_symlink(link));
        }
    }
    const std::string eigen = (klebrig / "eigen.html").string();
    fs::create_symlink(Dir / "opfer.txt", eigen);
    TLauf l = lauf({"--html", eigen, Dir / "a.pas"});
    EXPECT_EQ(l.Status, 0) << l.Fehler;
    EXPECT_NE(liesBytes(Dir / "opfer.txt").find("<html"), std::string::npos);
}

// A filing margin outside 0 to 500 (cut-off text at the left, or strips too
// narrow to read) is refused before anything is printed, as a negative
// character height is: exit 3, the setting and its range named, no output.
TEST_F(VeltranoTest, AFilingMarginOutsideItsRangeIsRefusedInEveryPrintingMode) {
    std::filesystem::create_directory(Dir.pfad() / "q");
    schreibeBytes(Dir / "a.pas", KleineUnit);
    schreibeBytes(Dir / "q/b.pas", KleineUnit);
    for (const std::string rand : {"-200", "-2147483648", "501", "2147483647"}) {
        schreibeBytes(Dir / "s.ini", "[Druck]\r\nHeftrand=" + rand + "\r\n");
        for (const bool modern : {false, true}) {
            for (const std::vector<std::string>& modus :
                 std::vector<std::vector<std::string>>{{"--trace", "--print", Dir / "a.pas"},
                                                       {"--pdf", Dir / "a.pdf", Dir / "a.pas"},
                                                       {"--pdf", Dir / "a.pdf", Dir / "q"}}) {
                SCOPED_TRACE(rand + " " + ::testing::PrintToString(modus) +
                             (modern ? " modern" : " classic"));
                schreibeBytes(Dir / "a.pdf", "old");
                std::vector<std::string> woerter = {"--settings", Dir / "s.ini"};
                woerter.insert(woerter.end(), modus.begin(), modus.end());
                TLauf l = lauf(woerter, {}, modern);
                EXPECT_EQ(l.Status, 3);
                EXPECT_EQ(l.Aus.find("page"), std::string::npos);
                EXPECT_EQ(zeilen(l.Fehler), 1) << l.Fehler;
                EXPECT_NE(l.Fehler.find("filing margin " + rand +
                                        " is outside its range: it must be at least 0 and at "
                                        "most 500"),
                          std::string::npos)
                    << l.Fehler;
                EXPECT_TRUE(liesBytes(Dir / "a.pdf") == "old");
            }
        }
    }
    // The ends of the range print.
    for (const std::string rand : {"0", "500"}) {
        schreibeBytes(Dir / "s.ini", "[Druck]\r\nHeftrand=" + rand + "\r\n");
        TLauf l = lauf({"--settings", Dir / "s.ini", "--pdf", Dir / "a.pdf", Dir / "a.pas"});
        EXPECT_EQ(l.Status, 0) << rand << l.Fehler;
    }
}

// A settings file that is a FIFO, a device or a folder can be neither read
// nor written back: every mode refuses it with the reason, exit 2, rather
// than running on defaults and failing to save at the end.
TEST_F(VeltranoTest, SettingsThatAreNoFileAreRefusedWithTheReason) {
    schreibeBytes(Dir / "a.pas", KleineUnit);
    ASSERT_EQ(::mkfifo((Dir / "fifo.ini").c_str(), 0600), 0);
    std::filesystem::create_directory(Dir.pfad() / "ordner.ini");
    struct TFall {
        std::string pfad, grund;
    };
    for (const bool modern : {false, true}) {
        for (const TFall& f : {TFall{Dir / "fifo.ini", "not a regular file but a FIFO"},
                               TFall{"/dev/null", "not a regular file but a device"},
                               TFall{Dir / "ordner.ini", "a folder, not a settings file"},
                               TFall{Dir / "a.pas/x.ini", "Not a directory"}}) {
            for (const std::vector<std::string>& modus :
                 std::vector<std::vector<std::string>>{{"--tokens", Dir / "a.pas"},
                                                       {"--pdf", Dir / "a.pdf", Dir / "a.pas"},
                                                       {Dir / "a.pas"}}) {
                SCOPED_TRACE(f.pfad + " " + ::testing::PrintToString(modus) +
                             (modern ? " modern" : " classic"));
                std::vector<std::string> woerter = {"--settings", f.pfad};
                woerter.insert(woerter.end(), modus.begin(), modus.end());
                // The desktop program is refused before it looks for a display.
                TLauf l = lauf(woerter, {"DISPLAY=", "WAYLAND_DISPLAY=", "timeout", "20"}, modern);
                EXPECT_EQ(l.Status, 2);
                EXPECT_EQ(l.Aus, "");
                EXPECT_EQ(l.Fehler,
                          "veltrano: --settings " + f.pfad + " cannot be used: " + f.grund + "\n");
            }
        }
    }
    EXPECT_FALSE(std::filesystem::exists(Dir / "a.pdf"));
    // A settings file that does not exist yet is fine.
    EXPECT_EQ(lauf({"--settings", Dir / "neu.ini", "--tokens", Dir / "a.pas"}).Status, 0);
}

namespace {

// Words for lauf() that run the program as a user whom permissions bind:
// "nobody" when the tests run as root (who may read anything), nothing
// otherwise. Empty and false when root has no way to become nobody.
bool ohneRootRechte(std::vector<std::string>& umgebung) {
    if (::geteuid() != 0) return true;
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) return false;
    umgebung = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    return true;
}

} // namespace

// A run over folders names everything it cannot take, with the reason, and
// exits with 1; the sources it can read are written all the same. What is
// given by name and cannot be read says why, "Permission denied" among them.
TEST_F(VeltranoTest, WhatAFolderHoldsButCannotBeReadIsNamedWithItsReason) {
    namespace fs = std::filesystem;
    std::vector<std::string> alsNobody;
    if (!ohneRootRechte(alsNobody)) GTEST_SKIP() << "root cannot run it as a user without rights";
    // nobody must reach the test folder and write the outputs into it.
    ASSERT_EQ(::chmod(Dir.pfad().c_str(), 0777), 0);
    fs::create_directories(Dir.pfad() / "q/zu");
    schreibeBytes(Dir / "q/gut.pas", KleineUnit);
    schreibeBytes(Dir / "q/zu/drin.pas", KleineUnit);
    ASSERT_EQ(::mkfifo((Dir / "q/fifo.pas").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((Dir / "q/keine-quelle.txt").c_str(), 0644), 0); // not looked at
    fs::create_symlink("/dev/null", Dir / "q/geraet.pp");
    fs::create_symlink(Dir / "fehlt.pas", Dir / "q/tot.pas");
    ASSERT_EQ(::chmod((Dir / "q/zu").c_str(), 0), 0);
    const std::vector<std::string> gruende = {
        "skipped " + Dir / "q/zu" + ": Permission denied",
        "skipped " + Dir / "q/fifo.pas" + ": not a regular file but a FIFO",
        "skipped " + Dir / "q/geraet.pp" + ": not a regular file but a device",
        "skipped " + Dir / "q/tot.pas" + ": the link leads nowhere (No such file or directory)"};
    for (const bool modern : {false, true}) {
        for (const std::vector<std::string>& woerter : std::vector<std::vector<std::string>>{
                 {"--pdf", Dir / "a.pdf", Dir / "q"}, {"--image", Dir / "bilder/", Dir / "q"}}) {
            SCOPED_TRACE(::testing::PrintToString(woerter) + (modern ? " modern" : " classic"));
            std::vector<std::string> u = alsNobody;
            u.insert(u.end(), {"timeout", "60"});
            TLauf l = lauf(woerter, u, modern);
            EXPECT_EQ(l.Status, 1);
            EXPECT_EQ(zeilen(l.Fehler), static_cast<int>(gruende.size())) << l.Fehler;
            for (const std::string& g : gruende)
                EXPECT_NE(l.Fehler.find(g), std::string::npos) << g << "\n" << l.Fehler;
        }
        EXPECT_GT(liesBytes(Dir / "a.pdf").size(), 1000u);
        EXPECT_EQ(dateinamen(Dir.pfad() / "bilder"), std::vector<std::string>{"gut.svg"});
        fs::remove(Dir / "a.pdf");
    }

    // Given by name: a folder that cannot be read, a file inside it, a file
    // that cannot be read.
    schreibeBytes(Dir / "geheim.pas", KleineUnit);
    ASSERT_EQ(::chmod((Dir / "geheim.pas").c_str(), 0), 0);
    for (const bool modern : {false, true}) {
        for (const std::string& quelle :
             {Dir / "q/zu", Dir / "q/zu/drin.pas", Dir / "geheim.pas"}) {
            for (const std::vector<std::string>& modus : std::vector<std::vector<std::string>>{
                     {"--pdf", Dir / "a.pdf", Dir / "q/gut.pas"}, {"--image", Dir / "bilder/"}}) {
                std::vector<std::string> woerter = modus;
                woerter.push_back(quelle);
                SCOPED_TRACE(::testing::PrintToString(woerter) + (modern ? " modern" : " classic"));
                TLauf l = lauf(woerter, alsNobody, modern);
                EXPECT_EQ(l.Status, 1);
                EXPECT_NE(l.Fehler.find(quelle + ": Permission denied"), std::string::npos)
                    << l.Fehler;
                EXPECT_EQ(l.Fehler.find("no such file"), std::string::npos) << l.Fehler;
            }
        }
    }
    ::chmod((Dir / "q/zu").c_str(), 0755);
}

namespace {

// Work folders in /dev/shm that a run which no longer runs left behind.
std::vector<std::string> verwaisteArbeitsordner() {
    std::vector<std::string> reste;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/shm", ec)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("veltrano-pdf-", 0) != 0) continue;
        const long pid = std::atol(n.c_str() + 13);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            reste.push_back(n);
    }
    return reste;
}

} // namespace

// The parts of a PDF of many sources live in /dev/shm, which a container
// often limits to 64 MB: when it cannot hold a part, the part goes to the
// temporary folder, and the PDF is the same. When no place can hold it, the
// run fails as a write fails (exit 3, the older PDF kept), never as a source
// that cannot be used.
TEST_F(VeltranoTest, AFullSharedMemoryFallsBackToTheTemporaryFolder) {
    namespace fs = std::filesystem;
    fs::create_directories(Dir.pfad() / "q");
    fs::create_directories(Dir.pfad() / "tmp");
    for (const char* n : {"a.pas", "b.pas", "c.pas"})
        schreibeBytes(Dir / (std::string("q/") + n), KleineUnit);
    const std::string tmp = fs::canonical(Dir.pfad() / "tmp").string() + "/";
    for (const bool modern : {false, true}) {
        SCOPED_TRACE(modern ? "modern" : "classic");
        TLauf gewohnt = lauf({"--pdf", Dir / "gewohnt.pdf", Dir / "q"}, {}, modern);
        ASSERT_EQ(gewohnt.Status, 0) << gewohnt.Fehler;
        for (const char* nach : {"0", "3000"}) {
            SCOPED_TRACE(nach);
            TLauf l = lauf({"--pdf", Dir / "a.pdf", Dir / "q"},
                           {"LD_PRELOAD=" SCHREIBFEHLER_SO, "VELTRANO_VOLL_IN=/dev/shm/",
                            std::string("VELTRANO_VOLL_NACH=") + nach, "TMPDIR=" + tmp},
                           modern);
            EXPECT_EQ(l.Status, 0) << l.Fehler;
            EXPECT_EQ(l.Fehler, "");
            EXPECT_TRUE(liesBytes(Dir / "a.pdf") == liesBytes(Dir / "gewohnt.pdf"));
        }
        schreibeBytes(Dir / "a.pdf", "old");
        TLauf voll = lauf({"--pdf", Dir / "a.pdf", Dir / "q"},
                          {"LD_PRELOAD=" SCHREIBFEHLER_SO, "VELTRANO_VOLL_IN=/dev/shm/:" + tmp,
                           "VELTRANO_VOLL_NACH=0", "TMPDIR=" + tmp},
                          modern);
        EXPECT_EQ(voll.Status, 3);
        EXPECT_NE(voll.Fehler.find("No space left on device"), std::string::npos) << voll.Fehler;
        EXPECT_EQ(voll.Fehler.find("could not be printed"), std::string::npos) << voll.Fehler;
        EXPECT_TRUE(liesBytes(Dir / "a.pdf") == "old");
        EXPECT_TRUE(fs::is_empty(Dir.pfad() / "tmp"));
        EXPECT_EQ(verwaisteArbeitsordner(), std::vector<std::string>{});
    }
}
