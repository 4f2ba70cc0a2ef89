#include "data/cms/parser/FeedXml.h"

#include <QDomDocument>
#include <QDomNode>

#include "data/foundation/Exception.h"

namespace rewinda::data::feed_xml {

using namespace Qt::StringLiterals;

ChildIndex::ChildIndex(const QDomElement& parent) {
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        _children.push_back({child.namespaceURI(), child.localName(), child});
    }
}

QDomElement ChildIndex::First(QStringView ns, QStringView localName) const {
    for (const Child& child : _children) {
        if (child.localName == localName && child.ns == ns) {
            return child.element;
        }
    }
    return {};
}

QList<QDomElement> ChildIndex::All(QStringView ns, QStringView localName) const {
    QList<QDomElement> result;
    for (const Child& child : _children) {
        if (child.localName == localName && child.ns == ns) {
            result.append(child.element);
        }
    }
    return result;
}

QString ChildIndex::Value(QStringView ns, QStringView localName) const {
    const QDomElement element = First(ns, localName);
    if (element.isNull()) {
        return {};
    }
    QString text = element.text();
    return text.isNull() ? u""_s : text;
}

QDomElement FirstChild(const QDomElement& parent, QStringView ns, QStringView localName) {
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.localName() == localName && child.namespaceURI() == ns) {
            return child;
        }
    }
    return {};
}

QDomElement FirstDescendant(const QDomElement& parent, QStringView ns, QStringView localName) {
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.localName() == localName && child.namespaceURI() == ns) {
            return child;
        }
        if (QDomElement found = FirstDescendant(child, ns, localName); !found.isNull()) {
            return found;
        }
    }
    return {};
}

QDomElement FirstPlainChild(const QDomElement& parent, QStringView name) {
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.namespaceURI().isEmpty() && child.localName() == name) {
            return child;
        }
    }
    return {};
}

QList<QDomElement> PlainChildren(const QDomElement& parent, QStringView name) {
    QList<QDomElement> result;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.namespaceURI().isEmpty() && child.localName() == name) {
            result.append(child);
        }
    }
    return result;
}

QString Attribute(const QDomElement& element, const QString& name) {
    if (element.isNull() || !element.hasAttribute(name)) {
        return {};
    }
    QString value = element.attribute(name);
    return value.isNull() ? u""_s : value;
}

namespace {

// Digits with an optional leading sign, after trimming; nothing else.
bool IsPlainNumber(QStringView text) {
    if (text.isEmpty()) {
        return false;
    }
    qsizetype i = (text.front() == u'-' || text.front() == u'+') ? 1 : 0;
    if (i == text.size()) {
        return false;
    }
    for (; i < text.size(); ++i) {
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

QUrl LinkHref(const QDomElement& parent, const QString& name, QStringView value) {
    for (QDomElement link = parent.firstChildElement(); !link.isNull(); link = link.nextSiblingElement()) {
        if (link.localName() == u"link" && link.namespaceURI() == AtomNs && link.hasAttribute(name) &&
            link.attribute(name) == value) {
            return ToAbsoluteUri(Attribute(link, u"href"_s));
        }
    }
    return {};
}

QDomElement RequireFeedRoot(const QDomDocument& doc) {
    const QDomElement root = doc.documentElement();
    if (root.isNull()) {
        return root;
    }
    if (root.localName() != u"feed" || root.namespaceURI() != AtomNs) {
        throw XmlException(u"The reply is not an Atom feed."_s);
    }
    return root;
}

}  // namespace rewinda::data::feed_xml
