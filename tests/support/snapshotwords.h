#pragma once

#include <QSize>
#include <QString>
#include <Qt>

class QWidget;

// The words of the readable snapshot for what a window or a control lets the user do, beside how
// it looks. None goes through the user's locale: the snapshot reads the same under every one.
QString sizeText(QSize s);
QString yesNo(bool b);
QString alignmentText(Qt::Alignment a);
// The kind of window, its boxes and every other hint that changes what the window manager allows.
QString flagsText(const QWidget* w);
// Whether the user can make the window larger or smaller, and between which sizes.
QString sizableText(const QWidget* w);
// Normal, minimized, maximized or full screen; whether it is active is left out.
QString stateText(const QWidget* w);
QString modalityText(Qt::WindowModality m);
// How a control takes the focus: by Tab, by a click, by the wheel, or never.
QString focusPolicyText(Qt::FocusPolicy p);
// What the user can do with the text of an explanation box or a label.
QString interactionText(Qt::TextInteractionFlags f);
