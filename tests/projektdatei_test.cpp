// Project files: what each kind names (files, units, search paths), and the
// sources a folder or project file gives on disk.
#include "export/projektquellen.h"
#include "projekt/projektdatei.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using L = std::vector<std::string>;

// One row of the table below: Art and Text go into leseProjektdatei, the other fields are what
// must come back.
struct TFall {
    const char* Name;
    TProjektart Art;
    const char* Text;
    // All four lists have the same type and the rows fill them by position, so two lists swapped
    // in a row still compile; keep the order files, units, search paths, macros.
    L Dateien, Units, Suchpfade, Makros;
    // The default lets a row leave the main file out; only the dproj row sets it.
    const char* Haupt = "";
};

// The lpi row holds most edge cases: the file name inside the XML comment is ignored, a backslash
// becomes a slash, &amp; is decoded and blanks around a value go. Of
// "common;..\shared;;$(LazarusDir)/lcl;common" the empty entry and the second "common" vanish, and
// the macro entry moves to Makros. In the dproj row the path's reference to itself lands in
// neither list, and the inner MainSource element does not replace App.dpr. The last row breaks off
// inside an attribute: the file named before the break is kept, the half-read "b" is not.
const TFall Faelle[] = {
    {"lpi",
     TProjektart::Lazarus,
     R"x(<?xml version="1.0" encoding="UTF-8"?>
<CONFIG><ProjectOptions>
  <!-- <Units><Unit0><Filename Value="commented.pas"/></Unit0></Units> -->
  <Units Count="3">
    <Unit0><Filename Value="project1.lpr"/><IsPartOfProject Value="True"/></Unit0>
    <Unit1><Filename Value="forms\main&amp;more.pas"/><ComponentName Value="Form1"/></Unit1>
    <Unit><Filename Value=' /abs/x.pp '/></Unit>
  </Units>
  <RequiredPackages><Item1><PackageName Value="LCL"/></Item1></RequiredPackages>
</ProjectOptions>
<CompilerOptions><SearchPaths>
  <IncludeFiles Value="$(ProjOutDir)"/>
  <OtherUnitFiles Value="common;..\shared;;$(LazarusDir)/lcl;common"/>
  <UnitOutputDirectory Value="lib"/>
</SearchPaths></CompilerOptions></CONFIG>)x",
     {"project1.lpr", "forms/main&more.pas", "/abs/x.pp"},
     {},
     {"common", "../shared"},
     {"$(ProjOutDir)", "$(LazarusDir)/lcl"}},
    {"lpk",
     TProjektart::Paket,
     R"x(<CONFIG><Package Version="5"><CompilerOptions><SearchPaths>
<OtherUnitFiles Value="src"/></SearchPaths></CompilerOptions>
<Files Count="2"><Item1><Filename Value="src/a.pas"/><UnitName Value="A"/></Item1>
<Item2><Filename Value="src/b.inc"/><Type Value="Include"/></Item2></Files>
<RequiredPkgs><Item1><PackageName Value="FCL"/></Item1></RequiredPkgs></Package></CONFIG>)x",
     {"src/a.pas", "src/b.inc"},
     {},
     {"src"},
     {}},
    {"dproj",
     TProjektart::Delphi,
     R"x(<Project xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
<PropertyGroup><MainSource>App.dpr</MainSource>
<DCC_UnitSearchPath>..\lib;$(BDS)\source;$(DCC_UnitSearchPath)</DCC_UnitSearchPath></PropertyGroup>
<ItemGroup><DelphiCompile Include="$(MainSource)"><MainSource>MainSource</MainSource></DelphiCompile>
<DCCReference Include="Units\Main.pas"><Form>MainForm</Form></DCCReference>
<DCCReference Include="Data.pas"/></ItemGroup></Project>)x",
     {"Units/Main.pas", "Data.pas"},
     {},
     {"../lib"},
     {"$(BDS)/source"},
     "App.dpr"},
    {"dpr",
     TProjektart::Programm,
     "program App;\r\n{$R *.res}\r\nuses\r\n  Forms, System.SysUtils,\r\n"
     "  Main in 'Units\\Main.pas' {MainForm},\r\n  Data IN 'Data.pas';\r\nbegin\r\nend.\r\n",
     {"Units/Main.pas", "Data.pas"},
     {"Forms", "System.SysUtils"},
     {},
     {}},
    {"broken xml",
     TProjektart::Lazarus,
     "<CONFIG><Units><Unit0><Filename Value=\"a.pas\"/></Unit0><Unit1><Filename Value=\"b",
     {"a.pas"},
     {},
     {},
     {}},
};

} // namespace

TEST(Projektdatei, EachKindNamesItsFilesUnitsAndSearchPaths) {
    for (const TFall& f : Faelle) {
        // The comparisons below carry no message of their own, so the trace is what names the
        // failing row.
        SCOPED_TRACE(f.Name);
        const TProjektangaben a = leseProjektdatei(f.Art, f.Text);
        // Vectors compare element by element, so the order of the entries is checked as well as
        // their presence.
        EXPECT_EQ(a.Dateien, f.Dateien);
        EXPECT_EQ(a.Units, f.Units);
        EXPECT_EQ(a.Suchpfade, f.Suchpfade);
        EXPECT_EQ(a.Makros, f.Makros);
        EXPECT_EQ(a.Hauptdatei, f.Haupt);
    }
}

