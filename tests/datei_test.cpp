#include "platform/datei.h"

#include "source/parser.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string lade(const TTestVerzeichnis& dir, const std::string& bytes) {
    schreibeBytes(dir / "q.pas", bytes);
    return ladeQuelltext(dir / "q.pas");
}

// The message of the TDateiFehler that ladeQuelltext throws, or "" if none.
std::string fehlerVon(const std::string& pfad) {
    try {
        ladeQuelltext(pfad);
    } catch (const TDateiFehler& f) {
        return f.what();
    }
    return "";
}

} // namespace

TEST(Quelltext, LineEndsAndByteOrderMark) {
    struct Fall {
        std::string datei, erwartet;
    };
    const Fall faelle[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"\n\n", "\r\n\r\n"},
        // Lone LFs and lone CRs in any mixture with CR LF: every one a line end.
        {"a\nb\rc\n", "a\r\nb\r\nc\r\n"},
        {"a\rb", "a\r\nb"},
        {"a\rb\rc\r", "a\r\nb\r\nc\r\n"},
        {"a\r\nb\nc\r\n\r\rd", "a\r\nb\r\nc\r\n\r\n\r\nd"},
        {"ohne Zeilenende", "ohne Zeilenende"},
        {"\xEF\xBB\xBFunit u;\n", "unit u;\r\n"},
        {"\xEF\xBB\xBF", ""},
        {"x\xEF\xBB\xBF", "x\xEF\xBB\xBF"}, // only a leading mark is dropped
        {"\xEF\xBB", "\xEF\xBB"},
        {std::string("\t\0\x1A\xFF\n", 5), std::string("\t\0\x1A\xFF\r\n", 6)},
        {"", ""},
    };
    TTestVerzeichnis dir;
    for (const Fall& f : faelle)
        EXPECT_EQ(lade(dir, f.datei), f.erwartet) << f.datei;
}

TEST(Quelltext, TheLimitAppliesToTheTextAsTheParserGetsIt) {
    TTestVerzeichnis dir;
    const std::string voll(MaxTextLaenge, 'x');
    EXPECT_EQ(lade(dir, voll).size(), MaxTextLaenge);
    EXPECT_EQ(lade(dir, "\xEF\xBB\xBF" + voll).size(), MaxTextLaenge);

    // The third text has exactly MaxTextLaenge bytes on disk, but its lone LF becomes CR LF, which
    // makes it one byte too long.
    for (const std::string& zuViel :
         {voll + "x", "\xEF\xBB\xBF" + voll + "x", voll.substr(1) + "\n", voll + voll}) {
        schreibeBytes(dir / "gross.pas", zuViel);
        const std::string m = fehlerVon(dir / "gross.pas");
        EXPECT_NE(m.find(dir / "gross.pas"), std::string::npos) << m;
        EXPECT_NE(m.find("6000000 bytes"), std::string::npos) << m;
    }
}

// The modern rules read files up to 64 MB, whatever their line ends make of
// them, and refuse a larger one naming that limit.
TEST(Quelltext, TheModernRulesTakeFilesUpTo64MB) {
    TTestVerzeichnis dir;
    const std::string pfad = dir / "gross.pas";
    std::string voll(MaxDateiLaengeModern, 'x');
    schreibeBytes(pfad, voll);
    EXPECT_EQ(ladeQuelltext(pfad, true).size(), MaxDateiLaengeModern);
    EXPECT_NE(fehlerVon(pfad).find("6000000 bytes"), std::string::npos) << "classic: refused";
    // Lone LFs become CR LF: the text grows past the limit, the file does not.
    for (std::size_t i = 1; i < voll.size(); i += 2)
        voll[i] = '\n';
    schreibeBytes(pfad, voll);
    EXPECT_EQ(ladeQuelltext(pfad, true).size(), MaxDateiLaengeModern / 2 * 3);
    voll += "x";
    schreibeBytes(pfad, voll);
    std::string m;
    try {
        ladeQuelltext(pfad, true);
    } catch (const TDateiZuGross& f) {
        m = f.what();
    }
    EXPECT_EQ(m, pfad + " is too large: more than 67,108,864 bytes (64 MB)");
    // A text given to the parser directly may be what such a file becomes.
    bool ok = false;
    EXPECT_NO_THROW(
        TParser(std::string(MaxTextLaenge + 1, ' '), nullptr, ok, 0, Regelwerk::modern));
    EXPECT_THROW(
        TParser(std::string(MaxTextLaengeModern + 1, ' '), nullptr, ok, 0, Regelwerk::modern),
        TDateiZuGross);
}

TEST(Quelltext, UnusableFilesGiveOneLineNamingTheFile) {
    TTestVerzeichnis dir;
    struct Fall {
        std::string pfad, grund;
    };
    std::vector<Fall> faelle = {
        {dir / "fehlt.pas", "No such file or directory"},
        {dir.pfad().string(), "Is a directory"},
        {dir / "fehlt/q.pas", "No such file or directory"},
    };
    // Root may read a file of mode 0, so for root this case would give no error.
    if (::geteuid() != 0) {
        schreibeBytes(dir / "gesperrt.pas", "x");
        ::chmod((dir / "gesperrt.pas").c_str(), 0);
        faelle.push_back({dir / "gesperrt.pas", "Permission denied"});
    }
    for (const Fall& f : faelle) {
        const std::string m = fehlerVon(f.pfad);
        EXPECT_NE(m.find(f.pfad), std::string::npos) << m;
        EXPECT_NE(m.find(f.grund), std::string::npos) << m;
        EXPECT_EQ(m.find('\n'), std::string::npos) << m;
    }
    // The name itself holds a line feed and no such file was written; the message must still be a
    // single line.
    EXPECT_EQ(fehlerVon(dir / "zeile\num.pas").find('\n'), std::string::npos);
}

// A pipe is no source file, even one that holds text: only regular files are
// read, so that nothing can keep the loader waiting.
TEST(Quelltext, RefusesAPipeEvenOneThatHoldsText) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], "a\nb", 3), 3);
    ::close(fds[1]);
    // This path reaches the read end by name, so that descriptor stays open until the loader has
    // answered.
    const std::string pfad = "/proc/self/fd/" + std::to_string(fds[0]);
    EXPECT_EQ(fehlerVon(pfad), "cannot open " + pfad + ": not a regular file but a FIFO");
    ::close(fds[0]);
}
