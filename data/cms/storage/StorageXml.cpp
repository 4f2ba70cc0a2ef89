#include "data/cms/storage/StorageXml.h"

#include <QLocale>
#include <QXmlStreamWriter>

#include "data/foundation/Exception.h"
#include "data/foundation/XmlDocument.h"
#include "data/foundation/models/CmsTitleStateSettings.h"

namespace rewinda::data {

namespace {

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");

class Document {
public:
    explicit Document(const QString& root) : _writer(&_bytes) {
        _writer.setAutoFormatting(true);
        _writer.writeStartDocument();
        _writer.writeStartElement(root);
        _writer.writeNamespace(kXsi, QStringLiteral("xsi"));
        _writer.writeNamespace(kXsd, QStringLiteral("xsd"));
    }
    QXmlStreamWriter& Writer() { return _writer; }
    QByteArray Finish() {
        _writer.writeEndElement();
        _writer.writeEndDocument();
        return _bytes;
    }

private:
    QByteArray _bytes;
    QXmlStreamWriter _writer;
};

QString Boolean(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

std::optional<bool> ReadBoolean(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == u"true" || trimmed == u"1") {
        return true;
    }
    if (trimmed == u"false" || trimmed == u"0") {
        return false;
    }
    return std::nullopt;
}

std::optional<int> ReadInteger(const QString& text) {
    bool ok = false;
    const int value = QLocale::c().toInt(text.trimmed(), &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The root element when the document is well formed and its root has that name, in no namespace.
// A file nested deeper than any this program writes is refused like a malformed one.
std::optional<XmlElement> Root(const QByteArray& xml, const QString& name) {
    XmlDocument document;
    try {
        document = XmlDocument::Parse(xml);
    } catch (const XmlException&) {
        return std::nullopt;
    }
    XmlElement root = document.documentElement();
    if (root.localName() != name || !root.namespaceURI().isEmpty()) {
        return std::nullopt;
    }
    return root;
}

XmlElement Child(const XmlElement& parent, const QString& name) {
    return parent.firstChildElement(name);
}

}  // namespace

QByteArray StorageXml::WriteParentalControlSettings(const QString& pinVerifier, AgeBand ageBand,
                                                    bool parentalControlHasBeenOffered) {
    Document document(QStringLiteral("ParentalControlSettingsW8"));
    auto& w = document.Writer();
    if (!pinVerifier.isNull()) {
        w.writeTextElement(QStringLiteral("PinCode"), pinVerifier);
    }
    w.writeTextElement(QStringLiteral("AgeBand"),
                       ageBand == AgeBand::Under18 ? QStringLiteral("Under18") : QStringLiteral("Over18"));
    w.writeTextElement(QStringLiteral("ParentalControlHasBeenOffered"),
                       Boolean(parentalControlHasBeenOffered));
    return document.Finish();
}

std::shared_ptr<ParentalControlSettingsW8> StorageXml::ReadParentalControlSettings(const QByteArray& xml) {
    const auto root = Root(xml, QStringLiteral("ParentalControlSettingsW8"));
    if (!root) {
        return nullptr;
    }
    auto settings = std::make_shared<ParentalControlSettingsW8>();
    const XmlElement pin = Child(*root, QStringLiteral("PinCode"));
    if (!pin.isNull()) {
        settings->SetPinCode(pin.text());
    }
    const QString band = Child(*root, QStringLiteral("AgeBand")).text().trimmed();
    if (band == u"Under18") {
        settings->SetAgeBand(AgeBand::Under18);
    } else if (band == u"Over18") {
        settings->SetAgeBand(AgeBand::Over18);
    } else {
        return nullptr;
    }
    const XmlElement offered = Child(*root, QStringLiteral("ParentalControlHasBeenOffered"));
    if (!offered.isNull()) {
        const auto value = ReadBoolean(offered.text());
        if (!value) {
            return nullptr;
        }
        settings->SetParentalControlHasBeenOffered(*value);
    }
    return settings;
}

QByteArray StorageXml::WriteUserModel(const QzUserModel& model) {
    Document document(QStringLiteral("CmsQzUserModel"));
    auto& w = document.Writer();
    w.writeTextElement(QStringLiteral("id"), QString::number(model.Id()));
    if (!model.GamerTag().isNull()) {
        w.writeTextElement(QStringLiteral("GamerTag"), model.GamerTag());
    }
    for (const auto& progress : model.ProgressList()) {
        if (!progress) {
            continue;
        }
        w.writeStartElement(QStringLiteral("progressList"));
        w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("CmsProgress"));
        if (!progress->MediaAssetId().isNull()) {
            w.writeTextElement(QStringLiteral("MediaAssetId"), progress->MediaAssetId());
        }
        w.writeTextElement(QStringLiteral("TotalSeconds"),
                           QString::number(progress->TotalSeconds(), 'g', QLocale::FloatingPointShortest));
        w.writeTextElement(QStringLiteral("LastUpdateDate"), progress->LastUpdateDate().ToString(u"o"));
        w.writeEndElement();
    }
    for (const QString& completed : model.CompletedList()) {
        w.writeTextElement(QStringLiteral("CompletedList"), completed);
    }
    w.writeTextElement(QStringLiteral("AccountLinkingPromptCount"),
                       QString::number(model.AccountLinkingStartupPromptCount()));
    return document.Finish();
}

std::shared_ptr<CmsQzUserModel> StorageXml::ReadUserModel(const QByteArray& xml) {
    const auto root = Root(xml, QStringLiteral("CmsQzUserModel"));
    if (!root) {
        return nullptr;
    }
    auto model = std::make_shared<CmsQzUserModel>();
    if (const XmlElement id = Child(*root, QStringLiteral("id")); !id.isNull()) {
        const auto value = ReadInteger(id.text());
        if (!value) {
            return nullptr;
        }
        model->SetId(*value);
    }
    if (const XmlElement tag = Child(*root, QStringLiteral("GamerTag")); !tag.isNull()) {
        model->SetGamerTag(tag.text());
    }
    for (XmlElement entry = Child(*root, QStringLiteral("progressList")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("progressList"))) {
        auto progress = std::make_shared<CmsProgress>();
        if (const XmlElement asset = Child(entry, QStringLiteral("MediaAssetId")); !asset.isNull()) {
            progress->SetMediaAssetId(asset.text());
        }
        bool ok = false;
        const double seconds =
            QLocale::c().toDouble(Child(entry, QStringLiteral("TotalSeconds")).text().trimmed(), &ok);
        const auto date = DateTime::TryParse(Child(entry, QStringLiteral("LastUpdateDate")).text().trimmed());
        if (!ok || !date) {
            return nullptr;
        }
        progress->SetTotalSeconds(seconds);
        progress->SetLastUpdateDate(*date);
        model->ProgressList().append(progress);
    }
    for (XmlElement entry = Child(*root, QStringLiteral("CompletedList")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("CompletedList"))) {
        model->CompletedList().append(entry.text());
    }
    if (const XmlElement count = Child(*root, QStringLiteral("AccountLinkingPromptCount")); !count.isNull()) {
        const auto value = ReadInteger(count.text());
        if (!value) {
            return nullptr;
        }
        model->SetAccountLinkingStartupPromptCount(*value);
    }
    return model;
}

QByteArray StorageXml::WriteTitleState(bool cookiePolicyHasBeenOffered) {
    Document document(QStringLiteral("CmsQzTitleState"));
    document.Writer().writeTextElement(QStringLiteral("CookiePolicyHasBeenOffered"),
                                       Boolean(cookiePolicyHasBeenOffered));
    return document.Finish();
}

std::shared_ptr<CmsTitleStateSettings> StorageXml::ReadTitleState(const QByteArray& xml) {
    const auto root = Root(xml, QStringLiteral("CmsQzTitleState"));
    if (!root) {
        return nullptr;
    }
    auto state = std::make_shared<CmsTitleStateSettings>();
    if (const XmlElement offered = Child(*root, QStringLiteral("CookiePolicyHasBeenOffered"));
        !offered.isNull()) {
        const auto value = ReadBoolean(offered.text());
        if (!value) {
            return nullptr;
        }
        state->SetCookiePolicyHasBeenOffered(*value);
    }
    return state;
}

}  // namespace rewinda::data
