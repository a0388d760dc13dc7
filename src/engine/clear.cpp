/*
 * Builds a screen's clear list and blanks its fields through the caller's function, so nothing
 * here depends on a widget.
 */
#include "engine/clear.h"

using namespace Qt::Literals::StringLiterals;

namespace engine {

ClearList clearList(const char* button, QStringList fields) {
    return {QString::fromLatin1(button), std::move(fields)};
}

void runClear(const ClearList& list,
              const std::function<void(const QString& field, const QString& text)>& write) {
    for (const QString& f : list.fields) write(f, u" "_s);
}

}  // namespace engine
