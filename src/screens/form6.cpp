// Form6: the coverage ratios, captioned «Razones de cobertura».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// Describes a window with three coverage ratios, each a quotient of two typed amounts. Each
// section has its own pair of fields and its own button, and the button's action names that pair,
// so no section reads another's input. Two of the buttons take their caption from one shared
// constant. The numbers in the control names do not follow the order on the screen, so a control
// is best traced by its label and position.
const QString kVgiText =
    u"Calcula la capacidad de la empresa para efectuar sus pagos contractuales de intereses.\r\n"_s;
// «intereses» is followed by CR LF in a literal of its own; the fragments still join into one
// string with three lines.
const QString kCtpText =
    u"Esta razón considera la capacidad de la empresa para cubrir sus obligaciones por "
    u"intereses\r\n"
    u"y su capacidad para reembolsar el principal de sus préstamos\r\n"
    u"o para hacer pagos a un fondo de amortización.\r\n"_s;
const QString kCtText =
    u"Esta razón incluye todos los tipos de obligaciones, tanto fijas como temporales, y así mide "
    u"la capacidad que tiene la empresa para cubrir todos sus cargos financieros.\r\n"_s;

// The first and the third section's buttons bear the same caption.
const QString kVgiCaption =
    u"VGI = Utilidad antes de intereses e impuestos / Erogación anual por intereses"_s;
// «Intereses más abonos al pasivo principal» names a single amount, which the user adds up before
// typing it: the formula reads one field for it and performs no addition.
const QString kCtpCaption =
    u"CTP = Ganancias antes de intereses e impuestos / Intereses más abonos al pasivo principal"_s;

}  // namespace

Screen form6() {
    const Color kPaleBlue = rgb(0xC0C0FF);
    // The values equal those of form5's Style, but this is a separate object: a change here does
    // not reach that screen, and the two must be edited together to stay alike.
    const Style style{
        .explanationFont = font("Papyrus", 12, Bold),
        .explanationBack = kPaleBlue,
        .fieldBack = kPaleBlue,
        .fieldLabelFont = font("MS Sans Serif", 13.5, Bold),
        .fieldLabelText = rgb(0x400040),
        .headingFont = font("Forte", 21.75),
        .formulaFont = font("MS Sans Serif", 12, Bold),
    };
    // The 49 leading blanks are part of the caption. With the close box off, Command1 is the one
    // control here whose action leads to another screen.
    WindowDesc window{
        .name = "Form6",
        .caption = blanks(49, u"Razones de cobertura"_s),
        .clientWidth = 14460,
        .clientHeight = 9360,
        .storedLeft = -360,
        .storedTop = 180,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = true,
        .taskbarButton = false,
        .background = rgb(0x800080),
    };
    // From top to bottom the sections use Command4 with Text8 and Text9, then Command2 with Text2
    // and Text1, then Command3 with Text5 and Text6. Text3, Text4 and Text7 are explanations, not
    // inputs. Image1 starts at -360 and is 11520 high, so it reaches 11160 and covers the client
    // height of 9360.
    std::vector<ControlDesc> controls = {
        clearButton("Command6", {2760, 8040, 2415, 1095}, 22),
        formulaButton(style, "Command3", {8160, 6960, 5175, 855}, 18, kVgiCaption),
        inputField(style, "Text6", {6360, 7440, 1455, 375}, 17),
        inputField(style, "Text5", {6360, 6960, 1455, 375}, 16),
        explanation(style, "Text4", {1920, 5520, 9855, 1215}, 15, kCtText),
        explanation(style, "Text3", {1440, 2760, 9855, 1215}, 11, kCtpText),
        inputField(style, "Text2", {6240, 4200, 1455, 375}, 10),
        inputField(style, "Text1", {6240, 4680, 1455, 375}, 9),
        formulaButton(style, "Command2", {8280, 4200, 5535, 975}, 8, kCtpCaption),
        explanation(style, "Text7", {1800, 720, 9975, 495}, 4, kVgiText),
        inputField(style, "Text8", {6720, 1440, 1455, 375}, 3),
        inputField(style, "Text9", {6720, 1920, 1455, 375}, 2),
        formulaButton(style, "Command4", {8760, 1440, 5415, 855}, 1, kVgiCaption),
        backButton("Command1", {7080, 8160, 975, 555}, 0),
        fieldLabel(style, "Label8", {840, 7440, 4215, 360}, 21, u"Erogación anual por intereses"_s)
            .withNamedField("Text6"),
        fieldLabel(style, "Label7", {240, 6960, 5820, 360}, 20,
                   u"Utilidades antes de intereses e impuestos"_s)
            .withNamedField("Text5"),
        heading(style, "Label5", {2760, 5040, 5490, 480}, 19, u"Razón de cobertura total (CT)"_s),
        heading(style, "Label4", {2760, 2280, 6105, 480}, 14,
                u"Cobertura total del pasivo (CTP)"_s),
        fieldLabel(style, "Label2", {120, 4200, 5925, 360}, 13,
                   u"Ganancias antes de intereses e impuestos"_s)
            .withNamedField("Text2"),
        fieldLabel(style, "Label1", {0, 4680, 5670, 360}, 12,
                   u"Intereses más abonos al pasivo principal"_s)
            .withNamedField("Text1"),
        heading(style, "Label9", {3240, 240, 7275, 480}, 7,
                u"veces que se ha ganado el interés (VGI)"_s),
        fieldLabel(style, "Label11", {600, 1440, 5820, 360}, 6,
                   u"Utilidades antes de intereses e impuestos"_s)
            .withNamedField("Text8"),
        fieldLabel(style, "Label12", {1200, 1920, 4215, 360}, 5, u"Erogación anual por intereses"_s)
            .withNamedField("Text9"),
        image("Image1", {0, -360, 16200, 11520}, "spheres.jpg").stretched(),
    };
    // Earnings of 1000 over yearly interest of 250 give a VGI of 4. For CTP, interest of 300 and
    // repayments of 200 are typed as 500 in Text1, and earnings of 1000 in Text2 give 2. The clear
    // list goes by name number rather than by position and holds the six inputs; the explanations
    // must stay out of it, as their texts are content of the screen.
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command4", {"Text8", "Text9"}, "Text8 / Text9"),  // VGI
        // The upper field is read first, although its name is the higher number.
        numberFormula("Command2", {"Text2", "Text1"}, "Text2 / Text1"),  // CTP
        numberFormula("Command3", {"Text5", "Text6"}, "Text5 / Text6"),  // CT, under VGI's caption
        clearList("Command6", {"Text1", "Text2", "Text5", "Text6", "Text8", "Text9"}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
