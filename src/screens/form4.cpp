#include "screens/catalogue.h"

using namespace description;
using namespace Qt::Literals::StringLiterals;

namespace screens {

namespace {

const QString kGrossMarginText =
    u"Indica el porcentaje que queda sobre las ventas después de que la empresa ha pagado su "
    "mercancía.\r\n"_s;
const QString kOperatingMarginText =
    u"Representan las utilidades netas que gana la empresa en el valor de cada venta.\r\n"
    "Se obtienen al separar los cargos financieros y gubernamentales, de modo que\r\n"
    "muestran únicamente las utilidades que produce la operación de la empresa.\r\n"_s;
const QString kNetMarginText =
    u"Determina el porcentaje que queda en cada venta después de deducir todos los gastos,\r\n"
    "incluyendo los impuestos.\r\n"_s;
const QString kAssetTurnoverText =
    u"Indica la eficiencia con que la empresa puede utilizar sus activos para generar ventas.\r\n"_s;
const QString kReturnOnInvestmentText =
    u"Determina la efectividad total de la administración para generar utilidades con los "
    "activos disponibles.\r\n"_s;

}  // namespace

Screen form4() {
    const Font kExplanationFont = font("Papyrus", 12, Bold);
    const Font kHeadingFont = font("Forte", 21.75);
    const Font kFieldLabelFont = font("MS Sans Serif", 13.5, Bold);
    const Font kFormulaFont = font("MS Sans Serif", 12, Bold);
    const Color kPaleBlue = rgb(0xC0C0FF);
    const Color kCyan = rgb(0x00FFFF);
    WindowDesc window{
        .name = u"Form4"_s,
        .caption = blanks(85, u"Razones de rentabilidad"_s),
        .clientWidth = 14325,
        .clientHeight = 10275,
        .storedLeft = -135,
        .storedTop = 690,
        .startUp = StartUp::Centred,
        .frame = Frame::SizableTool,
        .closeBox = false,
        .minMaxBoxes = false,
        .movable = false,
        .taskbarButton = false,
        .background = rgb(0x000080),
    };
    std::vector<ControlDesc> controls = {
        button("Command6", {12240, 6120, 1575, 1575}, 27, u"Continuación de formulas"_s)
            .withFont(font("MS Sans Serif", 8.25, Bold))
            .graphical("next.gif"),
        button("Command5", {11400, 1200, 2415, 975}, 26, u"Borrar"_s).graphical("eraser.gif"),
        button("Command4", {8040, 9240, 5895, 735}, 22,
               u"REI = Utilidades netas después de impuestos / Activos totales."_s)
            .withFont(kFormulaFont),
        field("Text11", {5880, 9840, 1455, 375}, 21).back(kPaleBlue),
        field("Text10", {5880, 9360, 1455, 375}, 20).back(kPaleBlue),
        textBox("Text9", {1200, 8400, 11895, 615}, 19, kReturnOnInvestmentText)
            .withFont(kExplanationFont)
            .back(kPaleBlue),
        button("Command3", {8280, 6960, 3495, 735}, 15, u"RAT = Ventas anuales / Activos totales"_s)
            .withFont(kFormulaFont),
        field("Text8", {5880, 7440, 1455, 375}, 14).back(kPaleBlue),
        field("Text7", {5880, 6960, 1455, 375}, 13).back(kPaleBlue),
        textBox("Text6", {1560, 6360, 10455, 495}, 12, kAssetTurnoverText)
            .withFont(kExplanationFont)
            .back(kPaleBlue),
        textBox("Text5", {1920, 4560, 11775, 855}, 10, kNetMarginText)
            .withFont(kExplanationFont)
            .back(kPaleBlue),
        textBox("Text4", {1920, 2880, 11775, 1215}, 8, kOperatingMarginText)
            .withFont(kExplanationFont)
            .back(kPaleBlue),
        textBox("Text1", {1440, 600, 11775, 495}, 4, kGrossMarginText)
            .withFont(kExplanationFont)
            .back(kPaleBlue),
        field("Text2", {4320, 1200, 1455, 375}, 3).back(kPaleBlue),
        field("Text3", {4320, 1800, 1455, 375}, 2).back(kPaleBlue),
        button("Command2", {6120, 1320, 3495, 735}, 1,
               u"MB = Ventas - Costos de lo vendido / Ventas"_s)
            .withFont(kFormulaFont),
        button("Command1", {10080, 1440, 1095, 615}, 0).graphical("back.gif").spokenAs(u"Back"_s),
        image("Image7", {0, 7800, 19290, 225}, "divider.gif").stretched(),
        image("Image6", {-120, 10320, 19290, 225}, "divider.gif").stretched(),
        label("Label14", {2160, 9840, 2010, 360}, 25, u"Activos totales"_s)
            .withFont(kFieldLabelFont)
            .fore(kCyan)
            .autoSized(),
        label("Label13", {120, 9360, 5460, 360}, 24, u"Utilidades netas después de impuestos"_s)
            .withFont(kFieldLabelFont)
            .fore(kCyan)
            .autoSized(),
        label("Label11", {4200, 7920, 6300, 480}, 23, u"Rendimiento de la inversión (REI)"_s)
            .withFont(kHeadingFont)
            .fore(kCyan)
            .autoSized(),
        image("Image5", {0, 2160, 19290, 225}, "divider.gif").stretched(),
        label("Label10", {1560, 7440, 2010, 360}, 18, u"Activos totales"_s)
            .withFont(kFieldLabelFont)
            .fore(kCyan)
            .autoSized(),
        label("Label9", {1560, 6960, 2160, 360}, 17, u"Ventas anuales"_s)
            .withFont(kFieldLabelFont)
            .fore(kCyan)
            .autoSized(),
        label("Label7", {3720, 5880, 5895, 480}, 16, u"Rotación del activo total (RAT)"_s)
            .withFont(kHeadingFont)
            .fore(kCyan)
            .autoSized(),
        image("Image4", {360, 2880, 1350, 2100}, "moneyman.gif"),
        label("Label6", {4200, 4080, 6195, 480}, 11, u"Margen neto de utilidades (MN)"_s)
            .withFont(kHeadingFont)
            .fore(kCyan)
            .autoSized(),
        image("Image2", {120, 5520, 19050, 225}, "divider.gif").stretched(),
        label("Label2", {3600, 2400, 7905, 480}, 9, u"Margen de utilidades operacionales (MO)"_s)
            .withFont(kHeadingFont)
            .fore(kCyan)
            .autoSized(),
        label("Label1", {3360, 120, 6300, 480}, 7, u"Margen bruto de utilidades (MB)"_s)
            .withFont(kHeadingFont)
            .fore(kCyan)
            .autoSized(),
        label("Label4", {2040, 1320, 975, 360}, 6, u"Ventas"_s)
            .withFont(kFieldLabelFont)
            .fore(kCyan)
            .autoSized(),
        label("Label5", {1200, 1800, 2970, 360}, 5, u"Costos de lo vendido"_s)
            .withFont(kFieldLabelFont)
            .fore(kCyan)
            .autoSized(),
        image("Image3", {0, 2160, 19290, 225}, "divider.gif").stretched(),
        image("Image1", {0, 0, 16680, 11640}, "spheres.jpg").stretched(),
    };
    std::vector<Action> actions = {
        navigate("Command1", 2),
        percentFormula("Command2", {u"Text2"_s, u"Text3"_s}, "((Text2 - Text3) / Text2) * 100"),
        numberFormula("Command3", {u"Text7"_s, u"Text8"_s}, "Text7 / Text8"),
        numberFormula("Command4", {u"Text10"_s, u"Text11"_s}, "Text10 / Text11"),
        clearList("Command5",
                  {u"Text2"_s, u"Text3"_s, u"Text7"_s, u"Text8"_s, u"Text10"_s, u"Text11"_s}),
        navigate("Command6", 12),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

}  // namespace screens
