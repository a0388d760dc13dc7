#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// What a child process wrote and how long it took to write its first line.
struct ChildRun {
    double msToFirstLine = -1;  // from just before the process was started
    double cpuMs = -1;          // processor time it used, user and system, all its threads
    QStringList lines;          // its standard output, line by line
    bool ok = false;            // it ended with status 0 after writing at least one line
    QString errors;             // its standard error, kept to explain a failure
};

// Starts the program with the arguments and the current environment, and waits for its end.
ChildRun runChild(const QString& program, const QStringList& arguments);

// The value after "key " on the first line that starts with it, or -1.
double valueOf(const ChildRun& run, const QString& key);

}  // namespace bench
