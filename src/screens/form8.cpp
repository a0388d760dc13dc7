#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form8() {
    WindowDesc window{
        .name = u"Form8"_s, .caption = blanks(45, u"Origen del capital"_s), .clientWidth = 10860, .clientHeight = 4590, .storedLeft = 5520, .storedTop = 5805, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = false, .taskbarButton = false, .background = rgb(0x800080),
    };
    std::vector<ControlDesc> controls = {
        button("Command1", {8640, 3120, 1095, 615}, 0).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
