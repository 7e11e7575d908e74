/*
 * Checks that the program settings survive the trip between the global Einstellungen and an INI
 * file, and works out where that file lives by default. The fixture tests put bytes on disk or
 * change the global, call ladeEinstellungen or speichereEinstellungen, then compare the global,
 * the file's bytes and the collected messages. Because the global is shared by the whole process,
 * it is reset around each fixture test. The last test stands apart: it changes environment
 * variables instead and has to put them back itself.
 */
#include "platform/einstellungen.h"

#include "model/programmwerte.h"

#include "meldungen.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

class EinstellungenTest : public ::testing::Test {
  protected:
    void SetUp() override { setzeProgrammwerteZurueck(); }
    void TearDown() override { setzeProgrammwerteZurueck(); }
    // Replaces the file's whole content before loading, so one test can call it repeatedly and
    // each load sees only the new bytes.
    void ladeAus(const std::string& bytes) {
        schreibeBytes(Dir / "Struk.ini", bytes);
        ladeEinstellungen(Dir / "Struk.ini");
    }

    TTestVerzeichnis Dir;
    TMeldungsliste Meldungen;
};

// Each field differs from its default, so a field that is not saved, not loaded or not reset shows
// up in a comparison of the whole struct. A new setting needs a non-default value here too.
TEinstellungen verstellt() {
    TEinstellungen e;
    e.Zeilennummerierung = false;
    e.gefBeiStart = false;
    e.ZKommAusbl = false;
    e.ThenZweig = "J";
    e.ElseZweig = "";
    e.Zeichenhoehe = -7;
    e.Heftrand = 0;
    e.Zeilennum = false;
    e.Inhaltsverz = false;
    e.DialogEinbl = false;
    // Gives each colour its own value, from 0x030303 for index 0 upwards, so swapped indices would
    // be noticed.
    for (int i = 0; i < 12; ++i)
        e.Farben[i] = 0x010101u * static_cast<unsigned>(i + 3);
    // Has the top bit set, which tests the signed form in the file: 0xFFFFFFFF is written as -1.
    e.Farben[11] = 0xFFFFFFFFu;
    return e;
}

// The exact bytes of a file written from the defaults, including section order and blank lines.
// The key with the umlaut is held in Latin-1 (one byte, F6), and colour keys count from 1, so
// Farben[3] is key 4: 16711680 is 0xFF0000.
const char* const StandardDatei = "[Moni]\n"
                                  "Zeilennummerierung=1\n"
                                  "gefBeiStart=1\n"
                                  "ZKommAusbl=1\n"
                                  "ThenZweig=Y\n"
                                  "ElseZweig=N\n"
                                  "\n"
                                  "[Druck]\n"
                                  "Zeichenh\xF6he=30\n"
                                  "Heftrand=200\n"
                                  "Zeilennum=1\n"
                                  "Inhaltsverz=1\n"
                                  "DialogEinbl=1\n"
                                  "\n"
                                  "[Farben]\n"
                                  "1=0\n"
                                  "2=32768\n"
                                  "3=255\n"
                                  "4=16711680\n"
                                  "5=65280\n"
                                  "6=128\n"
                                  "7=8388608\n"
                                  "8=32896\n"
                                  "9=8388736\n"
                                  "10=16711935\n"
                                  "11=16776960\n"
                                  "12=8421376\n";

} // namespace

TEST_F(EinstellungenTest, WithoutAFileEveryDefaultHoldsAndAllKeysAreWritten) {
    // Starting from altered values proves that loading without a file sets the defaults, rather
    // than leaving the global as it was.
    Einstellungen = verstellt();
    ladeEinstellungen(Dir / "Struk.ini");
    EXPECT_EQ(Einstellungen, TEinstellungen{});
    EXPECT_EQ(Einstellungen.ThenZweig, "Y");
    EXPECT_EQ(Einstellungen.Farben[3], 0xFF0000u);

    ASSERT_TRUE(speichereEinstellungen(Dir / "Struk.ini"));
    EXPECT_EQ(liesBytes(Dir / "Struk.ini"), StandardDatei);
    EXPECT_TRUE(Meldungen.Texte.empty());
}

TEST_F(EinstellungenTest, ValuesSurviveSavingAndLoading) {
    Einstellungen = verstellt();
    ASSERT_TRUE(speichereEinstellungen(Dir / "Struk.ini"));
    Einstellungen = TEinstellungen{};
    ladeEinstellungen(Dir / "Struk.ini");
    EXPECT_EQ(Einstellungen, verstellt());
    EXPECT_NE(liesBytes(Dir / "Struk.ini").find("12=-1\n"), std::string::npos)
        << "colours are held as signed 32-bit numbers";
}

