// Form1: the welcome screen, captioned «¡¡Bienvenidos!!».
#include "screens/catalogue.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

// Builds the window, then the controls, then the actions, and ties actions to controls by name
// alone: Command1 in the action list has to match the name given to the button.
Screen form1() {
    // Shared by Label3 and Label4, so a change of size alters both lines.
    const Font kSmallItalic = font("Times New Roman", 8.25, Italic);
    WindowDesc window{
        .name = "Form1",
        .caption = blanks(89, u"¡¡Bienvenidos!!"_s),
        .clientWidth = 10560,
        .clientHeight = 9045,
        .storedLeft = 60,
        .storedTop = 300,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = true,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = rgb(0xFFFFFF),
        .icon = "icon.ico",
        .font = font("Lucida Sans", 14.25, Italic),
    };
    // The three buttons show a picture in place of words, so withSpokenName carries their text.
    // Image1 is the one control marked as a drop target. The labels each set a font of their own,
    // so they do not rely on the window's 14.25 point font.
    std::vector<ControlDesc> controls = {
        button("Command3", {8880, 8400, 1335, 495}, 7)
            .graphical("credits.jpg")
            .withSpokenName(u"Credits"_s),
        button("Command2", {8880, 7680, 1335, 615}, 1)
            .graphical("exit.gif")
            .withSpokenName(u"EXIT"_s),
        button("Command1", {360, 7680, 1695, 615}, 0)
            .graphical("enter.gif")
            .withBackground(rgb(0xFFFFFF))
            .withSpokenName(u"ENTER"_s),
        label("Label5", {1680, 8640, 6660, 225}, 6,
              u"María Fernanda Ortiz D., Carlos Alberto Ramírez S. y Laura Patricia Medina T."_s)
            .withFont(font("Times New Roman", 9.75, Italic))
            .autoSized(),
        label("Label4", {5280, 8400, 255, 210}, 5, u"Por"_s).withFont(kSmallItalic).autoSized(),
        label("Label3", {3840, 8160, 3300, 210}, 4,
              u"Departamento de Análisis Contable y Financiero"_s)
            .withFont(kSmallItalic)
            .autoSized(),
        label("Label2", {3480, 7800, 3930, 345}, 3, u"Instituto Superior Contable"_s)
            .withFont(font("Verdana", 14.25, Italic))
            .withForeground(kWindowText)
            .autoSized(),
        label("Label1", {4200, 7560, 2445, 240}, 2, u"Derechos reservados © 5/2004"_s)
            .withFont(font("Times New Roman", 9.75, BoldItalic))
            .autoSized(),
        image("Image1", {360, 0, 9885, 7395}, "collage.jpg").stretched().dropTarget(),
    };
    // The numbers are screen numbers as the lookup in the catalogue takes them, so they have to
    // stay within 1 to 15. Command1 goes through navigateAfterNotice, while Command3 uses plain
    // navigate.
    std::vector<Action> actions = {
        navigate("Command3", 15),
        endProgram("Command2"),
        navigateAfterNotice("Command1", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
