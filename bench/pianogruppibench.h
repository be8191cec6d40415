#pragma once

class ContDoppia;
class KorCartella;

namespace benchmark {
class State;
}

namespace korvelbench {

// The chart of the balance by groups benchmarks over the double-entry
// benchmark document: account X becomes the accounts X*100 to X*100+99 and
// posting row r goes to the one of r modulo 100; the accounts are then laid
// out by class in 10 sections ("1", "01", "01", "2", "02", "02", "3", "03",
// "4", "04") with a group per 10 accounts, a group per section and a group
// per class, then the result groups "BS" and "PL".
void PianoAGruppi(KorCartella *cartella);
// The document's double-entry application with that chart, recomputed; null,
// and the run skipped, for a document without one.
ContDoppia *DoppiaAGruppi(benchmark::State &state, KorCartella *cartella);

} // namespace korvelbench
