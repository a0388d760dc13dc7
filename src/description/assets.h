#pragma once

#include <QString>

namespace description {

// The path of one of the program's pictures, by the file name a description gives; the build
// embeds them under this resource folder.
inline QString picturePath(const QString& name) {
    return QStringLiteral(":" QUELBRIN_PICTURES "/") + name;
}

}  // namespace description
