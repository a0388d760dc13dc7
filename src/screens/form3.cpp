#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form3() {
    WindowDesc window{
        .name = u"Form3"_s, .caption = blanks(42, u"Razones de endeudamiento"_s), .clientWidth = 12480, .clientHeight = 10665, .storedLeft = 4095, .storedTop = 1485, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = false, .taskbarButton = false, .background = kButtonFace,
    };
    std::vector<ControlDesc> controls = {
        button("Command1", {9120, 9600, 1695, 975}, 0).graphical("back.gif").back(rgb(0xC0C0FF)),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