TEST_F(EinstellungenTest, LabelsKeepTheirFirstCharacter) {
    ladeAus("[Moni]\nThenZweig=Yes\nElseZweig=\n");
    EXPECT_EQ(Einstellungen.ThenZweig, "Y");
    EXPECT_EQ(Einstellungen.ElseZweig, "");
    // The literal is split because a hex escape takes in every hex digit after it; joined, the two
    // f's would become part of \x96.
    ladeAus("[Moni]\nThenZweig=\xC3\x96"
            "ffnen\nElseZweig=\xD6\n");
    EXPECT_EQ(Einstellungen.ThenZweig, "\xC3\x96") << "a UTF-8 character stays whole";
    EXPECT_EQ(Einstellungen.ElseZweig, "\xD6");
    // C3 opens a two-byte UTF-8 character, but x cannot continue one, so only the single byte is
    // kept.
    ladeAus("[Moni]\nThenZweig=\xC3x\n");
    EXPECT_EQ(Einstellungen.ThenZweig, "\xC3");
}

TEST_F(EinstellungenTest, NumbersAndBooleansFromAHandEditedFile) {
    ladeAus("[Moni]\n"
            "Zeilennummerierung=0\n"
            "gefBeiStart=ja\n"
            "[Druck]\n"
            "Zeichenh\xC3\xB6he=45\n"
            "Heftrand=breit\n"
            "Zeilennum=2\n"
            "Inhaltsverz=\n"
            "[Farben]\n"
            "1=123456789\n"
            "2=-5\n"
            "3=$00FF00\n"
            "4=rot\n");
    EXPECT_FALSE(Einstellungen.Zeilennummerierung);
    EXPECT_TRUE(Einstellungen.gefBeiStart);
    EXPECT_EQ(Einstellungen.Zeichenhoehe, 45);
    // The text is not a number, so the default of 200 holds.
    EXPECT_EQ(Einstellungen.Heftrand, 200);
    // A number other than 0 and 1 also counts as true; saving normalises it to 1, as checked
    // below.
    EXPECT_TRUE(Einstellungen.Zeilennum);
    EXPECT_TRUE(Einstellungen.Inhaltsverz);
    EXPECT_EQ(Einstellungen.Farben[0], 123456789u);
    // Negative numbers wrap to 32 bits: -5 becomes 4294967291, which is 0xFFFFFFFB.
    EXPECT_EQ(Einstellungen.Farben[1], 0xFFFFFFFBu);
    // The $ prefix marks a hexadecimal number, as in Pascal.
    EXPECT_EQ(Einstellungen.Farben[2], 0x00FF00u);
    EXPECT_EQ(Einstellungen.Farben[3], 0xFF0000u);

    ASSERT_TRUE(speichereEinstellungen(Dir / "Struk.ini"));
    const std::string neu = liesBytes(Dir / "Struk.ini");
    EXPECT_NE(neu.find("Zeilennum=1\n"), std::string::npos);
    EXPECT_NE(neu.find("Zeichenh\xF6he=45\n"), std::string::npos);
    EXPECT_EQ(neu.find("Zeichenh\xC3\xB6he"), std::string::npos)
        << "the key spelled in UTF-8 is rewritten, not doubled";
    EXPECT_NE(neu.find("gefBeiStart=1\n"), std::string::npos);
}

TEST_F(EinstellungenTest, SavingKeepsLinesThatAreNotSettings) {
    // Nothing is loaded here, so the global holds the defaults and the save must replace 5=1 with
    // 65280 inside the existing section, leaving the foreign lines in place.
    schreibeBytes(Dir / "Struk.ini", "; meine Farben\n[Farben]\n5=1\n[Eigenes]\nx=y\n");
    ASSERT_TRUE(speichereEinstellungen(Dir / "Struk.ini"));
    const std::string neu = liesBytes(Dir / "Struk.ini");
    EXPECT_EQ(neu.rfind("; meine Farben\n[Farben]\n", 0), 0u);
    EXPECT_NE(neu.find("[Eigenes]\nx=y\n"), std::string::npos);
    EXPECT_NE(neu.find("5=65280\n"), std::string::npos);
}

TEST_F(EinstellungenTest, AnUnwritableLocationIsReportedAndTheOldFileStays) {
    std::filesystem::create_directory(Dir / "Struk.ini");
    schreibeBytes(Dir / "datei", "alt");
    // The message gives the platform's reason.
    for (const auto& [ziel, grund] : std::vector<std::pair<std::string, std::string>>{
             {Dir / "Struk.ini", "Is a directory"},
             {Dir / "fehlt/Struk.ini", "No such file or directory"},
             {Dir / "datei/Struk.ini", "Not a directory"}}) {
        // Emptied for each target, so that the single expected message belongs to this save.
        Meldungen.Texte.clear();
        EXPECT_FALSE(speichereEinstellungen(ziel));
        ASSERT_EQ(Meldungen.Texte.size(), 1u);
        EXPECT_EQ(Meldungen.Texte[0], "Unable to write to " + ziel + ": " + grund);
    }
    EXPECT_TRUE(std::filesystem::is_directory(Dir / "Struk.ini"));
    EXPECT_EQ(liesBytes(Dir / "datei"), "alt");
    // Without the second argument, a save does not create missing directories.
    EXPECT_FALSE(std::filesystem::exists(Dir / "fehlt"));
}

