#pragma once

#include <QRect>
#include <QString>

class QWidget;

// What a built screen shows and what it lets the user do (resize, move, close, focus, select),
// read off its widgets as readable text: a block for the window, then one block for each control,
// front to back. Texts stand in quotes with their blanks made
// visible, so that one blank more or less shows in a diff. `asked` is the window's geometry as
// built, before it was first shown.
QString snapshotOf(QWidget* window, const QRect& asked);

// The differences between a reference snapshot and a new one, each named by its screen and
// control, the reference's lines marked "-" and the new ones "+"; empty when the two agree.
QString snapshotDifferences(const QString& expected, const QString& actual);

// A text in double quotes with its blanks visible: a run of blanks as ⟨N blanks⟩, a tab, a
// carriage return, a non-breaking blank or another control character by its name.
QString visibleText(const QString& text);
