// veltrano --routines over files and folders: one line per routine, in the
// order of the sources, plain or as CSV, and the sources it cannot use named.
#include "app/routinenliste.h"
#include "meldungen.h"
#include "testhilfen.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

// The comma in the folder's name forces quotes around the path in CSV. zwei.pas is written first
// but must be listed second, so the order cannot come from creation.
TEST(Routinenliste, OneLinePerRoutineOfEverySourceInOrder) {
    TTestVerzeichnis dir;
    std::filesystem::create_directories(dir / "a,b");
    schreibeBytes(dir / "a,b/zwei.pas",
                  crlf("unit zwei;\ninterface\nimplementation\nprocedure Z;\nbegin\n  if a or b "
                       "then c;\nend;\nend.\n"));
    schreibeBytes(dir / "a,b/eins.pas",
                  crlf("unit eins;\ninterface\nimplementation\nprocedure TA.X;\n  procedure Y;\n"
                       "  begin\n  end;\nbegin\nend;\nend.\n"));
    TMeldungsliste meldungen;
    std::ostringstream csv;
    // The missing file makes the result 1, yet the routines of the folder are still listed.
    EXPECT_EQ(zeigeRoutinen({dir / "a,b", dir / "fehlt.pas"}, false, Regelwerk::modern, true, csv),
              1);
    // Opens the quote that each expected row closes after its file name.
    const std::string o = "\"" + (dir / "a,b") + "/";
    EXPECT_EQ(csv.str(), "file,line,name,lines,depth,decisions\n" + o +
                             "eins.pas\",4,TA.X,6,0,0\n" + o + "eins.pas\",5,TA.X/Y,3,0,0\n" + o +
                             "zwei.pas\",4,Z,4,1,2\n");
    ASSERT_EQ(meldungen.Texte.size(), 1u);
    EXPECT_NE(meldungen.Texte[0].find("fehlt.pas"), std::string::npos);

    std::ostringstream plain;
    // Plain output has no header, separates by tabs and leaves the comma unquoted; the classic
    // rules give the same figures here.
    EXPECT_EQ(zeigeRoutinen({dir / "a,b/zwei.pas"}, false, Regelwerk::klassisch, false, plain), 0);
    EXPECT_EQ(plain.str(), dir / "a,b/zwei.pas" + "\t4\tZ\t4\t1\t2\n");
}
