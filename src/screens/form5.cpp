// Form5: the liquidity ratios, first screen, captioned «Razones de liquidez».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Describes a window with four liquidity measures, one a difference and three of them quotients,
// fed by nine input fields. Every section repeats one pattern: heading, explanation, labelled
// fields and a button whose action names the fields to read and the expression to work out. The
// sections share no fields, so an amount that occurs in several of them is typed once for each.
// Control names join the parts, and must agree between the control list, the labels and the
// actions.
const QString kCntText =
    u"Esta razón se obtiene al descontar de las obligaciones corrientes de la empresa todos sus "
    u"derechos corrientes.\r\n"_s;
// The first fragment ends in a blank because joined literals get no separator; without it, «es»
// and «comparable» would run together.
const QString kIsText =
    u"Este considera la verdadera magnitud de la empresa en cualquier instancia del tiempo y es "
    u"comparable con la de otras empresas de la misma actividad.\r\n"_s;
// Apart from the closing one, this text has a single CR LF, after «productos,». It starts a new
// line there whatever the width of the control.
const QString kAcidoText =
    u"Esta prueba es semejante al índice de solvencia, pero dentro del activo corriente no se toma "
    u"en cuenta el inventario de productos,\r\npor ser el activo con menor grado de liquidez.\r\n"_s;
const QString kRiText =
    u"Este mide la liquidez del inventario por medio de su movimiento durante el periodo.\r\n"_s;

}  // namespace

