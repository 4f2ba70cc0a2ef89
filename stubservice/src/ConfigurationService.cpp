#include "Responses.h"
#include "ServiceRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

// The remote configuration files: one template for the four environments, plus named variants that
// remove, repeat or change entries and themes.
class ConfigurationFiles {
public:
    ConfigurationFiles(const QString& directory, const StubContext& context)
        : _baseUrl(context.baseUrl), _deployment(context.deployment) {
        QFile file(QDir(directory).filePath(u"properties.xml"_s));
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot read the configuration template");
        }
        _template = QString::fromUtf8(file.readAll());
        QFile sets(QDir(directory).filePath(u"sets.json"_s));
        if (!sets.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot read the configuration fixture sets");
        }
        _sets = QJsonDocument::fromJson(sets.readAll()).object();
    }

    QStringList SetNames() const { return _sets.keys(); }
    bool HasSet(const QString& name) const { return _sets.contains(name); }

    QByteArray Render(const QString& environment, const QString& setName) const {
        QString text = _template;
        text.replace(u"{stub}"_s, _baseUrl)
            .replace(u"{env}"_s, Deployment::ConfigurationSuffix(environment))
            .replace(u"{tokenAuthHeader}"_s, _deployment.TokenAuthHeader().toHtmlEscaped());
        QDomDocument document;
        document.setContent(text);
        Apply(document, _sets.value(setName).toObject());
        return document.toByteArray(2);
    }

private:
    static void Apply(QDomDocument& document, const QJsonObject& set) {
        QDomElement root = document.documentElement();
        QDomElement properties = root.firstChildElement(u"ClientProperties"_s);
        for (const QJsonValue& name : set.value(u"removeEntries"_s).toArray()) {
            properties.removeChild(properties.firstChildElement(name.toString()));
        }
        for (const QJsonValue& name : set.value(u"duplicateEntries"_s).toArray()) {
            const QDomElement entry = properties.firstChildElement(name.toString());
            properties.insertAfter(entry.cloneNode(true), entry);
        }
        const QJsonObject changes = set.value(u"setEntries"_s).toObject();
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            QDomElement entry = properties.firstChildElement(it.key());
            while (entry.hasChildNodes()) {
                entry.removeChild(entry.firstChild());
            }
            entry.appendChild(document.createTextNode(it.value().toString()));
        }
        if (set.value(u"removeThemes"_s).toBool()) {
            root.removeChild(root.firstChildElement(u"Themes"_s));
        }
        QDomElement themes = root.firstChildElement(u"Themes"_s);
        for (const QJsonValue& value : set.value(u"addThemes"_s).toArray()) {
            QDomElement theme = document.createElement(u"Theme"_s);
            const QJsonObject fields = value.toObject();
            for (const QString& name : {u"Id"_s, u"Background-1"_s, u"Background-2"_s, u"Cta"_s}) {
                QDomElement field = document.createElement(name);
                field.appendChild(document.createTextNode(fields.value(name).toString()));
                theme.appendChild(field);
            }
            themes.appendChild(theme);
        }
    }

    QString _baseUrl;
    const Deployment& _deployment;
    QString _template;
    QJsonObject _sets;
};

}  // namespace

REWINDA_STUB_SERVICE(Configuration) {
    auto files =
        std::make_shared<ConfigurationFiles>(QDir(context.fixturesDir).filePath(u"configuration"_s), context);
    context.state.DeclareFixtureSets(files->SetNames());
    const Deployment& deployment = context.deployment;
    StubState& state = context.state;
    context.router.Get(R"(/properties/1\.2/rewinda-uwp-properties-(prod|stage|test|int)\.xml)",
                       [files, &deployment, &state](const httplib::Request& request,
                                                    httplib::Response& response, const RouteMatch& match) {
                           const QString environment = FromStd(match[1]).toUpper();
                           if (!request.has_header("X-Qz-API-Key")) {
                               SendError(response, 401, u"the configuration service key is missing"_s);
                               return;
                           }
                           if (FromStd(request.get_header_value("X-Qz-API-Key")) !=
                               deployment.ConfigurationServiceKey(environment)) {
                               SendError(response, 403,
                                         u"the configuration service key is not this environment's"_s);
                               return;
                           }
                           const QString set = request.has_param("fixtureSet")
                                                   ? FromStd(request.get_param_value("fixtureSet"))
                                                   : state.FixtureSet();
                           if (!files->HasSet(set)) {
                               SendError(response, 404, u"no configuration fixture set "_s + set);
                               return;
                           }
                           SendBytes(response, files->Render(environment, set), "application/xml");
                       });
}

}  // namespace rewinda::stub
