/*
 * Starts the harness's program during construction and drives its input fields with synthetic
 * mouse and key events. Typing and reading both go through field, which looks the control up and
 * checks its type; type translates the text first and then shares typeKeys.
 */
#include "support/driver.h"

#include <QLineEdit>
#include <QTest>

#include "support/notation.h"

// The base is built before m_started, so start runs on a complete harness program.
Driver::Driver(shell::Catalogue catalogue) : Program(std::move(catalogue)), m_started(start()) {}

Driver::Driver(runtime::Runtime& other, shell::Catalogue catalogue)
    : Program(other, std::move(catalogue)), m_started(start()) {}

Driver::Driver(Preparing preparing) : Program(preparing), m_started(start()) {}

QLineEdit* Driver::field(int number, const QString& name) const {
    auto* f = qobject_cast<QLineEdit*>(control(number, name));
    // qFatal ends the whole run, so callers never receive null.
    if (!f) qFatal("Form%d: %s is not an input field", number, qPrintable(name));
    return f;
}

void Driver::type(int number, const QString& name, const QString& text) {
    typeKeys(number, name, userNotation(text));
}

void Driver::typeKeys(int number, const QString& name, const QString& text) {
    QLineEdit* f = field(number, name);
    QTest::mouseClick(f, Qt::LeftButton, Qt::NoModifier, QPoint(f->width() - 2, f->height() / 2));
    // Drops any selection and puts the cursor last, so the keys append to text already there.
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
