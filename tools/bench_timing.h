// What the timing tools share: a clock, medians, and the two ways they time
// a program under Wine (to its first visible window, and a child run that
// prints its own figures).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qmr::bench {

// Milliseconds on the performance counter.
double now_ms();

double median(std::vector<double> values);

// Milliseconds from CreateProcess to the program's first visible window of
// the class, which is then closed; -1 when none came within 20 s. Waits a
// moment after: back-to-back starts inflate the figures under Wine.
double time_to_window(const std::wstring& exe, const wchar_t* window_class, const std::wstring& arguments = L"");

// Runs exe with the argument and reads the numbers it prints on its standard
// output into figures; whether it printed that many.
bool run_for_figures(const std::wstring& exe, const std::wstring& argument, double* figures, size_t count,
                     unsigned timeout_ms);

}  // namespace qmr::bench
