#include "shell/preparer.h"

#include <QElapsedTimer>
#include <QEvent>

#include "shell/registry.h"
#include "widgets/pictures.h"

namespace shell {

namespace {
// The longest a slice keeps the GUI thread from the user, in milliseconds.
constexpr qint64 kSliceMs = 2;
// How often the idle program looks for pictures the worker has finished.
constexpr int kPollMs = 4;
}  // namespace

Preparer::Preparer(ScreenRegistry& registry) : m_registry(registry) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &Preparer::slice);
    connect(&m_registry, &ScreenRegistry::shown, this, &Preparer::shown);
}

Preparer::~Preparer() {
    widgets::Pictures::cancelPrepared();
}

bool Preparer::done() const {
    return !m_awaitingPaint && !m_timer.isActive() && m_queue.empty() &&
           !widgets::Pictures::preparing();
}

void Preparer::shown(int number) {
    // The screens one click away from the one now shown, and nothing until it has painted.
    m_timer.stop();
    widgets::Pictures::cancelPrepared();
    m_queue.clear();
    m_turn = 0;
    if (m_awaitingPaint) m_awaitingPaint->removeEventFilter(this);
    m_shown = number;
    m_awaitingPaint = m_registry.instance(number);
    if (m_registry.oneClickAway(number).empty() || !m_awaitingPaint) return;
    m_awaitingPaint->installEventFilter(this);
}

bool Preparer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_awaitingPaint && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        m_awaitingPaint = nullptr;
        m_picturesStarted = false;
        m_timer.setInterval(0);
        m_timer.start();  // its first slice runs once this paint is done
    }
    return false;
}

void Preparer::slice() {
    QElapsedTimer elapsed;
    elapsed.start();
    if (!m_picturesStarted) {  // nothing of it runs before the screen is on the screen
        for (int next : m_registry.oneClickAway(m_shown))
            if (const description::Screen* s = m_registry.wholeQuietly(next);
                s && m_registry.ahead(next) == ScreenRegistry::Ahead::None)
                m_queue.push_back(std::make_unique<widgets::ScreenPreparation>(s->desc));
        for (const auto& p : m_queue) p->startPictures();
        m_picturesStarted = true;
    }
    // The screens in turn, a step each, so that every one of them is part ready soon.
    while (!m_queue.empty() && elapsed.elapsed() < kSliceMs) {
        m_turn %= m_queue.size();
        if (m_queue[m_turn]->step())
            ++m_turn;
        else
            m_queue.erase(m_queue.begin() + qsizetype(m_turn));
    }
    if (!m_queue.empty()) return;
    while (elapsed.elapsed() < kSliceMs && widgets::Pictures::adoptPrepared()) {
    }
    if (widgets::Pictures::preparing()) {
        m_timer.setInterval(kPollMs);  // the worker is still decoding: no busy waiting
        return;
    }
    // Then the screens themselves, one after the other so that some are whole soon, a control
    // a step; every picture they show is decoded by now, so no step waits for the worker.
    m_timer.setInterval(0);
    for (int next : m_registry.oneClickAway(m_shown))
        while (m_registry.buildAhead(next))
            if (elapsed.elapsed() >= kSliceMs) return;
    m_timer.stop();
}

}  // namespace shell
