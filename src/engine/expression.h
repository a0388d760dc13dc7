#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "engine/failure.h"

namespace engine {

// An arithmetic expression over named fields and exact constants, kept as written:
// + - * / and parentheses, equal ranks from left to right. It is evaluated in IEEE doubles,
// one rounded operation at a time, and the first step that fails is noted.
class Expression {
  public:
    struct Parsed;
    // Reads the text; one that does not parse gives no expression and says why, in Spanish.
    static Parsed parse(const QString& text);
    ~Expression();
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    struct Outcome {
        double value = 0;
        // The first operation that failed, in evaluation order, names the failure to report.
        std::optional<engine::FailureKind> failure;
        QString divisor;       // a division by zero: the field divided by, where it is one alone
        bool inAStep = false;  // an overflow: it came before the last operation
    };
    Outcome evaluate(const QHash<QString, double>& fields) const;

    // The field names in the order the expression first names them.
    QStringList names() const;

    struct Node;

  private:
    explicit Expression(std::unique_ptr<Node> root);

    std::unique_ptr<Node> m_root;
};

struct Expression::Parsed {
    std::shared_ptr<const Expression> expression;  // null when the text does not parse
    QString fault;                                 // why not, e.g. "falta un operando al final"
};

}  // namespace engine
