/*
 * Turns a path expression into a list of steps once, then runs that list against JSON values. The
 * constructor hands the text to a Parser, which walks it left to right and either appends steps or
 * throws, so a failed parse leaves no object behind. Evaluate feeds the whole node list of one
 * step into the next, whereas EvaluateFirst follows one candidate at a time through the remaining
 * steps and backs up when it leads nowhere. Both routes must select in the same order, so Apply
 * with ApplyRecursively and ForEachSelected have to change together.
 */
#include "data/foundation/JsonPath.h"

#include <QJsonArray>
#include <QJsonObject>

#include "data/foundation/Exception.h"

namespace rewinda::data {

namespace {

// One hop of a member path inside a filter: a name or an index.
struct MemberHop {
    QString name;
    // Negative means the hop goes by name; ReadIndex never yields a negative number, so the sign
    // alone tells the two kinds apart.
    int index = -1;
};

// Either a literal or a path from the candidate. A member without hops is a bare '@' and stands
// for the candidate itself, so [?(@ > 3)] on [1,5] selects 5.
struct Operand {
    bool isMember = false;
    std::vector<MemberHop> hops;
    QJsonValue literal;
};

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

struct Filter {
    Operand left;
    Comparison comparison = Comparison::Equal;
    Operand right;
};

// Walks the hops from the candidate. An empty result means the path does not exist there, which is
// kept distinct from a member that exists and holds JSON null.
std::optional<QJsonValue> Resolve(const Operand& operand, const QJsonValue& candidate) {
    if (!operand.isMember) {
        return operand.literal;
    }
    QJsonValue current = candidate;
    for (const MemberHop& hop : operand.hops) {
        if (hop.index >= 0) {
            // An index hop on an object, or one past the end, counts as absent. For a two-element
            // array the index 2 already fails.
            if (!current.isArray() || hop.index >= current.toArray().size()) {
                return std::nullopt;
            }
            current = current.toArray().at(hop.index);
        } else {
            if (!current.isObject() || !current.toObject().contains(hop.name)) {
                return std::nullopt;
            }
            current = current.toObject().value(hop.name);
        }
    }
    return current;
}

// -1, 0, 1 for comparable values; absent when the two cannot be ordered.
std::optional<int> Order(const QJsonValue& a, const QJsonValue& b) {
    if (a.isDouble() && b.isDouble()) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.isString() && b.isString()) {
        // Without a locale, the order follows UTF-16 code units, so "Z" sorts before "a" and "10"
        // before "9".
        const int c = QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return std::nullopt;
}

bool Matches(const Filter& filter, const QJsonValue& candidate) {
    const std::optional<QJsonValue> left = Resolve(filter.left, candidate);
    const std::optional<QJsonValue> right = Resolve(filter.right, candidate);
    // An absent member equals nothing.
    const bool equal = left && right && *left == *right;
    // Equality is settled before ordering because it also works for absent members and for types
    // Order refuses. An element without "type" therefore passes @.type != 'ad'.
    switch (filter.comparison) {
        case Comparison::Equal:
            return equal;
        case Comparison::NotEqual:
            return !equal;
        default:
            break;
    }
    if (!left || !right) {
        return false;
    }
    const std::optional<int> order = Order(*left, *right);
    // Booleans, nulls and mixed types have no order, so even <= is false for two nulls although ==
    // is true for them.
    if (!order) {
        return false;
    }
    switch (filter.comparison) {
        case Comparison::Less:
            return *order < 0;
        case Comparison::LessOrEqual:
            return *order <= 0;
        case Comparison::Greater:
            return *order > 0;
        case Comparison::GreaterOrEqual:
            return *order >= 0;
        default:
            return false;
    }
}

[[noreturn]] void Malformed(const QString& expression, qsizetype position, QStringView what) {
    // The three-argument arg() substitutes in one pass, so a "%2" inside the expression text is
    // printed as it stands. The position is a zero-based offset in UTF-16 units.
    throw FormatException(QStringLiteral("JSONPath '%1': %2 at position %3")
                              .arg(expression, what.toString(), QString::number(position)));
}

[[noreturn]] void Unsupported(const QString& expression, QStringView what) {
    throw NotSupportedException(
        QStringLiteral("JSONPath '%1': %2 is not supported").arg(expression, what.toString()));
}

bool IsNameChar(QChar c) {
    // Because '-' belongs to names, $.a-b is one member called "a-b". Names with spaces or dots
    // need the quoted bracket form.
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'$';
}

}  // namespace

// The kind decides which fields count: name for Child, index for Index, filter for Filter. The
// filter is immutable and shared, so copies of a path point to the same one.
struct JsonPath::Step {
    enum class Kind { Child, Wildcard, Index, Filter };
    Kind kind = Kind::Child;
    bool recursive = false;
    QString name;
    int index = 0;
    std::shared_ptr<const Filter> filter;
};

namespace {

class Parser {
public:
    // Keeps references to both arguments, so they must outlive the parser. The constructor of
    // JsonPath passes its own members to a temporary that is gone once Run returns.
    Parser(const QString& text, std::vector<JsonPath::Step>& steps) : _text(text), _steps(steps) {}

