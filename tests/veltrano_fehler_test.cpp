// The executable under faults a user or an attacker can arrange: hostile file
// names, links, files that are no regular files, settings out of range.
#include "programmlauf.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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
