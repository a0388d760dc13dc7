// Formula and clear buttons on a built screen, with recorded and with real message boxes.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "runtime/qtruntime.h"
#include "shell/registry.h"
#include "support/recordingruntime.h"
#include "support/testmain.h"

using namespace description;

namespace {

// A small calculator screen: two fields, a quotient, a percentage and a clear button.
description::Screen calculator(int) {
    WindowDesc window{.name = "Form1",
                      .caption = "Prueba",
                      .clientWidth = 6000,
                      .clientHeight = 3000,
                      .closeBox = true};
    std::vector<ControlDesc> controls = {
        button("Command1", {3000, 300, 2400, 495}, 0, "Q = Text1 / Text2"),
        button("Command2", {3000, 900, 2400, 495}, 1, "P"),
        button("Command3", {3000, 1500, 2400, 495}, 2, "Borrar"),
        field("Text1", {300, 300, 1455, 375}, 3),
        field("Text2", {300, 900, 1455, 375}, 4),
    };
    std::vector<description::Action> actions = {
        engine::numberFormula("Command1", {"Text1", "Text2"}, "Text1 / Text2"),
        engine::percentFormula("Command2", {"Text1", "Text2"}, "((Text1 - Text2) / Text1) * 100"),
        engine::clearList("Command3", {"Text2", "Text1"}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

struct Fixture {
    explicit Fixture(runtime::Runtime& runtime) : registry(runtime, calculator) {
        registry.start();
        screen = registry.instance(1);
    }
    void click(const char* name) {
        auto* b = screen->findChild<QPushButton*>(QString::fromLatin1(name));
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    }
    void type(const char* name, const QString& text) {
        QLineEdit* f = screen->field(QString::fromLatin1(name));
        QTest::mouseClick(f, Qt::LeftButton);
        f->end(false);
        QTest::keyClicks(f, text);
    }
    QString text(const char* name) { return screen->field(QString::fromLatin1(name))->text(); }
    shell::ScreenRegistry registry;
    widgets::ScreenWindow* screen;
};

using Event = RecordingRuntime::Event;

}  // namespace

class ActionsTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void formulaClickShowsOneResultAndChangesNothing() {
        RecordingRuntime rt;
        Fixture f(rt);
        f.type("Text1", "250");
        f.type("Text2", "400");
        f.click("Command1");
        QCOMPARE(rt.events.size(), 1);
        QCOMPARE(rt.events[0].kind, Event::Message);
        QCOMPARE(rt.events[0].text, QStringLiteral("0.625"));
        QCOMPARE(f.text("Text1"), QStringLiteral("250"));
        QCOMPARE(f.text("Text2"), QStringLiteral("400"));
    }

    void failureIsReportedOnceAndTheProgramGoesOn() {
        RecordingRuntime rt;
        Fixture f(rt);
        f.click("Command1");  // both fields empty: still one report
        f.type("Text1", "5");
        f.type("Text2", "0");
        f.click("Command1");
        const auto events = rt.take();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0].failure, engine::FailureKind::TypeMismatch);
        QCOMPARE(events[1].failure, engine::FailureKind::DivisionByZero);
        QVERIFY(!rt.ended);
        QCOMPARE(f.text("Text1"), QStringLiteral("5"));  // typed figures survive the report
        QVERIFY(f.screen->isVisible());
        f.type("Text2", "2");
        f.click("Command2");
        QCOMPARE(rt.take().at(0).text, QStringLiteral("60%"));  // "0" then "2" reads 2
    }

    void clearLeavesOneBlankAndFiguresTypedAfterItRead() {
        RecordingRuntime rt;
        Fixture f(rt);
        f.type("Text1", "200");
        f.type("Text2", "150");
        f.click("Command3");
        QCOMPARE(f.text("Text1"), QStringLiteral(" "));
        QCOMPARE(f.text("Text2"), QStringLiteral(" "));
        QVERIFY(rt.events.isEmpty());
        f.click("Command2");
        QCOMPARE(rt.take().at(0).failure, engine::FailureKind::TypeMismatch);
        f.type("Text1", "500");  // joins the blank
        f.type("Text2", "125");
        QCOMPARE(f.text("Text1"), QStringLiteral(" 500"));
        f.click("Command1");
        QCOMPARE(rt.take().at(0).text, QStringLiteral("4"));
    }

    void userDecimalSeparatorIsReadAndShown() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        RecordingRuntime rt;
        Fixture f(rt);
        f.type("Text1", "10");
        f.type("Text2", "4");
        f.click("Command1");
        QCOMPARE(rt.take().at(0).shown, QStringLiteral("2,5"));
        f.screen->field("Text2")->clear();
        f.type("Text2", "2.5");  // the other locale's mark is no number here
        f.click("Command1");
        QCOMPARE(rt.take().at(0).failure, engine::FailureKind::TypeMismatch);
    }

    // The real boxes: modal, captioned Quelbrin, OK only; dismissed with a click on OK.
    void realMessageBoxesAreShownAndDismissed() {
        runtime::QtRuntime rt;
        Fixture f(rt);
        f.type("Text1", "1");
        f.type("Text2", "3");
        QStringList seen;
        auto dismiss = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen << box->windowTitle() << box->text();
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
            if (seen.size() == 2) QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        };
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, dismiss);
        poll.start(20);
        f.click("Command1");
        f.screen->field("Text2")->setText("0");
        f.click("Command1");
        poll.stop();
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0], QStringLiteral("Quelbrin"));
        QCOMPARE(seen[1], QStringLiteral("0.333333333333333"));
        QCOMPARE(seen[2], QStringLiteral("Quelbrin"));
        QCOMPARE(seen[3], engine::failureMessage(engine::FailureKind::DivisionByZero));
        QVERIFY(f.screen->isVisible());
    }
};

QUELBRIN_TEST_MAIN(ActionsTest)
#include "ui_actions.moc"
