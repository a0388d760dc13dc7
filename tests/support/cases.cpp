/*
 * Drives the calculator screens as a user would and checks what their buttons do to fields,
 * messages and the screen shown. Most checks follow the same course: reach a screen, type into its
 * fields, click a button, then compare the events taken from the runtime with the expected ones. A
 * Driver gets there by clicking through from start-up, while LoggedScreen opens one screen
 * directly and logs its field reads and writes. Taking events also drops them, so each take must
 * come before the click whose events are to be judged alone.
 */
#include "support/cases.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

#include "screens/catalogue.h"
#include "support/notation.h"

using namespace Qt::Literals::StringLiterals;

// The buttons count from 1 and the group screens from 3, so screen 3 gives Command1 and screen 11
// gives Command9.
QString indexButtonFor(int screen) {
    return u"Command%1"_s.arg(screen - 2);
}

// Deeper screens build on the road to the screen that opens them. For 14 the calls go back through
// 13 and 5, giving Command1 on 1, Command3 on 2, Command7 on 5 and Command8 on 13.
Path roadTo(int screen) {
    const Path toIndex{{1, "Command1"}};
    switch (screen) {
        case 1:
            return {};
        case 2:
            return toIndex;
        case 12:
            return roadTo(4) + Path{{4, "Command6"}};
        case 13:
            return roadTo(5) + Path{{5, "Command7"}};
        case 14:
            return roadTo(13) + Path{{13, "Command8"}};
        case 15:
            return {{1, "Command3"}};
        default:
            return toIndex + Path{{2, indexButtonFor(screen)}};
    }
}

void walk(Driver& d, const Path& path) {
    for (const auto& [screen, button] : path) d.click(screen, button);
}

// A failed QCOMPARE returns from this function only, so a caller has to ask
// QTest::currentTestFailed() before it goes on.
void open(Driver& d, int screen) {
    walk(d, roadTo(screen));
    QCOMPARE(d.visibleScreen(), screen);
    d.runtime.take();  // the resolution notice
}

void checkFormulaCase(int screen, const QStringList& typed, const QString& button,
                      const Expect& expected) {
    Driver d;
    open(d, screen);
    if (QTest::currentTestFailed()) return;
    typeAll(d, screen, typed);
    // Confirms that the keys arrived as meant, so that a wrong result further down is not the
    // fault of the input.
    for (const QString& entry : typed) QCOMPARE(d.text(screen, fieldOf(entry)), textOf(entry));
    const QStringList before = fieldTexts(d.screen(screen));
    d.click(screen, button);
    expectEvents(d.runtime.take(), {expected}, clickOn(d.screen(screen), button));
    // A formula only reads: every field's text stays as it was, and the screen stays.
    QCOMPARE(fieldTexts(d.screen(screen)), before);
    QCOMPARE(d.visibleScreen(), screen);
}

// Fields without text are left out, but a cleared field holds a blank, which is not empty, so it
// is listed as well.
QString clickOn(const QWidget* window, const QString& button) {
    QList<QLineEdit*> fields = window->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    // Text2 before Text10, as the screen numbers them.
    std::sort(fields.begin(), fields.end(), [](const QLineEdit* a, const QLineEdit* b) {
        const QString x = a->objectName(), y = b->objectName();
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    QStringList held;
    for (const QLineEdit* f : fields) {
        if (f->text().isEmpty()) continue;
        // Up to 40 characters are shown whole; a text of 50 is cut to its first 12, followed by
        // "... (50 characters)".
        const QString text =
            f->text().size() <= 40
                ? f->text()
                : u"%1... (%2 characters)"_s.arg(f->text().left(12)).arg(f->text().size());
        held << u"%1 \"%2\""_s.arg(f->objectName(), text);
    }
    const QString typed = held.isEmpty() ? u"every field empty"_s : u"fields "_s + held.join(u", ");
    return u"%1 %2 with %3"_s.arg(window->objectName(), button, typed);
}

// An entry without '=' comes back whole as the field name.
QString fieldOf(const QString& entry) {
    return entry.section(u'=', 0, 0);
}

// Only the first '=' separates, so later ones stay part of the text.
QString textOf(const QString& entry) {
    return userNotation(entry.section(u'=', 1));
}

// Typing adds to what a field already holds, which the check after a clear button relies on.
void typeAll(Driver& d, int screen, const QStringList& entries) {
    for (const QString& entry : entries) d.typeKeys(screen, fieldOf(entry), textOf(entry));
}

// The names and types here must match the QFETCH lines of checkFormulaRow(), and their order the
// values streamed by formulaRow().
void formulaColumns() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Expect>("expected");
}

void formulaRow(const char* name, int screen, const QStringList& typed, const char* button,
                const Expect& expected) {
    QTest::newRow(name) << screen << typed << QString::fromLatin1(button) << expected;
}

void checkFormulaRow() {
    QFETCH(int, screen);
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(Expect, expected);
    checkFormulaCase(screen, typed, button, expected);
}

void readOrderColumns() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<Expect>("expected");
}

