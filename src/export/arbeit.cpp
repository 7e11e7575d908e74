/*
 * Spreads numbered tasks over worker threads and reports them back in order; it also formats
 * counts for progress text. Workers draw indices from a shared counter and set a flag per index
 * under a mutex, while the calling thread waits for the flags in turn. The text helpers share no
 * state.
 */
#include "export/arbeit.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

unsigned Arbeitskerne() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : n;
}

void verteile(std::size_t anzahl, unsigned kerne, const std::function<void(std::size_t)>& tue,
              const std::function<void(std::size_t)>& fertig) {
    std::atomic<std::size_t> naechste{0};
    std::mutex m;
    std::condition_variable gemeldet;
    std::vector<char> erledigt(anzahl, 0);

    auto arbeite = [&] {
        for (std::size_t i; (i = naechste.fetch_add(1)) < anzahl;) {
            // A source that fails in an unforeseen way must not stop the
            // others: its result stays as the caller made it, unfinished.
            try {
                tue(i);
            } catch (...) {
            }
            {
                // Reached after an exception too, or the caller would wait for this index without
                // end. The lock also makes what tue(i) wrote visible to fertig(i).
                const std::lock_guard<std::mutex> sperre(m);
                erledigt[i] = 1;
            }
            gemeldet.notify_all();
        }
    };
    const std::size_t n = std::min<std::size_t>(kerne == 0 ? 1 : kerne, anzahl);
    std::vector<std::thread> arbeiter;
    arbeiter.reserve(n);
    for (std::size_t k = 0; k < n; ++k)
        arbeiter.emplace_back(arbeite);
    for (std::size_t i = 0; i < anzahl; ++i) {
        {
            std::unique_lock<std::mutex> sperre(m);
            gemeldet.wait(sperre, [&] { return erledigt[i] != 0; });
        }
        fertig(i);
    }
    // The workers use this function's locals by reference, so they must end before it returns.
    for (std::thread& t : arbeiter)
        t.join();
}

std::string mitTausendern(std::int64_t n) {
    std::string ziffern = std::to_string(n < 0 ? -n : n), z;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // 1234567 gets its commas where six and three digits remain: 1,234,567.
        if (i > 0 && (ziffern.size() - i) % 3 == 0) z += ',';
        z += ziffern[i];
    }
    return n < 0 ? "-" + z : z;
}

std::string Fortschrittstext(std::size_t fertig, std::size_t alle, std::int64_t seiten) {
    std::string z = mitTausendern(static_cast<std::int64_t>(fertig)) + "/" +
                    mitTausendern(static_cast<std::int64_t>(alle)) + " files";
    if (seiten >= 0) z += ", " + mitTausendern(seiten) + (seiten == 1 ? " page" : " pages");
    return z;
}
