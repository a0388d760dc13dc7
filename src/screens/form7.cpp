#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form7() {
    WindowDesc window{
        .name = u"Form7"_s, .caption = blanks(38, u"Análisis de solvencia o liquidez"_s), .clientWidth = 10740, .clientHeight = 6285, .storedLeft = 4095, .storedTop = 4635, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = false, .taskbarButton = false, .background = rgb(0x800080),
    };
    std::vector<ControlDesc> controls = {
        button("Command1", {9000, 5040, 1095, 735}, 0).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
