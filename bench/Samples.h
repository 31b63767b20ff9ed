// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Measurements of one quantity, summarised by rank so that a few disturbed runs do not count.
class Samples
{
public:
    void add(double value) { m_values.push_back(value); }
    void add(const Samples &other)
    {
        m_values.insert(m_values.end(), other.m_values.begin(), other.m_values.end());
    }
    std::size_t count() const { return m_values.size(); }

    double median() const { return percentile(50); }

    // Nearest rank: the smallest value with at least this share of the values at or below it.
    double percentile(double percent) const
    {
        if (m_values.empty())
            return NAN;
        std::vector<double> sorted = m_values;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = std::size_t(std::ceil(percent / 100 * double(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }

private:
    std::vector<double> m_values;
};
