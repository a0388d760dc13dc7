#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <functional>

namespace harness {

// A child process's side of a conversation with its test: reads one command a line on standard
// input while the event loop runs, and answers each with one line on standard output.
class LineCommands : public QObject {
  public:
    // `command` gets each line without its end and the blanks around it; `closed` runs when
    // standard input ends, that is when the test has gone.
    LineCommands(std::function<void(const QByteArray& line)> command, std::function<void()> closed,
                 QObject* parent = nullptr);

    // Writes one line of answer at once.
    static void answer(const QByteArray& line);

  private:
    void read();

    QSocketNotifier m_input;
    QByteArray m_pending;
    std::function<void(const QByteArray&)> m_command;
    std::function<void()> m_closed;
};

}  // namespace harness
