#include "screens/catalogue.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

const QString kOriginText =
    u"Con este grupo de razones se conoce en qué proporción la inversión de la empresa proviene "
    u"del capital propio y en qué proporción del capital de terceros.\r\n"_s;

}  // namespace

Screen form8() {
    WindowDesc window{
        .name = u"Form8"_s,
        .caption = blanks(45, u"Origen del capital"_s),
        .clientWidth = 10860,
        .clientHeight = 4590,
        .storedLeft = 5520,
        .storedTop = 5805,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = rgb(0x800080),
    };
    const Font kTextFont = font("MS Sans Serif", 13.5);
    const Color kDarkBlue = rgb(0x0000C0);
    const Color kWhite = rgb(0xFFFFFF);
    std::vector<ControlDesc> controls = {
        button("Command6", {8160, 1440, 2415, 1095}, 13, u"Borrar"_s).graphical("eraser.gif"),
        button("Command4", {4800, 3480, 3015, 735}, 12,
               u"Pasivo a largo plazo / Capital contable"_s),
        textBox("Text1", {480, 120, 9255, 1215}, 7, kOriginText)
            .withFont(kTextFont)
            .back(kDarkBlue)
            .fore(kWhite),
        field("Text2", {2880, 1800, 1215, 375}, 6).back(kDarkBlue).fore(kWhite),
        field("Text3", {2880, 2400, 1215, 375}, 5).back(kDarkBlue).fore(kWhite),
        // The eight leading blanks are part of the caption.
        button("Command2", {4800, 1560, 3015, 735}, 4,
               blanks(8, u"Pasivo total / Capital contable"_s)),
        button("Command3", {4800, 2520, 3015, 735}, 3,
               u"Pasivo a corto plazo / Capital contable"_s),
        field("Text4", {2880, 3600, 1215, 375}, 2).back(kDarkBlue).fore(kWhite),
        field("Text5", {2880, 3000, 1215, 375}, 1).back(kDarkBlue).fore(kWhite),
        button("Command1", {8640, 3120, 1095, 615}, 0).graphical("back.gif").spokenAs(u"Back"_s),
        label("Label2", {240, 1920, 1395, 360}, 11, u"Pasivo total"_s)
            .withFont(kTextFont)
            .fore(kWhite)
            .autoSized(),
        label("Label3", {120, 2520, 2505, 360}, 10, u"Pasivo a corto plazo"_s)
            .withFont(kTextFont)
            .fore(kWhite)
            .autoSized(),
        label("Label4", {120, 3720, 1995, 360}, 9, u"Capital contable"_s)
            .withFont(kTextFont)
            .fore(kWhite)
            .autoSized(),
        label("Label5", {0, 3120, 2505, 360}, 8, u"Pasivo a largo plazo"_s)
            .withFont(kTextFont)
            .fore(kWhite)
            .autoSized(),
        image("Image1", {0, 0, 15360, 11520}, u"spheres.jpg"_s).stretched(),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
        // Each liability figure is read first, then the shared equity field.
        numberFormula("Command2", {u"Text2"_s, u"Text4"_s}, "Text2 / Text4"),
        numberFormula("Command3", {u"Text3"_s, u"Text4"_s}, "Text3 / Text4"),
        numberFormula("Command4", {u"Text5"_s, u"Text4"_s}, "Text5 / Text4"),
        clearList("Command6", {u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
