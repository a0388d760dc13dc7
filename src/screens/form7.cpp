// Form7: the solvency analysis, captioned «Análisis de solvencia o liquidez».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Describes a window with two solvency ratios, the second of which takes the inventory off the
// current assets first. Five fields feed two formula buttons: two for the upper section and three
// for the lower. Each formula reads its own section's fields, so current assets and current
// liabilities are typed again for the second ratio. Labels and actions find the fields by control
// name.
const QString kCurrentText =
    u"Nos da como resultado el índice de Solvencia circulante, o de liquidez, con que cuenta la "
    u"empresa para pagar sus deudas a corto plazo."_s;
// Ends in CR LF, which the text above it does not; the pair is part of the string.
const QString kImmediateText =
    u"Esta es una medida más precisa de liquidez, o solvencia inmediata, que tiene la empresa para "
    u"saldar sus deudas de corto plazo.\r\n"_s;

// The runs of blanks are part of the captions and push the words onto their own lines.
const QString kCurrentCaption =
    u"            Solvencia circulante        =             Activo Circulante / Pasivo Circulante"_s;
const QString kImmediateCaption =
    u"            Solvencia inmediata        =           Activo Circulante - Inventario /    Pasivo Circulante"_s;

}  // namespace

Screen form7() {
    // One font serves both explanations and field labels, so changing it alters both.
    const Font kTextFont = font("MS Sans Serif", 13.5);
    const Color kDarkBlue = rgb(0x0000C0);
    const Color kWhite = rgb(0xFFFFFF);
    // Dark blue backs and white text belong together in explanations and fields, so change them as
    // a pair to keep the text readable. headingAutoSized is turned off, and both headings state
    // the same size, 3015 by 375; a longer heading needs a wider rectangle.
    const Style style{
        .explanationFont = kTextFont,
        .explanationBack = kDarkBlue,
        .explanationText = kWhite,
        .fieldBack = kDarkBlue,
        .fieldText = kWhite,
        .fieldLabelFont = kTextFont,
        .fieldLabelText = kWhite,
        .headingFont = font("Forte", 15.75),
        .headingText = kWhite,
        .headingAutoSized = false,
    };
    // The caption starts with 38 blanks, which count as part of the string.
    WindowDesc window{
        .name = "Form7",
        .caption = blanks(38, u"Análisis de solvencia o liquidez"_s),
        .clientWidth = 10740,
        .clientHeight = 6285,
        .storedLeft = 4095,
        .storedTop = 4635,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = rgb(0x800080),
    };
    // Text6 sits among the inputs by name but is the second explanation. In the lower section
    // Text5 takes the assets, Text4 the inventory and Text7 the liabilities, at heights 4440, 5040
    // and 5640. Image1 starts above and to the left of the window, yet still covers it: -480 +
    // 15360 = 14880 across and -2640 + 11520 = 8880 down.
    std::vector<ControlDesc> controls = {
        clearButton("Command6", {8160, 1920, 2415, 1095}, 17),
        inputField(style, "Text7", {2400, 5640, 1215, 375}, 16),
        explanation(style, "Text6", {240, 3360, 9255, 855}, 11, kImmediateText),
        inputField(style, "Text5", {2400, 4440, 1215, 375}, 10),
        inputField(style, "Text4", {2400, 5040, 1215, 375}, 9),
        formulaButton(style, "Command3", {4440, 4560, 3015, 735}, 8, kImmediateCaption),
        formulaButton(style, "Command2", {4440, 1920, 3015, 735}, 7, kCurrentCaption),
        inputField(style, "Text3", {2400, 2400, 1215, 375}, 6),
        inputField(style, "Text2", {2400, 1800, 1215, 375}, 4),
        explanation(style, "Text1", {240, 720, 9735, 855}, 2, kCurrentText),
        backButton("Command1", {9000, 5040, 1095, 735}, 0),
        fieldLabel(style, "Label7", {120, 5520, 2115, 360}, 15, u"Pasivo circulante"_s)
            .withNamedField("Text7"),
        heading(style, "Label6", {3240, 3000, 3015, 375}, 14, u"Solvencia inmediata"_s),
        fieldLabel(style, "Label5", {120, 4440, 2055, 360}, 13, u"Activo circulante"_s)
            .withNamedField("Text5"),
        fieldLabel(style, "Label4", {240, 5040, 1215, 360}, 12, u"Inventario"_s)
            .withNamedField("Text4"),
        fieldLabel(style, "Label3", {240, 2400, 2115, 360}, 5, u"Pasivo circulante"_s)
            .withNamedField("Text3"),
        fieldLabel(style, "Label2", {120, 1680, 2055, 360}, 3, u"Activo circulante"_s)
            .withNamedField("Text2"),
        heading(style, "Label1", {3240, 360, 3015, 375}, 1, u"Solvencia circulante"_s),
        image("Image1", {-480, -2640, 15360, 11520}, "spheres.jpg").stretched(),
    };
    // With assets of 900, inventory of 300 and liabilities of 400, the current ratio is 900 / 400
    // = 2.25 and the immediate one (900 - 300) / 400 = 1.5. Without the parentheses the second
    // would be 900 - 0.75 = 899.25. The clear list must name every input field, five at present.
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command2", {"Text2", "Text3"}, "Text2 / Text3"),  // current solvency
        // Subtracts before it divides, although the caption shows no parentheses.
        numberFormula("Command3", {"Text5", "Text4", "Text7"},
                      "(Text5 - Text4) / Text7"),  // immediate solvency
        clearList("Command6", {"Text2", "Text3", "Text4", "Text5", "Text7"}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
