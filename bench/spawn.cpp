#include "bench/spawn.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "bench/common.h"

using namespace Qt::Literals::StringLiterals;

extern char** environ;

namespace bench {

ChildRun runChild(const QString& program, const QStringList& arguments) {
    ChildRun run;
    const QByteArray path = program.toLocal8Bit();
    std::vector<QByteArray> args{path};
    for (const QString& a : arguments) args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return run;
    // One file per child, so that children started at once from several threads keep theirs apart.
    static std::atomic<int> children{0};
    const QByteArray errPath =
        QDir::temp()
            .filePath(u"quelbrin-bench-%1-%2.err"_s.arg(getpid()).arg(children.fetch_add(1)))
            .toLocal8Bit();
    const Clock::time_point start = Clock::now();
    // vfork, as posix_spawn does: a copy of the benchmark's memory would enter the start-up figure.
    // No signal reaches the child before it has dropped the handlers it shares with its parent.
    sigset_t all, mask;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &mask);
    const pid_t pid = vfork();
    if (pid == 0) {  // the parent's memory: only system calls until the exec
        for (int signal = 1; signal < NSIG; ++signal) {
            struct sigaction action {};
            if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
                ::signal(signal, SIG_DFL);
        }
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // it dies with the benchmark, however that ends
        dup2(out[1], STDOUT_FILENO);
        const int err = open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (err >= 0) dup2(err, STDERR_FILENO);
        pthread_sigmask(SIG_SETMASK, &mask, nullptr);
        execve(path.constData(), argv.data(), environ);
        _exit(127);
    }
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    const bool spawned = pid > 0;
    close(out[1]);
    if (!spawned) {
        close(out[0]);
        run.errors = u"cannot start %1"_s.arg(program);
        return run;
    }

    QByteArray output;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (run.msToFirstLine < 0 && std::memchr(buffer, '\n', size_t(n)))
            run.msToFirstLine = msSince(start);
        output.append(buffer, n);
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    for (const QByteArray& line : output.split('\n'))
        if (!line.isEmpty()) run.lines << QString::fromLocal8Bit(line);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !run.lines.isEmpty();
    QFile err(QString::fromLocal8Bit(errPath));
    if (err.open(QIODevice::ReadOnly)) run.errors = QString::fromLocal8Bit(err.readAll());
    err.remove();
    return run;
}

double valueOf(const ChildRun& run, const QString& key) {
    for (const QString& line : run.lines)
        if (line.startsWith(key + u' ')) return line.mid(key.size() + 1).toDouble();
    return -1;
}

}  // namespace bench
