#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form6() {
    WindowDesc window{
        .name = u"Form6"_s, .caption = blanks(49, u"Razones de cobertura"_s), .clientWidth = 14460, .clientHeight = 9360, .storedLeft = -360, .storedTop = 180, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = false, .minMaxBoxes = false, .movable = true, .taskbarButton = false, .background = rgb(0x800080),
    };
    std::vector<ControlDesc> controls = {
        button("Command1", {7080, 8160, 975, 555}, 0).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
