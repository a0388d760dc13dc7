#include "support/driver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "support/notation.h"

Driver::Driver(shell::Catalogue catalogue) : Driver(runtime, std::move(catalogue)) {}

Driver::Driver(runtime::Runtime& other, shell::Catalogue catalogue)
    : m_registry(std::make_unique<shell::ScreenRegistry>(other, std::move(catalogue))),
      m_started(m_registry->start()) {}

Driver::Driver(Preparing)
    : m_registry(std::make_unique<shell::ScreenRegistry>(runtime, screens::screen)),
      m_preparer(std::make_unique<shell::Preparer>(*m_registry)),
      m_started(m_registry->start()) {}

Driver::~Driver() = default;

int Driver::visibleCount() const {
    int count = 0;
    for (int n : m_registry->existing())
        if (screen(n)->isVisible()) ++count;
    return count;
}

int Driver::visibleScreen() const {
    int found = 0;
    for (int n : m_registry->existing()) {
        if (!screen(n)->isVisible()) continue;
        if (found) return 0;
        found = n;
    }
    return found;
}

QWidget* Driver::control(int number, const QString& name) const {
    widgets::ScreenWindow* s = screen(number);
    if (!s) qFatal("screen %d does not exist", number);
    QWidget* c = s->control(name);
    if (!c) qFatal("Form%d has no control %s", number, qPrintable(name));
    return c;
}

void Driver::click(int number, const QString& button) {
    auto* b = qobject_cast<QAbstractButton*>(control(number, button));
    if (!b) qFatal("Form%d: %s is not a button", number, qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

QLineEdit* Driver::field(int number, const QString& name) const {
    auto* f = qobject_cast<QLineEdit*>(control(number, name));
    if (!f) qFatal("Form%d: %s is not an input field", number, qPrintable(name));
    return f;
}

void Driver::type(int number, const QString& name, const QString& text) {
    typeKeys(number, name, userNotation(text));
}

void Driver::typeKeys(int number, const QString& name, const QString& text) {
    QLineEdit* f = field(number, name);
    QTest::mouseClick(f, Qt::LeftButton, Qt::NoModifier, QPoint(f->width() - 2, f->height() / 2));
    f->end(false);
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(f, char(c.unicode()));
        } else {  // keys beyond ASCII arrive as text, as from a keyboard layout or input method
            QTest::sendKeyEvent(QTest::Press, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

QString Driver::text(int number, const QString& name) const {
    return field(number, name)->text();
}

QImage grabScreen(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) qWarning("window not exposed");
    return window->grab().toImage();
}