// The extension is matched without regard to case, and .dpr and .lpr give the same kind. Anything
// else counts as a folder, even a single unit; in "/a.lpi/src" the dot belongs to a directory and
// does not count.
TEST(Projektdatei, TheKindComesFromTheExtension) {
    EXPECT_EQ(Projektart("/a/p.LPI"), TProjektart::Lazarus);
    EXPECT_EQ(Projektart("p.lpk"), TProjektart::Paket);
    EXPECT_EQ(Projektart("x/App.dpr"), TProjektart::Programm);
    EXPECT_EQ(Projektart("x/app.lpr"), TProjektart::Programm);
    EXPECT_EQ(Projektart("App.dproj"), TProjektart::Delphi);
    EXPECT_EQ(Projektart("unit.pas"), TProjektart::Ordner);
    EXPECT_EQ(Projektart("/a.lpi/src"), TProjektart::Ordner);
}

namespace {
// Makes the parent folders first, since opening a file for writing does not create them. The
// default text serves tests where only the file's name and place matter.
void datei(const TTestVerzeichnis& d, const std::string& name, const std::string& text = "x") {
    std::filesystem::create_directories(std::filesystem::path(d / name).parent_path());
    schreibeBytes(d / name, text);
}
// Cuts the temporary directory off each path, so that expected lists can be written as constants;
// the order stays as delivered.
std::vector<std::string> relativ(const TTestVerzeichnis& d, const std::vector<std::string>& l) {
    std::vector<std::string> r;
    for (const std::string& p : l)
        r.push_back(std::filesystem::path(p).lexically_relative(d.pfad()).string());
    return r;
}
} // namespace

// Four units, four outcomes: Helper is found by its name alone, Sub by its path despite the
// different case, Gone has no path and is passed over without a message, and Missing names a path
// that does not exist and is reported.
TEST(Projektquellen, AProgramGivesItselfItsUnitsAndItsFoldersSources) {
    TTestVerzeichnis d;
    datei(d, "app/App.dpr",
          "program App;\r\nuses Helper, Gone, Sub in 'sub\\SUB.pas', Missing in 'none.pas';\r\n"
          "begin end.\r\n");
    datei(d, "app/helper.PAS"); // found case-blind, as a project from Windows names it
    datei(d, "app/sub/sub.pas");
    datei(d, "app/other.pas"); // neither named nor in a search path
    const TProjekt p = sammleProjekt(d / "app/App.dpr");
    EXPECT_EQ(p.Art, TProjektart::Programm);
    EXPECT_EQ(relativ(d, p.Dateien), (L{"app/App.dpr", "app/helper.PAS", "app/sub/sub.pas"}));
    // The whole list is compared, so this also proves that Gone leaves no message.
    EXPECT_EQ(p.Fehler, L{"skipped " + d / "app/none.pas" + ": there is no such file"});
}

// The expected files stand in path order, common before p, although the project names its units
// first. The .lpi itself is not among them, and neither is readme.txt.
TEST(Projektquellen, ALazarusProjectGivesItsUnitsAndTheSourcesOfItsSearchPaths) {
    TTestVerzeichnis d;
    datei(d, "p/p.lpi",
          "<CONFIG><ProjectOptions><Units><Unit0><Filename Value=\"p.lpr\"/></Unit0>"
          "<Unit1><Filename Value=\"u1.pas\"/></Unit1></Units></ProjectOptions>"
          "<CompilerOptions><SearchPaths><OtherUnitFiles Value=\"../common;nowhere;$(X)\"/>"
          "</SearchPaths></CompilerOptions></CONFIG>");
    datei(d, "p/p.lpr");
    datei(d, "p/u1.pas");
    datei(d, "common/c.pp");
    datei(d, "common/c.inc");
    datei(d, "common/readme.txt");
    datei(d, "common/deeper/not.pas"); // a search path is not searched below
    const TProjekt p = sammleProjekt(d / "p/p.lpi");
    EXPECT_EQ(p.Ordner, d / "p");
    EXPECT_EQ(relativ(d, p.Dateien), (L{"common/c.inc", "common/c.pp", "p/p.lpr", "p/u1.pas"}));
    // A relative search path is resolved against the project's folder before it is reported, while
    // one with a macro is named as written.
    EXPECT_EQ(p.Fehler, (L{"skipped search path " + d / "p/nowhere" + ": there is no such folder",
                           "skipped search path $(X): only the IDE knows its macros"}));
}

TEST(Projektquellen, AFolderIsWalkedAsTheRunsOverManySourcesWalkIt) {
    TTestVerzeichnis d;
    datei(d, "b.pas");
    datei(d, "sub/a.inc");
    datei(d, "sub/x.txt");
    // The link leads from sub back to the top folder, so a walk that followed it blindly would
    // meet b.pas again and again.
    std::filesystem::create_directory_symlink(d.pfad(), d / "sub/loop");
    const TProjekt p = sammleProjekt(d.pfad().string());
    EXPECT_EQ(p.Art, TProjektart::Ordner);
    EXPECT_EQ(relativ(d, p.Dateien), (L{"b.pas", "sub/a.inc"}));
    // Must stop the test when it fails, because the next line reads the first element.
    ASSERT_EQ(p.Fehler.size(), 1u);
    EXPECT_NE(p.Fehler[0].find("(a loop)"), std::string::npos);
}
