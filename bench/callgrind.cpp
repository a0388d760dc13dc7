#include "bench/callgrind.h"

#include <valgrind/callgrind.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "bench/spawn.h"

using namespace Qt::Literals::StringLiterals;

namespace bench {

namespace {

QString valgrind() {
    return QStandardPaths::findExecutable(u"valgrind"_s);
}

// The "summary:" (instructions) of the first output file in the folder that holds the wanted
// description, or -1.
double summaryOf(const QString& folder, const QByteArray& wanted) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({u"cg.out*"_s}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = file.readAll();
        if (!wanted.isEmpty() && !text.contains(wanted)) continue;
        for (const QByteArray& line : text.split('\n'))
            if (line.startsWith("summary:")) return line.mid(8).trimmed().toDouble() / 1e6;
    }
    return -1;
}

double run(const QString& program, const QStringList& arguments, const QByteArray& wanted) {
    QTemporaryDir folder;
    if (!folder.isValid() || valgrind().isEmpty()) return -1;
    // A counted part is the GUI thread's, the one the user waits for; a whole run is every
    // thread's.
    QStringList args{
        u"--tool=callgrind"_s, u"--callgrind-out-file="_s + folder.filePath(u"cg.out"_s),
        wanted.isEmpty() ? u"--separate-threads=no"_s : u"--separate-threads=yes"_s, program};
    args += arguments;
    if (!runChild(valgrind(), args).ok) return -1;
    return summaryOf(folder.path(), wanted);
}

}  // namespace

bool callgrindAvailable() {
    return !valgrind().isEmpty();
}

bool underValgrind() {
    return RUNNING_ON_VALGRIND != 0;
}

void startCounting() {
    CALLGRIND_ZERO_STATS;
}

void stopCounting() {
    CALLGRIND_DUMP_STATS_AT("counted part");
}

double wholeRunMInstr(const QString& program, const QStringList& arguments) {
    return run(program, arguments, {});
}

double countedMInstr(const QString& program, const QStringList& arguments) {
    return run(program, arguments, "Client Request: counted part");
}

}  // namespace bench
