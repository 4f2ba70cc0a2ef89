#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QString>

namespace rewinda::views {

// A labelled value: a title and a value text. It never takes pointer input; input passes to what lies
// beneath it.
class Property : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PropertyBase)
    Q_PROPERTY(QString title READ Title WRITE SetTitle NOTIFY titleChanged)
    Q_PROPERTY(QString value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    explicit Property(QQuickItem* parent = nullptr);

    QString Title() const { return _title; }
    void SetTitle(const QString& value);
    QString Value() const { return _value; }
    void SetValue(const QString& value);

signals:
    void titleChanged();
    void valueChanged();

private:
    QString _title;
    QString _value;
};

}  // namespace rewinda::views
