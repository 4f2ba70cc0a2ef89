#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

namespace rewinda::data {

class XmlElement;

// A read-only XML document with namespaces, built in one QXmlStreamReader pass into flat arrays: element
// names are interned, text and attribute values live in one shared buffer. It reads like QDomDocument
// read with namespace processing (the same element text, whitespace-only text left out) at a fraction of
// its memory and time. Immutable once built, so it may be read from any thread.
class XmlDocument {
public:
    // Deeper documents are refused before anything is built from them: nothing the services send comes
    // close, and a hostile one would otherwise cost time and stack in every reader that recurses.
    static constexpr int MaxDepth = 256;

    // A null document: no root element.
    XmlDocument() = default;

    // Throws XmlException for a document that is not well formed (an empty one among them) or is nested
    // deeper than MaxDepth.
    static XmlDocument Parse(const QByteArray& bytes);

    bool isNull() const { return !_data; }
    // A null element for a null document.
    XmlElement documentElement() const;

    struct Data;

private:
    explicit XmlDocument(std::shared_ptr<const Data> data) : _data(std::move(data)) {}
    std::shared_ptr<const Data> _data;
};

// One element of an XmlDocument; keeps its document alive. A null element answers every question with
// nothing (null strings, null elements).
class XmlElement {
public:
    XmlElement() = default;

    bool isNull() const { return !_data; }

    // The local name, as the namespace-aware DOM gives it: "group" for "media:group".
    QString tagName() const;
    QString localName() const;
    QString namespaceURI() const;
    // True when the element has this namespace and local name; no string is copied.
    bool Is(QStringView ns, QStringView localName) const;

    XmlElement firstChildElement() const;
    // The first child element with this local name, in any namespace.
    XmlElement firstChildElement(QStringView tagName) const;
    XmlElement nextSiblingElement() const;
    XmlElement nextSiblingElement(QStringView tagName) const;

    // Attributes by local name, in any namespace.
    bool hasAttribute(QStringView name) const;
    // Null when the attribute is absent.
    QString attribute(QStringView name) const;

    // The text of every descendant in document order; empty (not null) when there is none.
    QString text() const;

private:
    friend class XmlDocument;
    XmlElement(std::shared_ptr<const XmlDocument::Data> data, std::int32_t index)
        : _data(std::move(data)), _index(index) {}
    XmlElement Sibling(std::int32_t from, QStringView tagName, bool anyName) const;
    void AppendText(std::int32_t node, QString& out) const;

    std::shared_ptr<const XmlDocument::Data> _data;
    std::int32_t _index = -1;
};

}  // namespace rewinda::data
