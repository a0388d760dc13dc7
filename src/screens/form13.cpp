// Form13: the liquidity ratios, second screen, captioned «Razones de liquidez».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Describes a screen of five liquidity ratios: two turnovers, each a plain quotient of two fields,
// and three periods in days, each 360 divided by a turnover. A period reads a turnover from its
// own input field, so the user types in the RCC or RCP figure to go on to PPCC or PPCP. Controls
// and actions meet by name alone. Two buttons lead away, one to screen 14 and one back to screen
// 5.
const QString kPpiText =
    u"Representa el promedio de días que un artículo permanece en el inventario de la "
    u"empresa.\r\n"_s;
// Explains the quotient of Command3. The next text explains the period that Command4 derives from
// the same kind of turnover, so the two should stay consistent.
const QString kRccText =
    u"Mide la liquidez de las cuentas por cobrar por medio de su rotación.\r\n"_s;
const QString kPpccText =
    u"Es una razón que indica y permite evaluar la política de crédito y cobro de la "
    u"compañía.\r\n"_s;
const QString kRcpText =
    u"Sirve para calcular el número de veces que las cuentas por pagar se convierten en efectivo "
    u"en el curso del año.\r\n"_s;
// Shown in Text12, the explanation for the last ratio on the screen, whose formula is 360 /
// Text11.
const QString kPpcpText = u"Permite vislumbrar las normas de pago de la empresa.\r\n"_s;

}  // namespace

