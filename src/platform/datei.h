#pragma once
// Reading a source file whole (the file-stream part of the platform).
#include <cstdint>
#include <stdexcept>
#include <string>

// A file that cannot be used (missing, unreadable, a directory, FIFO or
// device, too large).
// what() is the one-line message for the user; it names the file.
class TDateiFehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file refused for its size: there is nothing to show, as for an empty one.
class TDateiZuGross : public TDateiFehler {
  public:
    using TDateiFehler::TDateiFehler;
};

constexpr std::uint32_t MaxTextLaenge = 6000000;

// The file's bytes as the parser takes them: a leading UTF-8 byte-order mark
// dropped; every line end (CR LF, a lone LF, a lone CR, in any mixture) made
// CR LF; everything else byte for byte. Throws TDateiFehler when the file cannot be read or the
// result would exceed MaxTextLaenge.
std::string ladeQuelltext(const std::string& pfad);

// Opens pfad for reading when it is a regular file, and returns its
// descriptor. A directory, FIFO, socket or device is refused without
// waiting for it: -1, with grund the reason for the user.
int oeffneZumLesen(const std::string& pfad, std::string& grund);

// Why a file of this type (st_mode) cannot be used: "not a regular file but
// a FIFO", a socket or a device.
const char* keineDateiGrund(unsigned art);

// The file's name as it appears in a message: control bytes would break the
// one-line message, so they are shown as '?'.
std::string Anzeigename(const std::string& pfad);
