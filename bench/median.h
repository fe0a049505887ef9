#pragma once
// The statistic every benchmark here reports: the median of its rounds,
// which one slow round (a page-cache miss, the host busy) does not move.
#include <algorithm>
#include <cstddef>
#include <vector>

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
