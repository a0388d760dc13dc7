/*
 * Reduces sets of samples to a median and quartiles, then prints them as a Markdown table that
 * sets each figure beside the minimal program's and judges it against its goal. A row's two sample
 * sets go through summarize(), and the minimal median then feeds both the limit and the ratio.
 * Nothing is kept between calls, and samples may come in any order because summarize() sorts its
 * own copy.
 */
#include "bench/table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace bench {

namespace {

// Interpolates linearly between neighbouring ranks of an ascending vector. For {10, 20, 30, 40}
// and q = 0.25, at is 0.75, giving 10 + 10 × 0.75 = 17.5. The clamp on above keeps q = 1 inside
// the vector.
double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const double at = q * double(sorted.size() - 1);
    const size_t below = size_t(std::floor(at));
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - double(below));
}

QString number(double v) {
    // The bounds are tested before rounding, so 99.996 still takes two decimals and prints as
    // 100.00.
    const char* format = v < 1 ? "%.3f" : v < 100 ? "%.2f" : "%.1f";
    return QString::asprintf(format, v);
}

QString spread(const Summary& s) {
    if (s.count < 2) return u"–"_s;
    return number(s.low) + u'–' + number(s.high);
}

// Gives the upper bound in the row's unit. With a minimal median of 20, a goal value of 1.5 means
// 30 as a multiple and 21.5 as an addition.
double limitOf(const Row& row, const Summary& minimal) {
    switch (row.goal.kind) {
        case Goal::None:
            return 0;
        case Goal::AtMost:
            return row.goal.value;
        case Goal::AtMostTimesMinimal:
            return row.goal.value * minimal.median;
        case Goal::AtMostMinimalPlus:
            return minimal.median + row.goal.value;
    }
    return 0;
}

QString goalText(const Row& row) {
    switch (row.goal.kind) {
        case Goal::None:
            return u"–"_s;
        case Goal::AtMost:
            return u"≤ "_s + number(row.goal.value) + u' ' + row.unit;
        case Goal::AtMostTimesMinimal:
            return u"≤ "_s + number(row.goal.value) + u"× minimal"_s;
        case Goal::AtMostMinimalPlus:
            return u"≤ minimal + "_s + number(row.goal.value) + u' ' + row.unit;
    }
    return {};
}

}  // namespace

Summary summarize(std::vector<double> samples) {
    Summary s;
    std::sort(samples.begin(), samples.end());
    s.count = int(samples.size());
    s.median = quantile(samples, 0.5);
    s.low = quantile(samples, 0.25);
    s.high = quantile(samples, 0.75);
    return s;
}

bool meetsGoal(const Row& row) {
    if (row.goal.kind == Goal::None) return true;
    // A median equal to the limit passes; printTable() compares the same way, so the two must
    // change together.
    return summarize(row.quelbrin).median <= limitOf(row, summarize(row.minimal));
}

static QString instructions(double mInstr) {
    return mInstr < 0 ? u"–"_s : QString::asprintf("%.1f M", mInstr);
}

void printTable(const std::vector<Row>& rows) {
    // One row with a count adds both instruction columns to the whole table; rows without one then
    // show dashes, which keeps the cells aligned.
    const bool counted =
        std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.mInstr >= 0; });
    std::printf("| Figure | Quelbrin | IQR | Minimal Qt | IQR | Ratio | Goal | Result |%s\n",
                counted ? " Instructions | Minimal's |" : "");
    std::printf("|---|--:|--:|--:|--:|--:|---|---|%s\n", counted ? "--:|--:|" : "");
    int goals = 0, met = 0;
    for (const Row& row : rows) {
        const Summary q = summarize(row.quelbrin);
        const Summary m = summarize(row.minimal);
        QString result = u"–"_s;
        if (row.goal.kind != Goal::None) {
            ++goals;
            const double limit = limitOf(row, m);
            if (q.median <= limit) {
                ++met;
                result = u"met"_s;
            } else {
                result = u"MISSED by "_s + number(q.median - limit) + u' ' + row.unit;
            }
        }
        // An empty minimal set has a median of 0, so this test also prevents a division by zero.
        const QString ratio = m.median > 0 ? number(q.median / m.median) + u'×' : u"–"_s;
        const QString extra = counted ? u" "_s + instructions(row.mInstr) + u" | "_s +
                                            instructions(row.minimalMInstr) + u" |"_s
                                      : QString();
        // The pointers from qUtf8Printable() last only until the end of this statement, so they
        // can't be stored for later use.
        std::printf("| %s | %s %s | %s | %s %s | %s | %s | %s | %s |%s\n",
                    qUtf8Printable(row.figure), qUtf8Printable(number(q.median)),
                    qUtf8Printable(row.unit), qUtf8Printable(spread(q)),
                    qUtf8Printable(number(m.median)), qUtf8Printable(row.unit),
                    qUtf8Printable(spread(m)), qUtf8Printable(ratio), qUtf8Printable(goalText(row)),
                    qUtf8Printable(result), qUtf8Printable(extra));
    }
    std::printf("\nGoals met: %d of %d (each judged on the median).\n", met, goals);
    std::fflush(stdout);
}

}  // namespace bench
