/*
 * Keeps one mutex-guarded list of temporary files, work folders and worker processes, which the
 * merke functions extend and the vergiss functions shorten. A detached thread waits for the
 * blocked signals and passes each to brichAb, which kills, deletes and exits. Forked workers undo
 * the inherited signal setup through alsArbeiterEinrichten.
 */
#include "platform/abbruch.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

struct TZuEntfernen {
    std::mutex Sperre;
    std::vector<std::string> Dateien, Ordner;
    std::vector<pid_t> Arbeiter;
};

// Never destroyed: the signal thread may use it while the process exits.
TZuEntfernen& zuEntfernen() {
    static auto* z = new TZuEntfernen;
    return *z;
}

std::atomic<bool> gefangen{false};
// The process that took the signals; a forked worker is not it.
std::atomic<pid_t> fangenderProzess{0};

sigset_t abbruchsignale() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGINT);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGHUP);
    return s;
}

// Removes just the newest match, so a value noted twice stays noted once; an absent value changes
// nothing. With a, b, a the reverse search stops at index 2, and next(it).base() is the forward
// iterator to that same element.
void vergiss(std::vector<std::string>& liste, const std::string& wert) {
    const auto it = std::find(liste.rbegin(), liste.rend(), wert);
    if (it != liste.rend()) liste.erase(std::next(it).base());
}

} // namespace

void fangeAbbruchsignale() {
    if (gefangen.exchange(true)) return;
    fangenderProzess = ::getpid();
    zuEntfernen();
    std::signal(SIGPIPE, SIG_IGN);
    const sigset_t s = abbruchsignale();
    // Must precede the thread's start: the thread inherits this mask, and sigwait needs the
    // signals blocked, or their default action would end the process.
    pthread_sigmask(SIG_BLOCK, &s, nullptr);
    std::thread([s] {
        for (;;) {
            int signal = 0;
            if (sigwait(&s, &signal) == 0) brichAb(signal);
        }
    }).detach();
}

bool faengtAbbruchsignale() {
    // A forked child inherits gefangen as true but not the waiting thread; the differing process
    // id makes the answer false there.
    return gefangen && fangenderProzess == ::getpid();
}

// The lock is never released, so a second caller waits here until the process is gone, and a
// caller already holding it would deadlock. SIGTERM (15) gives exit code 143.
void brichAb(int signal) {
    TZuEntfernen& z = zuEntfernen();
    // Held until the exit: nothing new is noted, nothing renamed meanwhile
    // is forgotten half-way.
    z.Sperre.lock();
    for (pid_t pid : z.Arbeiter)
        ::kill(pid, SIGKILL);
    for (const std::string& d : z.Dateien)
        ::unlink(d.c_str());
    for (const std::string& o : z.Ordner) {
        // With an error code a failed removal does not throw, so the remaining folders still get
        // their turn.
        std::error_code ec;
        std::filesystem::remove_all(o, ec);
    }
    ::_exit(128 + signal);
}

void merkeTemporaer(const std::string& datei) {
    TZuEntfernen& z = zuEntfernen();
    const std::lock_guard<std::mutex> l(z.Sperre);
    z.Dateien.push_back(datei);
}

void vergissTemporaer(const std::string& datei) {
    TZuEntfernen& z = zuEntfernen();
    const std::lock_guard<std::mutex> l(z.Sperre);
    vergiss(z.Dateien, datei);
}

void merkeArbeitsordner(const std::string& ordner) {
    TZuEntfernen& z = zuEntfernen();
    const std::lock_guard<std::mutex> l(z.Sperre);
    z.Ordner.push_back(ordner);
}

void vergissArbeitsordner(const std::string& ordner) {
    TZuEntfernen& z = zuEntfernen();
    const std::lock_guard<std::mutex> l(z.Sperre);
    vergiss(z.Ordner, ordner);
}

void merkeArbeiter(pid_t pid) {
    TZuEntfernen& z = zuEntfernen();
    const std::lock_guard<std::mutex> l(z.Sperre);
    z.Arbeiter.push_back(pid);
}

void vergissArbeiter(pid_t pid) {
    TZuEntfernen& z = zuEntfernen();
    const std::lock_guard<std::mutex> l(z.Sperre);
    const auto it = std::find(z.Arbeiter.begin(), z.Arbeiter.end(), pid);
    if (it != z.Arbeiter.end()) z.Arbeiter.erase(it);
}

void alsArbeiterEinrichten() {
    const pid_t eltern = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended between the fork and the line above.
    if (::getppid() != eltern) ::_exit(1);
    // The signal mask and an ignored SIGPIPE both survive a fork, so each is reset here.
    const sigset_t s = abbruchsignale();
    pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
    std::signal(SIGPIPE, SIG_DFL);
}