// Assembles the description from local values and the constant texts above, so repeated calls give
// equal, independent screens. It does no arithmetic itself: the formulas leave here as text.
Screen form13() {
    const Color kWhite = rgb(0xFFFFFF);
    // White label and heading text is set against a purple window and a wood picture, while fields
    // and explanations get a white background. A change to the backdrop has to be checked against
    // these text colours.
    const Style style{
        .explanationFont = font("Papyrus", 12, Bold),
        .explanationBack = kWhite,
        .fieldBack = kWhite,
        .fieldLabelFont = font("MS Sans Serif", 13.5, Bold),
        .fieldLabelText = kWhite,
        .headingFont = font("Forte", 21.75),
        .headingText = kWhite,
        .formulaFont = font("MS Sans Serif", 12, Bold),
    };
    WindowDesc window{
        .name = "Form13",
        .caption = blanks(0, u"Razones de liquidez"_s),
        .clientWidth = 14295,
        .clientHeight = 10815,
        .storedLeft = 60,
        .storedTop = 180,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = true,
        .taskbarButton = false,
        .background = rgb(0x800080),
    };
    // The list doesn't run from top to bottom: the PPCP controls near height 9000 come before the
    // PPI ones near 480, so use the second number of a rectangle to find a control on screen.
    // withNamedField ties a label to its input, and the numbers in the names don't match: Label5
    // belongs to Text11 and Label12 to Text3. The wood picture starts at -240 and is 16815 wide,
    // so it reaches 16575, past the client width of 14295.
    std::vector<ControlDesc> controls = {
        continuationButton("Command8", {12120, 4680, 1695, 1575}, 31),
        clearButton("Command7", {11520, 3120, 2415, 1095}, 30),
        explanation(style, "Text12", {2160, 9000, 6255, 495}, 27, kPpcpText),
        inputField(style, "Text11", {5400, 9720, 1455, 375}, 26),
        formulaButton(style, "Command6", {7560, 9720, 4335, 855}, 25,
                      u"PPCP = 360 / Rotación de cuentas por pagar"_s),
        explanation(style, "Text10", {240, 6960, 12735, 495}, 22, kRcpText),
        inputField(style, "Text9", {5040, 7560, 1455, 375}, 21),
        inputField(style, "Text3", {5040, 8160, 1455, 375}, 20),
        formulaButton(style, "Command5", {6960, 7680, 4455, 735}, 19,
                      u"RCP = Compras anuales a crédito / Promedio de cuentas por pagar"_s),
        backButton("Command1", {11880, 2040, 975, 615}, 10),
        explanation(style, "Text1", {240, 480, 10335, 495}, 9, kPpiText),
        inputField(style, "Text2", {4920, 1320, 1455, 375}, 8),
        formulaButton(style, "Command2", {7680, 1200, 3495, 735}, 7,
                      u"PPI = 360 /  Rotación del inventario"_s),
        explanation(style, "Text4", {2160, 2640, 7935, 495}, 6, kRccText),
        inputField(style, "Text5", {4800, 3120, 1455, 375}, 5),
        inputField(style, "Text6", {4800, 3720, 1455, 375}, 4),
        formulaButton(style, "Command3", {6720, 3240, 4455, 735}, 3,
                      u"RCC = Ventas anuales a crédito / Promedio de cuentas por cobrar"_s),
        explanation(style, "Text7", {1320, 4800, 10095, 495}, 2, kPpccText),
        inputField(style, "Text8", {5160, 5520, 1455, 375}, 1),
        formulaButton(style, "Command4", {7320, 5520, 4335, 855}, 0,
                      u"PPCC = 360 / Rotación de cuentas por cobrar"_s),
        heading(style, "Label17", {3000, 8400, 8385, 480}, 29,
                u"Plazo promedio de cuentas por pagar  (PPCP"_s),
        fieldLabel(style, "Label5", {720, 9720, 4305, 360}, 28, u"Rotación de cuentas por pagar"_s)
            .withNamedField("Text11"),
        fieldLabel(style, "Label14", {840, 7560, 3735, 360}, 24, u"Compras anuales a crédito"_s)
            .withNamedField("Text9"),
        fieldLabel(style, "Label12", {120, 8160, 4440, 360}, 23, u"Promedio de cuentas por pagar"_s)
            .withNamedField("Text3"),
        heading(style, "Label1", {2640, 0, 6600, 480}, 18, u"Plazo promedio de inventario (PPI)"_s),
        fieldLabel(style, "Label4", {1320, 1320, 3210, 360}, 17, u"Rotación del inventario"_s)
            .withNamedField("Text2"),
        heading(style, "Label2", {2640, 2040, 6885, 480}, 16,
                u"Rotación de cuentas por cobrar (RCC)"_s),
        fieldLabel(style, "Label7", {960, 3120, 3450, 360}, 15, u"Ventas anuales a crédito"_s)
            .withNamedField("Text5"),
        fieldLabel(style, "Label8", {120, 3720, 4545, 360}, 14, u"Promedio de cuentas por cobrar"_s)
            .withNamedField("Text6"),
        heading(style, "Label9", {2880, 4200, 8445, 480}, 13,
                u"Plazo promedio de cuentas por cobrar (PPCC)"_s),
        fieldLabel(style, "Label11", {480, 5520, 4410, 360}, 12,
                   u"Rotación de cuentas por cobrar"_s)
            .withNamedField("Text8"),
        heading(style, "Label13", {3600, 6480, 6840, 480}, 11,
                u"Rotación de cuentas por pagar (RCP)"_s),
        image("Image1", {-240, -120, 16815, 11415}, "wood.jpg").stretched(),
    };
    // Yearly credit sales of 1200 in Text5 and average receivables of 200 in Text6 give an RCC of
    // 6. Typed into Text8, that 6 gives a PPCC of 360 / 6 = 60 days. No action copies it across.
    // The period formulas fix the year at 360 days, a figure repeated in three expressions and
    // three button captions, which must change together. RCP divides Text9 by Text3, and both are
    // inputs here, so both are in the clear list.
    std::vector<Action> actions = {
        navigate("Command8", 14),
        navigate("Command1", 5),
        numberFormula("Command2", {"Text2"}, "360 / Text2"),             // PPI
        numberFormula("Command3", {"Text5", "Text6"}, "Text5 / Text6"),  // RCC
        numberFormula("Command4", {"Text8"}, "360 / Text8"),             // PPCC
        numberFormula("Command5", {"Text9", "Text3"}, "Text9 / Text3"),  // RCP
        numberFormula("Command6", {"Text11"}, "360 / Text11"),           // PPCP
        clearList("Command7", {"Text2", "Text5", "Text6", "Text8", "Text9", "Text3", "Text11"}),
    };
    // Moving the vectors hands over their storage instead of copying every control and action. The
    // field and button names inside them are unchanged by this.
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
