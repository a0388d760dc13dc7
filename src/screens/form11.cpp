#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form11() {
    WindowDesc window{
        .name = u"Form11"_s, .caption = blanks(41, u"Análisis de productividad"_s), .clientWidth = 15375, .clientHeight = 6435, .storedLeft = 5310, .storedTop = 300, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = false, .taskbarButton = false, .background = rgb(0x000000),
    };
    std::vector<ControlDesc> controls = {
        button("Command1", {4560, 5400, 1215, 615}, 0).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
