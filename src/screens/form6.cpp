#include "screens/catalogue.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

const QString kVgiText =
    u"Calcula la capacidad de la empresa para efectuar sus pagos contractuales de intereses.\r\n"_s;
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
const QString kCtpCaption =
    u"CTP = Ganancias antes de intereses e impuestos / Intereses más abonos al pasivo principal"_s;

}  // namespace

Screen form6() {
    WindowDesc window{
        .name = u"Form6"_s,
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
    const Font kFormulaFont = font("MS Sans Serif", 12, Bold);
    const Font kBoxFont = font("Papyrus", 12, Bold);
    const Font kFieldLabelFont = font("MS Sans Serif", 13.5, Bold);
    const Font kHeadingFont = font("Forte", 21.75);
    const Color kPaleBlue = rgb(0xC0C0FF);
    const Color kDarkPurple = rgb(0x400040);
    std::vector<ControlDesc> controls = {
        button("Command6", {2760, 8040, 2415, 1095}, 22, u"Borrar"_s).graphical("eraser.gif"),
        button("Command3", {8160, 6960, 5175, 855}, 18, kVgiCaption).withFont(kFormulaFont),
        field("Text6", {6360, 7440, 1455, 375}, 17).back(kPaleBlue),
        field("Text5", {6360, 6960, 1455, 375}, 16).back(kPaleBlue),
        textBox("Text4", {1920, 5520, 9855, 1215}, 15, kCtText).withFont(kBoxFont).back(kPaleBlue),
        textBox("Text3", {1440, 2760, 9855, 1215}, 11, kCtpText).withFont(kBoxFont).back(kPaleBlue),
        field("Text2", {6240, 4200, 1455, 375}, 10).back(kPaleBlue),
        field("Text1", {6240, 4680, 1455, 375}, 9).back(kPaleBlue),
        button("Command2", {8280, 4200, 5535, 975}, 8, kCtpCaption).withFont(kFormulaFont),
        textBox("Text7", {1800, 720, 9975, 495}, 4, kVgiText).withFont(kBoxFont).back(kPaleBlue),
        field("Text8", {6720, 1440, 1455, 375}, 3).back(kPaleBlue),
        field("Text9", {6720, 1920, 1455, 375}, 2).back(kPaleBlue),
        button("Command4", {8760, 1440, 5415, 855}, 1, kVgiCaption).withFont(kFormulaFont),
        button("Command1", {7080, 8160, 975, 555}, 0).graphical("back.gif").spokenAs(u"Back"_s),
        label("Label8", {840, 7440, 4215, 360}, 21, u"Erogación anual por intereses"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label7", {240, 6960, 5820, 360}, 20, u"Utilidades antes de intereses e impuestos"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label5", {2760, 5040, 5490, 480}, 19, u"Razón de cobertura total (CT)"_s)
            .withFont(kHeadingFont)
            .autoSized(),
        label("Label4", {2760, 2280, 6105, 480}, 14, u"Cobertura total del pasivo (CTP)"_s)
            .withFont(kHeadingFont)
            .autoSized(),
        label("Label2", {120, 4200, 5925, 360}, 13, u"Ganancias antes de intereses e impuestos"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label1", {0, 4680, 5670, 360}, 12, u"Intereses más abonos al pasivo principal"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label9", {3240, 240, 7275, 480}, 7, u"veces que se ha ganado el interés (VGI)"_s)
            .withFont(kHeadingFont)
            .autoSized(),
        label("Label11", {600, 1440, 5820, 360}, 6, u"Utilidades antes de intereses e impuestos"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label12", {1200, 1920, 4215, 360}, 5, u"Erogación anual por intereses"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        image("Image1", {0, -360, 16200, 11520}, u"spheres.jpg"_s).stretched(),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command4", {u"Text8"_s, u"Text9"_s}, "Text8 / Text9"),
        // The upper field is read first, although its name is the higher number.
        numberFormula("Command2", {u"Text2"_s, u"Text1"_s}, "Text2 / Text1"),
        numberFormula("Command3", {u"Text5"_s, u"Text6"_s}, "Text5 / Text6"),
        clearList("Command6",
                  {u"Text1"_s, u"Text2"_s, u"Text5"_s, u"Text6"_s, u"Text8"_s, u"Text9"_s}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
