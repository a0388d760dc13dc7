#include "screens/catalogue.h"

using namespace model;
using namespace shell;
using namespace Qt::Literals::StringLiterals;

namespace screens {

Screen form1() {
    WindowDesc window{
        .name = u"Form1"_s, .caption = blanks(89, u"¡¡Bienvenidos!!"_s), .clientWidth = 10560, .clientHeight = 9045, .storedLeft = 60, .storedTop = 300, .startUp = StartUp::Centred, .frame = Frame::SizableTool, .closeBox = true, .minMaxBoxes = false, .movable = false, .taskbarButton = false, .background = rgb(0xFFFFFF), .icon = u"icon.ico"_s, .font = font("Lucida Sans", 14.25, Italic),
    };
    std::vector<ControlDesc> controls = {
        button("Command3", {8880, 8400, 1335, 495}, 7).graphical("credits.jpg"),
        button("Command2", {8880, 7680, 1335, 615}, 1).graphical("exit.gif"),
        button("Command1", {360, 7680, 1695, 615}, 0).graphical("enter.gif").back(rgb(0xFFFFFF)),
    };
    std::vector<Action> actions = {
        navigate("Command3", 15),
        endProgram("Command2"),
        navigateAfterNotice("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
