#pragma once
// A run that writes outputs and is ended by a signal (SIGINT, SIGTERM,
// SIGHUP) or by a broken pipe on stderr leaves nothing behind: the temporary
// files and work folders it has made are removed and its worker processes
// ended, then it exits with 128 + the signal. The outputs themselves are
// replaced only by renaming a complete temporary file over them, so the
// older outputs stay as they were.
//
// What is to be removed is noted here by whoever makes it, and forgotten
// once it is gone or has become the output. Every function may be called
// from any thread.
#include <string>

#include <sys/types.h>

// Takes SIGINT, SIGTERM and SIGHUP on a thread of its own from now on, and
// makes a write to a closed pipe fail (EPIPE) instead of ending the process
// unseen. Call it once, before any other thread is started: the threads made
// afterwards inherit the blocked signals.
void fangeAbbruchsignale();
// Whether fangeAbbruchsignale() was called in this process.
bool faengtAbbruchsignale();

// Removes what is noted and exits with 128 + signal. For the message sink,
// when stderr has become a broken pipe (signal SIGPIPE).
[[noreturn]] void brichAb(int signal);

void merkeTemporaer(const std::string& datei);
void vergissTemporaer(const std::string& datei);
// A folder removed with everything in it.
void merkeArbeitsordner(const std::string& ordner);
void vergissArbeitsordner(const std::string& ordner);
// A worker process, killed.
void merkeArbeiter(pid_t pid);
void vergissArbeiter(pid_t pid);

// In a worker process just forked: the signals are its own again (the
// default actions), and it is killed when the process that forked it ends,
// however that ends.
void alsArbeiterEinrichten();
