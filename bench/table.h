#pragma once

#include <QString>
#include <vector>

namespace bench {

// The middle and the quartiles of a set of samples.
struct Summary {
    double median = 0;
    double low = 0;   // 25th percentile
    double high = 0;  // 75th percentile
    int count = 0;
};
Summary summarize(std::vector<double> samples);

// What a figure must reach to meet its goal.
struct Goal {
    enum Kind { None, AtMost, AtMostTimesMinimal, AtMostMinimalPlus } kind = None;
    double value = 0;
};

// One line of the table: a figure of Quelbrin beside the same figure of the minimal program.
struct Row {
    QString figure;
    QString unit;  // "ms" or "MiB"
    std::vector<double> quelbrin;
    std::vector<double> minimal;
    Goal goal;
    // Millions of instructions under callgrind, where measured (else negative).
    double mInstr = -1;
    double minimalMInstr = -1;
};

// Whether the row's median meets its goal (true when it has none).
bool meetsGoal(const Row& row);

// Prints the rows as one Markdown table on standard output, then how many goals were met.
void printTable(const std::vector<Row>& rows);

}  // namespace bench
