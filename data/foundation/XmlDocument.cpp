#include "data/foundation/XmlDocument.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <limits>
#include <utility>

#include "data/foundation/Exception.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;

namespace {

// A node's name field: the interned name, or kTextNode; the top bit tells an element that has children.
constexpr std::uint32_t kTextNode = 0x7fffffffu;
constexpr std::uint32_t kHasChildren = 0x80000000u;
// A text span's length field: the top bit tells text kept in UTF-16 from text kept in Latin-1.
constexpr std::uint32_t kWide = 0x80000000u;

}  // namespace

struct XmlDocument::Data {
    struct Name {
        QString ns;
        QString local;
    };
    // A run of text in one of the two buffers: most text is Latin-1 and is kept in half the space.
    struct Text {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;  // with kWide

        bool IsEmpty() const { return (length & ~kWide) == 0; }
    };
    // Nodes are kept in document order, so an element's first child, when it has any, is the node
    // after it. An element's attributes run from its attrFirst to the next node's. An element whose
    // only content is one run of text keeps it itself; other text is a node of its own.
    struct Node {
        std::int32_t nextSibling = -1;
        std::uint32_t name = kTextNode;
        std::uint32_t attrFirst = 0;
        Text text;
    };
    struct Attribute {
        std::uint32_t name;
        Text value;
    };

    std::vector<Name> names;
    std::vector<Node> nodes;
    std::vector<Attribute> attributes;
    QByteArray narrow;
    QString wide;
    std::int32_t root = -1;

    bool IsText(std::int32_t node) const { return nodes[node].name == kTextNode; }
    std::int32_t FirstChild(std::int32_t node) const {
        return (nodes[node].name & kHasChildren) ? node + 1 : -1;
    }
    const Name& NameOf(std::int32_t node) const { return names[nodes[node].name & ~kHasChildren]; }
    std::uint32_t AttributesEnd(std::int32_t node) const {
        const auto next = static_cast<std::size_t>(node) + 1;
        return next < nodes.size() ? nodes[next].attrFirst : static_cast<std::uint32_t>(attributes.size());
    }
    // Never null: an empty run is an empty string, as the DOM gives it.
    QString Read(Text text) const {
        const std::uint32_t length = text.length & ~kWide;
        if (length == 0) {
            return QString(u""_s);
        }
        if (text.length & kWide) {
            return QString(wide.constData() + text.offset, length);
        }
        return QString::fromLatin1(narrow.constData() + text.offset, length);
    }
    void Append(Text text, QString& out) const {
        const std::uint32_t length = text.length & ~kWide;
        if (text.length & kWide) {
            out.append(QStringView(wide.constData() + text.offset, length));
        } else {
            out.append(QLatin1StringView(narrow.constData() + text.offset, length));
        }
    }
    Text Store(QStringView text) {
        const auto length = static_cast<std::uint32_t>(text.size());
        bool latin1 = true;
        for (const QChar c : text) {
            latin1 = latin1 && c.unicode() < 0x100;
        }
        if (!latin1) {
            const auto offset = static_cast<std::uint32_t>(wide.size());
            wide.append(text);
            return {offset, length | kWide};
        }
        const auto offset = static_cast<std::uint32_t>(narrow.size());
        narrow.resize(narrow.size() + text.size());
        char* out = narrow.data() + offset;
        for (const QChar c : text) {
            *out++ = static_cast<char>(c.unicode());
        }
        return {offset, length};
    }
};

namespace {

using Data = XmlDocument::Data;

// Interns names so that each distinct one is stored once, however many elements carry it. A document
// has few distinct names, so a small open table with a cheap hash beats a general hash map.
class NameTable {
public:
    explicit NameTable(std::vector<Data::Name>& names) : _names(names), _slots(256, kEmpty) {}

    std::uint32_t Intern(QStringView ns, QStringView local) {
        std::size_t slot = Hash(ns, local) & (_slots.size() - 1);
        while (_slots[slot] != kEmpty) {
            const Data::Name& name = _names[_slots[slot]];
            if (name.local == local && name.ns == ns) {
                return _slots[slot];
            }
            slot = (slot + 1) & (_slots.size() - 1);
        }
        const auto id = static_cast<std::uint32_t>(_names.size());
        _names.push_back({ns.toString(), local.toString()});
        _slots[slot] = id;
        if (_names.size() * 2 > _slots.size()) {
            Grow();
        }
        return id;
    }

private:
    static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

