/*
 * Carries the window and field services straight to Qt; the caller must pass a live widget.
 */
#include "runtime/runtime.h"

#include <QLineEdit>
#include <QWidget>

namespace runtime {

void Runtime::show(QWidget* screen) {
    screen->show();
    // Brings forward a screen that was already visible, for which show alone changes nothing.
    screen->raise();
    screen->activateWindow();
}

void Runtime::hide(QWidget* screen) {
    screen->hide();
}

QString Runtime::text(const QLineEdit* field) const {
    return field->text();
}

void Runtime::setText(QLineEdit* field, const QString& text) {
    field->setText(text);
}

}  // namespace runtime
