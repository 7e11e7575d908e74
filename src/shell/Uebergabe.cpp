#include "shell/Uebergabe.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The longest message read: 64 names of 4 KiB in hex and a little more.
constexpr qsizetype Nachrichtgrenze = UebergabeHoechstens * 8192 + 256;
constexpr char Kopf[] = "veltrano 1";

bool nurZiffern(QByteArrayView t) {
    if (t.isEmpty() || t.size() > 9) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

bool istHex(QByteArrayView t) {
    if (t.isEmpty() || t.size() % 2 != 0) return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
} // namespace

QByteArray alsNachricht(const TUebergabe& u) {
    QByteArray n = QByteArray(Kopf) + '\n';
    if (u.Zeile > 0) n += "line " + QByteArray::number(u.Zeile) + '\n';
    for (const QString& d : u.Dateien)
        n += "file " + QFile::encodeName(d).toHex() + '\n';
    n += "end\n";
    return n;
}

std::optional<TUebergabe> ausNachricht(const QByteArray& nachricht) {
    if (nachricht.size() > Nachrichtgrenze || !nachricht.endsWith("\nend\n")) return std::nullopt;
    const QList<QByteArray> zeilen = nachricht.first(nachricht.size() - 1).split('\n');
    if (zeilen.size() < 2 || zeilen.front() != Kopf) return std::nullopt;
    TUebergabe u;
    bool zeileGesehen = false;
    for (qsizetype i = 1; i + 1 < zeilen.size(); ++i) {
        const QByteArray& z = zeilen[i];
        if (z.startsWith("line ") && !zeileGesehen) {
            const QByteArrayView zahl = QByteArrayView(z).sliced(5);
            if (!nurZiffern(zahl)) return std::nullopt;
            u.Zeile = zahl.toInt();
            if (u.Zeile < 1) return std::nullopt;
            zeileGesehen = true;
        } else if (z.startsWith("file ")) {
            const QByteArrayView hex = QByteArrayView(z).sliced(5);
            if (!istHex(hex) || u.Dateien.size() >= UebergabeHoechstens) return std::nullopt;
            const QByteArray name = QByteArray::fromHex(hex.toByteArray());
            if (!name.startsWith('/') || name.contains('\0')) return std::nullopt;
            u.Dateien << QFile::decodeName(name);
        } else {
            return std::nullopt;
        }
    }
    return u;
}

namespace {
// The user's runtime folder: XDG_RUNTIME_DIR, else /tmp/runtime-<uid> when
// it is a folder of the user's alone (as Qt would take it, without its
// warning), else the temporary folder (the socket itself is still the
// user's alone).
QString laufzeitordner() {
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QFileInfo(xdg).isDir()) return xdg;
    const QByteArray eigen = "/tmp/runtime-" + QByteArray::number(::getuid());
    ::mkdir(eigen.constData(), 0700);
    struct stat st {};
    if (::lstat(eigen.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        (st.st_mode & 0777) == 0700)
        return QFile::decodeName(eigen);
    return QDir::tempPath();
}
} // namespace

QString Uebergabename(const QString& einstellungen) {
    const QString ordner = laufzeitordner();
    const QByteArray schluessel =
        QCryptographicHash::hash(
            QFile::encodeName(QDir::cleanPath(QDir(einstellungen).absolutePath())),
            QCryptographicHash::Sha256)
            .toHex()
            .left(12);
    QString name =
        QStringLiteral("veltrano-%1-%2").arg(::getuid()).arg(QString::fromLatin1(schluessel));
    const QString zusatz = qEnvironmentVariable("VELTRANO_UEBERGABE");
    if (!zusatz.isEmpty()) {
        // Only letters and digits: the name stays one file in the folder.
        QString sauber;
        for (QChar c : zusatz)
            if (c.isLetterOrNumber() && c.unicode() < 128) sauber += c;
        name += u'-' + sauber;
    }
    return QDir(ordner).filePath(name);
}

bool uebergib(const QString& name, const TUebergabe& u, int wartezeitMs) {
    QLocalSocket s;
    s.connectToServer(name);
    if (!s.waitForConnected(wartezeitMs)) return false;
    s.write(alsNachricht(u));
    if (!s.waitForBytesWritten(wartezeitMs)) return false;
    QByteArray antwort;
    while (!antwort.contains('\n') && s.waitForReadyRead(wartezeitMs))
        antwort += s.readAll();
    return antwort == "ok\n";
}

TUebergabestelle::TUebergabestelle(QObject* eltern)
    : QObject(eltern), Server(new QLocalServer(this)) {
    // The socket file is the user's alone.
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    Server->setMaxPendingConnections(8);
    connect(Server, &QLocalServer::newConnection, this, &TUebergabestelle::neueVerbindung);
}

bool TUebergabestelle::lausche(const QString& name) {
    // A socket made for the user alone is made beside the name and renamed
    // over it, which would take the name from a live program: ask first
    // whether one answers there. A socket a dead one left behind answers
    // nothing and is replaced.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(500)) return false;
    QLocalServer::removeServer(name);
    return Server->listen(name);
}

void TUebergabestelle::neueVerbindung() {
    while (QLocalSocket* s = Server->nextPendingConnection()) {
        QPointer<QLocalSocket> verbindung = s;
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // A peer that says nothing, or too much, is dropped.
        QTimer::singleShot(5000, s, [verbindung] {
            if (verbindung) verbindung->abort();
        });
        auto puffer = std::make_shared<QByteArray>();
        connect(s, &QLocalSocket::readyRead, this, [this, verbindung, puffer] {
            if (!verbindung) return;
            *puffer += verbindung->readAll();
            if (puffer->size() > Nachrichtgrenze) {
                verbindung->abort();
                return;
            }
            if (!puffer->endsWith("\nend\n")) return;
            const std::optional<TUebergabe> u = ausNachricht(*puffer);
            verbindung->write(u ? "ok\n" : "refused\n");
            verbindung->flush();
            verbindung->disconnectFromServer();
            if (u) emit empfangen(*u);
        });
    }
}
