/*
 * Turns Qt's sizes, flags and enum values into fixed English words, without changing the widgets
 * it reads. flagWords() does the work for the window hints, window states, focus policies and text
 * interactions: it names the flags that are set, in the order of the caller's table. The words end
 * up in texts that are compared line by line, so a changed word or table order shows as a
 * difference against an older snapshot.
 */
#include "support/snapshotwords.h"

#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// The names of the flags set in a value, from a table; "none" when none of them is set.
template <class Flags, class Flag>
QString flagWords(Flags value, std::initializer_list<std::pair<Flag, const char16_t*>> names) {
    QStringList words;
    // Compared with the flag and not with zero, so that a flag made of several bits counts only
    // when all of them are set.
    for (const auto& [flag, name] : names)
        if ((value & flag) == flag) words << QString::fromUtf16(name);
    if (words.isEmpty()) return u"none"_s;
    // The last word is joined by "and": three flags read "a, b and c", a single one stands alone.
    const QString last = words.takeLast();
    return words.isEmpty() ? last : words.join(u", "_s) + u" and "_s + last;
}

}  // namespace

QString sizeText(QSize s) {
    // A plain %1 ignores the locale, so 1024 never gets a thousands separator.
    return u"%1×%2"_s.arg(s.width()).arg(s.height());
}

QString yesNo(bool b) {
    return b ? u"yes"_s : u"no"_s;
}

QString alignmentText(Qt::Alignment a) {
    QStringList words;
    // The horizontal words stand before the vertical ones, so Qt::AlignCenter reads "centre
    // middle".
    const std::pair<Qt::AlignmentFlag, const char16_t*> names[] = {
        {Qt::AlignLeft, u"left"},      {Qt::AlignRight, u"right"},
        {Qt::AlignHCenter, u"centre"}, {Qt::AlignJustify, u"justify"},
        {Qt::AlignTop, u"top"},        {Qt::AlignBottom, u"bottom"},
        {Qt::AlignVCenter, u"middle"}, {Qt::AlignBaseline, u"baseline"}};
    for (const auto& [flag, name] : names)
        if (a & flag) words << QString::fromUtf16(name);
    return words.isEmpty() ? u"none"_s : words.join(u' ');
}

QString flagsText(const QWidget* w) {
    const Qt::WindowFlags f = w->windowFlags();
    // The window type is a value in the low bits and not a set of flags: Qt::Tool shares bits with
    // Qt::Dialog and Qt::Popup, so the masked value has to be equal to it.
    const bool tool = (f & Qt::WindowType_Mask) == Qt::Tool;
    // The hints beyond the boxes: any of them changes what the window manager lets the user do.
    const QString others =
        flagWords(f, {std::pair{Qt::MSWindowsFixedSizeDialogHint, u"fixed size"},
                      {Qt::FramelessWindowHint, u"frameless"},
                      {Qt::X11BypassWindowManagerHint, u"bypasses the window manager"},
                      {Qt::WindowSystemMenuHint, u"system menu"},
                      {Qt::WindowContextHelpButtonHint, u"help box"},
                      {Qt::WindowShadeButtonHint, u"shade box"},
                      {Qt::WindowFullscreenButtonHint, u"full-screen box"},
                      {Qt::WindowStaysOnTopHint, u"stays on top"},
                      {Qt::WindowStaysOnBottomHint, u"stays at the bottom"},
                      {Qt::WindowDoesNotAcceptFocus, u"takes no focus"},
                      {Qt::WindowTransparentForInput, u"transparent for input"}});
    return u"%1; title bar %2; close box %3; minimize box %4; maximize box %5; other hints %6"_s
        .arg(tool ? u"tool window, no taskbar button"_s : u"window with a taskbar button"_s,
             yesNo(f & Qt::WindowTitleHint), yesNo(f & Qt::WindowCloseButtonHint),
             yesNo(f & Qt::WindowMinimizeButtonHint), yesNo(f & Qt::WindowMaximizeButtonHint),
             others);
}

QString sizableText(const QWidget* w) {
    const QSize least = w->minimumSize(), most = w->maximumSize();
    // Equal limits leave nothing to resize, and the fixed-size hint counts as much, whatever the
    // limits are.
    if (least == most || (w->windowFlags() & Qt::MSWindowsFixedSizeDialogHint))
        return u"no, held at "_s + sizeText(w->size());
    // Qt's default maximum, which means no limit. If only one direction is limited, both numbers
    // are written.
    const QSize any(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return u"yes, from %1 to %2"_s.arg(sizeText(least),
                                       most == any ? u"any size"_s : sizeText(most));
}

QString stateText(const QWidget* w) {
    // Whether the window is active depends on the moment of the snapshot, not on the screen.
    const Qt::WindowStates s = w->windowState() & ~Qt::WindowActive;
    if (s == Qt::WindowNoState) return u"normal"_s;
    // The states can be combined: a maximized window that was then minimized reads "minimized and
    // maximized".
    return flagWords(s, {std::pair{Qt::WindowMinimized, u"minimized"},
                         {Qt::WindowMaximized, u"maximized"},
                         {Qt::WindowFullScreen, u"full screen"}});
}

QString focusPolicyText(Qt::FocusPolicy p) {
    if (p == Qt::NoFocus) return u"never taken"_s;
    // Qt::WheelFocus includes the bits of tab and click, so it reads "tab, click and wheel", while
    // Qt::StrongFocus reads "tab and click".
    return u"taken by "_s + flagWords(p, {std::pair{Qt::TabFocus, u"tab"},
                                          {Qt::ClickFocus, u"click"},
                                          {Qt::WheelFocus, u"wheel"}});
}

QString interactionText(Qt::TextInteractionFlags f) {
    if (f == Qt::NoTextInteraction) return u"the user can do nothing with the text"_s;
    return u"the user can "_s +
           flagWords(f, {std::pair{Qt::TextSelectableByMouse, u"select by mouse"},
                         {Qt::TextSelectableByKeyboard, u"select by keyboard"},
                         {Qt::LinksAccessibleByMouse, u"follow links by mouse"},
                         {Qt::LinksAccessibleByKeyboard, u"follow links by keyboard"},
                         {Qt::TextEditable, u"edit and drop text into it"}});
}

QString modalityText(Qt::WindowModality m) {
    switch (m) {
        case Qt::NonModal:
            return u"none"_s;
        case Qt::WindowModal:
            return u"to its parent"_s;
        case Qt::ApplicationModal:
            return u"to the program"_s;
    }
    // Reached only by a value outside the enum.
    return u"unknown"_s;
}
