#include "description/validate.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <map>

#include "description/assets.h"

namespace description {

namespace {

void checkNames(const ScreenDesc& desc, QStringList& faults) {
    QHash<QString, int> seen;
    for (const ControlDesc& c : desc.controls)
        if (++seen[c.name] == 2)
            faults.append(QStringLiteral("hay más de un control llamado %1.").arg(c.name));
}

void checkPicture(const QString& name, const QString& where, QStringList& faults) {
    if (!QFile::exists(picturePath(name)))
        faults.append(QStringLiteral("la imagen «%1» %2 no existe.").arg(name, where));
}

void checkPictures(const ScreenDesc& desc, QStringList& faults) {
    const WindowDesc& w = desc.window;
    if (!w.backgroundPicture.isEmpty())
        checkPicture(w.backgroundPicture, QStringLiteral("del fondo"), faults);
    if (!w.icon.isEmpty()) checkPicture(w.icon, QStringLiteral("del icono"), faults);
    for (const ControlDesc& c : desc.controls) {
        if (c.kind == Kind::Image && c.picture.isEmpty())
            faults.append(QStringLiteral("%1 no tiene imagen.").arg(c.name));
        else if (!c.picture.isEmpty())
            checkPicture(c.picture, QStringLiteral("de %1").arg(c.name), faults);
    }
}

void checkFocus(const ScreenDesc& desc, QStringList& faults) {
    // Every control but an image holds a focus index, labels included; they run 0, 1, 2, ...
    std::map<int, QString> holder;
    for (const ControlDesc& c : desc.controls) {
        if (c.kind == Kind::Image) continue;
        if (c.focusIndex < 0) {
            faults.append(QStringLiteral("%1 no tiene índice de foco.").arg(c.name));
        } else if (const auto it = holder.find(c.focusIndex); it != holder.end()) {
            faults.append(QStringLiteral("%1 tiene el índice de foco %2, que ya tiene %3.")
                              .arg(c.name)
                              .arg(c.focusIndex)
                              .arg(it->second));
        } else {
            holder.emplace(c.focusIndex, c.name);
        }
    }
    const int highest = holder.empty() ? -1 : holder.rbegin()->first;
    for (int i = 0; i < highest; ++i)
        if (!holder.count(i))
            faults.append(QStringLiteral("ningún control tiene el índice de foco %1, aunque los "
                                         "índices llegan a %2.")
                              .arg(i)
                              .arg(highest));
}

void checkFormula(const engine::Formula& f, const QSet<QString>& fields, QStringList& faults) {
    QSet<QString> told;
    for (const QString& input : f.inputs)
        if (!fields.contains(input) && !told.contains(input)) {
            told << input;
            faults.append(
                QStringLiteral("la fórmula de %1 lee %2, que no es un campo de la pantalla.")
                    .arg(f.button, input));
        }
    faults << engine::formulaFaults(f);
}

void checkClear(const engine::ClearList& list, const QSet<QString>& fields, QStringList& faults) {
    QHash<QString, int> seen;
    for (const QString& field : list.fields) {
        const int times = ++seen[field];
        if (times == 1 && !fields.contains(field))
            faults.append(QStringLiteral("%1 borra %2, que no es un campo de la pantalla.")
                              .arg(list.button, field));
        if (times == 2)
            faults.append(QStringLiteral("%1 borra %2 más de una vez.").arg(list.button, field));
    }
}

void checkActions(const Screen& screen, QStringList& faults) {
    QSet<QString> buttons, fields;
    for (const ControlDesc& c : screen.desc.controls) {
        if (c.kind == Kind::Button) buttons << c.name;
        if (c.kind == Kind::InputField) fields << c.name;
    }
    QHash<QString, int> bound;
    for (const Action& action : screen.actions) {
        const QString& button = buttonOf(action);
        if (!buttons.contains(button))
            faults.append(QStringLiteral("una acción es del botón %1, que la pantalla no tiene.")
                              .arg(button));
        // Each action is connected to its button's click: two would both run on one click.
        if (++bound[button] == 2)
            faults.append(QStringLiteral("%1 tiene más de una acción.").arg(button));
        if (const auto* n = std::get_if<Navigate>(&action);
            n && (n->target < 1 || n->target > kScreenCount))
            faults.append(QStringLiteral("%1 lleva a la pantalla %2, que no existe.")
                              .arg(button)
                              .arg(n->target));
        if (const auto* f = std::get_if<engine::Formula>(&action)) checkFormula(*f, fields, faults);
        if (const auto* c = std::get_if<engine::ClearList>(&action)) checkClear(*c, fields, faults);
    }
}

}  // namespace

QStringList validate(const Screen& screen) {
    QStringList faults;
    checkNames(screen.desc, faults);
    checkActions(screen, faults);
    checkFocus(screen.desc, faults);
    checkPictures(screen.desc, faults);
    // Each fault names its screen first.
    for (QString& fault : faults) fault.prepend(screen.desc.window.name + QStringLiteral(": "));
    return faults;
}

}  // namespace description
