#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace engine {

// A screen's clear button and its input fields, in the order the button blanks them.
struct ClearList {
    QString button;
    QStringList fields;
};

ClearList clearList(const char* button, QStringList fields);

// Writes a single blank, never the empty text, into each listed field in order.
void runClear(const ClearList& list,
              const std::function<void(const QString& field, const QString& text)>& write);

}  // namespace engine