TEST_F(EinstellungenTest, AWriteProtectedFileIsReportedAndStays) {
    schreibeBytes(Dir / "Struk.ini", "[Druck]\nHeftrand=5\n");
    // Only the file loses its write permission; the directory stays writable. The save must
    // therefore respect the file's own protection and not get round it by putting a new file in
    // its place.
    std::filesystem::permissions(Dir / "Struk.ini", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
    EXPECT_FALSE(speichereEinstellungen(Dir / "Struk.ini"));
    EXPECT_EQ(Meldungen.Texte, std::vector<std::string>{"Unable to write to " + Dir / "Struk.ini" +
                                                        ": Permission denied"});
    EXPECT_EQ(liesBytes(Dir / "Struk.ini"), "[Druck]\nHeftrand=5\n");
}

TEST_F(EinstellungenTest, ValuesOfAFileWithCrLineEndsAreReadAndKeptWhenSaved) {
    ladeAus("[Druck]\rHeftrand=5\rZeilennum=0\r");
    EXPECT_EQ(Einstellungen.Heftrand, 5);
    EXPECT_FALSE(Einstellungen.Zeilennum);
    ASSERT_TRUE(speichereEinstellungen(Dir / "Struk.ini"));
    const std::string neu = liesBytes(Dir / "Struk.ini");
    EXPECT_EQ(neu.rfind("[Druck]\rHeftrand=5\rZeilennum=0\r", 0), 0u) << neu;
    // The settings missing from the file are added with its own line end, so no line feed slips
    // in.
    EXPECT_EQ(neu.find('\n'), std::string::npos);
}

// A file over 1 MB is no settings file: the defaults hold, a message says so,
// and the save at the end leaves it alone.
TEST_F(EinstellungenTest, AFileOverOneMegabyteGivesTheDefaultsAndIsNotOverwritten) {
    // The content is valid and exceeds 1,048,576 bytes only through its trailing line feeds. If it
    // were read, Heftrand would be 5, so the defaults below show that size alone rules it out.
    const std::string riesig = "[Druck]\nHeftrand=5\n" + std::string(1 << 20, '\n');
    ladeAus(riesig);
    EXPECT_EQ(Einstellungen, TEinstellungen{});
    ASSERT_EQ(Meldungen.Texte.size(), 1u);
    EXPECT_NE(Meldungen.Texte[0].find(Dir / "Struk.ini"), std::string::npos) << Meldungen.Texte[0];
    EXPECT_NE(Meldungen.Texte[0].find("1 MB"), std::string::npos) << Meldungen.Texte[0];
    Einstellungen.Heftrand = 7;
    EXPECT_FALSE(speichereEinstellungen(Dir / "Struk.ini"));
    // The refused save adds no second message; the one from loading remains the only one.
    EXPECT_EQ(Meldungen.Texte.size(), 1u);
    EXPECT_TRUE(liesBytes(Dir / "Struk.ini") == riesig);
}

TEST_F(EinstellungenTest, SavingCanCreateTheDirectoriesOfTheDefaultPlace) {
    const std::string ziel = Dir / "config/veltrano/Struk.ini";
    // With true as second argument, the missing parents config and veltrano are created first.
    ASSERT_TRUE(speichereEinstellungen(ziel, true));
    EXPECT_EQ(liesBytes(ziel), StandardDatei);
}

TEST(EinstellungsPfad, FollowsTheXdgConfigDirectory) {
    // Copies the value, since later setenv calls may invalidate the pointer from getenv, and keeps
    // an unset variable apart from an empty one.
    auto alt = [](const char* n) -> std::optional<std::string> {
        const char* w = std::getenv(n);
        return w ? std::optional<std::string>(w) : std::nullopt;
    };
    const auto xdg = alt("XDG_CONFIG_HOME"), home = alt("HOME");
    ::setenv("HOME", "/home/ute", 1);
    ::setenv("XDG_CONFIG_HOME", "/etc/xdg-ute", 1);
    EXPECT_EQ(standardEinstellungsPfad(), "/etc/xdg-ute/veltrano/Struk.ini");
    ::setenv("XDG_CONFIG_HOME", "relativ", 1);
    // A relative XDG_CONFIG_HOME is ignored, giving the same path under HOME as when it is unset.
    EXPECT_EQ(standardEinstellungsPfad(), "/home/ute/.config/veltrano/Struk.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(standardEinstellungsPfad(), "/home/ute/.config/veltrano/Struk.ini");
    // A variable that was unset before is removed again, not left empty. Failed EXPECT checks do
    // not end the test, so the restoring still runs after them.
    auto zurueck = [](const char* n, const std::optional<std::string>& w) {
        if (w)
            ::setenv(n, w->c_str(), 1);
        else
            ::unsetenv(n);
    };
    zurueck("XDG_CONFIG_HOME", xdg);
    zurueck("HOME", home);
}
