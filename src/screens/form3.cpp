// Form3: the debt ratios, captioned «Razones de endeudamiento».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Builds the description of a window that works out three debt ratios from six typed amounts. The
// function composes plain data: a window, controls that mostly draw on one shared Style, and
// actions, returned together as one Screen. Actions and controls meet through name strings, so a
// renamed control must also be renamed in the actions and in withNamedField. Nothing is kept
// between calls, since each call builds its lists afresh from the constant texts.
const QString kDebtText =
    u"Mide la proporción del total de activos aportados por los acreedores a la empresa.\r\n"_s;
const QString kLiabilitiesCapitalText =
    u"Indica la relación entre los fondos a largo plazo que proporcionan los acreedores y los "
    u"que aportan los dueños de la compañía.\r\n"_s;
// The CR LF pairs inside the sentence stand in place of the space between two words and fix the
// line breaks, so rewording the text means placing them anew.
const QString kTotalCapitalisationText =
    u"Tiene el mismo objetivo de la razón anterior, pero también indica el porcentaje de\r\n"
    u"los fondos a largo plazo que suministran los acreedores, considerando tanto las deudas\r\n"
    u"a largo plazo como el patrimonio de los dueños.\r\n"_s;

}  // namespace

Screen form3() {
    const Color kPaleBlue = rgb(0xC0C0FF);
    // Designated initialisers must keep the order in which Style declares its members. Members
    // left out, such as the heading colour here, keep their defaults.
    const Style style{
        .explanationFont = font("Papyrus", 12, Bold),
        .explanationBack = kPaleBlue,
        .fieldBack = kPaleBlue,
        .fieldLabelFont = font("MS Sans Serif", 12, Bold),
        .headingFont = font("Forte", 21.75),
        .formulaGraphical = true,
        .formulaPicture = "hatched.gif",
    };
    // Kept apart from the Style because label() takes none: the three «Variables» captions get
    // this font through withFont. The field labels use the same face and size in bold.
    const Font kVariablesFont = font("MS Sans Serif", 12);
    WindowDesc window{
        .name = "Form3",
        .caption = blanks(42, u"Razones de endeudamiento"_s),
        .clientWidth = 12480,
        .clientHeight = 10665,
        .storedLeft = 4095,
        .storedTop = 1485,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = kButtonFace,
    };
    // Text1, Text4 and Text9 are explanations, although they are named like the input fields.
    // backButton() takes no Style, so its colour is set by hand. Image1 covers the client area
    // exactly, with -480 + 12960 = 12480 across and -960 + 11625 = 10665 down, so a new window
    // size needs a new rectangle.
    std::vector<ControlDesc> controls = {
        explanation(style, "Text9", {1800, 6960, 10095, 1215}, 21, kTotalCapitalisationText),
        formulaButton(style, "Command5", {8880, 8520, 2655, 615}, 20,
                      u"RPCT = Deuda a largo  plazo / Capitalización total"_s),
        inputField(style, "Text8", {6360, 8880, 1455, 375}, 19),
        inputField(style, "Text7", {6360, 8400, 1455, 375}, 18),
        clearButton("Command4", {3480, 9480, 2415, 1095}, 17),
        inputField(style, "Text6", {6480, 4800, 1455, 375}, 13),
        inputField(style, "Text5", {6480, 5280, 1455, 375}, 12),
        formulaButton(style, "Command3", {8880, 4920, 2535, 615}, 11,
                      u"RPC = Pasivo a largo plazo / Capital contable"_s),
        explanation(style, "Text4", {1800, 3480, 10095, 855}, 10, kLiabilitiesCapitalText),
        formulaButton(style, "Command2", {7920, 1920, 2535, 375}, 9,
                      u"RE = Total Pasivo / Total Activo"_s),
        inputField(style, "Text3", {5400, 2160, 1455, 375}, 8),
        inputField(style, "Text2", {5400, 1680, 1455, 375}, 7),
        explanation(style, "Text1", {1800, 960, 9615, 495}, 3, kDebtText),
        backButton("Command1", {9120, 9600, 1695, 975}, 0).withBackground(kPaleBlue),
        image("Image4", {0, 5880, 14010, 225}, "divider.gif").stretched(),
        image("Image3", {0, 2520, 14010, 225}, "divider.gif").stretched(),
        heading(style, "Label12", {1920, 6360, 7755, 480}, 25,
                u"Razón Pasivo-Capitalización total (RPCt)"_s),
        fieldLabel(style, "Label11", {3480, 9000, 2295, 300}, 24, u"Capitalización total"_s)
            .withNamedField("Text8"),
        fieldLabel(style, "Label10", {3480, 8520, 2430, 300}, 23, u"Deuda a largo plazo"_s)
            .withNamedField("Text7"),
        label("Label9", {3720, 8160, 990, 300}, 22, u"Variables"_s)
            .withFont(kVariablesFont)
            .autoSized(),
        image("Image2", {240, 3480, 1200, 1605}, "pockets.gif"),
        label("Label8", {3840, 4560, 990, 300}, 16, u"Variables"_s)
            .withFont(kVariablesFont)
            .autoSized(),
        fieldLabel(style, "Label7", {3600, 4920, 2415, 300}, 15, u"Pasivo a largo plazo"_s)
            .withNamedField("Text6"),
        fieldLabel(style, "Label6", {3600, 5400, 1965, 300}, 14, u"Capital contable"_s)
            .withNamedField("Text5"),
        fieldLabel(style, "Label5", {3360, 2160, 1425, 300}, 6, u"Total Activo"_s)
            .withNamedField("Text3"),
        fieldLabel(style, "Label4", {3360, 1680, 1470, 300}, 5, u"Total Pasivo"_s)
            .withNamedField("Text2"),
        label("Label3", {1800, 1920, 990, 300}, 4, u"Variables"_s)
            .withFont(kVariablesFont)
            .autoSized(),
        heading(style, "Label2", {1920, 2880, 5250, 480}, 2, u"Razón Pasivo-Capital (RPC)"_s),
        heading(style, "Label1", {4200, 360, 5565, 480}, 1, u"Razón de endeudamiento (RE)"_s),
        image("Image1", {-480, -960, 12960, 11625}, "swirl.jpg").stretched(),
    };
    // Each formula lists its fields in reading order, and the expression picks them by name: 300
    // in Text6 and 600 in Text5 give an RPC of 0.5. Text8 takes the total capitalisation already
    // summed: for a debt of 300 and equity of 600 the user types 900, and RPCT is about 0.33. A
    // new input field must also join clearList, which names all six.
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command2", {"Text2", "Text3"}, "Text2 / Text3"),  // RE
        numberFormula("Command3", {"Text6", "Text5"}, "Text6 / Text5"),  // RPC
        clearList("Command4", {"Text2", "Text3", "Text5", "Text6", "Text7", "Text8"}),
        numberFormula("Command5", {"Text7", "Text8"}, "Text7 / Text8"),  // RPCT
    };
    // Both vectors are moved into the result, so nothing may read them after this line.
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
