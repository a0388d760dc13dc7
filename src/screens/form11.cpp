// Form11: the productivity analysis, captioned «Análisis de productividad».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Describes a screen of five ratios as plain data: a window, its controls and the actions of its
// buttons. The user types figures into fields, and a formula button names the fields it reads and
// the expression over them. Controls and actions are joined by name strings such as "Text1", which
// the compiler can't check, so a rename must be made in both lists and in withNamedField. The
// sales block and the profit block have separate inputs, even for the same quantity.
const QString kSalesOverEquity =
    u"Esta relación nos dice cuantas veces en el periodo analizado\r\n"
    u"se ha reproducido el capital contable de la empresa mediante sus ventas netas.\r\n"_s;
// Adjacent literals join before the _s suffix makes one QString, so the blank at the end of a
// piece is what keeps the words on either side of the break apart.
const QString kSalesOverWorkingCapital =
    u"Esta relación nos dice cuantas veces en el periodo analizado se ha reproducido el capital "
    u"de trabajo (activo circulante menos pasivo circulante) por medio de las ventas del "
    u"negocio.\r\n"_s;
const QString kProfitOverEquity =
    u"Esta razón financiera nos señala la productivdad obtenida con la inversión propia, tanto "
    u"la de los accionistas como la de los propietarios del negocio.\r\n"_s;
// Shown beside Command5, whose divisor adds Text8 and Text7. The text and that sum must keep
// describing the same ratio.
const QString kProfitOverResources =
    u"Esta razón financiera nos indica la productividad obtenida en relación a los recursos "
    u"propios y ajenos de la empresa.\r\n"_s;
const QString kProfitOverSales =
    u"Este indicador nos señala el rendimiento que por cada peso obtiene la empresa de lo que "
    u"ingresa por la venta de sus productos.\r\n"_s;

}  // namespace

// Builds a fresh description on each call and keeps no state between calls. It reads the
// namespace-scope strings above, so a call from another file's static initialiser could run before
// they are constructed.
Screen form11() {
    const Color kWhite = rgb(0xFFFFFF);
    // Designated initialisers must follow the order in which Style declares its members. Members
    // left out, such as the explanation and formula fonts, take the defaults of Style.
    const Style style{
        .fieldLabelFont = font("Forte", 15.75),
        .fieldLabelText = kWhite,
        .headingFont = font("Forte", 24),
        .headingText = kWhite,
    };
    WindowDesc window{
        .name = "Form11",
        .caption = blanks(41, u"Análisis de productividad"_s),
        .clientWidth = 15375,
        .clientHeight = 6435,
        .storedLeft = 5310,
        .storedTop = 300,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = rgb(0x000000),
    };
    // Rectangles read left, top, width, height: Text12 starts at 9600 and is 5295 wide, so it ends
    // at 14895, inside the client width of 15375. The integer after a rectangle is unique within
    // this screen and doesn't follow list order, so a new control needs an unused one. The
    // background image overlaps the other controls, so its place at the end of the list should be
    // kept.
    std::vector<ControlDesc> controls = {
        explanation(style, "Text12", {9600, 3960, 5295, 495}, 27, kProfitOverSales),
        explanation(style, "Text11", {9600, 3240, 5295, 495}, 26, kProfitOverResources),
        explanation(style, "Text10", {9600, 2520, 5655, 495}, 25, kProfitOverEquity),
        formulaButton(style, "Command6", {6600, 3840, 2895, 735}, 24,
                      u"Utilidad neta / Ventas netas"_s),
        formulaButton(style, "Command5", {6600, 3120, 2895, 735}, 23,
                      u"Utilidad neta / Capital contable + Pasivo"_s),
        formulaButton(style, "Command4", {6600, 2520, 2895, 615}, 22,
                      u"Utilidad neta / Capital contable"_s),
        inputField(style, "Text9", {2760, 3600, 3735, 375}, 20),
        inputField(style, "Text8", {2760, 3240, 3735, 375}, 18),
        inputField(style, "Text7", {2760, 2880, 3735, 375}, 16),
        inputField(style, "Text5", {2760, 2520, 3735, 375}, 14),
        clearButton("Command9", {7560, 5040, 2295, 1095}, 12),
        inputField(style, "Text1", {2760, 480, 3735, 375}, 7),
        inputField(style, "Text2", {2760, 960, 3735, 375}, 6),
        formulaButton(style, "Command2", {6600, 480, 2895, 615}, 5,
                      u"Ventas ventas / capital contable"_s),
        explanation(style, "Text3", {9600, 480, 5295, 495}, 4, kSalesOverEquity),
        inputField(style, "Text4", {2760, 1440, 3735, 375}, 3),
        formulaButton(style, "Command3", {6600, 1080, 2895, 735}, 2,
                      u"Ventas netas / capital de trabajo"_s),
        explanation(style, "Text6", {9600, 1080, 5295, 735}, 1, kSalesOverWorkingCapital),
        backButton("Command1", {4560, 5400, 1215, 615}, 0),
        fieldLabel(style, "Label9", {720, 3600, 1695, 330}, 19, u"Ventas netas"_s)
            .withNamedField("Text9"),
        fieldLabel(style, "Label8", {720, 3240, 1665, 330}, 17, u"Pasivo total"_s)
            .withNamedField("Text8"),
        fieldLabel(style, "Label7", {240, 2880, 2325, 330}, 15, u"Capital contable"_s)
            .withNamedField("Text7"),
        fieldLabel(style, "Label6", {720, 2520, 1815, 330}, 13, u"Utilidad neta"_s)
            .withNamedField("Text5"),
        heading(style, "Label5", {4800, 1920, 4650, 525}, 21, u"Estudio de la utilidad"_s),
        heading(style, "Label1", {4800, 0, 3630, 525}, 8, u"Estudio de ventas"_s),
        fieldLabel(style, "Label2", {720, 480, 1695, 330}, 9, u"Ventas netas"_s)
            .withNamedField("Text1"),
        fieldLabel(style, "Label3", {120, 960, 2325, 330}, 10, u"Capital contable"_s)
            .withNamedField("Text2"),
        fieldLabel(style, "Label4", {120, 1440, 2535, 330}, 11, u"Capital de trabajo"_s)
            .withNamedField("Text4"),
        image("Image1", {0, 0, 15375, 6495}, "arrow.jpg").stretched(),
    };
    // The field list of a formula names exactly the fields its expression uses. The brackets in
    // the Command5 formula matter: with Text5 = 100, Text7 = 200 and Text8 = 300 it gives 100 /
    // 500 = 0.2, while without them it would give 100 / 300 + 200. clearList names the seven input
    // fields and leaves out the explanation boxes, which would otherwise lose their text.
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command2", {"Text1", "Text2"}, "Text1 / Text2"),  // sales to equity
        numberFormula("Command3", {"Text1", "Text4"}, "Text1 / Text4"),  // sales to working capital
        numberFormula("Command4", {"Text5", "Text7"}, "Text5 / Text7"),  // profit to equity
        numberFormula("Command5", {"Text5", "Text7", "Text8"},
                      "Text5 / (Text8 + Text7)"),  // profit to equity and liabilities
        numberFormula("Command6", {"Text5", "Text9"}, "Text5 / Text9"),  // profit to sales
        clearList("Command9", {"Text1", "Text2", "Text4", "Text5", "Text7", "Text8", "Text9"}),
    };
    // The vectors are moved to spare a copy of their elements, so neither may be read after this
    // line.
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