    void Run() {
        SkipSpaces();
        // Tested before IsNameChar, which also accepts '$'; otherwise "$.a" would start with a
        // member named "$".
        if (Peek() == u'$') {
            ++_pos;
        } else if (IsNameChar(Peek())) {
            // A bare leading name reads as a member of the root.
            AddStep({JsonPath::Step::Kind::Child, false, ReadName(), 0, nullptr});
        } else if (AtEnd()) {
            Malformed(_text, _pos, u"empty expression");
        } else if (Peek() != u'[') {
            // A leading '[' is left in place for the loop below, so "[0].id" parses like
            // "$[0].id", while a leading '.' is refused.
            Malformed(_text, _pos, u"expected '$', a name or '['");
        }
        while (true) {
            SkipSpaces();
            if (AtEnd()) {
                break;
            }
            if (Peek() == u'.') {
                ++_pos;
                bool recursive = false;
                if (Peek() == u'.') {
                    ++_pos;
                    recursive = true;
                }
                if (Peek() == u'*') {
                    ++_pos;
                    AddStep({JsonPath::Step::Kind::Wildcard, recursive, {}, 0, nullptr});
                } else if (recursive && Peek() == u'[') {
                    ParseBracket(true);
                } else if (IsNameChar(Peek())) {
                    AddStep({JsonPath::Step::Kind::Child, recursive, ReadName(), 0, nullptr});
                } else {
                    Malformed(_text, _pos, u"expected a name after '.'");
                }
            } else if (Peek() == u'[') {
                ParseBracket(false);
            } else {
                Malformed(_text, _pos, u"unexpected character");
            }
        }
    }

private:
    bool AtEnd() const { return _pos >= _text.size(); }
    QChar Peek(qsizetype ahead = 0) const {
        // Past the end this gives a null QChar, which equals none of the characters the parser
        // looks for, so callers can test it without checking AtEnd first.
        return _pos + ahead < _text.size() ? _text.at(_pos + ahead) : QChar();
    }
    void SkipSpaces() {
        while (!AtEnd() && Peek().isSpace()) {
            ++_pos;
        }
    }
    void Expect(QChar c) {
        SkipSpaces();
        if (Peek() != c) {
            Malformed(_text, _pos, QStringLiteral("expected '%1'").arg(c));
        }
        ++_pos;
    }
    void AddStep(JsonPath::Step step) { _steps.push_back(std::move(step)); }

    // Callers check IsNameChar first, so the name has at least one character. Digits count too:
    // $.0 asks for a member called "0", not for an array element.
    QString ReadName() {
        const qsizetype start = _pos;
        while (!AtEnd() && IsNameChar(Peek())) {
            ++_pos;
        }
        // Without this test "$.length()" would be reported as malformed at the parenthesis instead
        // of as an unsupported feature.
        if (Peek() == u'(') {
            Unsupported(_text, u"a function call");
        }
        return _text.mid(start, _pos - start);
    }

    QString ReadQuoted() {
        const QChar quote = Peek();
        ++_pos;
        QString value;
        while (!AtEnd() && Peek() != quote) {
            // A backslash makes the next character literal and nothing more: 'it\'s' gives it's,
            // and \n gives the letter n rather than a line break.
            if (Peek() == u'\\') {
                ++_pos;
                if (AtEnd()) {
                    break;
                }
            }
            value += Peek();
            ++_pos;
        }
        // The loop stops at the closing quote or at the end of the text; being at the end means
        // the quote never came, also after a trailing backslash.
        if (AtEnd()) {
            Malformed(_text, _pos, u"unterminated string");
        }
        ++_pos;
        return value;
    }

    // A non-negative integer; a minus sign, a slice or a union is refused.
    int ReadIndex() {
        if (Peek() == u'-') {
            Unsupported(_text, u"a negative index");
        }
        const qsizetype start = _pos;
        while (!AtEnd() && Peek().isDigit()) {
            ++_pos;
        }
        bool ok = false;
        const int value = QStringView(_text).mid(start, _pos - start).toInt(&ok);
        // Callers make sure that a digit or a minus sign comes first. A value above 2147483647
        // does not fit an int and fails here, reported at its first digit.
        if (!ok) {
            Malformed(_text, start, u"index out of range");
        }
        return value;
    }

