#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form2() {
    const Font kGroupFont = font("Papyrus", 12, Bold);
    WindowDesc window{
        .name = u"Form2"_s, .caption = blanks(55, u"Índice"_s), .clientWidth = 12360, .clientHeight = 9060, .storedLeft = 5715, .storedTop = 1875, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = false, .taskbarButton = false, .background = kButtonFace,
    };
    std::vector<ControlDesc> controls = {
        button("Command10", {9720, 6240, 1095, 1335}, 9).graphical("house.gif"),
        button("Command9", {1680, 7920, 1935, 855}, 8, u"Análisis de productividad"_s).withFont(kGroupFont),
        button("Command8", {6240, 6480, 2415, 735}, 7, u"Estudio del ciclo económico"_s).withFont(kGroupFont),
        button("Command7", {3960, 7920, 1815, 855}, 6, u"Inversión de capital"_s).withFont(kGroupFont),
        button("Command6", {3360, 6480, 2295, 735}, 5, u"Origen del capital"_s).withFont(kGroupFont),
        button("Command5", {600, 6480, 2295, 735}, 4, u"Análisis de solvencia o liquidez"_s).withFont(kGroupFont),
        button("Command4", {120, 4560, 1935, 855}, 3, u"Razones de cobertura"_s).withFont(kGroupFont),
        button("Command3", {120, 2760, 1935, 855}, 2, u"Razones de liquidez"_s).withFont(kGroupFont),
        button("Command2", {120, 1320, 1935, 855}, 1, u"Razones de rentabilidad"_s).withFont(kGroupFont),
        button("Command1", {120, 240, 1935, 855}, 0, u"Razones de endeudamiento"_s).withFont(kGroupFont),
    };
    std::vector<Action> actions = {
        navigate("Command10", 1),
        navigate("Command9", 11),
        navigate("Command8", 10),
        navigate("Command7", 9),
        navigate("Command6", 8),
        navigate("Command5", 7),
        navigate("Command4", 6),
        navigate("Command3", 5),
        navigate("Command2", 4),
        navigate("Command1", 3),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
