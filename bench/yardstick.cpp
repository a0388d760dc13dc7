/*
 * Times clicks, repaints and resizes on plain Qt windows. Measurements that wait for a paint first
 * name the window to m_watch, because watch() forgets earlier paints, and settle() runs after the
 * time is taken so that it isn't counted. visit() leaves the first window hidden, so back() must
 * come before the next repaint() or resizeAndPaint().
 */
#include "bench/yardstick.h"

#include <QLocale>

#include "harness/program.h"

using namespace Qt::Literals::StringLiterals;

namespace bench {

Yardstick::Yardstick() {
    const QSize size = welcomeClientSize();
    m_first.setObjectName(u"MinimalFirst"_s);
    m_first.resize(size);
    m_go = new QPushButton(u"Go"_s, &m_first);
    m_go->setGeometry(24, 512, 113, 41);
    QObject::connect(m_go, &QPushButton::clicked, &m_first, [this, size] {
        // Only the first visit pays for creating the window; later ones just show it again.
        if (!m_second) {
            m_second = std::make_unique<QWidget>();
            m_second->setObjectName(u"MinimalSecond"_s);
            m_second->resize(size);
        }
        m_second->show();
        m_first.hide();
    });

    m_calculator.setObjectName(u"MinimalCalculator"_s);
    m_calculator.resize(size);
    m_x = new QLineEdit(u"1500"_s, &m_calculator);
    m_x->setGeometry(24, 24, 97, 25);
    m_y = new QLineEdit(u"1265"_s, &m_calculator);
    m_y->setGeometry(24, 64, 97, 25);
    m_divide = new QPushButton(u"x / y"_s, &m_calculator);
    m_divide->setGeometry(24, 104, 97, 41);
    QObject::connect(m_divide, &QPushButton::clicked, &m_calculator, [this] {
        const QLocale locale;
        bool xOk = false, yOk = false;
        const double x = locale.toDouble(m_x->text(), &xOk);
        const double y = locale.toDouble(m_y->text(), &yOk);
        // Text that is no number in either field leaves the prompt empty. The initial 1500 and
        // 1265 give 1.18577075098814 where the locale uses a decimal point.
        m_prompt = xOk && yOk ? locale.toString(x / y, 'g', 15) : QString();
    });

    m_watch.watch(m_first.objectName());
    m_first.show();
    waitForPaint(m_watch);
    settle();
}

Yardstick::~Yardstick() = default;

double Yardstick::visit() {
    // The window may not exist yet: the watch compares names when a paint arrives.
    m_watch.watch(u"MinimalSecond"_s);
    const Clock::time_point start = Clock::now();
    harness::click(m_go);
    waitForPaint(m_watch);
    const double ms = msSince(start);
    settle();
    return ms;
}

void Yardstick::back() {
    // A window already visible may get no new paint, and the wait below would then run in vain.
    if (m_first.isVisible()) return;
    m_watch.watch(m_first.objectName());
    m_first.show();
    if (m_second) m_second->hide();
    waitForPaint(m_watch);
    settle();
}

double Yardstick::repaint() {
    m_watch.watch(m_first.objectName());
    const Clock::time_point start = Clock::now();
    m_first.repaint();
    // QWidget::repaint() paints before it returns, so the event loop is entered only if no paint
    // was seen.
    if (!m_watch.painted()) waitForPaint(m_watch);
    return msSince(start);
}

double Yardstick::resizeAndPaint(int step) {
    // The step adds to the current size, so repeated calls accumulate unless the caller alternates
    // its sign.
    const QSize target = m_first.size() + QSize(step, step);
    m_watch.watch(m_first.objectName());
    const Clock::time_point start = Clock::now();
    m_first.resize(target);
    waitForPaint(m_watch);
    const double ms = msSince(start);
    settle();
    return ms;
}

void Yardstick::showCalculator() {
    if (m_calculator.isVisible()) return;
    m_watch.watch(m_calculator.objectName());
    m_calculator.show();
    waitForPaint(m_watch);
    settle();
}

double Yardstick::formula() {
    // Cleared so that lastPrompt() can't return the text of an earlier click.
    m_prompt.clear();
    const Clock::time_point start = Clock::now();
    harness::click(m_divide);
    return msSince(start);
}

}  // namespace bench
