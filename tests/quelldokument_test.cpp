#include "constructs/quelldokument.h"

#include "model/baumgang.h"
#include "modell.h"
#include "platform/aufzeichnung.h"
#include "platform/datei.h"
#include "testverzeichnis.h"

namespace {

// A unit of routines named as given, each "procedure NAME; begin x; end;",
// below `vorspann` lines of comment.
std::string einheit(const std::vector<std::string>& namen, int vorspann = 0) {
    std::string text;
    for (int i = 0; i < vorspann; ++i)
        text += "// note\r\n";
    text += "unit U;\r\ninterface\r\nimplementation\r\n";
    for (const std::string& n : namen)
        text += "procedure " + n + ";\r\nbegin\r\n  x;\r\nend;\r\n";
    return text + "end.\r\n";
}

// The fold state of each routine's bar, by name, in diagram order.
std::vector<std::pair<std::string, bool>> routinen(TStruk& wurzel) {
    std::vector<std::pair<std::string, bool>> v;
    besucheAlle(wurzel, [&](TStruk& e) {
        auto* k = dynamic_cast<TKomplex*>(&e);
        if (!k || !k->BefehlLeiste || std::string(k->Klassenname()) != "tProcKopf") return;
        v.emplace_back(k->BefehlLeiste->Beschriftung, k->BefehlLeiste->gefaltet);
    });
    return v;
}

void entfalte(TStruk& wurzel, const std::string& name) {
    besucheAlle(wurzel, [&](TStruk& e) {
        auto* k = dynamic_cast<TKomplex*>(&e);
        if (k && k->BefehlLeiste && std::string(k->Klassenname()) == "tProcKopf" &&
            k->BefehlLeiste->Beschriftung.find(name + ";") != std::string::npos)
            k->BefehlLeiste->gefaltet = false;
    });
}

class QuelldokumentTest : public ModellTest {
  protected:
    TTestVerzeichnis Ordner;
    TAufzeichnungsCanvas Struktur, Text;
    TQuelldokument Datei{Regelwerk::modern, &Struktur, &Text};
};

TEST_F(QuelldokumentTest, ReadsTheFileIntoBufferTreeAndNumberedLines) {
    const std::string pfad = Ordner / "u.pas";
    schreibeBytes(pfad, einheit({"A", "B"}));
    EXPECT_FALSE(Datei.geladen());
    ASSERT_EQ(Datei.lade(pfad, nullptr), TQuelldokument::TLadung::Gelesen);
    ASSERT_TRUE(Datei.geladen());
    EXPECT_EQ(Datei.pfad(), pfad);
    EXPECT_EQ(Datei.Dokument.Parser->regelwerk(), Regelwerk::modern);
    // The line after the last line end counts too.
    EXPECT_EQ(Datei.Dokument.Parser->gibZeilenAnzahl(), 4 + 2 * 4 + 1);
    ASSERT_TRUE(Datei.Zeilen);
    EXPECT_EQ(Datei.Zeilen->Parser, Datei.Dokument.Parser.get());
    EXPECT_EQ(Datei.Zeilen->Pbox, &Text);
    EXPECT_EQ(Datei.Zeilen->ZeilenAnzahl, Datei.Dokument.Parser->gibZeilenAnzahl());
    EXPECT_EQ(Datei.Dokument.Wurzel->PaintBox, &Struktur);
    EXPECT_EQ(routinen(*Datei.Dokument.Wurzel).size(), 2u);
}

// A file that cannot be shown now leaves what was shown, whichever way it
// fails; the document keeps naming the file.
TEST_F(QuelldokumentTest, AFileThatCannotBeShownLeavesTheDocumentAsItWas) {
    const std::string pfad = Ordner / "u.pas";
    schreibeBytes(pfad, einheit({"A"}));
    ASSERT_EQ(Datei.lade(pfad, nullptr), TQuelldokument::TLadung::Gelesen);
    const TProgrammRumpf* wurzel = Datei.Dokument.Wurzel.get();
    const tBrowserZeilen* zeilen = Datei.Zeilen.get();

    schreibeBytes(pfad, "");
    EXPECT_EQ(Datei.neuLaden(nullptr), TQuelldokument::TLadung::Leer);
    EXPECT_EQ(Datei.Dokument.Wurzel.get(), wurzel);
    EXPECT_EQ(Datei.Zeilen.get(), zeilen);

    std::filesystem::remove(pfad);
    EXPECT_THROW(Datei.neuLaden(nullptr), TDateiFehler);
    EXPECT_EQ(Datei.Dokument.Wurzel.get(), wurzel);
    EXPECT_EQ(Datei.Zeilen.get(), zeilen);
}

// A file that could not be read when it was opened is read by the next
// reload once it is there.
TEST_F(QuelldokumentTest, AReloadReadsAFileThatWasNotThereWhenOpened) {
    const std::string pfad = Ordner / "spaeter.pas";
    EXPECT_THROW(Datei.lade(pfad, nullptr), TDateiFehler);
    EXPECT_FALSE(Datei.geladen());
    EXPECT_FALSE(Datei.Zeilen);
    EXPECT_EQ(Datei.pfad(), pfad);
    schreibeBytes(pfad, "");
    EXPECT_EQ(Datei.neuLaden(nullptr), TQuelldokument::TLadung::Leer);
    EXPECT_FALSE(Datei.geladen());
    schreibeBytes(pfad, einheit({"A"}));
    EXPECT_EQ(Datei.neuLaden(nullptr), TQuelldokument::TLadung::Gelesen);
    EXPECT_TRUE(Datei.geladen());
    EXPECT_TRUE(Datei.Zeilen);
}

// Reloading a changed file gives a new buffer and tree, and every routine's
// bar the state it had where the routine still is; a new routine keeps the
// state its capture gave it.
TEST_F(QuelldokumentTest, AReloadKeepsTheFoldStateOfTheSameConstructs) {
    Einstellungen.gefBeiStart = true;
    const std::string pfad = Ordner / "u.pas";
    schreibeBytes(pfad, einheit({"A", "B", "C"}));
    ASSERT_EQ(Datei.lade(pfad, nullptr), TQuelldokument::TLadung::Gelesen);
    entfalte(*Datei.Dokument.Wurzel, "B");
    const TParser* alt = Datei.Dokument.Parser.get();

    schreibeBytes(pfad, einheit({"N", "A", "B", "C"}, 3));
    ASSERT_EQ(Datei.neuLaden(nullptr), TQuelldokument::TLadung::Gelesen);
    EXPECT_NE(Datei.Dokument.Parser.get(), alt);
    EXPECT_EQ(Datei.Zeilen->Parser, Datei.Dokument.Parser.get());
    EXPECT_EQ(Datei.Zeilen->ZeilenAnzahl, 3 + 4 + 4 * 4 + 1);
    const std::vector<std::pair<std::string, bool>> erwartet = {{"procedure N; ...", true},
                                                                {"procedure A; ...", true},
                                                                {"procedure B; ...", false},
                                                                {"procedure C; ...", true}};
    EXPECT_EQ(routinen(*Datei.Dokument.Wurzel), erwartet);
}

} // namespace
