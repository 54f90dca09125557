#pragma once
/// Figures that the driver's `stats` and the benchmark report about a run of frames.
#include <vector>

namespace drive {

/// The value below which a share `p` (0..1) of `values` lies, by nearest rank; 0 for no values.
double Percentile(std::vector<double> values, double p);
/// This process's resident memory, in megabytes; 0 where the system doesn't tell.
double ResidentMegabytes();

}  // namespace drive
