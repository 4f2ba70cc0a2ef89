/*
 * Turns a parameter into either a playback run or a page navigation. Navigate records the source,
 * then tries the parameter as a playback request: if it is one, the previous run is disposed and a
 * workflow from the container takes over, otherwise NavigationMap supplies the page and its
 * parameter. The source and the list of requests are static, so all command instances share them.
 */
#include "shell/navigation/NavigateToCommand.h"

#include "platform/system/UnhandledErrors.h"

#include "data/foundation/IoC.h"
#include "platform/xaml/Frame.h"
#include "shell/navigation/IPlayableContentWorkflowImpl.h"
#include "shell/navigation/NavigationMap.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/NavigationService.h"

namespace rewinda::shell {

namespace {

QString& Source() {
    static QString source = QStringLiteral("");
    return source;
}

QList<std::shared_ptr<data::PlayableContentWorkflow>>& Workflows() {
    static QList<std::shared_ptr<data::PlayableContentWorkflow>> list;
    return list;
}

// A null result means the parameter is not a usable playback request, and Navigate goes on to the
// page map. A shared pointer is taken as it is, so the caller's own object receives the workflow.
std::shared_ptr<data::PlayableContentWorkflow> AsWorkflow(const QVariant& parameter) {
    if (parameter.metaType() == QMetaType::fromType<std::shared_ptr<data::PlayableContentWorkflow>>()) {
        return parameter.value<std::shared_ptr<data::PlayableContentWorkflow>>();
    }
    if (parameter.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        // A request handed over from a layout is not ours to keep: the running list holds a copy.
        const auto* request = qobject_cast<data::PlayableContentWorkflow*>(parameter.value<QObject*>());
        if (request == nullptr || !request->Episode()) {
            return nullptr;
        }
        // The choice between constructors keeps an unset PlayFromStart unset in the copy; passing
        // false instead would lose that difference.
        auto copy = request->PlayFromStart()
                        ? std::make_shared<data::PlayableContentWorkflow>(
                              request->Episode(), *request->PlayFromStart(), request->AnalyticsMetadata())
                        : std::make_shared<data::PlayableContentWorkflow>(request->Episode(),
                                                                          request->AnalyticsMetadata());
        // No constructor call above takes this flag, so without this line the copy would lose it.
        copy->SetGuidanceChecked(request->GuidanceChecked());
        return copy;
    }
    return std::dynamic_pointer_cast<data::PlayableContentWorkflow>(NavigationParameter::ToObject(parameter));
}

// The request and its workflow refer to each other until the workflow is disposed.
void DisposeRunning() {
    // The list is emptied before the first Dispose, so a call that comes back here meanwhile finds
    // nothing to dispose twice.
    for (const auto& running : std::exchange(Workflows(), {})) {
        if (auto* workflow = dynamic_cast<IPlayableContentWorkflowImpl*>(running->Workflow().get())) {
            workflow->Dispose();
        }
    }
}

void StartWorkflow(platform::xaml::Frame* frame,
                   const std::shared_ptr<data::PlayableContentWorkflow>& request) {
    DisposeRunning();
    auto workflow = data::IoC::Get<IPlayableContentWorkflowImpl>();
    request->SetWorkflow(workflow);
    // Listed before the start, so a disposal during StartPlaybackWorkflow already reaches this
    // run.
    Workflows().append(request);
    workflow->StartPlaybackWorkflow(frame, request);
}

}  // namespace

QString NavigateToCommand::SourceOfNavigationRequest() {
    return Source();
}

const QList<std::shared_ptr<data::PlayableContentWorkflow>>& NavigateToCommand::s_wfList() {
    return Workflows();
}

void NavigateToCommand::Reset() {
    Source() = QStringLiteral("");
    DisposeRunning();
}

bool NavigateToCommand::CanExecute(const QVariant& parameter) const {
    (void)parameter;
    return true;
}

void NavigateToCommand::Execute(const QVariant& parameter) {
    // Called from QML, which an exception must never unwind through.
    platform::system::UnhandledErrors::Guard([&] {
        if (auto* frame = data::IoC::Get<INavigationService>()->CurrentFrame()) {
            Navigate(frame, parameter, QStringLiteral(""));
        }
    });
}

void NavigateToCommand::RaiseCanExecuteChanged() {
    Q_EMIT canExecuteChanged();
}

void NavigateToCommand::Navigate(platform::xaml::Frame* frame, const QVariant& parameter,
                                 const QString& sourceViewModel) {
    // Recorded before the checks, so even a call that navigates nowhere replaces the source; a
    // null name becomes an empty one.
    Source() = sourceViewModel.isNull() ? QStringLiteral("") : sourceViewModel;
    if (frame == nullptr || !parameter.isValid() || parameter.isNull()) {
        return;
    }
    // This has to come before the map, which throws for a PlayableContentWorkflow.
    if (auto request = AsWorkflow(parameter)) {
        StartWorkflow(frame, request);
        return;
    }
    const QString target = NavigationMap::ResolveNavigationTarget(parameter);
    if (target.isNull()) {
        return;
    }
    // The page may receive something other than the model that selected it, for example a
    // PlayerPageModel built from playable content.
    frame->Navigate(target, NavigationParameter::SerializeNavigationParameter(
                                NavigationMap::ResolveNavigationParameter(parameter)));
}

}  // namespace rewinda::shell
