#include "support/screenchild.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "model/fonts.h"
#include "screens/catalogue.h"

namespace {

QByteArray windowId(QWidget* w) {
    return w ? QByteArray::number(quint64(w->winId())) : QByteArray("0");
}

}  // namespace

ScreenChild::ScreenChild()
    : m_registry(m_runtime, screens::screen), m_input(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&m_input, &QSocketNotifier::activated, this, &ScreenChild::readCommands);
}

int ScreenChild::run(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    model::installFontSubstitutes();
    ScreenChild child;
    return QApplication::exec();
}

void ScreenChild::readCommands() {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {  // the test has gone
        QCoreApplication::exit(1);
        return;
    }
    m_pending.append(buffer, n);
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        const QByteArray reply = answer(line.split(' '));
        std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

QByteArray ScreenChild::visible() const {
    for (int n : m_registry.existing())
        if (m_registry.instance(n)->isVisible())
            return QByteArray::number(n) + ' ' + windowId(m_registry.instance(n));
    return "0 0";
}

QByteArray ScreenChild::answer(const QList<QByteArray>& words) {
    const QByteArray& command = words.value(0);
    const int screen = words.value(1).toInt();
    if (command == "start") {
        m_registry.start();
        return "window " + windowId(m_registry.instance(1));
    }
    if (command == "show" && screen >= 1 && screen <= shell::kScreenCount) {
        model::ScreenWindow* w = m_registry.ensure(screen);
        m_runtime.show(w);
        return "window " + windowId(w);
    }
    if (command == "click" && m_registry.instance(screen)) {
        auto* b = qobject_cast<QAbstractButton*>(
            m_registry.instance(screen)->control(QString::fromLatin1(words.value(2))));
        if (!b) return "error no such button";
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        return "visible " + visible();
    }
    if (command == "sync") {
        // Twice: what the window system answers to the first round may start a second.
        for (int round = 0; round < 2; ++round) {
            QGuiApplication::sync();
            QCoreApplication::processEvents();
        }
        return "synced";
    }
    if (command == "state") {
        QByteArrayList existing;
        for (int n : m_registry.existing()) existing.append(QByteArray::number(n));
        return "state ended=" + QByteArray(m_runtime.ended ? "1" : "0") +
               " existing=" + existing.join(',') + " visible=" + visible().split(' ').first();
    }
    if (command == "quit") {
        QCoreApplication::exit(0);
        return "bye";
    }
    return "error " + words.join(' ');
}
