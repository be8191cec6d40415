#pragma once

// Peak memory and the program entry shared by the benchmarks.

// Peak resident size of the process, in MiB.
double PeakRssMb();
// Resets the peak resident size to the current one; false where the kernel cannot.
bool ResetPeakRss();
// A "kB" line of /proc/self/status in bytes, -1 when missing.
double StatusBytes(const char *key);

// Runs the benchmarks under a GUI application (fonts need one) on the
// offscreen platform unless another is set.
int EseguiBenchmarkGui(int argc, char **argv);
// Runs the benchmarks under the application the caller made (a QApplication for widgets).
int EseguiBenchmark(int argc, char **argv);
