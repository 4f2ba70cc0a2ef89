/*
 * Builds a control's visual tree from a QML template and attaches it to the control. The engine
 * and context come from the control, so it must itself have been made by QML.
 */
#include "uikit/tree/ControlTemplate.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

#include "platform/xaml/VisualStateGroup.h"

namespace rewinda::uikit {

namespace {

Q_LOGGING_CATEGORY(lcTemplate, "rewinda.ui")

}  // namespace

QUrl ControlTemplate::UiKitTemplate(const char* fileName) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Rewinda/UiKit/") + QString::fromLatin1(fileName));
}

QQuickItem* ControlTemplate::Apply(QQuickItem* control, const QUrl& templateUrl) {
    QQmlEngine* engine = qmlEngine(control);
    if (engine == nullptr) {
        qCWarning(lcTemplate) << "Rewinda => a control made outside QML has no template:" << templateUrl;
        return nullptr;
    }
    QQmlComponent component(engine, templateUrl);
    QObject* created = component.createWithInitialProperties(
        {{QStringLiteral("control"), QVariant::fromValue(control)}}, qmlContext(control));
    auto* root = qobject_cast<QQuickItem*>(created);
    if (root == nullptr) {
        qCWarning(lcTemplate) << "Rewinda => template" << templateUrl << "failed:" << component.errorString();
        // An object that is not a QQuickItem also ends here; it has no owner yet, hence the
        // delete, which does nothing on null.
        delete created;
        return nullptr;
    }
    // The QObject parent ties the root's lifetime to the control, while the item parent places it
    // in the scene; setting one does not set the other.
    root->setParent(control);
    root->setParentItem(control);
    root->setZ(-1);  // below whatever the page puts into the control itself
    QQmlProperty(root, QStringLiteral("anchors.fill")).write(QVariant::fromValue(control));
    // findChildren returns its own list, so moving the groups during the loop does not disturb it.
    for (auto* group : root->findChildren<platform::xaml::VisualStateGroup*>(Qt::FindDirectChildrenOnly)) {
        group->setParent(control);
    }
    return root;
}

}  // namespace rewinda::uikit
