// The progress of --pdf and --image of one source: on a terminal stderr shows
// what is being done, and the line is gone at the end; in a pipe nothing of
// it is written.
#include "programmlauf.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A unit of n routines of 30 lines each.
std::string routinen(int n) {
    std::string s = "unit A;\r\ninterface\r\nimplementation\r\n";
    for (int i = 0; i < n; ++i) {
        s += "procedure P" + std::to_string(i) + ";\r\nbegin\r\n";
        for (int z = 0; z < 30; ++z)
            s += "  x" + std::to_string(z) + " := " + std::to_string(i) + ";\r\n";
        s += "end;\r\n";
    }
    return s + "end.\r\n";
}

} // namespace

class FortschrittszeileTest : public VeltranoTest {
  protected:
    // Runs veltrano on a terminal of its own (stdout and stderr); what the
    // terminal received, and the exit status.
    TLauf amTerminal(const std::vector<std::string>& woerter) {
        std::vector<std::string> w{Programm};
        w.insert(w.end(), woerter.begin(), woerter.end());
        const std::string config = "XDG_CONFIG_HOME=" + (Dir / "config");
        int leitung = -1;
        const pid_t kind = forkpty(&leitung, nullptr, nullptr, nullptr);
        if (kind < 0) return {};
        if (kind == 0) {
            std::vector<char*> argv;
            for (std::string& s : w)
                argv.push_back(s.data());
            argv.push_back(nullptr);
            ::unsetenv("XDG_RUNTIME_DIR");
            ::putenv(const_cast<char*>(config.c_str()));
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        TLauf l;
        char puffer[4096];
        for (;;) {
            const ssize_t n = ::read(leitung, puffer, sizeof puffer);
            if (n > 0) {
                l.Fehler.append(puffer, static_cast<std::size_t>(n));
                continue;
            }
            // The terminal reads EIO once the program and its children
            // have closed it.
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        ::close(leitung);
        int s = 0;
        ::waitpid(kind, &s, 0);
        l.Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        return l;
    }
    // Runs veltrano with stdout and stderr into a pipe; what came through.
    std::string inDieLeitung(const std::vector<std::string>& woerter) {
        std::string befehl =
            "env -u XDG_RUNTIME_DIR XDG_CONFIG_HOME=" + inAnfuehrung(Dir / "config") + " " +
            inAnfuehrung(Programm);
        for (const std::string& w : woerter)
            befehl += " " + inAnfuehrung(w);
        FILE* leitung = ::popen((befehl + " 2>&1").c_str(), "r");
        if (!leitung) return "(no pipe)";
        std::string aus;
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, leitung)) > 0;)
            aus.append(puffer, n);
        ::pclose(leitung);
        return aus;
    }
};

TEST_F(FortschrittszeileTest, OneSourceShowsItsProgressOnATerminalOnly) {
    schreibeBytes(Dir / "a.pas", routinen(200));
    struct TFall {
        std::vector<std::string> Woerter;
        std::vector<std::string> Stufen; // shown in this order
    };
    const std::vector<TFall> faelle{
        {{"--pdf", Dir / "a.pdf", Dir / "a.pas"},
         {"a.pas: reading", "a.pas: measuring", "a.pas: page 1", "a.pas: writing"}},
        {{"--image", Dir / "a.png", Dir / "a.pas"},
         {"a.pas: reading", "a.pas: measuring", "a.pas: drawing a.png"}},
    };
    for (const TFall& f : faelle) {
        const std::string was = f.Woerter[0];
        const TLauf terminal = amTerminal(f.Woerter);
        EXPECT_EQ(terminal.Status, 0) << was << terminal.Fehler;
        std::size_t ab = 0;
        for (const std::string& stufe : f.Stufen) {
            const std::size_t bei = terminal.Fehler.find("\r\x1b[K" + stufe, ab);
            EXPECT_NE(bei, std::string::npos) << was << ": " << stufe << " in " << terminal.Fehler;
            if (bei != std::string::npos) ab = bei;
        }
        // The line is taken away at the end: nothing of it stays.
        const std::string ende = "\r\x1b[K";
        EXPECT_TRUE(
            terminal.Fehler.size() >= ende.size() &&
            terminal.Fehler.compare(terminal.Fehler.size() - ende.size(), ende.size(), ende) == 0)
            << was << terminal.Fehler;
        EXPECT_TRUE(std::filesystem::exists(f.Woerter[1])) << was;

        std::filesystem::remove(f.Woerter[1]);
        EXPECT_EQ(inDieLeitung(f.Woerter), "") << was;
        EXPECT_TRUE(std::filesystem::exists(f.Woerter[1])) << was;
    }
}

TEST_F(FortschrittszeileTest, AMessageTakesTheLineAndTheProgressFollowsBelowIt) {
    // A PNG scaled down to its limits says so before the picture is drawn.
    schreibeBytes(Dir / "a.pas", routinen(1000));
    const TLauf terminal = amTerminal({"--image", Dir / "a.png", "--unfold", Dir / "a.pas"});
    EXPECT_EQ(terminal.Status, 0) << terminal.Fehler;
    const std::size_t meldung = terminal.Fehler.find("\r\x1b[Kveltrano: ");
    ASSERT_NE(meldung, std::string::npos) << terminal.Fehler;
    EXPECT_NE(terminal.Fehler.find("\r\n\r\x1b[Ka.pas: drawing a.png", meldung), std::string::npos)
        << terminal.Fehler;
}
