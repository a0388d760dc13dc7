#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include "support/driver.h"
#include "support/expect.h"

class QLineEdit;
class QWidget;

// A click on the way to a screen: the screen's number and the button's name.
using Step = QPair<int, QString>;
using Path = QList<Step>;
Q_DECLARE_METATYPE(Path)

// The index button that opens a group's screen (3 to 11).
QString indexButtonFor(int screen);
// The clicks that lead from start-up to a screen.
Path roadTo(int screen);
// Clicks the buttons of a path in order.
void walk(Driver& d, const Path& path);
// Walks from start-up to a screen, checks that it alone is shown, and drops the notice on the way.
void open(Driver& d, int screen);

// The field of an entry written "Text2=45000".
QString fieldOf(const QString& entry);
// The text of an entry written "Text2=45000" as the user types it: all after the first '=',
// blanks included, a figure in the user's notation.
QString textOf(const QString& entry);
// Types each "Field=text" entry into its field of a screen, as textOf gives it.
void typeAll(Driver& d, int screen, const QStringList& entries);

// Declares a formula table's columns: screen, typed entries, button and expected event.
void formulaColumns();
// Adds one row to a table declared by formulaColumns().
void formulaRow(const char* name, int screen, const QStringList& typed, const char* button,
                const Expect& expected);

// One row of a formula table through real clicks: opens the screen, types the entries, clicks the
// button and checks for exactly the one expected event, with every field's text and the screen
// kept.
void checkFormulaCase(int screen, const QStringList& typed, const QString& button,
                      const Expect& expected);
// The same for the current row of a table declared by formulaColumns().
void checkFormulaRow();

// Declares a reading-order table's columns: screen, button, the fields read in order, and the
// expected event.
void readOrderColumns();
// What the input fields hold for a reading-order row: every one 3, or each its own figure from
// 2 up in the order of their numbers, so that no divisor is zero.
enum class Fill { Threes, Counting };
// The current row of a table declared by readOrderColumns(): with every input field filled, the
// button reads exactly the listed fields, each once and in that order, writes none, and ends in
// the expected event.
void checkReadOrderRow(Fill fill);
// A click named for a failed check's message: the screen, the button and each field holding text.
QString clickOn(const QWidget* window, const QString& button);

// A clear button over a screen with every input field but the first holding `typed`: it writes
// one blank into each field, in `order`, and leaves the explanation boxes and messages alone.
void checkClearOrder(int screen, const QString& button, const QStringList& order,
                     const QString& typed);

// Declares a clear-then-formula table's columns: screen, clear button, formula button, the
// entries typed after the clear, and the expected event.
void clearThenFormulaColumns();
// Adds one row to a table declared by clearThenFormulaColumns().
void clearThenFormulaRow(const char* name, int screen, const char* clear, const char* button,
                         const QStringList& typed, const Expect& expected);
// The current row of a table declared by clearThenFormulaColumns(): over a screen with every other
// input field holding a figure, the clear button leaves one blank in every field, keeps the
// explanation boxes and shows nothing; the formula then reports a type mismatch, a blank being no
// number; each entry typed after the blank joins it, and the formula ends in the expected event.
void checkClearThenFormulaRow();

// Declares a keyboard-after-opening table's columns: screen, the control focused on opening, the
// events Space on it gives, and the screen shown then.
void keyboardColumns();
// The current row of a table declared by keyboardColumns(): the screen reached by clicks and made
// active has the control focused; Space on it gives exactly the events and leaves the screen
// shown, and when the control is the screen's clear button, every input field holds one blank.
void checkKeyboardRow();

// One screen opened straight from its description, its field reads and writes logged; a faulty
// description stops the suite with the registry's report.
struct LoggedScreen : harness::Program {
    widgets::ScreenWindow* window;

    explicit LoggedScreen(int number);
    // Types the keys into a field without clicking it first.
    void type(const QString& name, const QString& text);
    // Clicks a control in the middle of its face.
    void click(const QString& name) { harness::click(window->control(name)); }
};

// The names of the input fields of screens 3, 4, 5, 12, 13 and 14, in the order of their numbers.
QStringList inputFields(int screen);
// A screen's input fields, in the order the screen built them.
QList<QLineEdit*> fieldsOf(QWidget* window);
// The text of each of a screen's input fields, in the order the screen built them.
QStringList fieldTexts(QWidget* window);
// Each explanation box of a screen: its name followed by its text.
QStringList explanations(QWidget* window);

// Activates a screen's window and waits until it is active; false when it never became so.
bool activated(QWidget* window);
// Presses Tab on the focused control so many times; the name focused after each press.
QStringList tabbed(int presses);
