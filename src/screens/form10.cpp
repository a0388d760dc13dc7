#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form10() {
    WindowDesc window{
        .name = u"Form10"_s, .caption = blanks(36, u"Estudio del ciclo económico"_s), .clientWidth = 17250, .clientHeight = 9810, .storedLeft = -570, .storedTop = 180, .startUp = StartUp::Manual, .frame = Frame::SizableTool, .closeBox = true, .minMaxBoxes = false, .movable = false, .taskbarButton = false, .background = kButtonFace,
    };
    std::vector<ControlDesc> controls = {
        button("Command1", {7800, 8280, 1215, 615}, 0).graphical("back.gif"),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
