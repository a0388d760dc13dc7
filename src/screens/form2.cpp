// Form2: the index of the nine groups of ratios, captioned «Índice».
#include "screens/catalogue.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

// The four paragraphs beside the first four group buttons, one label a line; every line but
// the last of its paragraph ends with a blank.
const QString kDebt[] = {
    u"Estas razones indican el monto del dinero de terceros que utiliza la firma "_s,
    u"para generar utilidades; son importantes porque dichas deudas obligan "_s,
    u"a la empresa ante sus acreedores por un largo tiempo."_s,
};
// The label list indexes this array by hand, with no loop or bounds check. A line added here stays
// invisible until it gets a label, and one removed leaves an index past the end.
const QString kProfitability[] = {
    u"Estas razones permiten analizar y evaluar las ganancias de la empresa con "_s,
    u"respecto a un nivel dado de ventas, de activos o de inversión de los dueños."_s,
};
// Five entries fill just four rows on screen: the last, a single word, is placed at the same
// height as the fourth and finishes that row. Rewording the fourth line can therefore collide with
// it.
const QString kLiquidity[] = {
    u"La liquidez de una organización es juzgada por su capacidad para saldar las "_s,
    u"obligaciones de corto plazo en el momento en que vencen. La liquidez "_s,
    u"no se refiere sólo a las finanzas generales de la empresa, sino también a su "_s,
    u"facultad para convertir ciertos activos y pasivos corrientes en dinero "_s,
    u"utilizable."_s,
};
// Entries 0 to 2 go to Label11, Label12 and Label13 in that order, although the label list names
// them in reverse.
const QString kCoverage[] = {
    u"Estas razones evalúan la capacidad de la empresa para cubrir determinados "_s,
    u"cargos fijos; con mayor frecuencia, los cargos que son producto de las deudas "_s,
    u"contraídas por la propia organización."_s,
};

}  // namespace

// Lays out nine captioned group buttons and a picture button that goes to screen 1. Four groups
// have a paragraph beside them; the other five stand below without one. Each call builds the whole
// description anew and shares just the constant texts.
Screen form2() {
    // Set on each group button separately, since this screen uses no Style. A new group button
    // needs its own withFont call to match the others.
    const Font kGroupFont = font("Papyrus", 12, Bold);
    const Font kParagraph = font("MS Sans Serif", 12, Bold);
    WindowDesc window{
        .name = "Form2",
        .caption = blanks(55, u"Índice"_s),
        .clientWidth = 12360,
        .clientHeight = 9060,
        .storedLeft = 5715,
        .storedTop = 1875,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = kButtonFace,
    };
    // Command10 shows a picture and has no caption, so withSpokenName supplies its text. The
    // paragraph labels step down by 360, for example 2400, 2760, 3120 and 3480, and their heights
    // of 375 or more make neighbours overlap slightly. Label10 also overlaps Label9 from 10560 to
    // 11535 on the same row and is listed just before it. Keep that order, and keep the banknotes
    // picture last, where it doesn't come ahead of the controls it overlaps.
    std::vector<ControlDesc> controls = {
        button("Command10", {9720, 6240, 1095, 1335}, 9)
            .graphical("house.gif")
            .withSpokenName(u"¡¡Bienvenidos!!"_s),
        button("Command9", {1680, 7920, 1935, 855}, 8, u"Análisis de productividad"_s)
            .withFont(kGroupFont),
        button("Command8", {6240, 6480, 2415, 735}, 7, u"Estudio del ciclo económico"_s)
            .withFont(kGroupFont),
        button("Command7", {3960, 7920, 1815, 855}, 6, u"Inversión de capital"_s)
            .withFont(kGroupFont),
        button("Command6", {3360, 6480, 2295, 735}, 5, u"Origen del capital"_s)
            .withFont(kGroupFont),
        button("Command5", {600, 6480, 2295, 735}, 4, u"Análisis de solvencia o liquidez"_s)
            .withFont(kGroupFont),
        button("Command4", {120, 4560, 1935, 855}, 3, u"Razones de cobertura"_s)
            .withFont(kGroupFont),
        button("Command3", {120, 2760, 1935, 855}, 2, u"Razones de liquidez"_s)
            .withFont(kGroupFont),
        button("Command2", {120, 1320, 1935, 855}, 1, u"Razones de rentabilidad"_s)
            .withFont(kGroupFont),
        button("Command1", {120, 240, 1935, 855}, 0, u"Razones de endeudamiento"_s)
            .withFont(kGroupFont),
        label("Label13", {2040, 5160, 8775, 495}, 22, kCoverage[2]).withFont(kParagraph),
        label("Label12", {2040, 4800, 9375, 375}, 21, kCoverage[1]).withFont(kParagraph),
        label("Label11", {2040, 4440, 9375, 495}, 20, kCoverage[0]).withFont(kParagraph),
        label("Label10", {10560, 3480, 1095, 255}, 19, kLiquidity[4]).withFont(kParagraph),
        label("Label9", {2160, 3480, 9375, 375}, 18, kLiquidity[3]).withFont(kParagraph),
        label("Label8", {2160, 3120, 9375, 375}, 17, kLiquidity[2]).withFont(kParagraph),
        label("Label7", {2280, 2760, 9135, 375}, 16, kLiquidity[1]).withFont(kParagraph),
        label("Label6", {2160, 2400, 9135, 375}, 15, kLiquidity[0]).withFont(kParagraph),
        label("Label5", {2280, 1680, 9135, 375}, 14, kProfitability[1]).withFont(kParagraph),
        label("Label4", {2280, 1320, 9135, 375}, 13, kProfitability[0]).withFont(kParagraph),
        label("Label3", {2160, 840, 8775, 615}, 12, kDebt[2]).withFont(kParagraph),
        label("Label2", {2160, 480, 8775, 495}, 11, kDebt[1]).withFont(kParagraph),
        label("Label1", {2160, 120, 9015, 495}, 10, kDebt[0]).withFont(kParagraph),
        image("Image1", {-1560, -240, 13995, 9840}, "banknotes.jpg").stretched(),
    };
    // For Command1 to Command9 the target is the button number plus 2: Command1 opens screen 3 and
    // Command9 opens screen 11, the productivity analysis. Command10 breaks the pattern and goes
    // to screen 1. A group inserted in the middle would need its target checked by hand, because
    // the numbers are written out and not computed.
    std::vector<Action> actions = {
        navigate("Command10", 1), navigate("Command9", 11), navigate("Command8", 10),
        navigate("Command7", 9),  navigate("Command6", 8),  navigate("Command5", 7),
        navigate("Command4", 6),  navigate("Command3", 5),  navigate("Command2", 4),
        navigate("Command1", 3),
    };
    // The element lists were copied into the vectors from initialiser lists, which can't be moved
    // from; these moves avoid copying them a second time.
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
