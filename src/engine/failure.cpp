#include "engine/failure.h"

namespace engine {

QString failureMessage(FailureKind kind) {
    switch (kind) {
        case FailureKind::TypeMismatch:
            return QStringLiteral(
                "No coinciden los tipos: uno de los campos no contiene un número.\n"
                "Escriba una cifra en cada campo de la fórmula.");
        case FailureKind::DivisionByZero:
            return QStringLiteral("División por cero: el divisor de la fórmula vale cero.");
        case FailureKind::Overflow:
            return QStringLiteral(
                "Desbordamiento: el resultado es demasiado grande para calcularlo.");
    }
    return {};
}

}  // namespace engine
