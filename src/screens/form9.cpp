#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form9() {
    WindowDesc window{
        .name = u"Form9"_s, .caption = blanks(40, u"Inversión de capital"_s), .clientWidth = 11130, .clientHeight = 3915, .storedLeft = 6330, .storedTop = 5220, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = false, .taskbarButton = false, .background = kButtonFace,
    };
    std::vector<ControlDesc> controls = {
        button("Command1", {9240, 1800, 1215, 615}, 0).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
