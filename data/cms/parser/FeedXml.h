#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>
#include "data/foundation/XmlDocument.h"

#include <optional>
#include <vector>

namespace rewinda::data::feed_xml {

// The namespaces of the catalogue's feeds. The DCMI terms namespace is written without its final "/",
// as the catalogue writes it.
inline constexpr QStringView AtomNs = u"http://www.w3.org/2005/Atom";
inline constexpr QStringView DcNs = u"http://purl.org/dc/elements/1.1/";
inline constexpr QStringView DctermsNs = u"http://purl.org/dc/terms";
inline constexpr QStringView MediaNs = u"http://search.yahoo.com/mrss/";

// The child elements of one element, read once, so that many fields can be looked up by namespace and
// local name without walking the DOM each time. The first match wins.
class ChildIndex {
public:
    explicit ChildIndex(const XmlElement& parent);

    // A null element when there is none.
    XmlElement First(QStringView ns, QStringView localName) const;
    QList<XmlElement> All(QStringView ns, QStringView localName) const;
    bool Has(QStringView ns, QStringView localName) const { return !First(ns, localName).isNull(); }
    // The text content of the first match; null when there is none.
    QString Value(QStringView ns, QStringView localName) const;

private:
    std::vector<XmlElement> _children;
};

// First child element by namespace and local name; null when none.
XmlElement FirstChild(const XmlElement& parent, QStringView ns, QStringView localName);
// First element anywhere below `parent` (depth first, document order); null when none.
XmlElement FirstDescendant(const XmlElement& parent, QStringView ns, QStringView localName);
// Child elements without a namespace, by name.
XmlElement FirstPlainChild(const XmlElement& parent, QStringView name);
QList<XmlElement> PlainChildren(const XmlElement& parent, QStringView name);

// The attribute's value; null when the attribute is absent.
QString Attribute(const XmlElement& element, QStringView name);

// Invariant numbers: optional sign, blanks around allowed, nothing else.
std::optional<int> ToInt32(const QString& text);
std::optional<qint64> ToInt64(const QString& text);
std::optional<double> ToDouble(const QString& text);
// "true" or "false" in any letter case, blanks around allowed.
std::optional<bool> ToBoolean(const QString& text);
// An absolute URI, or an empty QUrl.
QUrl ToAbsoluteUri(const QString& text);
// A relative or absolute URI, or an empty QUrl for empty or malformed text.
QUrl ToUri(const QString& text);

// Calls `f` with every atom:entry child of `feed`, in document order.
template <typename F>
void ForEachEntry(const XmlElement& feed, F&& f) {
    for (XmlElement child = feed.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.Is(AtomNs, u"entry")) {
            f(child);
        }
    }
}

// The records `read` makes of the atom:entry children of `feed`, in document order; an entry it makes
// nothing of (a null pointer) is left out rather than failing the list.
template <typename List, typename Read>
List CollectEntries(const XmlElement& feed, Read&& read) {
    List records;
    ForEachEntry(feed, [&](const XmlElement& entry) {
        if (auto record = read(entry)) {
            records.append(std::move(record));
        }
    });
    return records;
}

// The href of the first atom:link child of `parent` whose attribute `name` is exactly `value`, read as
// an absolute URI; empty when there is none.
QUrl LinkHref(const XmlElement& parent, QStringView name, QStringView value);

// The root element of `doc` when it is an Atom feed, a null element for a document without a root;
// any other root fails with XmlException (an error page or another document in place of a feed).
XmlElement RequireFeedRoot(const XmlDocument& doc);

}  // namespace rewinda::data::feed_xml
