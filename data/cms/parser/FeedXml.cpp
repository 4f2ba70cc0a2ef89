/*
 * Looks up elements in parsed feed documents by namespace and local name, and turns their text
 * into numbers, flags and addresses. Searches go through an element's children in document order
 * and stop at the first match, while the list forms gather every match. A failed search gives a
 * null element and unreadable text gives an empty optional or an empty QUrl, so callers choose
 * their own fallback. RequireFeedRoot is the exception: it throws when the document's root is
 * something other than an Atom feed.
 */
#include "data/cms/parser/FeedXml.h"

#include "data/foundation/XmlDocument.h"

#include "data/foundation/Exception.h"

namespace rewinda::data::feed_xml {

using namespace Qt::StringLiterals;

ChildIndex::ChildIndex(const XmlElement& parent) {
    for (XmlElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        _children.push_back(child);
    }
}

XmlElement ChildIndex::First(QStringView ns, QStringView localName) const {
    for (const XmlElement& child : _children) {
        if (child.Is(ns, localName)) {
            return child;
        }
    }
    return {};
}

QList<XmlElement> ChildIndex::All(QStringView ns, QStringView localName) const {
    QList<XmlElement> result;
    for (const XmlElement& child : _children) {
        if (child.Is(ns, localName)) {
            result.append(child);
        }
    }
    return result;
}

QString ChildIndex::Value(QStringView ns, QStringView localName) const {
    const XmlElement element = First(ns, localName);
    if (element.isNull()) {
        return {};
    }
    QString text = element.text();
    // Null is reserved for a missing element, so one that is present but has null text is turned
    // into a non-null empty string. ExtractAtoZLetterEntry relies on the difference: it drops an
    // entry without a summary but keeps one whose summary is empty.
    return text.isNull() ? u""_s : text;
}

XmlElement FirstChild(const XmlElement& parent, QStringView ns, QStringView localName) {
    for (XmlElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.Is(ns, localName)) {
            return child;
        }
    }
    return {};
}

XmlElement FirstDescendant(const XmlElement& parent, QStringView ns, QStringView localName) {
    for (XmlElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.Is(ns, localName)) {
            return child;
        }
        // The child itself is tested before its subtree, and its subtree before the next sibling,
        // which is what makes the result the first in document order. The recursion goes as deep
        // as the elements are nested.
        if (XmlElement found = FirstDescendant(child, ns, localName); !found.isNull()) {
            return found;
        }
    }
    return {};
}

XmlElement FirstPlainChild(const XmlElement& parent, QStringView name) {
    for (XmlElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.Is(u"", name)) {
            return child;
        }
    }
    return {};
}

QList<XmlElement> PlainChildren(const XmlElement& parent, QStringView name) {
    QList<XmlElement> result;
    for (XmlElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.Is(u"", name)) {
            result.append(child);
        }
    }
    return result;
}

QString Attribute(const XmlElement& element, QStringView name) {
    return element.attribute(name);
}

namespace {

// Digits with an optional leading sign, after trimming; nothing else.
bool IsPlainNumber(QStringView text) {
    if (text.isEmpty()) {
        return false;
    }
    // Skips the sign, so for "+" alone the index already equals the size and the text is refused
    // for having no digits.
    qsizetype i = (text.front() == u'-' || text.front() == u'+') ? 1 : 0;
    if (i == text.size()) {
        return false;
    }
    for (; i < text.size(); ++i) {
        // QChar::isDigit also accepts the decimal digits of other scripts; the second test keeps
        // the match to ASCII.
        if (!text[i].isDigit() || text[i].unicode() > 0x7f) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<int> ToInt32(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!IsPlainNumber(trimmed)) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    // The shape check does not cover the range: "2147483648" is a plain number but one too large
    // for an int, so toInt clears ok and the result is empty.
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<qint64> ToInt64(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!IsPlainNumber(trimmed)) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> ToDouble(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    for (QChar c : trimmed) {
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E') ||
            c.unicode() > 0x7f) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<bool> ToBoolean(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0) {
        return false;
    }
    return std::nullopt;
}

QUrl ToAbsoluteUri(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    QUrl url(trimmed, QUrl::StrictMode);
    // A path such as "/brands/a" is valid as a URL but has no scheme, so it ends as an empty QUrl;
    // ToUri would keep it.
    if (!url.isValid() || url.isRelative() || url.scheme().isEmpty()) {
        return {};
    }
    return url;
}

QUrl ToUri(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return {};
    }
    QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

QUrl LinkHref(const XmlElement& parent, QStringView name, QStringView value) {
    for (XmlElement link = parent.firstChildElement(); !link.isNull(); link = link.nextSiblingElement()) {
        // Qt treats a null string as equal to an empty one, so without the null test a link
        // lacking the attribute would match an empty `value`. The first match decides: if its href
        // is not absolute the result is empty, and later links are not tried.
        if (const QString attribute = link.attribute(name);
            link.Is(AtomNs, u"link") && !attribute.isNull() && attribute == value) {
            return ToAbsoluteUri(Attribute(link, u"href"));
        }
    }
    return {};
}

XmlElement RequireFeedRoot(const XmlDocument& doc) {
    const XmlElement root = doc.documentElement();
    // Has to come before the name test, or a document without a root would be reported as a wrong
    // document instead of giving back a null element.
    if (root.isNull()) {
        return root;
    }
    if (!root.Is(AtomNs, u"feed")) {
        throw XmlException(u"The reply is not an Atom feed."_s);
    }
    return root;
}

}  // namespace rewinda::data::feed_xml
