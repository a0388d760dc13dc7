#include "screens/catalogue.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

const QString kDebtText =
    u"Mide la proporción del total de activos aportados por los acreedores a la empresa.\r\n"_s;
const QString kLiabilitiesCapitalText =
    u"Indica la relación entre los fondos a largo plazo que proporcionan los acreedores y los "
    "que aportan los dueños de la compañía.\r\n"_s;
const QString kTotalCapitalisationText =
    u"Tiene el mismo objetivo de la razón anterior, pero también indica el porcentaje de\r\n"
    "los fondos a largo plazo que suministran los acreedores, considerando tanto las deudas\r\n"
    "a largo plazo como el patrimonio de los dueños.\r\n"_s;

}  // namespace

Screen form3() {
    const Font kExplanationFont = font("Papyrus", 12, Bold);
    const Font kHeadingFont = font("Forte", 21.75);
    const Font kFieldLabelFont = font("MS Sans Serif", 12, Bold);
    const Font kVariablesFont = font("MS Sans Serif", 12);
    const Color kPaleBlue = rgb(0xC0C0FF);
    WindowDesc window{
        .name = u"Form3"_s,
        .caption = blanks(42, u"Razones de endeudamiento"_s),
        .clientWidth = 12480,
        .clientHeight = 10665,
        .storedLeft = 4095,
        .storedTop = 1485,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = kButtonFace,
    };
    std::vector<ControlDesc> controls = {
        textBox("Text9", {1800, 6960, 10095, 1215}, 21, kTotalCapitalisationText)
            .withFont(kExplanationFont)
            .back(kPaleBlue),
        button("Command5", {8880, 8520, 2655, 615}, 20,
               u"RPCT = Deuda a largo  plazo / Capitalización total"_s)
            .graphical("hatched.gif"),
        field("Text8", {6360, 8880, 1455, 375}, 19).back(kPaleBlue),
        field("Text7", {6360, 8400, 1455, 375}, 18).back(kPaleBlue),
        button("Command4", {3480, 9480, 2415, 1095}, 17, u"Borrar"_s).graphical("eraser.gif"),
        field("Text6", {6480, 4800, 1455, 375}, 13).back(kPaleBlue),
        field("Text5", {6480, 5280, 1455, 375}, 12).back(kPaleBlue),
        button("Command3", {8880, 4920, 2535, 615}, 11,
               u"RPC = Pasivo a largo plazo / Capital contable"_s)
            .graphical("hatched.gif"),
        textBox("Text4", {1800, 3480, 10095, 855}, 10, kLiabilitiesCapitalText)
            .withFont(kExplanationFont)
            .back(kPaleBlue),
        button("Command2", {7920, 1920, 2535, 375}, 9, u"RE = Total Pasivo / Total Activo"_s)
            .graphical("hatched.gif"),
        field("Text3", {5400, 2160, 1455, 375}, 8).back(kPaleBlue),
        field("Text2", {5400, 1680, 1455, 375}, 7).back(kPaleBlue),
        textBox("Text1", {1800, 960, 9615, 495}, 3, kDebtText)
            .withFont(kExplanationFont)
            .back(kPaleBlue),
        button("Command1", {9120, 9600, 1695, 975}, 0)
            .graphical("back.gif")
            .back(kPaleBlue)
            .spokenAs(u"Back"_s),
        image("Image4", {0, 5880, 14010, 225}, "divider.gif").stretched(),
        image("Image3", {0, 2520, 14010, 225}, "divider.gif").stretched(),
        label("Label12", {1920, 6360, 7755, 480}, 25, u"Razón Pasivo-Capitalización total (RPCt)"_s)
            .withFont(kHeadingFont)
            .autoSized(),
        label("Label11", {3480, 9000, 2295, 300}, 24, u"Capitalización total"_s)
            .withFont(kFieldLabelFont)
            .autoSized(),
        label("Label10", {3480, 8520, 2430, 300}, 23, u"Deuda a largo plazo"_s)
            .withFont(kFieldLabelFont)
            .autoSized(),
        label("Label9", {3720, 8160, 990, 300}, 22, u"Variables"_s)
            .withFont(kVariablesFont)
            .autoSized(),
        image("Image2", {240, 3480, 1200, 1605}, "pockets.gif"),
        label("Label8", {3840, 4560, 990, 300}, 16, u"Variables"_s)
            .withFont(kVariablesFont)
            .autoSized(),
        label("Label7", {3600, 4920, 2415, 300}, 15, u"Pasivo a largo plazo"_s)
            .withFont(kFieldLabelFont)
            .autoSized(),
        label("Label6", {3600, 5400, 1965, 300}, 14, u"Capital contable"_s)
            .withFont(kFieldLabelFont)
            .autoSized(),
        label("Label5", {3360, 2160, 1425, 300}, 6, u"Total Activo"_s)
            .withFont(kFieldLabelFont)
            .autoSized(),
        label("Label4", {3360, 1680, 1470, 300}, 5, u"Total Pasivo"_s)
            .withFont(kFieldLabelFont)
            .autoSized(),
        label("Label3", {1800, 1920, 990, 300}, 4, u"Variables"_s)
            .withFont(kVariablesFont)
            .autoSized(),
        label("Label2", {1920, 2880, 5250, 480}, 2, u"Razón Pasivo-Capital (RPC)"_s)
            .withFont(kHeadingFont)
            .autoSized(),
        label("Label1", {4200, 360, 5565, 480}, 1, u"Razón de endeudamiento (RE)"_s)
            .withFont(kHeadingFont)
            .autoSized(),
        image("Image1", {-480, -960, 12960, 11625}, "swirl.jpg").stretched(),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
        numberFormula("Command2", {u"Text2"_s, u"Text3"_s}, "Text2 / Text3"),
        numberFormula("Command3", {u"Text6"_s, u"Text5"_s}, "Text6 / Text5"),
        clearList("Command4",
                  {u"Text2"_s, u"Text3"_s, u"Text5"_s, u"Text6"_s, u"Text7"_s, u"Text8"_s}),
        numberFormula("Command5", {u"Text7"_s, u"Text8"_s}, "Text7 / Text8"),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
