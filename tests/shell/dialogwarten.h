#pragma once
// Handling a dialog that a command runs with exec(): the test can only reach
// it from a timer, and a fixed delay is no promise that the dialog is up by
// then (on a loaded machine a progress dialog may still be the modal one, or
// the dialog may not be shown yet), so that a timer that looked once and
// found nothing left the dialog open for good.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

#include <functional>

// Looks every 10 ms, from kontext's event loop, for the active modal widget
// being a D for which bereit holds, and then calls tun on it once (tun
// closes it). After a minute without one it calls tun on a D that is up
// though not ready, or else rejects whatever modal dialog is up, so that the
// test fails on what it checks instead of hanging.
template <class D>
void wennDialogDa(
    QObject* kontext, std::function<void(D*)> tun,
    std::function<bool(D*)> bereit = [](D*) { return true; }) {
    auto* uhr = new QTimer(kontext);
    const QDeadlineTimer frist(60000);
    QObject::connect(uhr, &QTimer::timeout, kontext, [uhr, frist, tun, bereit] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        const bool vorbei = frist.hasExpired();
        if (d && (bereit(d) || vorbei)) {
            uhr->stop();
            uhr->deleteLater();
            tun(d);
        } else if (vorbei) {
            uhr->stop();
            uhr->deleteLater();
            if (auto* anderer = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                anderer->reject();
        }
    });
    uhr->start(10);
}
