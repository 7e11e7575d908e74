#pragma once
// veltrano --pdf OUT.pdf SOURCE... and --image OUTDIR/ SOURCE...: many sources
// in one run, on every core. Each source's diagram is made on a worker thread;
// the outputs follow the order of the sources. A source that cannot be used
// is named on stderr and skipped.
//
// Each returns the exit status: 0 done; 1 a source could not be used (the
// rest is written); 2 an output would write over a source (nothing is
// written); 3 the output could not be made.
#include "ausgabe/stapelauftrag.h"

// One PDF: the overview pages first, then each source's printed document
// (its diagram pages and contents list) as a print of it alone gives them;
// the outline has an entry per source and below it one per routine.
int schreibePdfStapel(int& argc, char** argv, const TStapelauftrag& auftrag);

// One picture of the whole screen diagram per source, OUTDIR/<name>.svg or
// .png, names made unique when two sources share one. The folder is made
// when it does not exist.
int schreibeBilderStapel(int& argc, char** argv, const TStapelauftrag& auftrag);
