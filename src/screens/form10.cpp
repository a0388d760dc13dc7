// Form10: the economic cycle study, captioned «Estudio del ciclo económico».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Shared by Text3 and Text6, so an edit here changes both boxes. Like the other constants in this
// namespace it is built when the program starts, so form10 must not be called from the initialiser
// of a global in another file.
const QString kReceivablesTurnover =
    u"Este indicador nos dice que tantas veces, en promedio al año, se generan y se recuperan las "
    u"cuentas por cobrar.\r\n"_s;
// Goes into Text10, beside the button that divides Text5 by Text7. This string and the ones below
// it are each used once.
const QString kInventoryTurnover =
    u"Este indicador nos dice que tantas veces en promedio por año salen los inventarios de la "
    u"empresa mediante la venta.\r\n"_s;
const QString kInventoryDays =
    u"Nos indica el número de días que el inventario permanece en los almacenes de la empresa "
    u"antes de ser vendido; en síntesis, cuántos días tarda en venderse el inventario.\r\n"_s;
const QString kPayablesTurnover =
    u"Este indicador nos dice el número de veces que rotan las deudas contraídas por la compra de "
    u"inventarios de productos terminados o de materia prima, en relación con el total de lo que "
    u"se compró a crédito.\r\n"_s;
const QString kPayablesDays =
    u"Nos indica el número de días que las cuentas por pagar permanecen en los libros antes de ser "
    u"pagadas; es decir, los días que la empresa tarda en pagar las cuentas por pagar que "
    u"debe.\r\n"_s;
// The three terms named here are also those of the caption below and of the sum in Command8; a
// term added to one has to be added to all three.
const QString kCycle =
    u"Se obtiene el ciclo económico de la empresa sumando los días de rotación de inventario, los "
    u"días de rotación de las cuentas por cobrar y los días de rotación de las cuentas por pagar; "
    u"el resultado es el número promedio de días que la empresa tarda en completar sus "
    u"operaciones normales, desde la compra de materiales o de productos terminados, pasando por "
    u"su venta y el cobro de las ventas en efectivo, hasta el pago de las cuentas por pagar "
    u"existentes.\r\n"_s;

// The cycle's caption: its runs of blanks push each term onto a line of its own.
const QString kCycleCaption =
    u"Días que abarca el ciclo económico de la empresa = Días de rotación de cuentas por cobrar +"_s +
    QString(19, u' ') + u"Días de rotación de inventario +"_s + QString(33, u' ') +
    u"Días de rotación de cuentas por pagar"_s + QString(21, u' ');

}  // namespace

