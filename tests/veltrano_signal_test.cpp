// The executable ended by a signal while it writes: SIGINT, SIGTERM and
// SIGHUP (and a broken pipe on stderr) leave no temporary file, work folder
// or worker process behind, the older output as it was, and the exit status
// 128 + the signal. The program runs as a child that the test signals.
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whether bedingung became true within the time, asked every few ms.
bool wartetBis(const std::function<bool()>& bedingung, std::chrono::milliseconds zeit = 60s) {
    const auto ende = std::chrono::steady_clock::now() + zeit;
    while (std::chrono::steady_clock::now() < ende) {
        if (bedingung()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return bedingung();
}

// Whether the process still exists, running or stopped (a zombie has ended).
bool laeuft(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string inhalt;
    if (!std::getline(stat, inhalt)) return false;
    const std::size_t klammer = inhalt.rfind(')');
    return klammer != std::string::npos && klammer + 2 < inhalt.size() &&
           inhalt[klammer + 2] != 'Z' && inhalt[klammer + 2] != 'X';
}

// The processes that pid's threads have forked and that still run.
std::vector<pid_t> kinder(pid_t pid) {
    std::vector<pid_t> k;
    std::error_code ec;
    for (const auto& t : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream ein(t.path() / "children");
        for (pid_t c; ein >> c;)
            k.push_back(c);
    }
    return k;
}

// Whether the main thread of pid blocks sig: the program has begun to take
// the signals itself.
bool blockiert(pid_t pid, int sig) {
    std::ifstream ein("/proc/" + std::to_string(pid) + "/status");
    for (std::string zeile; std::getline(ein, zeile);)
        if (zeile.rfind("SigBlk:", 0) == 0)
            return (std::stoull(zeile.substr(7), nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

// Temporary files beside outputs in ordner (".<name>.<pid>-<n>.tmp").
std::vector<std::string> temporaere(const fs::path& ordner) {
    std::vector<std::string> t;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(ordner, ec)) {
        const std::string n = e.path().filename().string();
        if (n.size() > 5 && n[0] == '.' && n.compare(n.size() - 4, 4, ".tmp") == 0) t.push_back(n);
    }
    return t;
}

// The work folders of pid in /dev/shm.
std::vector<std::string> arbeitsordner(pid_t pid) {
    std::vector<std::string> o;
    std::error_code ec;
    const std::string anfang = "veltrano-pdf-" + std::to_string(pid) + "-";
    for (const auto& e : fs::directory_iterator("/dev/shm", ec))
        if (e.path().filename().string().rfind(anfang, 0) == 0) o.push_back(e.path());
    return o;
}

class SignalTest : public ::testing::Test {
  protected:
    // Starts veltrano with the words (the classic rules unless modern), its
    // stdout discarded, its stderr into Dir/fehler or, with kaputteFehler, a
    // pipe whose reading end is closed.
    pid_t starte(const std::vector<std::string>& woerter, bool modern, bool kaputteFehler = false) {
        int rohr[2] = {-1, -1};
        if (kaputteFehler && ::pipe(rohr) != 0) return -1;
        const pid_t pid = ::fork();
        if (pid != 0) {
            if (kaputteFehler) {
                ::close(rohr[0]);
                ::close(rohr[1]);
            }
            return pid;
        }
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
        const int aus = ::open("/dev/null", O_WRONLY);
        const int fehler =
            kaputteFehler ? rohr[1]
                          : ::open((Dir / "fehler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (kaputteFehler) ::close(rohr[0]);
        ::dup2(aus, 1);
        ::dup2(fehler, 2);
        std::vector<std::string> alle = {VELTRANO_EXE};
        if (!modern) alle.push_back("--classic");
        alle.insert(alle.end(), woerter.begin(), woerter.end());
        std::vector<char*> argv;
        for (std::string& w : alle)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Waits for the child's end: its exit status, or -1 when it was killed
    // by a signal (or did not end within a minute).
    static int ende(pid_t pid) {
        int status = 0;
        if (!wartetBis([&] { return ::waitpid(pid, &status, WNOHANG) == pid; })) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TTestVerzeichnis Dir;
};

// A flat program of n statements: long enough to print, draw or page for a
// second or more.
std::string flach(int n) {
    std::string t = "program Flach;\r\nbegin\r\n";
    for (int i = 0; i < n; ++i)
        t += "  Summe := Summe + Wert" + std::to_string(i) + ";\r\n";
    return t + "end.\r\n";
}

struct TFall {
    std::string Name;
    std::vector<std::string> Woerter;
    std::string Ausgabe;               // "old" before the run, and after it
    std::function<bool(pid_t)> Bereit; // the moment to send the signal
};

} // namespace

TEST_F(SignalTest, ASignalLeavesNothingBehindAndTheOlderOutputAsItWas) {
    schreibeBytes(Dir / "flach.pas", flach(60000));
    // Its bands take seconds to paint, long enough for workers left behind
    // to be seen.
    schreibeBytes(Dir / "hoch.pas", flach(150000));
    fs::create_directories(Dir.pfad() / "q");
    fs::create_directories(Dir.pfad() / "aus");
    const std::string mittel = flach(3000);
    for (int i = 0; i < 300; ++i)
        schreibeBytes(Dir / ("q/u" + std::to_string(1000 + i) + ".pas"), mittel);
    const fs::path aus = Dir.pfad() / "aus";
    auto mitTemporaer = [&](const fs::path& ordner) {
        return [ordner](pid_t) { return !temporaere(ordner).empty(); };
    };
    std::vector<pid_t> arbeiter;
    const std::vector<TFall> faelle = {
        {"pdf",
         {"--pdf", (aus / "a.pdf").string(), Dir / "flach.pas"},
         (aus / "a.pdf").string(),
         mitTemporaer(aus)},
        // A tall PNG is painted in bands by worker processes. They are
        // stopped before the signal, so that none can finish its band on
        // its own: only its parent's end can end it.
        {"banded png",
         {"--image", (aus / "a.png").string(), "--unfold", Dir / "hoch.pas"},
         (aus / "a.png").string(),
         [&](pid_t pid) {
             arbeiter = kinder(pid);
             if (arbeiter.size() < 3 || temporaere(aus).empty()) return false;
             // A worker stopped in its first instants, before it has asked
             // to die with its parent, could not die: let them begin.
             std::this_thread::sleep_for(200ms);
             for (pid_t a : arbeiter)
                 ::kill(a, SIGSTOP);
             return true;
         }},
        {"svg",
         {"--image", (aus / "a.svg").string(), "--unfold", Dir / "flach.pas"},
         (aus / "a.svg").string(),
         mitTemporaer(aus)},
        // The page is written at the end, all at once: signalled while the
        // source is captured.
        {"html",
         {"--html", (aus / "a.html").string(), "--unfold", Dir / "flach.pas"},
         (aus / "a.html").string(),
         [](pid_t pid) { return blockiert(pid, SIGTERM); }},
        {"pdf of many",
         {"--pdf", (aus / "a.pdf").string(), Dir / "q"},
         (aus / "a.pdf").string(),
         [](pid_t pid) { return !arbeitsordner(pid).empty(); }},
        {"pictures of many",
         {"--image", (aus / "bilder/").string(), Dir / "q"},
         "",
         mitTemporaer(aus / "bilder")},
    };
    const int signale[] = {SIGINT, SIGTERM, SIGHUP};
    int runde = 0;
    for (const bool modern : {false, true}) {
        for (const TFall& f : faelle) {
            const int sig = signale[runde++ % 3];
            SCOPED_TRACE(f.Name + (modern ? " modern" : " classic") + " signal " +
                         std::to_string(sig));
            if (!f.Ausgabe.empty()) schreibeBytes(f.Ausgabe, "old");
            arbeiter.clear();
            const pid_t pid = starte(f.Woerter, modern);
            ASSERT_GT(pid, 0);
            const bool bereit = wartetBis([&] { return f.Bereit(pid); });
            if (!bereit) {
                ende(pid);
                ADD_FAILURE() << "never reached the moment to signal: "
                              << liesBytes(Dir / "fehler");
                continue;
            }
            EXPECT_TRUE(blockiert(pid, sig)) << "the signals are not taken";
            ::kill(pid, sig);
            EXPECT_EQ(ende(pid), 128 + sig);
            EXPECT_EQ(temporaere(aus), std::vector<std::string>{});
            EXPECT_EQ(temporaere(aus / "bilder"), std::vector<std::string>{});
            EXPECT_EQ(arbeitsordner(pid), std::vector<std::string>{});
            if (!f.Ausgabe.empty()) EXPECT_TRUE(liesBytes(f.Ausgabe) == "old") << f.Ausgabe;
            // Pictures written before the signal are whole.
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(aus / "bilder", ec)) {
                const std::string b = liesBytes(e.path());
                EXPECT_TRUE(b.size() > 7 && b.compare(b.size() - 7, 7, "</svg>\n") == 0)
                    << e.path();
            }
            // The workers end with their parent.
            for (pid_t a : arbeiter) {
                EXPECT_TRUE(wartetBis([&] { return !laeuft(a); }, 10s)) << "worker " << a;
                ::kill(a, SIGKILL); // should it have been left behind
            }
        }
    }
}

// A broken pipe on stderr (the reader of the messages went away) ends the run
// as the signal would, without leaving its work behind.
TEST_F(SignalTest, ABrokenPipeOnStderrLeavesNothingBehind) {
    fs::create_directories(Dir.pfad() / "q");
    schreibeBytes(Dir / "q/a-leer.pas", ""); // its message comes first
    const std::string mittel = flach(3000);
    for (int i = 0; i < 100; ++i)
        schreibeBytes(Dir / ("q/u" + std::to_string(1000 + i) + ".pas"), mittel);
    for (const bool modern : {false, true}) {
        for (const std::vector<std::string>& woerter : std::vector<std::vector<std::string>>{
                 {"--pdf", Dir / "a.pdf", Dir / "q"}, {"--image", Dir / "bilder/", Dir / "q"}}) {
            SCOPED_TRACE(::testing::PrintToString(woerter) + (modern ? " modern" : " classic"));
            schreibeBytes(Dir / "a.pdf", "old");
            const pid_t pid = starte(woerter, modern, true);
            ASSERT_GT(pid, 0);
            EXPECT_EQ(ende(pid), 128 + SIGPIPE);
            EXPECT_EQ(arbeitsordner(pid), std::vector<std::string>{});
            EXPECT_EQ(temporaere(Dir.pfad() / "bilder"), std::vector<std::string>{});
            EXPECT_TRUE(liesBytes(Dir / "a.pdf") == "old");
        }
    }
}

// A run that was killed outright (SIGKILL, a power cut) leaves its work
// folder in /dev/shm or the temporary folder: the next run removes it, but
// not that of a run that still goes on.
TEST_F(SignalTest, WorkFoldersOfRunsThatEndedAreRemovedByTheNextRun) {
    const pid_t tot = ::fork();
    if (tot == 0) ::_exit(0);
    ::waitpid(tot, nullptr, 0);
    const fs::path alt = "/dev/shm/veltrano-pdf-" + std::to_string(tot) + "-abcdef";
    const fs::path lebt = "/dev/shm/veltrano-pdf-" + std::to_string(::getpid()) + "-abcdef";
    const fs::path altTmp =
        fs::temp_directory_path() / ("veltrano-pdf-" + std::to_string(tot) + "-abcdef");
    for (const fs::path& o : {alt, lebt, altTmp}) {
        fs::create_directories(o);
        schreibeBytes((o / "0.pdf").string(), "part");
    }
    fs::create_directories(Dir.pfad() / "q");
    schreibeBytes(Dir / "q/a.pas", flach(10));
    for (const bool modern : {false, true}) {
        const pid_t pid = starte({"--pdf", Dir / "a.pdf", Dir / "q"}, modern);
        EXPECT_EQ(ende(pid), 0) << liesBytes(Dir / "fehler");
        EXPECT_FALSE(fs::exists(alt));
        EXPECT_FALSE(fs::exists(altTmp));
        EXPECT_TRUE(fs::exists(lebt / "0.pdf"));
    }
    fs::remove_all(lebt);
}
