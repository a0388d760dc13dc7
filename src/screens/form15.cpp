#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form15() {
    WindowDesc window{
        .name = u"Form15"_s, .caption = blanks(0, u"Créditos"_s), .clientWidth = 7740, .clientHeight = 3000, .storedLeft = 60, .storedTop = 450, .startUp = StartUp::Centred, .frame = Frame::Sizable, .closeBox = false, .minMaxBoxes = false, .movable = true, .taskbarButton = true, .background = rgb(0xFFFFFF), .backgroundPicture = u"paper.bmp"_s,
    };
    std::vector<ControlDesc> controls = {
        button("Command1", {6960, 2640, 615, 255}, 8, u"Home"_s),
    };
    std::vector<Action> actions = {
        navigate("Command1", 1),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
