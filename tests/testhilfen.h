#pragma once
// Helpers most core tests share: sources written with "\n" line ends, and a
// thread with the stack of a main thread.
#include "platform/drucker.h"
#include "platform/meldung.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <string>

// The source with every "\n" turned into CR LF.
inline std::string crlf(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// Runs f on a thread with the stack of a main thread (8 MB): an input that
// made capture, geometry, drawing or destruction recurse once per line or
// per nesting level would overflow it. The printer and the message sink are
// each thread's own: f gets those of the caller.
inline void mitHauptstapel(const std::function<void()>& f) {
    pthread_attr_t a;
    pthread_attr_init(&a);
    pthread_attr_setstacksize(&a, 8u << 20);
    pthread_t t;
    TDrucker* drucker = Printer();
    TMeldungsziel* ziel = &Meldungsziel();
    const std::function<void()> g = [&] {
        setzePrinter(drucker);
        setzeMeldungsziel(ziel);
        f();
    };
    auto lauf = [](void* p) -> void* {
        (*static_cast<const std::function<void()>*>(p))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&t, &a, lauf, const_cast<std::function<void()>*>(&g)), 0);
    pthread_join(t, nullptr);
    pthread_attr_destroy(&a);
}
