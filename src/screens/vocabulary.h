#pragma once

#include <QString>
#include <optional>

#include "description/description.h"

// The words the calculator screens are told in: each role a control plays, and the controls
// that every calculator screen shares. The looks of the roles differ by screen, so each screen
// file states its own Style; a role a screen leaves open keeps the default of the control's kind.
namespace screens {

struct Style {
    // Explanation boxes.
    std::optional<description::Font> explanationFont;
    std::optional<description::Color> explanationBack;
    std::optional<description::Color> explanationText;
    // Input fields.
    std::optional<description::Color> fieldBack;
    std::optional<description::Color> fieldText;
    // The labels that name the fields.
    description::Font fieldLabelFont;
    std::optional<description::Color> fieldLabelText;
    // The headings over the ratios.
    description::Font headingFont;
    std::optional<description::Color> headingText;
    bool headingAutoSized = true;
    // The buttons that bear the formulas.
    std::optional<description::Font> formulaFont;
    bool formulaGraphical = false;
    QString formulaPicture;  // shown only where the formula buttons are graphical
};

inline description::ControlDesc explanation(const Style& style, const char* name,
                                            description::Rect r, int focus, const QString& text) {
    description::ControlDesc d = description::textBox(name, r, focus, text);
    d.font = style.explanationFont;
    d.background = style.explanationBack;
    d.foreground = style.explanationText;
    return d;
}

inline description::ControlDesc inputField(const Style& style, const char* name,
                                           description::Rect r, int focus) {
    description::ControlDesc d = description::field(name, r, focus);
    d.background = style.fieldBack;
    d.foreground = style.fieldText;
    return d;
}

inline description::ControlDesc fieldLabel(const Style& style, const char* name,
                                           description::Rect r, int focus, const QString& caption) {
    description::ControlDesc d = description::label(name, r, focus, caption).autoSized();
    d.font = style.fieldLabelFont;
    d.foreground = style.fieldLabelText;
    return d;
}

inline description::ControlDesc heading(const Style& style, const char* name, description::Rect r,
                                        int focus, const QString& caption) {
    description::ControlDesc d = description::label(name, r, focus, caption);
    d.font = style.headingFont;
    d.foreground = style.headingText;
    d.isAutoSized = style.headingAutoSized;
    return d;
}

inline description::ControlDesc formulaButton(const Style& style, const char* name,
                                              description::Rect r, int focus,
                                              const QString& caption) {
    description::ControlDesc d = description::button(name, r, focus, caption);
    d.font = style.formulaFont;
    if (style.formulaGraphical) d.graphical(style.formulaPicture);
    return d;
}

// The back button: the Back picture, no caption.
inline description::ControlDesc backButton(const char* name, description::Rect r, int focus) {
    using namespace Qt::Literals::StringLiterals;
    return description::button(name, r, focus).graphical("back.gif").withSpokenName(u"Back"_s);
}

// The clear button: "Borrar" over the eraser and pencil.
inline description::ControlDesc clearButton(const char* name, description::Rect r, int focus) {
    using namespace Qt::Literals::StringLiterals;
    return description::button(name, r, focus, u"Borrar"_s).graphical("eraser.gif");
}

// The button that leads on to the group's next screen, over the NEXT picture.
inline description::ControlDesc continuationButton(const char* name, description::Rect r,
                                                   int focus) {
    using namespace Qt::Literals::StringLiterals;
    return description::button(name, r, focus, u"Continuación de formulas"_s)
        .withFont(description::font("MS Sans Serif", 8.25, description::Bold))
        .graphical("next.gif");
}

}  // namespace screens
