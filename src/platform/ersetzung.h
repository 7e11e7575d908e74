#pragma once
// Replacing a file by a complete new one or not at all: the bytes go into a
// temporary file beside the target, and only when every write, the flush to
// disk and the close have succeeded is it renamed over the target. Until then,
// and after any failure, the target keeps its old bytes.
#include <cstddef>
#include <string>

class TErsetzung {
  public:
    // Nothing is touched until oeffne().
    explicit TErsetzung(std::string pfad);
    // A replacement that was not completed leaves no temporary file behind.
    ~TErsetzung();
    TErsetzung(const TErsetzung&) = delete;
    TErsetzung& operator=(const TErsetzung&) = delete;

    // Creates the temporary file. A symbolic link at the path is followed:
    // its target is replaced, except for a link in a sticky folder (/tmp)
    // that neither this user nor the folder's owner owns, which is refused. An existing file that
    // grants no write permission is refused, and so is a FIFO, socket or block device; a character
    // device (/dev/null) is written into directly, for a file renamed over it
    // would replace the device. The permissions of an existing file are kept. Temporary
    // files of earlier runs of this program that ended without removing them
    // are removed first.
    bool oeffne();
    // Appends the bytes; false once anything failed.
    bool schreibe(const char* daten, std::size_t laenge);
    // Writes out what is buffered, flushes it to disk, closes and renames the
    // temporary file over the target. False when any of it failed; the target
    // is then untouched.
    bool schliesseAb();
    // Gives up: the temporary file is removed, the target untouched.
    void verwirf();

    bool ok() const { return Fehlernummer == 0; }
    // True when the bytes go straight into a character device, where bytes
    // written cannot be taken back by opening again.
    bool direkt() const { return Direkt; }
    // "Cannot write <path>: <reason of the platform>" after a failure.
    std::string fehler() const;
    // The reason of the platform alone.
    std::string grund() const;

  private:
    bool leere();
    bool scheitere(int nummer);

    std::string Pfad, Ziel, Temp;
    int Fd = -1;
    int Fehlernummer = 0;
    std::string Sondergrund; // a reason strerror has no words for
    bool Direkt = false;     // written into a character device, not replaced
    std::string Puffer;
};

// For many files replaced in one folder: while an object of this class
// lives, the temporary files that earlier runs left in verzeichnis are found
// by one reading of the folder, made now, instead of one reading for each file
// replaced there (which would make a run over n files take time n squared).
// A leftover is still removed only when its target is replaced and its
// process no longer runs.
class TVerwaisteVorab {
  public:
    explicit TVerwaisteVorab(const std::string& verzeichnis);
    ~TVerwaisteVorab();
    TVerwaisteVorab(const TVerwaisteVorab&) = delete;
    TVerwaisteVorab& operator=(const TVerwaisteVorab&) = delete;

  private:
    std::string Schluessel;
};

// Writes inhalt through a TErsetzung. Returns an empty string when done, else
// the message for the user.
std::string ersetzeDateiMitMeldung(const std::string& pfad, const std::string& inhalt);
// The same, reporting whether it succeeded and, when not and grund is given,
// the platform's reason alone ("Permission denied").
bool ersetzeDatei(const std::string& pfad, const std::string& inhalt, std::string* grund = nullptr);
