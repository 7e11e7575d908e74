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

// The classic rules' limit: the text after its line ends are made CR LF.
constexpr std::uint32_t MaxTextLaenge = 6000000;
// The modern rules' limit: the file's own bytes (byte-order mark aside). Its
// text may grow to twice that when every line end is a lone LF or CR.
constexpr std::uint32_t MaxDateiLaengeModern = 64u << 20;
constexpr std::uint64_t MaxTextLaengeModern = 2ull * MaxDateiLaengeModern;

// The file's bytes as the parser takes them: a leading UTF-8 byte-order mark
// dropped; every line end (CR LF, a lone LF, a lone CR, in any mixture) made
// CR LF; everything else byte for byte. Throws TDateiFehler when the file cannot be read, and
// TDateiZuGross when the result would exceed MaxTextLaenge (modern: when the file
// holds more than MaxDateiLaengeModern bytes); the message names the limit.
std::string ladeQuelltext(const std::string& pfad, bool modern = false);

// The message for a text of laenge bytes that the parser refuses.
std::string zuGrossText(const std::string& was, std::uint64_t laenge, bool modern);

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