    // Called after the first entry in brackets, so that [1:3] and ['a','b'] raise
    // NotSupportedException; the Expect that follows would call them malformed.
    void RefuseListForms() {
        SkipSpaces();
        if (Peek() == u':') {
            Unsupported(_text, u"an array slice");
        }
        if (Peek() == u',') {
            Unsupported(_text, u"a union");
        }
    }

    // Expects the position to be on '[' and leaves it after ']'. The recursive flag goes unchanged
    // into the step, so $..[0] takes the first element of the starting node and of the arrays
    // below it.
    void ParseBracket(bool recursive) {
        ++_pos;  // '['
        SkipSpaces();
        const QChar c = Peek();
        if (c == u'\'' || c == u'"') {
            QString name = ReadQuoted();
            RefuseListForms();
            AddStep({JsonPath::Step::Kind::Child, recursive, std::move(name), 0, nullptr});
        } else if (c == u'*') {
            ++_pos;
            AddStep({JsonPath::Step::Kind::Wildcard, recursive, {}, 0, nullptr});
        } else if (c.isDigit() || c == u'-') {
            const int index = ReadIndex();
            RefuseListForms();
            AddStep({JsonPath::Step::Kind::Index, recursive, {}, index, nullptr});
        } else if (c == u':') {
            Unsupported(_text, u"an array slice");
        } else if (c == u'?') {
            ++_pos;
            Expect(u'(');
            auto filter = std::make_shared<Filter>(ParseFilter());
            Expect(u')');
            AddStep({JsonPath::Step::Kind::Filter, recursive, {}, 0, std::move(filter)});
        } else if (c == u'(') {
            Unsupported(_text, u"a script expression");
        } else {
            Malformed(_text, _pos, u"unexpected character in brackets");
        }
        Expect(u']');
    }

    // Reads operand, comparison, operand and stops before the ')', which ParseBracket consumes.
    // Members may stand on either side or both, so 'x' == @.a and @.a == @.b are accepted.
    Filter ParseFilter() {
        Filter filter;
        filter.left = ParseOperand();
        SkipSpaces();
        filter.comparison = ParseComparison();
        filter.right = ParseOperand();
        SkipSpaces();
        if (Peek() == u'&' || Peek() == u'|') {
            Unsupported(_text, u"a logical operator");
        }
        // Two literals, as in 1 == 1, would give the same answer for every child, so the form is
        // refused.
        if (!filter.left.isMember && !filter.right.isMember) {
            Unsupported(_text, u"a filter without a member");
        }
        return filter;
    }

    Comparison ParseComparison() {
        const QChar a = Peek();
        const QChar b = Peek(1);
        // Catches the existence test [?(@.a)], where the bracket closes right after the first
        // operand.
        if (a == u')') {
            Unsupported(_text, u"a filter without a comparison");
        }
        if (a == u'=' && b == u'~') {
            Unsupported(_text, u"a regular expression match");
        }
        if (a == u'=' && b == u'=') {
            _pos += 2;
            return Comparison::Equal;
        }
        if (a == u'!' && b == u'=') {
            _pos += 2;
            return Comparison::NotEqual;
        }
        if (a == u'<' || a == u'>') {
            // One character of lookahead separates < from <=, and the position moves by one or two
            // to match, so the right operand starts in the correct place.
            const bool orEqual = b == u'=';
            _pos += orEqual ? 2 : 1;
            if (a == u'<') {
                return orEqual ? Comparison::LessOrEqual : Comparison::Less;
            }
            return orEqual ? Comparison::GreaterOrEqual : Comparison::Greater;
        }
        if (a == u'&' || a == u'|') {
            Unsupported(_text, u"a logical operator");
        }
        Malformed(_text, _pos, u"expected a comparison");
    }

