#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>

namespace rewinda::uikit {

// Chooses the template of an item shown in a container; null is the default selection (the list's own).
class DataTemplateSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("DataTemplateSelector is a base type")

public:
    using QObject::QObject;
    // An item without a container keeps the default selection. May throw (a resolver's missing key).
    QQmlComponent* SelectTemplate(const QVariant& item, QQuickItem* container) const;
    // The same for layouts: a failure is logged and gives the default selection.
    Q_INVOKABLE QQmlComponent* selectTemplate(const QVariant& item, QQuickItem* container) const;

protected:
    virtual QQmlComponent* SelectTemplateCore(const QVariant& item, QQuickItem* container) const = 0;
};

// Hero slice items: box-set slices use the box-set template, episodes the episode template, the rest the
// brand template. The container's `dataContext` is the home slice view model (its `slice` is read).
class HeroSliceItemDataTemplateSelector : public DataTemplateSelector {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* brandTemplate MEMBER _brandTemplate)
    Q_PROPERTY(QQmlComponent* boxSetBrandTemplate MEMBER _boxSetBrandTemplate)
    Q_PROPERTY(QQmlComponent* episodeTemplate MEMBER _episodeTemplate)

public:
    using DataTemplateSelector::DataTemplateSelector;
    static bool IsBoxSet(const QQuickItem* container);

protected:
    QQmlComponent* SelectTemplateCore(const QVariant& item, QQuickItem* container) const override;

private:
    QPointer<QQmlComponent> _brandTemplate;
    QPointer<QQmlComponent> _boxSetBrandTemplate;
    QPointer<QQmlComponent> _episodeTemplate;
};

// Toasts: a success notice or an error notice, each with its own template when set.
class ToastNotificationDataTemplateSelector : public DataTemplateSelector {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* successDataTemplate MEMBER _successDataTemplate)
    Q_PROPERTY(QQmlComponent* errorDataTemplate MEMBER _errorDataTemplate)

public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    QQmlComponent* SelectTemplateCore(const QVariant& item, QQuickItem* container) const override;

private:
    QPointer<QQmlComponent> _successDataTemplate;
    QPointer<QQmlComponent> _errorDataTemplate;
};

// The guidance page's view model gets the guidance template; anything else none.
class GuidancePageDataTemplateResolver : public DataTemplateSelector {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* guidanceTemplate MEMBER _guidanceTemplate)

public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    QQmlComponent* SelectTemplateCore(const QVariant& item, QQuickItem* container) const override;

private:
    QPointer<QQmlComponent> _guidanceTemplate;
};

// A selector that names a resource key per item and takes the template registered under it.
class TemplateResolver : public DataTemplateSelector {
    Q_OBJECT

public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    virtual QString ResolveTemplateName(const QVariant& item) const = 0;
    // Throws ArgumentException naming "key" for a missing key.
    QQmlComponent* SelectTemplateCore(const QVariant& item, QQuickItem* container) const override;
};

// Whether the object's class (without namespaces) has this name: records that the kit only recognises.
bool IsRecordNamed(const QObject* object, QStringView className);

}  // namespace rewinda::uikit
