/*
 * Works out percentiles from a sorted copy of the samples and reads the process's memory from
 * Linux's proc files.
 */
#include "measure.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace drive {

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Adding 0.5 rounds to the nearest index: ten values at 0.5 give 5.
    const size_t i = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
    return values[i];
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

}  // namespace drive