    Operand ParseOperand() {
        SkipSpaces();
        Operand operand;
        const QChar c = Peek();
        if (c == u'@') {
            ++_pos;
            operand.isMember = true;
            ParseMemberHops(operand.hops);
        } else if (c == u'$') {
            Unsupported(_text, u"a root reference inside a filter");
        } else if (c == u'\'' || c == u'"') {
            operand.literal = ReadQuoted();
        } else if (c.isDigit() || c == u'-' || c == u'+' || c == u'.') {
            const qsizetype start = _pos;
            while (!AtEnd() && (Peek().isDigit() || QStringView(u"+-.eE").contains(Peek()))) {
                ++_pos;
            }
            bool ok = false;
            const double number = QStringView(_text).mid(start, _pos - start).toDouble(&ok);
            if (!ok) {
                Malformed(_text, start, u"invalid number");
            }
            operand.literal = number;
        } else if (c.isLetter()) {
            const qsizetype start = _pos;
            while (!AtEnd() && Peek().isLetter()) {
                ++_pos;
            }
            const QStringView word = QStringView(_text).mid(start, _pos - start);
            // The words are case-sensitive, so True is an unknown literal.
            if (word == u"true") {
                operand.literal = true;
            } else if (word == u"false") {
                operand.literal = false;
            } else if (word == u"null") {
                operand.literal = QJsonValue(QJsonValue::Null);
            } else {
                Malformed(_text, start, u"unknown literal");
            }
        } else if (c == u'!') {
            Unsupported(_text, u"a negated filter");
        } else {
            Malformed(_text, _pos, u"expected a member or a literal");
        }
        return operand;
    }

    // Collects hops until a character that is neither '.' nor '['; @.a[0]['b c'].d gives four: a,
    // index 0, "b c" and d. No spaces are skipped between hops.
    void ParseMemberHops(std::vector<MemberHop>& hops) {
        while (!AtEnd()) {
            if (Peek() == u'.') {
                if (Peek(1) == u'.') {
                    Unsupported(_text, u"recursive descent inside a filter");
                }
                ++_pos;
                if (Peek() == u'*') {
                    Unsupported(_text, u"a wildcard inside a filter");
                }
                if (!IsNameChar(Peek())) {
                    Malformed(_text, _pos, u"expected a name after '.'");
                }
                hops.push_back({ReadName(), -1});
            } else if (Peek() == u'[') {
                ++_pos;
                SkipSpaces();
                if (Peek() == u'\'' || Peek() == u'"') {
                    hops.push_back({ReadQuoted(), -1});
                } else if (Peek().isDigit() || Peek() == u'-') {
                    hops.push_back({{}, ReadIndex()});
                } else {
                    Unsupported(_text, u"this selector inside a filter");
                }
                RefuseListForms();
                Expect(u']');
            } else {
                break;
            }
        }
    }

    const QString& _text;
    std::vector<JsonPath::Step>& _steps;
    qsizetype _pos = 0;
};

// Appends nothing for strings, numbers, booleans and null, which is what ends the recursion in
// ApplyRecursively.
void CollectChildren(const QJsonValue& node, QList<QJsonValue>& out) {
    if (node.isObject()) {
        // toObject() returns by value, so the local keeps alive the object that the iterators
        // point into.
        const QJsonObject object = node.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            out.append(it.value());
        }
    } else if (node.isArray()) {
        const QJsonArray array = node.toArray();
        for (const QJsonValue& element : array) {
            out.append(element);
        }
    }
}

void Apply(const JsonPath::Step& step, const QJsonValue& node, QList<QJsonValue>& out) {
    switch (step.kind) {
        case JsonPath::Step::Kind::Child:
            if (node.isObject()) {
                const QJsonObject object = node.toObject();
                // Looking for the key, not its value, lets a member that holds null be selected
                // while a missing one adds nothing.
                const auto it = object.constFind(step.name);
                if (it != object.constEnd()) {
                    out.append(it.value());
                }
            }
            break;
        case JsonPath::Step::Kind::Wildcard:
            CollectChildren(node, out);
            break;
        case JsonPath::Step::Kind::Index:
            // The lower bound needs no check because the parser lets no negative index through.
            if (node.isArray() && step.index < node.toArray().size()) {
                out.append(node.toArray().at(step.index));
            }
            break;
        case JsonPath::Step::Kind::Filter: {
            QList<QJsonValue> children;
            // The filter tests the children of the node, not the node itself, and accepts object
            // member values as well as array elements.
            CollectChildren(node, children);
            for (const QJsonValue& child : children) {
                if (Matches(*step.filter, child)) {
                    out.append(child);
                }
            }
            break;
        }
    }
}

// The node itself, then its descendants depth first.
void ApplyRecursively(const JsonPath::Step& step, const QJsonValue& node, QList<QJsonValue>& out) {
    // Applying the step before descending puts outer matches first: $..a on {"a":{"a":1}} gives
    // {"a":1}, then 1.
    Apply(step, node, out);
    QList<QJsonValue> children;
    CollectChildren(node, children);
    for (const QJsonValue& child : children) {
        ApplyRecursively(step, child, out);
    }
}

// Calls `visit` with each node a step selects from `node`, in Evaluate's order, until it returns true;
// true when it did. Lets EvaluateFirst stop at the first match instead of collecting every one.
template <typename Visit>
bool ForEachSelected(const JsonPath::Step& step, const QJsonValue& node, const Visit& visit) {
    // Visits children in the order CollectChildren lists them, but passes on a true result at once
    // and skips the rest.
    const auto eachChild = [&node](const auto& f) {
        if (node.isObject()) {
            const QJsonObject object = node.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (f(it.value())) {
                    return true;
                }
            }
        } else if (node.isArray()) {
            const QJsonArray array = node.toArray();
            for (const QJsonValue& element : array) {
                if (f(element)) {
                    return true;
                }
            }
        }
        return false;
    };
    // Mirrors the cases of Apply; a difference in selection or order would make EvaluateFirst
    // disagree with the first result of Evaluate.
    switch (step.kind) {
        case JsonPath::Step::Kind::Child:
            if (node.isObject()) {
                const QJsonObject object = node.toObject();
                const auto it = object.constFind(step.name);
                if (it != object.constEnd() && visit(it.value())) {
                    return true;
                }
            }
            break;
        case JsonPath::Step::Kind::Wildcard:
            if (eachChild(visit)) {
                return true;
            }
            break;
        case JsonPath::Step::Kind::Index:
            if (node.isArray() && step.index < node.toArray().size() &&
                visit(node.toArray().at(step.index))) {
                return true;
            }
            break;
        case JsonPath::Step::Kind::Filter:
            if (eachChild(
                    [&](const QJsonValue& child) { return Matches(*step.filter, child) && visit(child); })) {
                return true;
            }
            break;
    }
    // Runs after the node's own matches have been offered, the same order as in ApplyRecursively.
    // The unchanged step goes down to the children, so it is tried at any depth.
    return step.recursive &&
           eachChild([&](const QJsonValue& child) { return ForEachSelected(step, child, visit); });
}

