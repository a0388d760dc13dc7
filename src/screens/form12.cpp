// Form12: the profitability ratios, second screen, captioned «Razones de rentabilidad».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Describes a screen that works out three profitability ratios, CC, UA and DA, each in its own
// band with a heading, an explanation, input fields and a formula button. The controls are laid
// out first and the actions then refer to them by name, so both lists must agree on strings such
// as "Text10". Results aren't passed from one ratio to another: each formula reads just the fields
// of its own band. One button clears all the inputs and another goes back to screen 2.
const QString kCommonEquityText =
    u"Indica el rendimiento que se obtiene sobre el valor en libros del capital contable.\r\n"_s;
const QString kEarningsPerShareText =
    u"Representa el total de ganancias que se obtienen por cada acción ordinaria vigente.\r\n"_s;
// Ends with a line break like the other explanations. It belongs to Text9 in the DA band, not to
// an input field, so the clear action leaves it alone.
const QString kDividendsPerShareText =
    u"Esta representa el monto que se paga a cada accionista al terminar el periodo de "
    u"operaciones.\r\n"_s;

}  // namespace

// Takes no input and returns a self-contained Screen. Control names need to be unique just within
// this screen: Text1 is an explanation here, while other screens use that name for an input field.
Screen form12() {
    const Color kWhite = rgb(0xFFFFFF);
    // No headingText is given, so headings keep the default colour of Style, while field labels
    // get their own. The initialisers must stay in the declaration order of Style.
    const Style style{
        .explanationFont = font("Papyrus", 12, Bold),
        .explanationBack = kWhite,
        .fieldBack = kWhite,
        .fieldLabelFont = font("MS Sans Serif", 13.5, Bold),
        .fieldLabelText = rgb(0x400040),
        .headingFont = font("Forte", 21.75),
        .formulaFont = font("MS Sans Serif", 12, Bold),
    };
    // The stored left position is negative, so code that handles these coordinates must keep them
    // signed.
    WindowDesc window{
        .name = "Form12",
        .caption = blanks(0, u"Razones de rentabilidad"_s),
        .clientWidth = 15225,
        .clientHeight = 9855,
        .storedLeft = -135,
        .storedTop = 690,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = true,
        .taskbarButton = false,
        .background = kButtonFace,
    };
    // Two divider images split the screen into bands. Image5 covers heights 3360 to 3585 and
    // Image2 covers 6000 to 6225, so CC inputs must end above 3360 (Text5 ends at 2880 + 375 =
    // 3255) and the UA controls must fit between the two. The spheres picture overlaps all the
    // bands and stands last in the list.
    std::vector<ControlDesc> controls = {
        formulaButton(style, "Command4", {9960, 7440, 4695, 1095}, 23,
                      u"DA = Dividendos pagados / Número de acciones ordinarias vigentes"_s),
        inputField(style, "Text11", {7320, 7920, 1455, 375}, 22),
        inputField(style, "Text10", {7320, 7320, 1455, 375}, 21),
        explanation(style, "Text9", {1560, 6720, 10935, 495}, 20, kDividendsPerShareText),
        explanation(style, "Text8", {2280, 4200, 9855, 495}, 16, kEarningsPerShareText),
        inputField(style, "Text7", {8040, 4800, 1455, 375}, 15),
        inputField(style, "Text6", {8040, 5280, 1455, 375}, 14),
        formulaButton(
            style, "Command3", {10200, 4800, 4695, 1095}, 13,
            u"UA = Utilidades disponibles para acciones ordinarias / Número de acciones ordinarias en cirulación"_s),
        inputField(style, "Text5", {7680, 2880, 1455, 375}, 10),
        inputField(style, "Text4", {7680, 2280, 1455, 375}, 9),
        backButton("Command1", {7920, 9000, 1095, 615}, 5),
        formulaButton(
            style, "Command2", {10080, 1200, 4695, 1095}, 4,
            u"CC = Utilidades netas después de impuestos - Dividendos preferentes / Capital Contable - Capital preferente."_s),
        inputField(style, "Text3", {7680, 1800, 1455, 375}, 3),
        inputField(style, "Text2", {7680, 1080, 1455, 375}, 2),
        explanation(style, "Text1", {3480, 480, 9375, 495}, 1, kCommonEquityText),
        clearButton("Command5", {4440, 8520, 2415, 1095}, 0),
        fieldLabel(style, "Label14", {960, 7920, 5655, 360}, 26,
                   u"Número de acciones ordinarias vigentes"_s)
            .withNamedField("Text11"),
        fieldLabel(style, "Label13", {3240, 7320, 2865, 360}, 25, u"Dividendos pagados"_s)
            .withNamedField("Text10"),
        heading(style, "Label11", {3480, 6240, 5070, 480}, 24, u"Dividendos por acción (DA)"_s),
        image("Image2", {0, 6000, 19290, 225}, "divider.gif").stretched(),
        heading(style, "Label10", {4200, 3720, 5055, 480}, 19, u"Utilidades por acción  (UA)"_s),
        fieldLabel(style, "Label8", {840, 4800, 6525, 360}, 18,
                   u"Utilidades Disponibles para acciones odinarias"_s)
            .withNamedField("Text7"),
        fieldLabel(style, "Label7", {840, 5280, 6465, 360}, 17,
                   u"Número de acciones ordinarias en circulación"_s)
            .withNamedField("Text6"),
        fieldLabel(style, "Label6", {4200, 2280, 2250, 360}, 12, u"Capital contable"_s)
            .withNamedField("Text4"),
        fieldLabel(style, "Label2", {4080, 2880, 2580, 360}, 11, u"Capital preferente."_s)
            .withNamedField("Text5"),
        image("Image5", {0, 3360, 19290, 225}, "divider.gif").stretched(),
        fieldLabel(style, "Label5", {3240, 1680, 3345, 360}, 8, u"Dividendos preferentes."_s)
            .withNamedField("Text3"),
        fieldLabel(style, "Label4", {2040, 1080, 5460, 360}, 7,
                   u"Utilidades netas después de impuestos"_s)
            .withNamedField("Text2"),
        heading(style, "Label1", {5400, 0, 6720, 480}, 6, u"Rendimiento del capital común (CC)"_s),
        image("Image4", {480, 120, 1350, 2100}, "moneyman.gif"),
        image("Image1", {0, -120, 19200, 11400}, "spheres.jpg").stretched(),
    };
    // CC needs both pairs of brackets: with Text2 = 100, Text3 = 20, Text4 = 500 and Text5 = 100
    // it gives 80 / 400 = 0.2. It has a value just while Text4 and Text5 differ. In UA the
    // higher-numbered field, Text7, is the dividend, so 900 in Text7 and 300 in Text6 give 3;
    // swapping them would invert the ratio. The clear list must gain the name of any input field
    // added above.
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command2", {"Text2", "Text3", "Text4", "Text5"},
                      "(Text2 - Text3) / (Text4 - Text5)"),                  // CC
        numberFormula("Command3", {"Text7", "Text6"}, "Text7 / Text6"),      // UA
        numberFormula("Command4", {"Text10", "Text11"}, "Text10 / Text11"),  // DA
        clearList("Command5",
                  {"Text2", "Text3", "Text5", "Text6", "Text7", "Text4", "Text10", "Text11"}),
    };
    // The inner braces group the window with its controls, and the actions stay beside that pair.
    // window is copied, while the two vectors give up their contents.
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
