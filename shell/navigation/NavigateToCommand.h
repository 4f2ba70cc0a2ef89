#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

#include "data/foundation/models/PlayableContentWorkflow.h"

namespace rewinda::platform::xaml {
class Frame;
}

namespace rewinda::shell {

// The one entry point that turns a model into a page navigation, or, for a request to play, into a run
// of the playable-content workflow.
class NavigateToCommand : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The name of whatever asked for the latest navigation: a view model's type name, else empty.
    static QString SourceOfNavigationRequest();
    // The playback requests whose workflow may still be running (at most one after a request).
    static const QList<std::shared_ptr<data::PlayableContentWorkflow>>& s_wfList();

    Q_INVOKABLE bool CanExecute(const QVariant& parameter = QVariant()) const;
    // Navigates the navigation service's current frame; nothing when there is none.
    Q_INVOKABLE void Execute(const QVariant& parameter = QVariant());
    void RaiseCanExecuteChanged();

    // A request to play disposes the previous request's workflow and starts a new one from the
    // container; any other parameter navigates `frame` to the mapped page with the parameter's text.
    // Nothing happens without a frame, a parameter or a page for it. Serialization failures propagate.
    static void Navigate(platform::xaml::Frame* frame, const QVariant& parameter,
                         const QString& sourceViewModel = QString());

    // Forgets the source and disposes the running requests' workflows (tests).
    static void Reset();

signals:
    void canExecuteChanged();
};

}  // namespace rewinda::shell
