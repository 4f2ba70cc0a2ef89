#include "shell/navigation/NavigationParameter.h"

#include <QDomDocument>

#include "data/foundation/Exception.h"
#include "shell/serialization/RecordSerializer.h"

namespace rewinda::shell {

namespace {

const QString kNavigation = QStringLiteral("Navigation");
const QString kTypeName = QStringLiteral("ParameterTypeName");
const QString kParameter = QStringLiteral("Parameter");

}  // namespace

std::shared_ptr<QObject> NavigationParameter::ToObject(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<QObject>>()) {
        return value.value<std::shared_ptr<QObject>>();
    }
    if (const auto* entry = RecordTypeRegistry::Default().FindByPointerType(value.metaType())) {
        return entry->toObject(value);
    }
    return nullptr;
}

QString NavigationParameter::SerializeNavigationParameter(const QVariant& parameter) {
    const auto object = ToObject(parameter);
    if (!parameter.isValid() || (!object && parameter.isNull())) {
        return {};
    }
    const auto* entry = object ? RecordTypeRegistry::Default().FindFor(*object) : nullptr;
    if (entry == nullptr) {
        throw data::FormatException(QStringLiteral("Not a navigation record: ") +
                                    QString::fromLatin1(parameter.typeName()));
    }
    const QByteArray body = RecordSerializer().Serialize(entry->fromObject(object));
    QDomDocument document;
    QDomElement root = document.createElement(kNavigation);
    QDomElement typeName = document.createElement(kTypeName);
    typeName.appendChild(document.createTextNode(entry->name));
    QDomElement content = document.createElement(kParameter);
    content.appendChild(document.createTextNode(QString::fromUtf8(body)));
    root.appendChild(typeName);
    root.appendChild(content);
    document.appendChild(root);
    return document.toString(-1);
}

bool NavigationParameter::TryDeserializeNavigationParameter(const QString& text, QVariant& parameter) {
    parameter = QVariant();
    if (text.isEmpty()) {
        return false;
    }
    QDomDocument document;
    if (!document.setContent(text) || document.documentElement().tagName() != kNavigation) {
        return false;
    }
    const QDomElement root = document.documentElement();
    const auto* entry = RecordTypeRegistry::Default().FindByName(root.firstChildElement(kTypeName).text());
    if (entry == nullptr) {
        return false;
    }
    try {
        const QVariant value =
            RecordSerializer().Deserialize(root.firstChildElement(kParameter).text().toUtf8());
        if (!entry->toObject(value)) {
            return false;
        }
        parameter = value;
        return true;
    } catch (const data::Exception&) {
        return false;
    }
}

}  // namespace rewinda::shell
