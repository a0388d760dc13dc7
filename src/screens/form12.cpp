#include "screens/catalogue.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

const QString kCommonEquityText =
    u"Indica el rendimiento que se obtiene sobre el valor en libros del capital contable.\r\n"_s;
const QString kEarningsPerShareText =
    u"Representa el total de ganancias que se obtienen por cada acción ordinaria vigente.\r\n"_s;
const QString kDividendsPerShareText =
    u"Esta representa el monto que se paga a cada accionista al terminar el periodo de "
    "operaciones.\r\n"_s;

}  // namespace

Screen form12() {
    const Font kExplanationFont = font("Papyrus", 12, Bold);
    const Font kHeadingFont = font("Forte", 21.75);
    const Font kFieldLabelFont = font("MS Sans Serif", 13.5, Bold);
    const Font kFormulaFont = font("MS Sans Serif", 12, Bold);
    const Color kWhite = rgb(0xFFFFFF);
    const Color kDarkPurple = rgb(0x400040);
    WindowDesc window{
        .name = u"Form12"_s,
        .caption = blanks(0, u"Razones de rentabilidad"_s),
        .clientWidth = 15225,
        .clientHeight = 9855,
        .storedLeft = -135,
        .storedTop = 690,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = true,
        .taskbarButton = false,
        .background = kButtonFace,
    };
    std::vector<ControlDesc> controls = {
        button("Command4", {9960, 7440, 4695, 1095}, 23,
               u"DA = Dividendos pagados / Número de acciones ordinarias vigentes"_s)
            .withFont(kFormulaFont),
        field("Text11", {7320, 7920, 1455, 375}, 22).back(kWhite),
        field("Text10", {7320, 7320, 1455, 375}, 21).back(kWhite),
        textBox("Text9", {1560, 6720, 10935, 495}, 20, kDividendsPerShareText)
            .withFont(kExplanationFont)
            .back(kWhite),
        textBox("Text8", {2280, 4200, 9855, 495}, 16, kEarningsPerShareText)
            .withFont(kExplanationFont)
            .back(kWhite),
        field("Text7", {8040, 4800, 1455, 375}, 15).back(kWhite),
        field("Text6", {8040, 5280, 1455, 375}, 14).back(kWhite),
        button(
            "Command3", {10200, 4800, 4695, 1095}, 13,
            u"UA = Utilidades disponibles para acciones ordinarias / Número de acciones ordinarias en cirulación"_s)
            .withFont(kFormulaFont),
        field("Text5", {7680, 2880, 1455, 375}, 10).back(kWhite),
        field("Text4", {7680, 2280, 1455, 375}, 9).back(kWhite),
        button("Command1", {7920, 9000, 1095, 615}, 5).graphical("back.gif").spokenAs(u"Back"_s),
        button(
            "Command2", {10080, 1200, 4695, 1095}, 4,
            u"CC = Utilidades netas después de impuestos - Dividendos preferentes / Capital Contable - Capital preferente."_s)
            .withFont(kFormulaFont),
        field("Text3", {7680, 1800, 1455, 375}, 3).back(kWhite),
        field("Text2", {7680, 1080, 1455, 375}, 2).back(kWhite),
        textBox("Text1", {3480, 480, 9375, 495}, 1, kCommonEquityText)
            .withFont(kExplanationFont)
            .back(kWhite),
        button("Command5", {4440, 8520, 2415, 1095}, 0, u"Borrar"_s).graphical("eraser.gif"),
        label("Label14", {960, 7920, 5655, 360}, 26, u"Número de acciones ordinarias vigentes"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label13", {3240, 7320, 2865, 360}, 25, u"Dividendos pagados"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label11", {3480, 6240, 5070, 480}, 24, u"Dividendos por acción (DA)"_s)
            .withFont(kHeadingFont)
            .autoSized(),
        image("Image2", {0, 6000, 19290, 225}, "divider.gif").stretched(),
        label("Label10", {4200, 3720, 5055, 480}, 19, u"Utilidades por acción  (UA)"_s)
            .withFont(kHeadingFont)
            .autoSized(),
        label("Label8", {840, 4800, 6525, 360}, 18,
              u"Utilidades Disponibles para acciones odinarias"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label7", {840, 5280, 6465, 360}, 17,
              u"Número de acciones ordinarias en circulación"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label6", {4200, 2280, 2250, 360}, 12, u"Capital contable"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label2", {4080, 2880, 2580, 360}, 11, u"Capital preferente."_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        image("Image5", {0, 3360, 19290, 225}, "divider.gif").stretched(),
        label("Label5", {3240, 1680, 3345, 360}, 8, u"Dividendos preferentes."_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label4", {2040, 1080, 5460, 360}, 7, u"Utilidades netas después de impuestos"_s)
            .withFont(kFieldLabelFont)
            .fore(kDarkPurple)
            .autoSized(),
        label("Label1", {5400, 0, 6720, 480}, 6, u"Rendimiento del capital común (CC)"_s)
            .withFont(kHeadingFont)
            .autoSized(),
        image("Image4", {480, 120, 1350, 2100}, "moneyman.gif"),
        image("Image1", {0, -120, 19200, 11400}, "spheres.jpg").stretched(),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command2", {u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s},
                      "(Text2 - Text3) / (Text4 - Text5)"),
        numberFormula("Command3", {u"Text7"_s, u"Text6"_s}, "Text7 / Text6"),
        numberFormula("Command4", {u"Text10"_s, u"Text11"_s}, "Text10 / Text11"),
        clearList("Command5", {u"Text2"_s, u"Text3"_s, u"Text5"_s, u"Text6"_s, u"Text7"_s,
                               u"Text4"_s, u"Text10"_s, u"Text11"_s}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
