#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form14() {
    WindowDesc window{
        .name = u"Form14"_s, .caption = blanks(0, u"Razones de liquidez"_s), .clientWidth = 14460, .clientHeight = 3615, .storedLeft = 60, .storedTop = 450, .startUp = StartUp::SystemDefault, .frame = Frame::Sizable, .closeBox = true, .minMaxBoxes = true, .movable = true, .taskbarButton = true, .background = kButtonFace,
    };
    std::vector<ControlDesc> controls = {
        button("Command2", {12360, 2160, 975, 615}, 13).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command2", 13),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
