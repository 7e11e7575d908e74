#pragma once
// A second start of the desktop program hands its files and line to the
// program already running for the same user and settings, which opens them
// and comes to the front; the second start then ends. The way is a local
// socket in the user's runtime folder, open to that user only, and the
// message is a list of files and a line and nothing else: anything else is
// refused whole.
#include <QObject>
#include <QStringList>

#include <optional>

class QLocalServer;

// What a start hands over: absolute file names and the line to show in the
// first of them (0: none).
struct TUebergabe {
    QStringList Dateien;
    int Zeile = 0;
    friend bool operator==(const TUebergabe&, const TUebergabe&) = default;
};

// The most files one message may name.
inline constexpr int UebergabeHoechstens = 64;

// The message for u: "veltrano 1", then "line N" when there is a line, one
// "file HEX" per file (the name's bytes in hex, so that any name passes and
// no byte of it is read as anything but a name), then "end", each line
// ended by "\n".
QByteArray alsNachricht(const TUebergabe& u);
// The hand-over of a message, or none when it is not exactly such a list:
// an absolute name without a NUL byte per file, at most
// UebergabeHoechstens of them, a line from 1 to 999,999,999 at most once.
std::optional<TUebergabe> ausNachricht(const QByteArray& nachricht);

// The socket's name for the user running and the settings file
// einstellungen (another settings file is another program): a path in the
// user's runtime folder holding the user's id. VELTRANO_UEBERGABE, when
// set, is added to it (the tests' own program instances).
QString Uebergabename(const QString& einstellungen);

// Hands u to the program listening at name; true once it took it. False
// when none listens (or it refused, or did not answer in time).
bool uebergib(const QString& name, const TUebergabe& u, int wartezeitMs = 3000);

// The running program's end: listens at a name and reports each hand-over.
class TUebergabestelle : public QObject {
    Q_OBJECT
  public:
    explicit TUebergabestelle(QObject* eltern = nullptr);
    // Starts listening at name; a socket left behind by a program that died
    // is removed first. False when the name is taken by a live program or
    // cannot be made.
    bool lausche(const QString& name);

  signals:
    void empfangen(const TUebergabe& u);

  private:
    void neueVerbindung();
    QLocalServer* Server;
};
