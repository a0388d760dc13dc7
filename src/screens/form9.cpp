#include "screens/catalogue.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

const QString kInvestmentText =
    u"Este indicador nos muestra que parte del capital contable se invirtió con el\r\n"
    u"fin de adquirir los activos fijos con los cuales se trabaja y opera la firma.\r\n"_s;

}  // namespace

Screen form9() {
    WindowDesc window{
        .name = u"Form9"_s,
        .caption = blanks(40, u"Inversión de capital"_s),
        .clientWidth = 11130,
        .clientHeight = 3915,
        .storedLeft = 6330,
        .storedTop = 5220,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = kButtonFace,
    };
    const Font kLabelFont = font("Forte", 18);
    const Color kBlack = rgb(0x000000);
    const Color kWhite = rgb(0xFFFFFF);
    std::vector<ControlDesc> controls = {
        button("Command6", {6120, 2520, 2895, 1095}, 7, u"Borrar"_s).graphical("eraser.gif"),
        // Graphical without a picture: its caption on the plain button face.
        button("Command2", {6120, 1440, 3015, 855}, 6,
               u"Inversión del capital = Activo fijo / Capital contable"_s)
            .graphical(),
        field("Text3", {3120, 2640, 2415, 495}, 5).back(kBlack).fore(kWhite),
        field("Text2", {3000, 1800, 2415, 375}, 3).back(kBlack).fore(kWhite),
        textBox("Text1", {1080, 360, 8295, 855}, 1, kInvestmentText)
            .withFont(font("Tahoma", 12))
            .back(kBlack)
            .fore(kWhite),
        button("Command1", {9240, 1800, 1215, 615}, 0).graphical("back.gif").spokenAs(u"Back"_s),
        label("Label2", {120, 2640, 2580, 390}, 4, u"Capital contable"_s)
            .withFont(kLabelFont)
            .fore(kWhite)
            .autoSized(),
        label("Label1", {480, 1800, 1605, 390}, 2, u"Activo Fijo"_s)
            .withFont(kLabelFont)
            .fore(kWhite)
            .autoSized(),
        image("Image1", {-120, 0, 11250, 4530}, u"stars.gif"_s).stretched(),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command2", {u"Text2"_s, u"Text3"_s}, "Text2 / Text3"),
        clearList("Command6", {u"Text2"_s, u"Text3"_s}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
