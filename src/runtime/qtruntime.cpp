#include "runtime/qtruntime.h"

#include <QApplication>
#include <QMessageBox>

namespace runtime {

namespace {

void showBox(const QString& prompt, QMessageBox::Icon icon) {
    QMessageBox box(icon, QString::fromUtf16(kApplicationTitle), prompt, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void QtRuntime::end() {
    // Every screen goes at once; the event loop returns and main discards the instances.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

void QtRuntime::messageBox(const QString& prompt) {
    showBox(prompt, QMessageBox::NoIcon);
}

void QtRuntime::failureReport(const engine::Failure&, const QString& report) {
    showBox(report, QMessageBox::Warning);
}

}  // namespace runtime
