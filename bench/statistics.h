// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Summaries of repeated measurements, and the rows of the table that
// bench/run.sh prints. Plain C++, so that the start-up probe needs no Qt.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

struct Summary {
    double median = 0;
    double q1 = 0;
    double q3 = 0;
    double min = 0;
    double max = 0;
    size_t count = 0;
};

// Quantile q of sorted samples, by linear interpolation between the ranks.
inline double quantile(const std::vector<double> &sorted, double q)
{
    const double rank = q * double(sorted.size() - 1);
    const size_t below = size_t(rank);
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (rank - double(below));
}

inline Summary summarise(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    if (samples.empty())
        return {};
    return {quantile(samples, 0.5), quantile(samples, 0.25), quantile(samples, 0.75), samples.front(), samples.back(),
        samples.size()};
}

inline std::string format(const char *pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// "IQR a-b, range c-d, n=N", each in the unit and precision of `pattern`.
inline std::string spreadOf(const Summary &s, const char *pattern)
{
    return "IQR " + format(pattern, s.q1) + "-" + format(pattern, s.q3) + ", range " + format(pattern, s.min) + "-"
        + format(pattern, s.max) + ", n=" + std::to_string(s.count);
}

// A verdict of "met" or "MISSED", or "" for a figure that is only reported.
inline void printRow(const std::string &figure, const std::string &value, const std::string &spread,
    const std::string &target, const std::string &verdict)
{
    std::printf("%s\t%s\t%s\t%s\t%s\n", figure.c_str(), value.c_str(), spread.c_str(), target.c_str(), verdict.c_str());
    std::fflush(stdout);
}

inline std::string verdict(bool met)
{
    return met ? "met" : "MISSED";
}