Screen form5() {
    const Color kPaleBlue = rgb(0xC0C0FF);
    // The label colour is written in place since nothing else uses it, while the pale blue has a
    // name because explanations and fields share it. Heading colour is left at its default.
    const Style style{
        .explanationFont = font("Papyrus", 12, Bold),
        .explanationBack = kPaleBlue,
        .fieldBack = kPaleBlue,
        .fieldLabelFont = font("MS Sans Serif", 13.5, Bold),
        .fieldLabelText = rgb(0x400040),
        .headingFont = font("Forte", 21.75),
        .formulaFont = font("MS Sans Serif", 12, Bold),
    };
    // The caption begins with 47 blanks that belong to the string. Unlike form3 and form4, this
    // window is movable.
    WindowDesc window{
        .name = "Form5",
        .caption = blanks(47, u"Razones de liquidez"_s),
        .clientWidth = 15285,
        .clientHeight = 9750,
        .storedLeft = 60,
        .storedTop = 495,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = true,
        .taskbarButton = false,
        .background = rgb(0x800080),
    };
    // Names and positions part ways in the third section: its fields are Text8, Text9 and Text13,
    // at heights 6000, 6600 and 7080, while Text11 and Text12 belong to the fourth section below.
    // The label tied to a field by withNamedField shows which amount it takes. Current assets
    // appear in Text3, Text5 and Text8, and current liabilities in Text2, Text6 and Text13.
    std::vector<ControlDesc> controls = {
        continuationButton("Command7", {12960, 3120, 1695, 1575}, 32),
        clearButton("Command6", {12720, 1080, 2175, 1095}, 31),
        inputField(style, "Text13", {6720, 7080, 1455, 375}, 29),
        formulaButton(style, "Command5", {9120, 8760, 3495, 735}, 25,
                      u"RI = Costo de lo vendido /  Inventario promedio"_s),
        inputField(style, "Text12", {6240, 9240, 1455, 375}, 24),
        inputField(style, "Text11", {6240, 8640, 1455, 375}, 23),
        explanation(style, "Text10", {1800, 8040, 9735, 495}, 22, kRiText),
        formulaButton(style, "Command4", {9600, 6120, 3615, 855}, 18,
                      u"ACIDO = Activo corriente - Inventario / Pasivo corriente"_s),
        inputField(style, "Text9", {6720, 6600, 1455, 375}, 17),
        inputField(style, "Text8", {6720, 6000, 1455, 375}, 16),
        explanation(style, "Text7", {0, 5040, 13695, 855}, 15, kAcidoText),
        formulaButton(style, "Command3", {9240, 3600, 3495, 735}, 11,
                      u"IS = Activo corriente / Pasivo corriente"_s),
        inputField(style, "Text6", {6360, 4080, 1455, 375}, 10),
        inputField(style, "Text5", {6360, 3480, 1455, 375}, 9),
        explanation(style, "Text4", {360, 2520, 12375, 855}, 8, kIsText),
        formulaButton(style, "Command2", {8880, 1200, 3375, 735}, 4,
                      u"CNT = Pasivo corriente - Activo corriente"_s),
        inputField(style, "Text3", {6000, 1680, 1455, 375}, 3),
        inputField(style, "Text2", {6000, 1080, 1455, 375}, 2),
        explanation(style, "Text1", {0, 480, 12975, 495}, 1, kCntText),
        backButton("Command1", {13080, 7800, 975, 615}, 0),
        fieldLabel(style, "Label17", {3120, 7080, 2265, 360}, 30, u"Pasivo corriente"_s)
            .withNamedField("Text13"),
        fieldLabel(style, "Label16", {2640, 9240, 2805, 360}, 28, u"Inventario promedio"_s)
            .withNamedField("Text12"),
        fieldLabel(style, "Label15", {2760, 8760, 2970, 360}, 27, u"Costo de los vendido"_s)
            .withNamedField("Text11"),
        heading(style, "Label13", {4080, 7440, 5040, 480}, 26, u"Rotación de inventario (RI)"_s),
        fieldLabel(style, "Label12", {3120, 6600, 1380, 360}, 21, u"Inventario"_s)
            .withNamedField("Text9"),
        fieldLabel(style, "Label11", {3240, 6120, 2205, 360}, 20, u"Activo corriente"_s)
            .withNamedField("Text8"),
        heading(style, "Label9", {4560, 4440, 7335, 480}, 19,
                u"Índice de la prueba del acido (ACIDO)"_s),
        fieldLabel(style, "Label8", {2760, 4080, 2265, 360}, 14, u"Pasivo corriente"_s)
            .withNamedField("Text6"),
        fieldLabel(style, "Label7", {2880, 3600, 2205, 360}, 13, u"Activo corriente"_s)
            .withNamedField("Text5"),
        heading(style, "Label2", {4200, 2040, 4485, 480}, 12, u"Indice de solvencia (IS)"_s),
        fieldLabel(style, "Label5", {2400, 1680, 2205, 360}, 7, u"Activo corriente"_s)
            .withNamedField("Text3"),
        fieldLabel(style, "Label4", {2520, 1200, 2265, 360}, 6, u"Pasivo corriente"_s)
            .withNamedField("Text2"),
        heading(style, "Label1", {3840, 0, 5595, 480}, 5, u"Capital neto de trabajo (CNT)"_s),
        image("Image1", {0, 0, 16575, 9975}, "spheres.jpg").stretched(),
    };
    // The expressions refer to fields by name, so the reading order does not change which amount
    // is divided: 600 in Text5 and 300 in Text6 give an IS of 2. For ACIDO, 500, 100 and 200 give
    // (500 - 100) / 200 = 2, where 500 - 100 / 200 would be 499.5. A cost of 900 over an average
    // inventory of 300 gives an RI of 3. The clear list runs down the screen, which is why Text13
    // stands before Text11.
    std::vector<Action> actions = {
        navigate("Command7", 13),
        navigate("Command1", 2),
        numberFormula("Command2", {"Text2", "Text3"}, "Text2 - Text3"),  // CNT
        // The divisor is read before the dividend.
        numberFormula("Command3", {"Text6", "Text5"}, "Text5 / Text6"),  // IS
        // The difference is divided, although the caption shows no parentheses.
        numberFormula("Command4", {"Text8", "Text9", "Text13"},
                      "(Text8 - Text9) / Text13"),                           // ACIDO
        numberFormula("Command5", {"Text11", "Text12"}, "Text11 / Text12"),  // RI
        clearList("Command6", {"Text2", "Text3", "Text5", "Text6", "Text8", "Text9", "Text13",
                               "Text11", "Text12"}),
    };
    // The result owns the two lists from here on; the local vectors have been moved from.
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
