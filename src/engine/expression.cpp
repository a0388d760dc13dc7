#include "engine/expression.h"

#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace engine {

struct Expression::Node {
    enum class Op { Constant, Field, Add, Subtract, Multiply, Divide } op = Op::Constant;
    double constant = 0;
    QString field;
    std::unique_ptr<Node> left, right;
};

namespace {

using Node = Expression::Node;
using Op = Node::Op;

// A recursive-descent reader of the expression text. At the first fault it stops, keeps why,
// and every rule gives null from there on.
class Parser {
  public:
    explicit Parser(const QString& text) : m_text(text) {}

    std::unique_ptr<Node> parse() {
        auto root = sum();
        skipBlanks();
        if (root && m_pos != m_text.size()) return fail(u"sobra «%1»"_s.arg(m_text.mid(m_pos)));
        return root;
    }
    const QString& fault() const { return m_fault; }

  private:
    std::unique_ptr<Node> sum() {
        auto node = product();
        while (node) {
            skipBlanks();
            if (peek('+'))
                node = binary(Op::Add, std::move(node), product());
            else if (peek('-'))
                node = binary(Op::Subtract, std::move(node), product());
            else
                break;
        }
        return node;
    }

    std::unique_ptr<Node> product() {
        auto node = operand();
        while (node) {
            skipBlanks();
            if (peek('*'))
                node = binary(Op::Multiply, std::move(node), operand());
            else if (peek('/'))
                node = binary(Op::Divide, std::move(node), operand());
            else
                break;
        }
        return node;
    }

    std::unique_ptr<Node> operand() {
        skipBlanks();
        if (peek('(')) {
            auto inner = sum();
            if (!inner) return nullptr;
            skipBlanks();
            if (!peek(')')) return fail(u"falta «)» "_s + where());
            return inner;
        }
        auto node = std::make_unique<Node>();
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && m_text[m_pos].isDigit()) {
            while (m_pos < m_text.size() && m_text[m_pos].isDigit()) ++m_pos;
            node->op = Op::Constant;
            node->constant = m_text.mid(start, m_pos - start).toDouble();
            return node;
        }
        while (m_pos < m_text.size() && m_text[m_pos].isLetterOrNumber()) ++m_pos;
        if (m_pos == start) return fail(u"falta un operando "_s + where());
        node->op = Op::Field;
        node->field = m_text.mid(start, m_pos - start);
        return node;
    }

    // A missing right operand leaves no node: the fault is already kept.
    static std::unique_ptr<Node> binary(Op op, std::unique_ptr<Node> l, std::unique_ptr<Node> r) {
        if (!r) return nullptr;
        auto node = std::make_unique<Node>();
        node->op = op;
        node->left = std::move(l);
        node->right = std::move(r);
        return node;
    }

    bool peek(char c) {
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(c)) {
            ++m_pos;
            return true;
        }
        return false;
    }
    void skipBlanks() {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace()) ++m_pos;
    }
    // Where the reader stands, as the teacher reads it: at the end, or before the rest.
    QString where() const {
        if (m_pos >= m_text.size()) return u"al final"_s;
        return u"antes de «%1»"_s.arg(m_text.mid(m_pos));
    }
    std::nullptr_t fail(const QString& why) {
        m_fault = why;
        return nullptr;
    }

    const QString& m_text;
    qsizetype m_pos = 0;
    QString m_fault;
};

double eval(const Node& n, const QHash<QString, double>& fields, Expression::Outcome& out,
            bool last) {
    if (n.op == Op::Constant) return n.constant;
    if (n.op == Op::Field) return fields.value(n.field);
    // Each operand in the order written: the left one first.
    const double a = eval(*n.left, fields, out, false);
    const double b = eval(*n.right, fields, out, false);
    double r = 0;
    switch (n.op) {
        case Op::Add:
            r = a + b;
            break;
        case Op::Subtract:
            r = a - b;
            break;
        case Op::Multiply:
            r = a * b;
            break;
        case Op::Divide:
            r = a / b;
            break;
        default:
            break;
    }
    // Only finite operands can fail anew: an infinity or NaN met here comes from a step that
    // already failed (inf / inf after an overflow stays that overflow). A divisor of exactly zero
    // is a division by zero, 0 / 0 included; any other infinite result is an overflow.
    if (!out.failure && std::isfinite(a) && std::isfinite(b)) {
        if (n.op == Op::Divide && b == 0) {
            out.failure = engine::FailureKind::DivisionByZero;
            if (n.right->op == Op::Field) out.divisor = n.right->field;
        } else if (std::isinf(r)) {
            out.failure = engine::FailureKind::Overflow;
            out.inAStep = !last;
        }
    }
    return r;
}

void collect(const Node& n, QStringList& names) {
    if (n.op == Op::Field && !names.contains(n.field)) names << n.field;
    if (n.left) collect(*n.left, names);
    if (n.right) collect(*n.right, names);
}

}  // namespace

Expression::Expression(std::unique_ptr<Node> root) : m_root(std::move(root)) {}

Expression::Parsed Expression::parse(const QString& text) {
    Parser parser(text);
    std::unique_ptr<Node> root = parser.parse();
    if (!root) return {nullptr, parser.fault()};
    return {std::shared_ptr<const Expression>(new Expression(std::move(root))), {}};
}

Expression::~Expression() = default;

Expression::Outcome Expression::evaluate(const QHash<QString, double>& fields) const {
    Outcome out;
    out.value = eval(*m_root, fields, out, true);
    return out;
}

QStringList Expression::names() const {
    QStringList names;
    collect(*m_root, names);
    return names;
}

}  // namespace engine
