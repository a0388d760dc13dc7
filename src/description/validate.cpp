/*
 * Checks a screen's description for consistency and for pictures that do not exist, gathering
 * faults instead of stopping at the first. validate() passes one list through five checks, which
 * only append to it, and then puts the screen's name before each entry, so the checks write their
 * sentences without it. checkActions collects the names of the screen's buttons and input fields,
 * then hands the fields to the formula and clear-list checks. The order of the calls is the order
 * in which the faults are listed.
 */
#include "description/validate.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <set>

#include "description/assets.h"
#include "engine/repeats.h"

using namespace Qt::Literals::StringLiterals;

namespace description {

namespace {

using engine::Occurrence;

void checkNames(const ScreenDesc& desc, QStringList& faults) {
    engine::forEachOccurrence(
        desc.controls, &ControlDesc::name,
        [&](const ControlDesc& c, Occurrence occurrence, const ControlDesc&) {
            if (occurrence == Occurrence::Second)
                faults.append(u"hay más de un control llamado %1."_s.arg(c.name));
        });
}

// `where` is a Spanish phrase that completes the sentence, such as "del icono" or "de Image1", so
// one wording serves the window and its controls.
void checkPicture(const QString& name, const QString& where, QStringList& faults) {
    if (!QFile::exists(picturePath(name)))
        faults.append(u"la imagen «%1» %2 no existe."_s.arg(name, where));
}

void checkPictures(const ScreenDesc& desc, QStringList& faults) {
    const WindowDesc& w = desc.window;
    if (!w.backgroundPicture.isEmpty()) checkPicture(w.backgroundPicture, u"del fondo"_s, faults);
    if (!w.icon.isEmpty()) checkPicture(w.icon, u"del icono"_s, faults);
    for (const ControlDesc& c : desc.controls) {
        // Only an image must have a picture. Another control may go without, as a button made with
        // graphical() and no name does, but a picture it does name must exist.
        if (c.kind == Kind::Image && c.picture.isEmpty())
            faults.append(u"%1 no tiene imagen."_s.arg(c.name));
        else if (!c.picture.isEmpty())
            checkPicture(c.picture, u"de %1"_s.arg(c.name), faults);
    }
}

void checkFocus(const ScreenDesc& desc, QStringList& faults) {
    // Every control but an image holds a focus index, labels included; they run 0, 1, 2, ...
    // Images and controls without one share the key -1: they are told apart before the occurrences
    // are counted.
    std::set<int> held;
    // An image gives -1 whatever its focusIndex holds, so it can never take an index away from a
    // control that needs it.
    const auto index = [](const ControlDesc& c) {
        return c.kind == Kind::Image ? -1 : c.focusIndex;
    };
    engine::forEachOccurrence(
        desc.controls, index,
        [&](const ControlDesc& c, Occurrence occurrence, const ControlDesc& first) {
            if (c.kind == Kind::Image) return;
            if (c.focusIndex < 0)
                faults.append(u"%1 no tiene índice de foco."_s.arg(c.name));
            else if (occurrence == Occurrence::First)
                held.insert(c.focusIndex);
            else
                faults.append(u"%1 tiene el índice de foco %2, que ya tiene %3."_s.arg(c.name)
                                  .arg(c.focusIndex)
                                  .arg(first.name));
        });
    // The set is ordered, so its last element is the greatest index. With 0, 1 and 3 held, highest
    // is 3 and the loop reports 2; it stops short of highest, which is held by definition. With
    // nothing held, -1 keeps the loop from running.
    const int highest = held.empty() ? -1 : *held.rbegin();
    for (int i = 0; i < highest; ++i)
        if (!held.count(i))
            faults.append(
                u"ningún control tiene el índice de foco %1, aunque los "
                "índices llegan a %2."_s.arg(i)
                    .arg(highest));
}

// Looks up an input on its first occurrence only, so a missing field listed twice is reported here
// once. formulaFaults sees the formula without the screen, which is why the lookup in `fields` has
// to be done here.
void checkFormula(const engine::Formula& f, const QSet<QString>& fields, QStringList& faults) {
    engine::forEachOccurrence(f.inputs, std::identity{},
                              [&](const QString& input, Occurrence occurrence, const QString&) {
                                  if (occurrence == Occurrence::First && !fields.contains(input))
                                      faults.append(
                                          u"la fórmula de %1 lee %2, que no "
                                          "es un campo de la pantalla."_s.arg(f.button, input));
                              });
    faults << engine::formulaFaults(f);
}

void checkClear(const engine::ClearList& list, const QSet<QString>& fields, QStringList& faults) {
    engine::forEachOccurrence(
        list.fields, std::identity{},
        [&](const QString& field, Occurrence occurrence, const QString&) {
            // The two tests are independent: a name that is not a field of the screen and is
            // listed twice gets a fault from each.
            if (occurrence == Occurrence::First && !fields.contains(field))
                faults.append(
                    u"%1 borra %2, que no es un campo de la pantalla."_s.arg(list.button, field));
            if (occurrence == Occurrence::Second)
                faults.append(u"%1 borra %2 más de una vez."_s.arg(list.button, field));
        });
}

void checkFieldNames(const ScreenDesc& desc, QStringList& faults) {
    // A field's name for a screen reader: the one label that names it, or its own spoken name.
    QSet<QString> fields;
    // Gathered in a pass of its own, so that a label may stand before or after the field it names
    // in the list of controls.
    for (const ControlDesc& c : desc.controls)
        if (c.kind == Kind::InputField) fields << c.name;
    // From a field's name to the names of the labels that name it, in the order of the controls.
    QHash<QString, QStringList> namers;
    for (const ControlDesc& c : desc.controls) {
        if (c.kind != Kind::Label || c.namedField.isEmpty()) continue;
        if (fields.contains(c.namedField))
            namers[c.namedField] << c.name;
        else
            faults.append(
                u"%1 nombra %2, que no es un campo de la pantalla."_s.arg(c.name, c.namedField));
    }
    for (const ControlDesc& c : desc.controls) {
        if (c.kind != Kind::InputField) continue;
        // value() gives an empty list for a field no label names. The field's own spoken name then
        // counts as one more, so a field with both is at fault: Label1 and a spoken name "Base"
        // give "Label1 y «Base»".
        QStringList names = namers.value(c.name);
        if (!c.accessibleName.isEmpty()) names << u"«%1»"_s.arg(c.accessibleName);
        if (names.isEmpty())
            faults.append(
                u"%1 no tiene nombre para un lector de pantalla: ninguna etiqueta lo nombra."_s.arg(
                    c.name));
        else if (names.size() > 1)
            faults.append(u"%1 tiene más de un nombre: %2."_s.arg(c.name, names.join(u" y "_s)));
    }
}

void checkActions(const Screen& screen, QStringList& faults) {
    QSet<QString> buttons, fields;
    for (const ControlDesc& c : screen.desc.controls) {
        if (c.kind == Kind::Button) buttons << c.name;
        if (c.kind == Kind::InputField) fields << c.name;
    }
    // Occurrences are counted by button name, so two actions of different types on one button
    // still count as a repeat.
    engine::forEachOccurrence(
        screen.actions, buttonOf, [&](const Action& action, Occurrence occurrence, const Action&) {
            const QString& button = buttonOf(action);
            if (!buttons.contains(button))
                faults.append(
                    u"una acción es del botón %1, que la pantalla no tiene."_s.arg(button));
            // Each action is connected to its button's click: two would both run on one click.
            if (occurrence == Occurrence::Second)
                faults.append(u"%1 tiene más de una acción."_s.arg(button));
            // Screens are numbered from 1 to kScreenCount inclusive: 0, the default target of a
            // Navigate, is reported, and so is 16.
            if (const auto* n = std::get_if<Navigate>(&action);
                n && (n->target < 1 || n->target > kScreenCount))
                faults.append(
                    u"%1 lleva a la pantalla %2, que no existe."_s.arg(button).arg(n->target));
            // get_if gives null for the types the variant does not hold, so an action gets only
            // the checks of its own type. An End has none beyond those of its button.
            if (const auto* f = std::get_if<engine::Formula>(&action))
                checkFormula(*f, fields, faults);
            if (const auto* c = std::get_if<engine::ClearList>(&action))
                checkClear(*c, fields, faults);
        });
}

}  // namespace

QStringList validate(const Screen& screen) {
    QStringList faults;
    checkNames(screen.desc, faults);
    checkActions(screen, faults);
    checkFieldNames(screen.desc, faults);
    checkFocus(screen.desc, faults);
    checkPictures(screen.desc, faults);
    // Each fault names its screen first.
    for (QString& fault : faults) fault.prepend(screen.desc.window.name + u": "_s);
    return faults;
}

}  // namespace description
