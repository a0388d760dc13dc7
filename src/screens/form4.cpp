// Form4: the profitability ratios, first screen, captioned «Razones de rentabilidad».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Describes a window that explains five profitability ratios and calculates three of them. Those
// three each have two input fields and a formula button, whose action names the fields to read and
// the expression to apply; the operating and net margins have a heading and a text, so no action
// refers to them. One button clears the six inputs, and two others navigate, one back and one on
// to a further screen. Controls, labels and actions are tied together by control name.
const QString kGrossMarginText =
    u"Indica el porcentaje que queda sobre las ventas después de que la empresa ha pagado su "
    u"mercancía.\r\n"_s;
// The literals are joined before the suffix applies, giving one string with three fixed lines.
// Each CR LF inside the sentences replaces a space.
const QString kOperatingMarginText =
    u"Representan las utilidades netas que gana la empresa en el valor de cada venta.\r\n"
    u"Se obtienen al separar los cargos financieros y gubernamentales, de modo que\r\n"
    u"muestran únicamente las utilidades que produce la operación de la empresa.\r\n"_s;
const QString kNetMarginText =
    u"Determina el porcentaje que queda en cada venta después de deducir todos los gastos,\r\n"
    u"incluyendo los impuestos.\r\n"_s;
const QString kAssetTurnoverText =
    u"Indica la eficiencia con que la empresa puede utilizar sus activos para generar ventas.\r\n"_s;
const QString kReturnOnInvestmentText =
    u"Determina la efectividad total de la administración para generar utilidades con los "
    u"activos disponibles.\r\n"_s;

}  // namespace

