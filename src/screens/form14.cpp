#include "screens/catalogue.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

const Color kWhite = rgb(0xFFFFFF);

ControlDesc figure(const char* name, Rect r, int focus) {
    return field(name, r, focus).back(kWhite);
}
ControlDesc formulaButton(const char* name, Rect r, int focus, const QString& caption) {
    return button(name, r, focus, caption).withFont(font("MS Sans Serif", 12, Bold));
}
ControlDesc fieldLabel(const char* name, Rect r, int focus, const QString& caption) {
    return label(name, r, focus, caption)
        .withFont(font("MS Sans Serif", 13.5, Bold))
        .fore(kWhite)
        .autoSized();
}
ControlDesc heading(const char* name, Rect r, int focus, const QString& caption) {
    return label(name, r, focus, caption).withFont(font("Forte", 21.75)).fore(kWhite).autoSized();
}

}  // namespace

Screen form14() {
    WindowDesc window{
        .name = u"Form14"_s,
        .caption = blanks(0, u"Razones de liquidez"_s),
        .clientWidth = 14460,
        .clientHeight = 3615,
        .storedLeft = 60,
        .storedTop = 450,
        .startUp = StartUp::SystemDefault,
        .frame = Frame::Sizable,
        .closeBox = true,
        .minMaxBoxes = true,
        .movable = true,
        .taskbarButton = true,
        .background = kButtonFace,
    };
    std::vector<ControlDesc> controls = {
        button("Command2", {12360, 2160, 975, 615}, 13).graphical("back.gif").spokenAs(u"Back"_s),
        formulaButton(
            "Command1", {7320, 1920, 3855, 1215}, 9,
            u"Rotación P en P = Cto. de arts. prod (salidas) Inv. de proc. / Inv prom. de P. en P."_s),
        figure("Text2", {5520, 2400, 1455, 375}, 8),
        figure("Text1", {5520, 1920, 1455, 375}, 7),
        formulaButton(
            "Command3", {7200, 480, 4455, 975}, 3,
            u"Rotación de Inv. de Mts. = Consumo de mts del almacén / Inventario prom. de mts."_s),
        figure("Text6", {5400, 960, 1455, 375}, 2),
        figure("Text5", {5400, 480, 1455, 375}, 1),
        button("Command7", {11880, 720, 2415, 1095}, 0, u"Borrar"_s).graphical("eraser.gif"),
        fieldLabel("Label4", {600, 2520, 4455, 360}, 12, u"Inventario promedio de P. en P."_s),
        fieldLabel("Label3", {120, 1920, 5475, 360}, 11,
                   u"Cto. de art. prod. (salidas) Inv. de proc."_s),
        heading("Label1", {2880, 1440, 6210, 480}, 10, u"Rotación de Productos en proceso"_s),
        fieldLabel("Label8", {480, 1080, 3915, 360}, 6, u"Inventario promedio de mts."_s),
        fieldLabel("Label7", {0, 480, 5355, 360}, 5, u"Consumo de mts. del almacén de mts."_s),
        heading("Label2", {2760, 0, 7140, 480}, 4, u"Rotación de Inventario de  Materiales"_s),
        image("Image1", {-360, -3480, 15360, 11520}, u"spheres.jpg"_s).stretched(),
    };
    std::vector<Action> actions = {
        navigate("Command2", 13),
        numberFormula("Command1", {u"Text1"_s, u"Text2"_s}, "Text1 / Text2"),
        numberFormula("Command3", {u"Text5"_s, u"Text6"_s}, "Text5 / Text6"),
        clearList("Command7", {u"Text1"_s, u"Text2"_s, u"Text5"_s, u"Text6"_s}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
