#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// Instruction counts under callgrind: a figure the machine's load does not move.

// Whether valgrind is installed here.
bool callgrindAvailable();
// Whether this process runs under valgrind.
bool underValgrind();

// Marks the start and the end of the counted part of a child run; no-ops outside valgrind.
void startCounting();
void stopCounting();

// Millions of instructions of a whole run of the program (all its threads), or -1.
double wholeRunMInstr(const QString& program, const QStringList& arguments);
// Millions of instructions of the GUI thread between the child's startCounting() and
// stopCounting(), or -1.
double countedMInstr(const QString& program, const QStringList& arguments);

}  // namespace bench