// The first node that the steps from `index` on select from `node`, depth first.
std::optional<QJsonValue> FirstFrom(const std::vector<JsonPath::Step>& steps, std::size_t index,
                                    const QJsonValue& node) {
    // With no steps left the node is itself a match, so the path "$" returns the root.
    if (index == steps.size()) {
        return node;
    }
    std::optional<QJsonValue> found;
    // A candidate that fails in a later step returns false, and the search moves on. For
    // $.items[*].id with items [{},{"id":7}], the first element yields nothing and the second
    // gives 7.
    ForEachSelected(steps[index], node, [&](const QJsonValue& selected) {
        found = FirstFrom(steps, index + 1, selected);
        return found.has_value();
    });
    return found;
}

}  // namespace

JsonPath::JsonPath(QStringView expression) : _expression(expression.toString()) {
    Parser(_expression, _steps).Run();
}

// Defaulted here and not in the header because Step is incomplete there, and destroying or copying
// the vector needs its full definition.
JsonPath::~JsonPath() = default;
JsonPath::JsonPath(const JsonPath&) = default;
JsonPath& JsonPath::operator=(const JsonPath&) = default;
JsonPath::JsonPath(JsonPath&&) noexcept = default;
JsonPath& JsonPath::operator=(JsonPath&&) noexcept = default;

QList<QJsonValue> JsonPath::Evaluate(const QJsonValue& root) const {
    // The root is the sole starting node, so a path without steps returns a list holding just the
    // root.
    QList<QJsonValue> current{root};
    for (const Step& step : _steps) {
        QList<QJsonValue> next;
        for (const QJsonValue& node : current) {
            if (step.recursive) {
                ApplyRecursively(step, node, next);
            } else {
                Apply(step, node, next);
            }
        }
        current = std::move(next);
        // No later step can select anything from an empty list, so the remaining ones are skipped
        // and the empty list is returned.
        if (current.isEmpty()) {
            break;
        }
    }
    return current;
}

std::optional<QJsonValue> JsonPath::EvaluateFirst(const QJsonValue& root) const {
    return FirstFrom(_steps, 0, root);
}

QList<QJsonValue> JsonPath::Select(const QJsonValue& root, QStringView expression) {
    // Parses the expression on every call and can throw as the constructor does; a path used
    // repeatedly is cheaper to keep as a JsonPath.
    return JsonPath(expression).Evaluate(root);
}

std::optional<QJsonValue> JsonPath::SelectFirst(const QJsonValue& root, QStringView expression) {
    return JsonPath(expression).EvaluateFirst(root);
}

}  // namespace rewinda::data
