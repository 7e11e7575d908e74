#pragma once
// One reset of the program-wide values that tests and benchmarks change, on
// this thread: the settings to their defaults, the token-code sets and
// unit-section flags, the structure page's visible edge, the page metrics
// and print window, the kind of contents list, and this thread's capture
// run. What a caller installs for a while (the message sink, the printer)
// stays with whoever installed it.
void setzeProgrammwerteZurueck();
