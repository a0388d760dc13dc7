// Form14: the liquidity ratios, third screen, captioned «Razones de liquidez».
#include "screens/catalogue.h"
#include "screens/vocabulary.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

// Describes a short screen with two turnover ratios, one for materials and one for work in
// process. Each takes a cost or consumption figure and divides it by an average stock, both typed
// into fields that the action finds by name. The ratios share no fields, so either can be worked
// out alone, and one button clears all four inputs. The back button returns to screen 13, which
// leads here.
Screen form14() {
    const Color kWhite = rgb(0xFFFFFF);
    // The explanation members are left at their defaults because this screen creates no
    // explanation boxes. Adding one would call for those members, placed ahead of fieldBack to
    // keep the declaration order.
    const Style style{
        .fieldBack = kWhite,
        .fieldLabelFont = font("MS Sans Serif", 13.5, Bold),
        .fieldLabelText = kWhite,
        .headingFont = font("Forte", 21.75),
        .headingText = kWhite,
        .formulaFont = font("MS Sans Serif", 12, Bold),
    };
    // Unlike the screen that leads here, this window has a close box, size buttons and a taskbar
    // button, and its start position is left to the system. It can therefore be closed without
    // going through Command2.
    WindowDesc window{
        .name = "Form14",
        .caption = blanks(0, u"Razones de liquidez"_s),
        .clientWidth = 14460,
        .clientHeight = 3615,
        .storedLeft = 60,
        .storedTop = 450,
        .startUp = StartUp::SystemDefault,
        .frame = Frame::Sizable,
        .closeBox = true,
        .minMaxBoxes = true,
        .movable = true,
        .taskbarButton = true,
        .background = kButtonFace,
    };
    // The picture is far taller than the window: it starts at -3480 and is 11520 high, so it ends
    // at 8040 while the client height is 3615. Just a middle slice of it falls inside the window,
    // and changing the negative offset shifts which slice that is.
    std::vector<ControlDesc> controls = {
        backButton("Command2", {12360, 2160, 975, 615}, 13),
        formulaButton(
            style, "Command1", {7320, 1920, 3855, 1215}, 9,
            u"Rotación P en P = Cto. de arts. prod (salidas) Inv. de proc. / Inv prom. de P. en P."_s),
        inputField(style, "Text2", {5520, 2400, 1455, 375}, 8),
        inputField(style, "Text1", {5520, 1920, 1455, 375}, 7),
        formulaButton(
            style, "Command3", {7200, 480, 4455, 975}, 3,
            u"Rotación de Inv. de Mts. = Consumo de mts del almacén / Inventario prom. de mts."_s),
        inputField(style, "Text6", {5400, 960, 1455, 375}, 2),
        inputField(style, "Text5", {5400, 480, 1455, 375}, 1),
        clearButton("Command7", {11880, 720, 2415, 1095}, 0),
        fieldLabel(style, "Label4", {600, 2520, 4455, 360}, 12,
                   u"Inventario promedio de P. en P."_s)
            .withNamedField("Text2"),
        fieldLabel(style, "Label3", {120, 1920, 5475, 360}, 11,
                   u"Cto. de art. prod. (salidas) Inv. de proc."_s)
            .withNamedField("Text1"),
        heading(style, "Label1", {2880, 1440, 6210, 480}, 10,
                u"Rotación de Productos en proceso"_s),
        fieldLabel(style, "Label8", {480, 1080, 3915, 360}, 6, u"Inventario promedio de mts."_s)
            .withNamedField("Text6"),
        fieldLabel(style, "Label7", {0, 480, 5355, 360}, 5,
                   u"Consumo de mts. del almacén de mts."_s)
            .withNamedField("Text5"),
        heading(style, "Label2", {2760, 0, 7140, 480}, 4,
                u"Rotación de Inventario de  Materiales"_s),
        image("Image1", {-360, -3480, 15360, 11520}, "spheres.jpg").stretched(),
    };
    // Command1 belongs to the lower block and Command3 to the upper one, so button numbers don't
    // follow screen order. With 800 in Text5 and 200 in Text6, Command3 gives a materials turnover
    // of 4.
    std::vector<Action> actions = {
        navigate("Command2", 13),
        numberFormula("Command1", {"Text1", "Text2"}, "Text1 / Text2"),  // work-in-process turnover
        numberFormula("Command3", {"Text5", "Text6"}, "Text5 / Text6"),  // materials turnover
        clearList("Command7", {"Text1", "Text2", "Text5", "Text6"}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
