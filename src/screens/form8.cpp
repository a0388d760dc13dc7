// Form8: the origin of capital, captioned «Origen del capital».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Describes a window that sets three kinds of liability against the same equity. Four fields serve
// three formula buttons, because all the formulas divide by the one equity field. Each button
// works on its own, so a single ratio needs just its liability and the equity filled in. The
// fields are known to labels and actions by their control names.
const QString kOriginText =
    u"Con este grupo de razones se conoce en qué proporción la inversión de la empresa proviene "
    u"del capital propio y en qué proporción del capital de terceros.\r\n"_s;

}  // namespace

Screen form8() {
    const Font kTextFont = font("MS Sans Serif", 13.5);
    const Color kDarkBlue = rgb(0x0000C0);
    const Color kWhite = rgb(0xFFFFFF);
    // The heading members are left at their defaults because this screen has no heading() control.
    const Style style{
        .explanationFont = kTextFont,
        .explanationBack = kDarkBlue,
        .explanationText = kWhite,
        .fieldBack = kDarkBlue,
        .fieldText = kWhite,
        .fieldLabelFont = kTextFont,
        .fieldLabelText = kWhite,
    };
    // The caption consists of 45 blanks followed by the words, all one string.
    WindowDesc window{
        .name = "Form8",
        .caption = blanks(45, u"Origen del capital"_s),
        .clientWidth = 10860,
        .clientHeight = 4590,
        .storedLeft = 5520,
        .storedTop = 5805,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = rgb(0x800080),
    };
    // The shared equity field, Text4, is the lowest of the four at height 3600, below Text5 at
    // 3000, so the names do not give the order on the screen. Two captions are written with and
    // without blanks(), and only the wrapped one gets leading blanks.
    std::vector<ControlDesc> controls = {
        clearButton("Command6", {8160, 1440, 2415, 1095}, 13),
        formulaButton(style, "Command4", {4800, 3480, 3015, 735}, 12,
                      u"Pasivo a largo plazo / Capital contable"_s),
        explanation(style, "Text1", {480, 120, 9255, 1215}, 7, kOriginText),
        inputField(style, "Text2", {2880, 1800, 1215, 375}, 6),
        inputField(style, "Text3", {2880, 2400, 1215, 375}, 5),
        // The eight leading blanks are part of the caption.
        formulaButton(style, "Command2", {4800, 1560, 3015, 735}, 4,
                      blanks(8, u"Pasivo total / Capital contable"_s)),
        formulaButton(style, "Command3", {4800, 2520, 3015, 735}, 3,
                      u"Pasivo a corto plazo / Capital contable"_s),
        inputField(style, "Text4", {2880, 3600, 1215, 375}, 2),
        inputField(style, "Text5", {2880, 3000, 1215, 375}, 1),
        backButton("Command1", {8640, 3120, 1095, 615}, 0),
        fieldLabel(style, "Label2", {240, 1920, 1395, 360}, 11, u"Pasivo total"_s)
            .withNamedField("Text2"),
        fieldLabel(style, "Label3", {120, 2520, 2505, 360}, 10, u"Pasivo a corto plazo"_s)
            .withNamedField("Text3"),
        fieldLabel(style, "Label4", {120, 3720, 1995, 360}, 9, u"Capital contable"_s)
            .withNamedField("Text4"),
        fieldLabel(style, "Label5", {0, 3120, 2505, 360}, 8, u"Pasivo a largo plazo"_s)
            .withNamedField("Text5"),
        image("Image1", {0, 0, 15360, 11520}, "spheres.jpg").stretched(),
    };
    // With liabilities of 600 in total, 200 short-term and 400 long-term, and equity of 800, the
    // results are 0.75, 0.25 and 0.5. The last two add up to the first when the typed amounts do,
    // but no formula compares them. Renaming Text4 touches all three formulas, the clear list and
    // its label.
    std::vector<Action> actions = {
        navigate("Command1", 2),
        // Each liability over the equity: its own field is read first, then the shared one.
        numberFormula("Command2", {"Text2", "Text4"}, "Text2 / Text4"),  // total liabilities
        numberFormula("Command3", {"Text3", "Text4"}, "Text3 / Text4"),  // short-term liabilities
        numberFormula("Command4", {"Text5", "Text4"}, "Text5 / Text4"),  // long-term liabilities
        clearList("Command6", {"Text2", "Text3", "Text4", "Text5"}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