Screen form4() {
    // The hexadecimal digits give red, green and blue in that order: C0, C0 and FF make the pale
    // blue, and 00, FF and FF the cyan.
    const Color kPaleBlue = rgb(0xC0C0FF);
    const Color kCyan = rgb(0x00FFFF);
    // Cyan goes to the field labels and headings, which stand against the dark blue window and its
    // picture; explanations and fields have the pale blue behind them instead. A change to the
    // window's background should be checked against both label and heading colours.
    const Style style{
        .explanationFont = font("Papyrus", 12, Bold),
        .explanationBack = kPaleBlue,
        .fieldBack = kPaleBlue,
        .fieldLabelFont = font("MS Sans Serif", 13.5, Bold),
        .fieldLabelText = kCyan,
        .headingFont = font("Forte", 21.75),
        .headingText = kCyan,
        .formulaFont = font("MS Sans Serif", 12, Bold),
    };
    // The caption holds 85 blanks before its 23 characters, 108 in all, so comparing it with the
    // bare words fails. The close box is off, which leaves Command1 and Command6 as the controls
    // with a way to another screen.
    WindowDesc window{
        .name = "Form4",
        .caption = blanks(85, u"Razones de rentabilidad"_s),
        .clientWidth = 14325,
        .clientHeight = 10275,
        .storedLeft = -135,
        .storedTop = 690,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = rgb(0x000080),
    };
    // Total assets are asked for twice, in Text8 for RAT and in Text11 for REI, and no action
    // copies one into the other. The list does not follow the layout from top to bottom; the
    // second number of each rectangle does, for instance 1200 for the sales field and 9360 for the
    // net profit field.
    std::vector<ControlDesc> controls = {
        continuationButton("Command6", {12240, 6120, 1575, 1575}, 27),
        clearButton("Command5", {11400, 1200, 2415, 975}, 26),
        formulaButton(style, "Command4", {8040, 9240, 5895, 735}, 22,
                      u"REI = Utilidades netas después de impuestos / Activos totales."_s),
        inputField(style, "Text11", {5880, 9840, 1455, 375}, 21),
        inputField(style, "Text10", {5880, 9360, 1455, 375}, 20),
        explanation(style, "Text9", {1200, 8400, 11895, 615}, 19, kReturnOnInvestmentText),
        formulaButton(style, "Command3", {8280, 6960, 3495, 735}, 15,
                      u"RAT = Ventas anuales / Activos totales"_s),
        inputField(style, "Text8", {5880, 7440, 1455, 375}, 14),
        inputField(style, "Text7", {5880, 6960, 1455, 375}, 13),
        explanation(style, "Text6", {1560, 6360, 10455, 495}, 12, kAssetTurnoverText),
        explanation(style, "Text5", {1920, 4560, 11775, 855}, 10, kNetMarginText),
        explanation(style, "Text4", {1920, 2880, 11775, 1215}, 8, kOperatingMarginText),
        explanation(style, "Text1", {1440, 600, 11775, 495}, 4, kGrossMarginText),
        inputField(style, "Text2", {4320, 1200, 1455, 375}, 3),
        inputField(style, "Text3", {4320, 1800, 1455, 375}, 2),
        formulaButton(style, "Command2", {6120, 1320, 3495, 735}, 1,
                      u"MB = Ventas - Costos de lo vendido / Ventas"_s),
        backButton("Command1", {10080, 1440, 1095, 615}, 0),
        image("Image7", {0, 7800, 19290, 225}, "divider.gif").stretched(),
        image("Image6", {-120, 10320, 19290, 225}, "divider.gif").stretched(),
        fieldLabel(style, "Label14", {2160, 9840, 2010, 360}, 25, u"Activos totales"_s)
            .withNamedField("Text11"),
        fieldLabel(style, "Label13", {120, 9360, 5460, 360}, 24,
                   u"Utilidades netas después de impuestos"_s)
            .withNamedField("Text10"),
        heading(style, "Label11", {4200, 7920, 6300, 480}, 23,
                u"Rendimiento de la inversión (REI)"_s),
        image("Image5", {0, 2160, 19290, 225}, "divider.gif").stretched(),
        fieldLabel(style, "Label10", {1560, 7440, 2010, 360}, 18, u"Activos totales"_s)
            .withNamedField("Text8"),
        fieldLabel(style, "Label9", {1560, 6960, 2160, 360}, 17, u"Ventas anuales"_s)
            .withNamedField("Text7"),
        heading(style, "Label7", {3720, 5880, 5895, 480}, 16, u"Rotación del activo total (RAT)"_s),
        image("Image4", {360, 2880, 1350, 2100}, "moneyman.gif"),
        heading(style, "Label6", {4200, 4080, 6195, 480}, 11, u"Margen neto de utilidades (MN)"_s),
        image("Image2", {120, 5520, 19050, 225}, "divider.gif").stretched(),
        heading(style, "Label2", {3600, 2400, 7905, 480}, 9,
                u"Margen de utilidades operacionales (MO)"_s),
        heading(style, "Label1", {3360, 120, 6300, 480}, 7, u"Margen bruto de utilidades (MB)"_s),
        fieldLabel(style, "Label4", {2040, 1320, 975, 360}, 6, u"Ventas"_s).withNamedField("Text2"),
        fieldLabel(style, "Label5", {1200, 1800, 2970, 360}, 5, u"Costos de lo vendido"_s)
            .withNamedField("Text3"),
        image("Image3", {0, 2160, 19290, 225}, "divider.gif").stretched(),
        image("Image1", {0, 0, 16680, 11640}, "spheres.jpg").stretched(),
    };
    // MB scales by 100 inside its own expression: sales of 200 and costs of 150 give ((200 - 150)
    // / 200) * 100 = 25. The parentheses matter, as the button's caption shows none and 200 - 150
    // / 200 would be 199.25. RAT and REI stay plain quotients: a net profit of 50 over assets of
    // 400 gives 0.125, not 12.5.
    std::vector<Action> actions = {
        navigate("Command1", 2),
        percentFormula("Command2", {"Text2", "Text3"}, "((Text2 - Text3) / Text2) * 100"),  // MB
        numberFormula("Command3", {"Text7", "Text8"}, "Text7 / Text8"),                     // RAT
        numberFormula("Command4", {"Text10", "Text11"}, "Text10 / Text11"),                 // REI
        clearList("Command5", {"Text2", "Text3", "Text7", "Text8", "Text10", "Text11"}),
        navigate("Command6", 12),
    };
    // The braces nest as the result does: window and controls form the first part, actions the
    // second. The vectors are moved from and are spent afterwards.
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
