#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "harness/childprocess.h"

// How a copy starts when not as built and beside the test.
struct CopyStart {
    QString program;           // the executable; empty: the tests' copy as built
    QProcessEnvironment base;  // the environment, e.g. a test's own X display; empty: the test's
                               // own on the offscreen platform
    QStringList environment;   // NAME=value, over the base
    QString errorLog;          // where its error output goes; empty: into the test's
};

// The program start as the executable has it, run as a child process (on the offscreen platform
// unless told otherwise) and driven one command a line through the hook linked into the tests'
// copy of it.
class ProgramCopy : public harness::ChildProcess {
  public:
    explicit ProgramCopy(const QStringList& arguments = {}, const CopyStart& start = {});

    // Sends one command and returns its one-line answer; when none comes in time, a text in
    // brackets that says why ("(no answer ...)", "(the process ended ...)").
    QString ask(const QString& command, int timeoutMs = 10000) {
        return QString::fromUtf8(ChildProcess::ask(command.toUtf8(), timeoutMs));
    }
};