void checkReadOrderRow(Fill fill) {
    QFETCH(int, screen);
    QFETCH(QString, button);
    QFETCH(QStringList, reads);
    QFETCH(Expect, expected);
    LoggedScreen s(screen);
    QList<QLineEdit*> fields = fieldsOf(s.window);
    // Sorted by number because the Counting fill hands out its figures by position: the first
    // field gets 2, the sixth 7.
    std::sort(fields.begin(), fields.end(), [](const QLineEdit* a, const QLineEdit* b) {
        return a->objectName().mid(4).toInt() < b->objectName().mid(4).toInt();  // "Text12"
    });
    for (qsizetype i = 0; i < fields.size(); ++i)
        QTest::keyClicks(fields[i],
                         fill == Fill::Threes ? u"3"_s : userNotation(QString::number(i + 2)));
    // Drops whatever filling the fields has logged, leaving the button's own reads.
    s.runtime.log.clear();
    s.click(button);
    QStringList expectedLog;
    for (const QString& name : reads) expectedLog << u"read "_s + name;
    // The whole log is compared, so an extra read, a repeated one or any write fails the row.
    QCOMPARE(s.runtime.log, expectedLog);
    expectEvents(s.runtime.take(), {expected}, clickOn(s.window, button));
}

void checkClearOrder(int screen, const QString& button, const QStringList& order,
                     const QString& typed) {
    LoggedScreen s(screen);
    const QStringList fields = inputFields(screen);
    // One field left empty: it gets its blank too.
    for (const QString& name : fields.mid(1)) s.type(name, typed);
    const QStringList before = explanations(s.window);
    s.runtime.log.clear();
    s.click(button);
    QStringList expected;
    for (const QString& name : order) expected << u"write "_s + name;
    QCOMPARE(s.runtime.log, expected);
    for (const QString& name : fields) QCOMPARE(s.window->field(name)->text(), u" "_s);
    QCOMPARE(explanations(s.window), before);
    QVERIFY(s.runtime.take().isEmpty());
}

void clearThenFormulaColumns() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Expect>("expected");
}

void clearThenFormulaRow(const char* name, int screen, const char* clear, const char* button,
                         const QStringList& typed, const Expect& expected) {
    QTest::newRow(name) << screen << QString::fromLatin1(clear) << QString::fromLatin1(button)
                        << typed << expected;
}

// Three clicks are judged in turn: the clear, the formula over blanks, and the formula over the
// typed entries. The events are taken after each, so none is counted twice.
void checkClearThenFormulaRow() {
    QFETCH(int, screen);
    QFETCH(QString, clear);
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(Expect, expected);
    Driver d;
    open(d, screen);
    if (QTest::currentTestFailed()) return;
    QWidget* window = d.screen(screen);
    const QList<QLineEdit*> fields = fieldsOf(window);
    // With no fields the loops below would pass without checking anything.
    QVERIFY(!fields.isEmpty());
    const QStringList before = explanations(window);
    QVERIFY(!before.isEmpty() || screen == 14);  // of the calculators, Form14 alone has none
    // Some fields typed, some left empty: afterwards each holds one blank.
    for (qsizetype i = 0; i < fields.size(); i += 2) d.type(screen, fields[i]->objectName(), "9");
    d.click(screen, clear);
    for (QLineEdit* f : fields) QCOMPARE(f->text(), u" "_s);
    QCOMPARE(explanations(window), before);
    expectEvents(d.runtime.take(), {}, clickOn(window, clear));

    d.click(screen, button);
    expectEvents(d.runtime.take(), {Expect::typeMismatch()}, clickOn(window, button));

    typeAll(d, screen, typed);
    for (const QString& entry : typed)  // the figure joins the blank
        QCOMPARE(d.text(screen, fieldOf(entry)), u' ' + textOf(entry));
    d.click(screen, button);
    expectEvents(d.runtime.take(), {expected}, clickOn(window, button));
}

