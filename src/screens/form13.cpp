#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form13() {
    WindowDesc window{
        .name = u"Form13"_s, .caption = blanks(0, u"Razones de liquidez"_s), .clientWidth = 14295, .clientHeight = 10815, .storedLeft = 60, .storedTop = 180, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = true, .taskbarButton = false, .background = rgb(0x800080),
    };
    std::vector<ControlDesc> controls = {
        button("Command8", {12120, 4680, 1695, 1575}, 31, u"Continuación de formulas"_s).withFont(font("MS Sans Serif", 8.25, Bold)).graphical("next.gif"),
        button("Command1", {11880, 2040, 975, 615}, 10).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command8", 14),
        navigate("Command1", 5),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