// Lays out four blocks, each under its own heading: receivables, inventory, payables and the cycle
// that adds their days. A block pairs input fields and labels with formula buttons and
// explanations, and the action list at the end joins them by control name. Renaming an input
// therefore means changing its field, its label's withNamedField, the formulas that read it and
// the clear list together.
Screen form10() {
    const Color kWhite = rgb(0xFFFFFF);
    const Style style{
        .fieldLabelFont = font("Forte", 15.75),
        .fieldLabelText = kWhite,
        .headingFont = font("Forte", 24),
        .headingText = kWhite,
    };
    // The initialisers have to keep the order in which WindowDesc declares its members, as C++
    // requires. The members icon and font, which Form1 sets, are left out here and keep their
    // defaults. storedLeft is negative, so whatever reads it must treat it as signed.
    WindowDesc window{
        .name = "Form10",
        .caption = blanks(36, u"Estudio del ciclo económico"_s),
        .clientWidth = 17250,
        .clientHeight = 9810,
        .storedLeft = -570,
        .storedTop = 180,
        .startUp = StartUp::Manual,
        .frame = Frame::SizableTool,
        .closeBox = true,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = kButtonFace,
    };
    // The list runs against the order of work, with the cycle first and the receivables last, so
    // position in it says nothing about the steps. The numbers after the rectangles are distinct
    // and run from 0 to 43 over every control but the image. Each of the twelve input fields is
    // named by exactly one label, which lets a failure be told by the name beside the field. The
    // seven explanation boxes get their text here and are named by no label.
    std::vector<ControlDesc> controls = {
        clearButton("Command9", {4440, 8040, 2415, 1095}, 43),
        formulaButton(style, "Command8", {7200, 6600, 4215, 1095}, 38, kCycleCaption),
        inputField(style, "Text19", {5520, 6600, 1455, 375}, 37),
        inputField(style, "Text18", {5520, 6960, 1455, 375}, 36),
        explanation(style, "Text17", {11520, 6480, 4935, 1455}, 35, kCycle),
        inputField(style, "Text16", {5520, 7320, 1455, 375}, 34),
        explanation(style, "Text15", {11760, 5400, 4815, 735}, 33, kPayablesDays),
        formulaButton(
            style, "Command7", {7440, 5400, 4215, 615}, 31,
            u"Rotación de cuentas por pagar en días = 360 días / Índice de rotación de cuentas por cobrar"_s),
        inputField(style, "Text14", {5880, 5520, 1335, 375}, 30),
        explanation(style, "Text13", {11760, 4680, 4935, 735}, 29, kPayablesTurnover),
        inputField(style, "Text12", {5880, 5160, 1335, 375}, 27),
        inputField(style, "Text11", {5880, 4800, 1335, 375}, 24),
        formulaButton(
            style, "Command6", {7440, 4800, 4215, 615}, 23,
            u"Índice de rotación de cuentas por pagar= Compras Netas a crédito / Saldo promedio de cuentas por pagar"_s),
        explanation(style, "Text10", {10920, 2760, 4695, 615}, 22, kInventoryTurnover),
        explanation(style, "Text9", {10920, 3360, 4695, 735}, 21, kInventoryDays),
        formulaButton(
            style, "Command5", {6600, 3480, 4215, 615}, 20,
            u"Rotación de inventario en días         =     360 días / Índice de rotación de inventarios"_s),
        inputField(style, "Text8", {4800, 3720, 1575, 375}, 18),
        formulaButton(
            style, "Command4", {6600, 2880, 4215, 615}, 17,
            u"Índice de rotación de Inventarios = Costo de Ventas / Saldo promedio de inventarios"_s),
        inputField(style, "Text7", {4800, 3240, 1575, 375}, 15),
        explanation(style, "Text6", {12120, 1560, 4695, 615}, 12, kReceivablesTurnover),
        formulaButton(
            style, "Command3", {7800, 1440, 4215, 735}, 11,
            u"Rotación de cuentas por cobrar en días     =     360 días/ Índice de rotación de cuentas por cobrar"_s),
        inputField(style, "Text5", {4800, 2760, 1575, 375}, 10),
        inputField(style, "Text4", {5640, 1800, 1935, 375}, 9),
        explanation(style, "Text3", {12120, 840, 4695, 615}, 7, kReceivablesTurnover),
        formulaButton(
            style, "Command2", {7800, 840, 4215, 615}, 6,
            u"Índice de rotación de cuentas por cobrar = Ventas netas a crédito / Saldo promedio de cuentas por cobrar"_s),
        inputField(style, "Text2", {5640, 1320, 1935, 375}, 5),
        inputField(style, "Text1", {5640, 840, 1935, 375}, 3),
        backButton("Command1", {7800, 8280, 1215, 615}, 0),
        fieldLabel(style, "Label16", {240, 6600, 5130, 330}, 42,
                   u"Días de rotación de cuentas por cobrar"_s)
            .withNamedField("Text19"),
        heading(style, "Label15", {3480, 6120, 3285, 525}, 41, u"Ciclo económico"_s),
        fieldLabel(style, "Label14", {960, 6960, 3975, 330}, 40,
                   u"Días de rotación de inventario"_s)
            .withNamedField("Text18"),
        fieldLabel(style, "Label13", {120, 7320, 5130, 330}, 39,
                   u"Días de rotación de cuentas por pagar"_s)
            .withNamedField("Text16"),
        fieldLabel(style, "Label12", {360, 5520, 5385, 330}, 32,
                   u"Índice de rotación de cuentas por cobrar"_s)
            .withNamedField("Text14"),
        fieldLabel(style, "Label11", {600, 5160, 5130, 330}, 28,
                   u"Saldo promedio de cuentas por pagar"_s)
            .withNamedField("Text12"),
        heading(style, "Label10", {3840, 4320, 6240, 525}, 26, u"Rotación de cuentas por pagar"_s),
        fieldLabel(style, "Label9", {1920, 4800, 3255, 330}, 25, u"Compras netas a crédito"_s)
            .withNamedField("Text11"),
        fieldLabel(style, "Label8", {0, 3720, 4365, 330}, 19,
                   u"Índice de rotación de inventarios"_s)
            .withNamedField("Text8"),
        fieldLabel(style, "Label7", {360, 3240, 4110, 330}, 16, u"Saldo promedio de inventarios"_s)
            .withNamedField("Text7"),
        fieldLabel(style, "Label6", {1800, 2880, 2115, 330}, 14, u"Costo de ventas"_s)
            .withNamedField("Text5"),
        heading(style, "Label5", {4200, 2280, 4680, 525}, 13, u"Rotación de Inventario"_s),
        fieldLabel(style, "Label4", {0, 1800, 5385, 330}, 8,
                   u"Índice de rotación de cuentas por cobrar"_s)
            .withNamedField("Text4"),
        fieldLabel(style, "Label3", {0, 1320, 5220, 330}, 4,
                   u"Saldo promedio de cuentas por cobrar "_s)
            .withNamedField("Text2"),
        fieldLabel(style, "Label2", {1080, 960, 2940, 330}, 2, u"Ventas netas a crédito"_s)
            .withNamedField("Text1"),
        heading(style, "Label1", {3960, 120, 6360, 525}, 1, u"Rotación de cuentas por cobrar"_s),
        image("Image1", {-240, 0, 19320, 11535}, "wood.jpg").stretched(),
    };
    // No formula names a field to take its result, so each later step reads what stands in its own
    // field. With 1000 in Text1 and 250 in Text2, Command2 gives 4; 4 typed into Text4 makes
    // Command3 give 360 / 4 = 90. With 90, 45 and 30 in Text19, Text18 and Text16, Command8 gives
    // 165. Each division has one field alone as its divisor, the case in which a zero can be
    // reported by field. The clear list names all twelve input fields and no explanation box, so
    // those keep their text.
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command2", {"Text1", "Text2"}, "Text1 / Text2"),      // receivables turnover
        numberFormula("Command3", {"Text4"}, "360 / Text4"),                 // receivables days
        numberFormula("Command4", {"Text5", "Text7"}, "Text5 / Text7"),      // inventory turnover
        numberFormula("Command5", {"Text8"}, "360 / Text8"),                 // inventory days
        numberFormula("Command6", {"Text11", "Text12"}, "Text11 / Text12"),  // payables turnover
        numberFormula("Command7", {"Text14"}, "360 / Text14"),               // payables days
        numberFormula("Command8", {"Text19", "Text18", "Text16"},
                      "(Text19 + Text18) + Text16"),  // economic cycle
        clearList("Command9", {"Text1", "Text2", "Text4", "Text5", "Text7", "Text8", "Text11",
                               "Text12", "Text14", "Text16", "Text18", "Text19"}),
    };
    // The window is copied, while the two vectors are moved and must not be used after this line.
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