void keyboardColumns() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QList<Expect>>("expected");
    QTest::addColumn<int>("shown");
}

// Uses walk() and not open(), so the events gathered on the way are dropped here, just before the
// key press.
void checkKeyboardRow() {
    QFETCH(int, screen);
    QFETCH(QString, focused);
    QFETCH(QList<Expect>, expected);
    QFETCH(int, shown);
    Driver d;
    walk(d, roadTo(screen));
    // Until a window is active no control has the focus, and focusWidget() would be null in the
    // next line.
    QVERIFY(activated(d.screen(screen)));
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    d.runtime.take();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    expectEvents(d.runtime.take(), expected, clickOn(d.screen(screen), focused));
    QCOMPARE(d.visibleScreen(), shown);
    for (const description::Action& a : screens::screen(screen).actions) {
        const auto* clear = std::get_if<engine::ClearList>(&a);
        // The blanks are checked only if the focused control is one of the screen's clear buttons.
        // Such a screen needs its list in inputFields(), which otherwise stops the run.
        if (!clear || clear->button != focused) continue;
        for (const QString& name : inputFields(screen))  // the empty fields now hold a blank
            QCOMPARE(d.text(screen, name), u" "_s);
    }
}

// Logging is switched on after the window is open, so opening it leaves nothing in the log. Past
// the qFatal, window is not null.
LoggedScreen::LoggedScreen(int number) : window(open(number)) {
    if (!window)
        qFatal("Form%d cannot be opened: %s", number, qPrintable(describe(runtime.take())));
    runtime.logFields = true;
}

// The text goes in as given, without the userNotation() step that typeAll() applies.
void LoggedScreen::type(const QString& name, const QString& text) {
    QTest::keyClicks(window->field(name), text);
}

QStringList inputFields(int screen) {
    switch (screen) {
        case 3:
            return {"Text2", "Text3", "Text5", "Text6", "Text7", "Text8"};
        case 4:
            return {"Text2", "Text3", "Text7", "Text8", "Text10", "Text11"};
        case 5:
            return {"Text2", "Text3",  "Text5",  "Text6", "Text8",
                    "Text9", "Text11", "Text12", "Text13"};
        case 12:
            return {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text10", "Text11"};
        case 13:
            return {"Text2", "Text3", "Text5", "Text6", "Text8", "Text9", "Text11"};
        case 14:
            return {"Text1", "Text2", "Text5", "Text6"};
        default:
            // Stops the run, since an empty list would let the loops over it pass unnoticed.
            qFatal("no list of input fields for screen %d", screen);
    }
}

// Takes direct children only, so a line edit nested inside another control is not counted.
QList<QLineEdit*> fieldsOf(QWidget* window) {
    return window->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
}

QStringList fieldTexts(QWidget* window) {
    QStringList texts;
    for (QLineEdit* f : fieldsOf(window)) texts << f->text();
    return texts;
}

// The name goes before the text, so two boxes swapping their texts would show up as a change.
QStringList explanations(QWidget* window) {
    QStringList texts;
    for (auto* box : window->findChildren<QPlainTextEdit*>())
        texts << box->objectName() + box->toPlainText();
    return texts;
}

bool activated(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Needs an active window, see activated(). The focus is looked up anew for each press, and the
// control focused at the start is not listed unless Tab comes back to it.
QStringList tabbed(int presses) {
    QStringList seen;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    return seen;
}
