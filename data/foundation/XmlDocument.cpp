#include "data/foundation/XmlDocument.h"

#include <QHashFunctions>
#include <QXmlStreamReader>

#include <limits>
#include <unordered_map>

#include "data/foundation/Exception.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kTextNode = std::numeric_limits<std::uint32_t>::max();

}  // namespace

struct XmlDocument::Data {
    struct Name {
        QString ns;
        QString local;
    };
    // An element (name is an index into names; first/count are its attributes) or a text node
    // (name is kTextNode; first/count are its span of the text buffer).
    struct Node {
        std::int32_t firstChild = -1;
        std::int32_t nextSibling = -1;
        std::uint32_t name = kTextNode;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct Attribute {
        std::uint32_t name;
        std::uint32_t offset;
        std::uint32_t length;
    };

    std::vector<Name> names;
    std::vector<Node> nodes;
    std::vector<Attribute> attributes;
    QString text;
    std::int32_t root = -1;

    bool IsText(std::int32_t node) const { return nodes[node].name == kTextNode; }
    const Name& NameOf(std::int32_t node) const { return names[nodes[node].name]; }
    // Never null: an empty span is an empty string, as the DOM gives it.
    QString Span(std::uint32_t offset, std::uint32_t length) const {
        return length == 0 ? QString(u""_s) : QString(text.constData() + offset, length);
    }
};

namespace {

using Data = XmlDocument::Data;

// Interns names so that each distinct one is stored once, however many elements carry it.
class NameTable {
public:
    explicit NameTable(std::vector<Data::Name>& names) : _names(names) {}

    std::uint32_t Intern(QStringView ns, QStringView local) {
        const std::size_t hash = qHash(local) ^ (qHash(ns) * 31u);
        const auto [begin, end] = _index.equal_range(hash);
        for (auto it = begin; it != end; ++it) {
            const Data::Name& name = _names[it->second];
            if (name.local == local && name.ns == ns) {
                return it->second;
            }
        }
        const auto id = static_cast<std::uint32_t>(_names.size());
        _names.push_back({ns.toString(), local.toString()});
        _index.emplace(hash, id);
        return id;
    }

private:
    std::vector<Data::Name>& _names;
    std::unordered_multimap<std::size_t, std::uint32_t> _index;
};

class Builder {
public:
    explicit Builder(Data& data) : _data(data), _names(data.names) { _open.reserve(32); }

    void Start(const QXmlStreamReader& reader) {
        if (static_cast<int>(_open.size()) >= XmlDocument::MaxDepth) {
            throw XmlException(QStringLiteral("The XML document is nested more than %1 elements deep.")
                                   .arg(XmlDocument::MaxDepth),
                               static_cast<int>(reader.lineNumber()),
                               static_cast<int>(reader.columnNumber()));
        }
        Data::Node node;
        node.name = _names.Intern(reader.namespaceUri(), reader.name());
        const QXmlStreamAttributes attributes = reader.attributes();
        node.first = static_cast<std::uint32_t>(_data.attributes.size());
        node.count = static_cast<std::uint32_t>(attributes.size());
        for (const QXmlStreamAttribute& attribute : attributes) {
            const std::uint32_t name = _names.Intern(attribute.namespaceUri(), attribute.name());
            const auto [offset, length] = Store(attribute.value());
            _data.attributes.push_back({name, offset, length});
        }
        const std::int32_t index = Append(node);
        _open.push_back({index, -1});
    }

    void End() { _open.pop_back(); }

    void Text(QStringView text) {
        if (_open.empty()) {
            return;
        }
        Data::Node node;
        const auto [offset, length] = Store(text);
        node.first = offset;
        node.count = length;
        Append(node);
    }

private:
    struct Open {
        std::int32_t node;
        std::int32_t lastChild;
    };

    std::pair<std::uint32_t, std::uint32_t> Store(QStringView text) {
        const auto offset = static_cast<std::uint32_t>(_data.text.size());
        _data.text.append(text);
        return {offset, static_cast<std::uint32_t>(text.size())};
    }

    std::int32_t Append(const Data::Node& node) {
        const auto index = static_cast<std::int32_t>(_data.nodes.size());
        _data.nodes.push_back(node);
        if (_open.empty()) {
            _data.root = index;
        } else {
            Open& parent = _open.back();
            if (parent.lastChild < 0) {
                _data.nodes[parent.node].firstChild = index;
            } else {
                _data.nodes[parent.lastChild].nextSibling = index;
            }
            parent.lastChild = index;
        }
        return index;
    }

