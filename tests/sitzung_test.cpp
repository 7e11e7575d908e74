/*
 * Saves session values to a configuration file, loads them back and compares, so what is checked
 * is the round trip and not the layout of the file. The tests on files each work in a directory
 * object of their own, and some hold a message list that must stay empty or contain exactly one
 * expected text. Hand-written bytes stand in for damaged files. The recent list and the path of
 * the file are tested without touching the disk.
 */
#include "platform/sitzung.h"

#include "meldungen.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

namespace {

// The values are picked to strain a line-based key=value format: a path with "=" and ":" in it,
// blanks, quotes and braces, a negative height, and the lone byte E4, which is not valid UTF-8 and
// must come back as that same byte.
TSitzung verstellt() {
    TSitzung s;
    s.Geometrie = "AdnQywADAAAAAAAA";
    s.Zustand = "AAAA/wAAAAD9";
    s.Maximiert = true;
    s.Schriftname = "DejaVu Sans Mono";
    s.Schrifthoehe = -15;
    s.Schriftstil = 3;
    s.Zuletzt = {"/home/a/b.pas", "/x y/\xE4.pp", "c:=d.inc"};
    s.Projekte = {"/home/a/lcl", "/x y/p\xE4.lpi"};
    s.Zoom = 250;
    s.Druckdatei = "/tmp/out.pdf";
    s.Oeffnungsordner = "/usr/share/fpcsrc";
    s.Oeffnungsfilter = 1;
    s.Editor = "'/opt/my editor' --line {line} {file}";
    return s;
}

TEST(Sitzung, EveryValueComesBackAsSaved) {
    TTestVerzeichnis dir;
    TMeldungsliste meldungen;
    const TSitzung s = verstellt();
    ASSERT_TRUE(speichereSitzung(dir / "veltrano.conf", s));
    EXPECT_EQ(ladeSitzung(dir / "veltrano.conf"), s);
    // Saving again over the file changes nothing.
    const std::string vorher = liesBytes(dir / "veltrano.conf");
    ASSERT_TRUE(speichereSitzung(dir / "veltrano.conf", s));
    EXPECT_EQ(liesBytes(dir / "veltrano.conf"), vorher);
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST(Sitzung, AMissingOrBrokenFileGivesTheDefaults) {
    TTestVerzeichnis dir;
    TMeldungsliste meldungen;
    EXPECT_EQ(ladeSitzung(dir / "fehlt.conf"), TSitzung{});
    // The first entry needs its explicit length of 10: it starts with a NUL byte, and built from
    // the plain literal the string would be empty.
    const std::string kaputt[] = {
        std::string("\0\xFF\xFE[[[=\n\x01\x02", 10),
        "[Window]\nMaximized=ja\n[View]\nZoom=viel\n[Font]\nName=Arial\nHeight=0\n",
        "[Font]\nName=Arial\nHeight=-13\nStyle=99\n[View]\nZoom=-5\n",
        "Zoom=300\n[Recent]\n=/a.pas\n9=/b.pas\n",
    };
    // A font counts only as a whole: the name Arial is dropped when its height is 0, and also when
    // the height is fine but the style is 99.
    for (const std::string& bytes : kaputt) {
        schreibeBytes(dir / "veltrano.conf", bytes);
        const TSitzung s = ladeSitzung(dir / "veltrano.conf");
        EXPECT_FALSE(s.Maximiert);
        EXPECT_TRUE(s.Schriftname.empty()) << bytes;
        EXPECT_EQ(s.Schrifthoehe, 0);
        EXPECT_TRUE(s.Zuletzt.empty());
        EXPECT_GE(s.Zoom, MinZoom);
        EXPECT_LE(s.Zoom, MaxZoom);
    }
    // A zoom beyond the bounds is brought to the nearest one.
    schreibeBytes(dir / "veltrano.conf", "[View]\nZoom=9000\n");
    EXPECT_EQ(ladeSitzung(dir / "veltrano.conf").Zoom, MaxZoom);
    EXPECT_TRUE(meldungen.Texte.empty());
}

// Of the ten paths, /d1.pas and /d2.pas drop off the end, which leaves /d10.pas down to /d3.pas,
// newest first.
TEST(Sitzung, TheRecentListKeepsTheLatestEightOnce) {
    std::vector<std::string> liste;
    for (int i = 1; i <= 10; ++i)
        merkeDatei(liste, "/d" + std::to_string(i) + ".pas");
    ASSERT_EQ(liste.size(), MaxZuletzt);
    EXPECT_EQ(liste.front(), "/d10.pas");
    EXPECT_EQ(liste.back(), "/d3.pas");
    // Opening one again moves it to the top instead of listing it twice.
    merkeDatei(liste, "/d5.pas");
    EXPECT_EQ(liste.size(), MaxZuletzt);
    EXPECT_EQ(liste[0], "/d5.pas");
    EXPECT_EQ(liste[1], "/d10.pas");
    EXPECT_EQ(std::count(liste.begin(), liste.end(), "/d5.pas"), 1);
    vergissDatei(liste, "/d10.pas");
    EXPECT_EQ(liste.size(), MaxZuletzt - 1);
    EXPECT_EQ(liste[1], "/d9.pas");
}

TEST(Sitzung, ValuesALineCannotHoldAreNotKept) {
    TTestVerzeichnis dir;
    TSitzung s;
    // Written out unchanged, the second path would add a [Window] section of its own and switch
    // Maximized on, hence the check of Maximiert below.
    s.Zuletzt = {"/gut.pas", "/b\u00f6se\n[Window]\nMaximized=1\n.pas", " /blank.pas"};
    s.Druckdatei = "/a\r\nb.pdf";
    ASSERT_TRUE(speichereSitzung(dir / "veltrano.conf", s));
    const TSitzung zurueck = ladeSitzung(dir / "veltrano.conf");
    EXPECT_EQ(zurueck.Zuletzt, std::vector<std::string>{"/gut.pas"});
    EXPECT_FALSE(zurueck.Maximiert);
    EXPECT_TRUE(zurueck.Druckdatei.empty());
}

TEST(Sitzung, AFailedSaveIsReportedAndKeepsTheOldFile) {
    TTestVerzeichnis dir;
    TMeldungsliste meldungen;
    // A plain file stands where the path needs a folder, so the save fails whatever rights the
    // user running the test has.
    schreibeBytes(dir / "datei", "x");
    const std::string pfad = dir / "datei/veltrano.conf";
    EXPECT_FALSE(speichereSitzung(pfad, verstellt()));
    EXPECT_EQ(meldungen.Texte,
              std::vector<std::string>{"Unable to write to " + pfad + ": Not a directory"});
    EXPECT_EQ(liesBytes(dir / "datei"), "x");
}

TEST(Sitzung, TheFileLiesBesideTheSettings) {
    EXPECT_EQ(sitzungsPfad("/home/u/.config/veltrano/Struk.ini"),
              "/home/u/.config/veltrano/veltrano.conf");
    // Only the file name is exchanged; a bare name without a folder stays bare.
    EXPECT_EQ(sitzungsPfad("/tmp/eigene.ini"), "/tmp/veltrano.conf");
    EXPECT_EQ(sitzungsPfad("Struk.ini"), "veltrano.conf");
}

} // namespace
