#pragma once
// Walks over a whole element tree that the command line, the document window
// and the file outputs share: visiting every element, opening every command
// bar, counting, and the screen geometry as the document window runs it.
#include "model/komplex.h"
#include "model/kopf.h"
#include "model/rumpf.h"
#include "model/struk.h"
#include "platform/groesse.h"

#include <cstdint>

// Calls besuch(TStruk&) for e and every element below it (lines of chains,
// heads, head lines, bodies, else branches, the chains of collections), each
// once, e first and every element before the elements below it. Chains run
// in a loop; the recursion is as deep as the construct nesting, which
// capture bounds.
template <class Besuch> void besucheAlle(TStruk& e, Besuch&& besuch) {
    for (TStruk* z = &e; z; z = z->Naechster.get()) {
        besuch(*z);
        if (z->alsZeile()) continue; // the most frequent elements hold no parts
        TKomplex* komplex = z->alsKomplex();
        if (!komplex) continue;
        if (TKopf* kopf = komplex->alsKopf()) {
            if (kopf->KopfZeilen) besucheAlle(*kopf->KopfZeilen, besuch);
            if (kopf->Rumpf) besucheAlle(*kopf->Rumpf, besuch);
            if (TStruk* sonst = kopf->gibElseRumpf()) besucheAlle(*sonst, besuch);
        }
        if (komplex->K)
            for (tKnoten* k = komplex->K->erster; k; k = k->weiter)
                if (k->Objekt) besucheAlle(*k->Objekt, besuch);
    }
}

// Opens every command bar of the tree below e.
void oeffneAlleLeisten(TStruk& e);
// Counts e and every element below it.
std::int64_t zaehleElemente(TStruk& e);
// The screen geometry of the whole diagram below wurzel, as the document
// window runs it; aufklappen opens every command bar first.
TGroesse bildschirmGeometrie(TStruk& wurzel, bool aufklappen);
