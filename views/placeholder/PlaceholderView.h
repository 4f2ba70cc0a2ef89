#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/xaml/Page.h"

namespace rewinda::views {

// Stands in for a section whose page this build does not have yet: it names the section.
class PlaceholderView : public platform::xaml::Page {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sectionTitle READ SectionTitle NOTIFY sectionTitleChanged)

public:
    explicit PlaceholderView(QQuickItem* parent = nullptr);

    QString SectionTitle() const { return _sectionTitle; }
    // The page types it stands in for, with the string key of each section's name.
    static const QList<std::pair<QString, QString>>& Sections();

signals:
    void sectionTitleChanged();

protected:
    void OnNavigatedTo(platform::xaml::NavigationEventArgs& e) override;

private:
    QString _sectionTitle;
};

}  // namespace rewinda::views
