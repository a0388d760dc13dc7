#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form12() {
    WindowDesc window{
        .name = u"Form12"_s, .caption = blanks(0, u"Razones de rentabilidad"_s), .clientWidth = 15225, .clientHeight = 9855, .storedLeft = -135, .storedTop = 690, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = true, .taskbarButton = false, .background = kButtonFace,
    };
    std::vector<ControlDesc> controls = {
        button("Command1", {7920, 9000, 1095, 615}, 5).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