    Data& _data;
    NameTable _names;
    std::vector<Open> _open;
};

// The text the DOM keeps: character data that is more than blanks, and every CDATA section.
bool KeepsText(const QXmlStreamReader& reader) {
    return reader.isCDATA() || !reader.text().trimmed().isEmpty();
}

}  // namespace

XmlDocument XmlDocument::Parse(const QByteArray& bytes) {
    auto data = std::make_shared<Data>();
    // Markup is usually about half of a catalogue reply: a first guess that saves most regrowth.
    data->nodes.reserve(static_cast<std::size_t>(bytes.size() / 48));
    data->text.reserve(bytes.size() / 2);
    Builder builder(*data);
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                builder.Start(reader);
                break;
            case QXmlStreamReader::EndElement:
                builder.End();
                break;
            case QXmlStreamReader::Characters:
                if (KeepsText(reader)) {
                    builder.Text(reader.text());
                }
                break;
            default:
                break;
        }
    }
    if (reader.hasError()) {
        throw XmlException(reader.errorString(), static_cast<int>(reader.lineNumber()),
                           static_cast<int>(reader.columnNumber()));
    }
    if (data->root < 0) {
        throw XmlException(QStringLiteral("The XML document has no root element."));
    }
    return XmlDocument(std::move(data));
}

XmlElement XmlDocument::documentElement() const {
    if (!_data) {
        return {};
    }
    return XmlElement(_data, _data->root);
}

QString XmlElement::tagName() const {
    return _data ? _data->NameOf(_index).local : QString();
}

QString XmlElement::localName() const {
    return _data ? _data->NameOf(_index).local : QString();
}

QString XmlElement::namespaceURI() const {
    return _data ? _data->NameOf(_index).ns : QString();
}

bool XmlElement::Is(QStringView ns, QStringView localName) const {
    if (!_data) {
        return false;
    }
    const Data::Name& name = _data->NameOf(_index);
    return name.local == localName && name.ns == ns;
}

XmlElement XmlElement::Sibling(std::int32_t from, QStringView tagName, bool anyName) const {
    for (std::int32_t node = from; node >= 0; node = _data->nodes[node].nextSibling) {
        if (!_data->IsText(node) && (anyName || _data->NameOf(node).local == tagName)) {
            return XmlElement(_data, node);
        }
    }
    return {};
}

XmlElement XmlElement::firstChildElement() const {
    return _data ? Sibling(_data->nodes[_index].firstChild, {}, true) : XmlElement();
}

XmlElement XmlElement::firstChildElement(QStringView tagName) const {
    return _data ? Sibling(_data->nodes[_index].firstChild, tagName, false) : XmlElement();
}

XmlElement XmlElement::nextSiblingElement() const {
    return _data ? Sibling(_data->nodes[_index].nextSibling, {}, true) : XmlElement();
}

XmlElement XmlElement::nextSiblingElement(QStringView tagName) const {
    return _data ? Sibling(_data->nodes[_index].nextSibling, tagName, false) : XmlElement();
}

bool XmlElement::hasAttribute(QStringView name) const {
    return !attribute(name).isNull();
}

QString XmlElement::attribute(QStringView name) const {
    if (!_data) {
        return {};
    }
    const Data::Node& node = _data->nodes[_index];
    for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
        const Data::Attribute& attribute = _data->attributes[i];
        if (_data->names[attribute.name].local == name) {
            return _data->Span(attribute.offset, attribute.length);
        }
    }
    return {};
}

void XmlElement::AppendText(std::int32_t node, QString& out) const {
    for (std::int32_t child = _data->nodes[node].firstChild; child >= 0;
         child = _data->nodes[child].nextSibling) {
        const Data::Node& n = _data->nodes[child];
        if (n.name == kTextNode) {
            out.append(QStringView(_data->text.constData() + n.first, n.count));
        } else {
            AppendText(child, out);
        }
    }
}

QString XmlElement::text() const {
    if (!_data) {
        return {};
    }
    const Data::Node& node = _data->nodes[_index];
    // The common case, a leaf with one run of text, without building anything.
    if (node.firstChild >= 0 && _data->IsText(node.firstChild) &&
        _data->nodes[node.firstChild].nextSibling < 0) {
        const Data::Node& text = _data->nodes[node.firstChild];
        return _data->Span(text.first, text.count);
    }
    QString out(u""_s);
    AppendText(_index, out);
    return out;
}

}  // namespace rewinda::data
