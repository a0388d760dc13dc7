// Form9: the capital investment, captioned «Inversión de capital».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Describes a small window with one ratio, fixed assets over equity, shown as two labelled fields,
// a formula button, a clear button and a way back. The action of the formula button names both
// fields and the expression, and the same names tie the labels to the fields. The Screen returned
// is plain data built anew on each call.
const QString kInvestmentText =
    u"Este indicador nos muestra que parte del capital contable se invirtió con el\r\n"
    u"fin de adquirir los activos fijos con los cuales se trabaja y opera la firma.\r\n"_s;

}  // namespace

Screen form9() {
    const Color kBlack = rgb(0x000000);
    const Color kWhite = rgb(0xFFFFFF);
    // White on black is set for explanation and fields as a pair. The field labels have white text
    // too but no background of their own here.
    const Style style{
        .explanationFont = font("Tahoma", 12),
        .explanationBack = kBlack,
        .explanationText = kWhite,
        .fieldBack = kBlack,
        .fieldText = kWhite,
        .fieldLabelFont = font("Forte", 18),
        .fieldLabelText = kWhite,
        // Graphical without a picture: the caption on the plain button face.
        .formulaGraphical = true,
    };
    WindowDesc window{
        .name = "Form9",
        .caption = blanks(40, u"Inversión de capital"_s),
        .clientWidth = 11130,
        .clientHeight = 3915,
        .storedLeft = 6330,
        .storedTop = 5220,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = kButtonFace,
    };
    // Image1 meets the right edge exactly, as -120 + 11250 = 11130 is the client width, so
    // widening the window means widening the picture. It is 4530 high and runs past the client
    // height of 3915.
    std::vector<ControlDesc> controls = {
        clearButton("Command6", {6120, 2520, 2895, 1095}, 7),
        formulaButton(style, "Command2", {6120, 1440, 3015, 855}, 6,
                      u"Inversión del capital = Activo fijo / Capital contable"_s),
        inputField(style, "Text3", {3120, 2640, 2415, 495}, 5),
        inputField(style, "Text2", {3000, 1800, 2415, 375}, 3),
        explanation(style, "Text1", {1080, 360, 8295, 855}, 1, kInvestmentText),
        backButton("Command1", {9240, 1800, 1215, 615}, 0),
        fieldLabel(style, "Label2", {120, 2640, 2580, 390}, 4, u"Capital contable"_s)
            .withNamedField("Text3"),
        fieldLabel(style, "Label1", {480, 1800, 1605, 390}, 2, u"Activo Fijo"_s)
            .withNamedField("Text2"),
        image("Image1", {-120, 0, 11250, 4530}, "stars.gif").stretched(),
    };
    // Fixed assets of 300 in Text2 and equity of 600 in Text3 give 0.5, a fraction and not a
    // percentage. Text1 is the explanation and stays out of the clear list.
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command2", {"Text2", "Text3"}, "Text2 / Text3"),  // capital investment
        clearList("Command6", {"Text2", "Text3"}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
