#pragma once

#include <QStringList>
#include <functional>

#include "platform/xaml/Page.h"

namespace rewinda::testing {

// A page that writes every callback it gets into a shared journal, with the frame's state as it saw it.
class RecordingPage : public platform::xaml::Page {
    Q_OBJECT

public:
    explicit RecordingPage(QQuickItem* parent = nullptr);
    ~RecordingPage() override;

    static QStringList& Journal();
    static int Created();
    static int Alive();
    // Runs inside the named callback of the page whose type is `type` ("to", "from", "navigatingFrom").
    static std::function<void(RecordingPage&, const QString& callback)>& Hook();
    static void Reset();

    int Serial() const { return _serial; }
    QString Type() const { return _type; }
    bool CancelNext = false;

protected:
    void componentComplete() override;
    void OnNavigatedTo(platform::xaml::NavigationEventArgs& e) override;
    void OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) override;
    void OnNavigatedFrom(platform::xaml::NavigationEventArgs& e) override;
    void OnDataContextChanged(const QVariant& oldValue, const QVariant& newValue) override;

private:
    QString Name() const { return _type; }
    void Write(const QString& line);

    int _serial;
    QString _type;
};

void RegisterTestTypes();

}  // namespace rewinda::testing
