#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace description {

using namespace Qt::Literals::StringLiterals;

// A stored colour: an RGB value, or one of the desktop's four system colours by role.
struct Color {
    enum class Role { Rgb, WindowBackground, WindowText, ButtonFace, ButtonText };
    Role role = Role::Rgb;
    quint32 rgb = 0;  // 0xAARRGGBB
};
inline constexpr Color rgb(unsigned value) {
    return {Color::Role::Rgb, quint32(0xFF000000u | value)};
}
inline constexpr Color kWindowBackground{Color::Role::WindowBackground, 0};
inline constexpr Color kWindowText{Color::Role::WindowText, 0};
inline constexpr Color kButtonFace{Color::Role::ButtonFace, 0};
inline constexpr Color kButtonText{Color::Role::ButtonText, 0};

// A stored font: family as the screens name it, size in points, weight and slant.
struct Font {
    QString family = u"MS Sans Serif"_s;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};
enum Style { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
inline Font font(const char* family, double points, int style = Regular) {
    return {QString::fromLatin1(family), points, (style & Bold) != 0, (style & Italic) != 0};
}

// A place and size in twips, as the screens store them: left, top, width, height.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class Kind { Button, InputField, ExplanationBox, Label, Image };

// One control of a screen. Built with button(), field(), textBox(), label() or image() and
// the chained setters, so that a screen's table reads one control a line: withX(value) sets a
// value, an adjective (graphical, autoSized, stretched, dropTarget) turns a property on.
struct ControlDesc {
    QString name;
    Kind kind = Kind::Label;
    Rect rect;
    int focusIndex = -1;  // images have none
    QString text;         // button or label caption, or explanation text (CR LF line breaks)
    std::optional<Font> font;
    std::optional<Color> background;
    std::optional<Color> foreground;
    bool isGraphical = false;
    QString picture;  // picture file name under the program's pictures
    bool isAutoSized = false;
    bool isStretched = false;
    bool acceptsDrops = false;
    QString accessibleName;  // what a screen reader says for a button that shows only a picture,
                             // or for an input field that no label names
    QString namedField;      // the input field a label names: its buddy, heard as its name

    ControlDesc& withFont(const Font& f) {
        font = f;
        return *this;
    }
    ControlDesc& withBackground(const Color& c) {
        background = c;
        return *this;
    }
    ControlDesc& withForeground(const Color& c) {
        foreground = c;
        return *this;
    }
    ControlDesc& graphical(const QString& pictureName = {}) {
        isGraphical = true;
        picture = pictureName;
        return *this;
    }
    ControlDesc& autoSized() {
        isAutoSized = true;
        return *this;
    }
    ControlDesc& stretched() {
        isStretched = true;
        return *this;
    }
    ControlDesc& dropTarget() {
        acceptsDrops = true;
        return *this;
    }
    ControlDesc& withSpokenName(const QString& name) {
        accessibleName = name;
        return *this;
    }
    // A label that names an input field, so that a screen reader says the label with the field.
    ControlDesc& withNamedField(const char* field) {
        namedField = QString::fromLatin1(field);
        return *this;
    }
};

inline ControlDesc control(Kind kind, const char* name, Rect r, int focus, const QString& text) {
    ControlDesc d;
    d.name = QString::fromLatin1(name);
    d.kind = kind;
    d.rect = r;
    d.focusIndex = focus;
    d.text = text;
    return d;
}
inline ControlDesc button(const char* name, Rect r, int focus, const QString& caption = {}) {
    return control(Kind::Button, name, r, focus, caption);
}
inline ControlDesc field(const char* name, Rect r, int focus) {
    return control(Kind::InputField, name, r, focus, {});
}
inline ControlDesc textBox(const char* name, Rect r, int focus, const QString& text) {
    return control(Kind::ExplanationBox, name, r, focus, text);
}
inline ControlDesc label(const char* name, Rect r, int focus, const QString& caption) {
    return control(Kind::Label, name, r, focus, caption);
}
inline ControlDesc image(const char* name, Rect r, const QString& pictureName) {
    ControlDesc d = control(Kind::Image, name, r, -1, {});
    d.picture = pictureName;
    return d;
}

enum class StartUp { Manual, Centred, SystemDefault };
enum class Frame { SizableTool, Sizable };

// A screen's window properties; the defaults are those that hold where a screen gives none.
struct WindowDesc {
    QString name;
    QString caption;  // leading blanks included
    int clientWidth = 0;
    int clientHeight = 0;
    int storedLeft = 0;
    int storedTop = 0;
    StartUp startUp = StartUp::Manual;
    Frame frame = Frame::Sizable;
    bool closeBox = true;
    bool minMaxBoxes = true;
    bool movable = true;
    bool taskbarButton = true;
    Color background = kButtonFace;
    QString backgroundPicture;
    QString icon;
    Font font;
};

// A screen: its window and its controls, front to back as stored.
struct ScreenDesc {
    WindowDesc window;
    std::vector<ControlDesc> controls;
};

// A caption preceded by the given number of blanks.
inline QString blanks(int count, const QString& text) {
    return QString(count, u' ') + text;
}

}  // namespace description
