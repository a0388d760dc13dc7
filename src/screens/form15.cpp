// Form15: the credits screen, captioned «Créditos».
#include "screens/catalogue.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

// Describes a static credits window: centred lines of text over a paper picture and one button
// that leads to screen 1. It has no input fields or formulas, so it builds its labels directly
// with fonts of its own and needs no shared Style. The texts are fixed, and the single action is
// tied to its button by the name "Command1".
Screen form15() {
    // Used for the lines that name a department or centre. Each is followed on screen by a line in
    // kAuthor, so the two fonts show which person goes with which unit.
    const Font kUnit = font("Times New Roman", 12, BoldItalic);
    const Font kAuthor = font("Times New Roman", 9.75, Italic);
    WindowDesc window{
        .name = "Form15",
        .caption = blanks(0, u"Créditos"_s),
        .clientWidth = 7740,
        .clientHeight = 3000,
        .storedLeft = 60,
        .storedTop = 450,
        .startUp = StartUp::Centred,
        .frame = Frame::Sizable,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = true,
        .taskbarButton = true,
        .background = rgb(0xFFFFFF),
        .backgroundPicture = "paper.bmp",
    };
    // Sort by the second number of a rectangle to get the reading order: Label2 at 120, Label1 at
    // 480, then Label3 to Label8 from 960 to 2520. A new line must fit between those heights. The
    // picture is 8970 by 3240, larger than the client area of 7740 by 3000, so it leaves no
    // uncovered edge.
    std::vector<ControlDesc> controls = {
        button("Command1", {6960, 2640, 615, 255}, 8, u"Home"_s),
        label("Label8", {2760, 2520, 2325, 225}, 7, u"Laura Patricia Medina Torres"_s)
            .withFont(kAuthor)
            .autoSized(),
        label("Label7", {720, 2160, 6645, 285}, 6,
              u"Departamento de Métodos Cuantitativos y Sistemas de Información"_s)
            .withFont(kUnit)
            .autoSized(),
        label("Label6", {2640, 1920, 2265, 225}, 5, u"Carlos Alberto Ramírez Soto"_s)
            .withFont(kAuthor)
            .autoSized(),
        label("Label5", {1320, 1560, 5130, 285}, 4,
              u"Centro de Investigación en Finanzas Empresariales"_s)
            .withFont(kUnit)
            .autoSized(),
        label("Label1", {2640, 480, 2445, 240}, 0, u"Derechos reservados © 5/2004"_s)
            .withFont(font("Times New Roman", 9.75, BoldItalic))
            .autoSized(),
        label("Label2", {1800, 120, 3930, 345}, 1, u"Instituto Superior Contable"_s)
            .withFont(font("Verdana", 14.25, Italic))
            .withForeground(kWindowText)
            .autoSized(),
        label("Label3", {1440, 960, 4710, 285}, 2,
              u"Departamento de Análisis Contable y Financiero"_s)
            .withFont(kUnit)
            .autoSized(),
        label("Label4", {2520, 1320, 2535, 225}, 3, u"María Fernanda Ortiz Delgado"_s)
            .withFont(kAuthor)
            .autoSized(),
        image("Image1", {0, 0, 8970, 3240}, "paper.bmp").stretched(),
    };
    std::vector<Action> actions = {
        navigate("Command1", 1),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
