#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form5() {
    WindowDesc window{
        .name = u"Form5"_s, .caption = blanks(47, u"Razones de liquidez"_s), .clientWidth = 15285, .clientHeight = 9750, .storedLeft = 60, .storedTop = 495, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = true, .taskbarButton = false, .background = rgb(0x800080),
    };
    std::vector<ControlDesc> controls = {
        button("Command7", {12960, 3120, 1695, 1575}, 32, u"Continuación de formulas"_s).withFont(font("MS Sans Serif", 8.25, Bold)).graphical("next.gif"),
        button("Command1", {13080, 7800, 975, 615}, 0).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command7", 13),
        navigate("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
