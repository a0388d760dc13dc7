#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form4() {
    WindowDesc window{
        .name = u"Form4"_s, .caption = blanks(85, u"Razones de rentabilidad"_s), .clientWidth = 14325, .clientHeight = 10275, .storedLeft = -135, .storedTop = 690, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = false, .taskbarButton = false, .background = rgb(0x000080),
    };
    std::vector<ControlDesc> controls = {
        button("Command6", {12240, 6120, 1575, 1575}, 27, u"Continuación de formulas"_s).withFont(font("MS Sans Serif", 8.25, Bold)).graphical("next.gif"),
        button("Command1", {10080, 1440, 1095, 615}, 0).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command6", 12),
        navigate("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
