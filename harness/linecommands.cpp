/*
 * Cuts standard input into lines for a callback, with m_pending holding an unfinished line until a
 * later read completes it.
 */
#include "harness/linecommands.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace harness {

LineCommands::LineCommands(std::function<void(const QByteArray& line)> command,
                           std::function<void()> closed, QObject* parent)
    : QObject(parent),
      m_input(STDIN_FILENO, QSocketNotifier::Read),
      m_command(std::move(command)),
      m_closed(std::move(closed)) {
    connect(&m_input, &QSocketNotifier::activated, this, &LineCommands::read);
}

void LineCommands::read() {
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) return;
    if (got <= 0) {
        // At end of input the descriptor stays readable, so the notifier would keep firing if left
        // on.
        m_input.setEnabled(false);
        m_closed();
        return;
    }
    m_pending.append(buffer, got);
    for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
        const QByteArray line = m_pending.left(end).trimmed();
        // Removed before the callback runs, so the buffer already holds only what follows.
        m_pending.remove(0, end + 1);
        m_command(line);
    }
}

void LineCommands::answer(const QByteArray& line) {
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is buffered in blocks, so without this the asker could wait for an answer
    // already written.
    std::fflush(stdout);
}

}  // namespace harness