    // Length, ends and middle of both parts: enough to tell a document's names apart cheaply.
    static std::size_t Hash(QStringView ns, QStringView local) {
        std::size_t hash = static_cast<std::size_t>(local.size()) * 31u + static_cast<std::size_t>(ns.size());
        if (!local.isEmpty()) {
            hash = hash * 131u + local.front().unicode();
            hash = hash * 131u + local.back().unicode();
            hash = hash * 131u + local[local.size() / 2].unicode();
        }
        if (!ns.isEmpty()) {
            hash = hash * 131u + ns[ns.size() - 1].unicode();
            hash = hash * 131u + ns[ns.size() / 2].unicode();
        }
        return hash ^ (hash >> 7);
    }

    void Grow() {
        std::vector<std::uint32_t> table(_slots.size() * 2, kEmpty);
        for (std::uint32_t id = 0; id < _names.size(); ++id) {
            std::size_t slot = Hash(_names[id].ns, _names[id].local) & (table.size() - 1);
            while (table[slot] != kEmpty) {
                slot = (slot + 1) & (table.size() - 1);
            }
            table[slot] = id;
        }
        _slots = std::move(table);
    }

    std::vector<Data::Name>& _names;
    std::vector<std::uint32_t> _slots;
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
        SpillParentText();
        Data::Node node;
        node.name = _names.Intern(reader.namespaceUri(), reader.name());
        node.attrFirst = static_cast<std::uint32_t>(_data.attributes.size());
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            _data.attributes.push_back(
                {_names.Intern(attribute.namespaceUri(), attribute.name()), _data.Store(attribute.value())});
        }
        _open.push_back({Append(node), -1});
    }

    void End() { _open.pop_back(); }

    void Characters(QStringView text) {
        if (_open.empty() || text.isEmpty()) {
            return;
        }
        Open& parent = _open.back();
        Data::Node& element = _data.nodes[parent.node];
        if (parent.lastChild < 0 && element.text.IsEmpty()) {
            element.text = _data.Store(text);
            return;
        }
        SpillParentText();
        Data::Node node;
        node.attrFirst = static_cast<std::uint32_t>(_data.attributes.size());
        node.text = _data.Store(text);
        Append(node);
    }

private:
    struct Open {
        std::int32_t node;
        std::int32_t lastChild;
    };

    // The open element's own text becomes its first child once anything else follows it.
    void SpillParentText() {
        if (_open.empty()) {
            return;
        }
        Data::Node& element = _data.nodes[_open.back().node];
        if (element.text.IsEmpty()) {
            return;
        }
        Data::Node node;
        node.attrFirst = static_cast<std::uint32_t>(_data.attributes.size());
        node.text = std::exchange(element.text, {});
        Append(node);
    }

    std::int32_t Append(const Data::Node& node) {
        const auto index = static_cast<std::int32_t>(_data.nodes.size());
        _data.nodes.push_back(node);
        if (_open.empty()) {
            _data.root = index;
        } else {
            Open& parent = _open.back();
            if (parent.lastChild < 0) {
                _data.nodes[parent.node].name |= kHasChildren;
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
    data->nodes.reserve(static_cast<std::size_t>(bytes.size() / 64));
    data->narrow.reserve(bytes.size() / 2);
    Builder builder(*data);
    // Read through a device, so that the reader decodes the text a block at a time instead of holding
    // the whole document a second time, in UTF-16.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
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
                    builder.Characters(reader.text());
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
    // Lengths first: most names a reader asks about differ in length, and this is asked very often.
    return name.local.size() == localName.size() && name.ns.size() == ns.size() && name.local == localName &&
           name.ns == ns;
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
    return _data ? Sibling(_data->FirstChild(_index), {}, true) : XmlElement();
}

XmlElement XmlElement::firstChildElement(QStringView tagName) const {
    return _data ? Sibling(_data->FirstChild(_index), tagName, false) : XmlElement();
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
    const std::uint32_t end = _data->AttributesEnd(_index);
    for (std::uint32_t i = _data->nodes[_index].attrFirst; i < end; ++i) {
        const Data::Attribute& attribute = _data->attributes[i];
        if (_data->names[attribute.name].local == name) {
            return _data->Read(attribute.value);
        }
    }
    return {};
}

void XmlElement::AppendText(std::int32_t node, QString& out) const {
    _data->Append(_data->nodes[node].text, out);
    for (std::int32_t child = _data->FirstChild(node); child >= 0; child = _data->nodes[child].nextSibling) {
        if (_data->IsText(child)) {
            _data->Append(_data->nodes[child].text, out);
        } else {
            AppendText(child, out);
        }
    }
}

QString XmlElement::text() const {
    if (!_data) {
        return {};
    }
    // The common case, an element with one run of text and nothing else, without building anything.
    if (_data->FirstChild(_index) < 0) {
        return _data->Read(_data->nodes[_index].text);
    }
    QString out(u""_s);
    AppendText(_index, out);
    return out;
}

}  // namespace rewinda::data
