/*
 * Runs the welcome page: it reads the first-launch flag, announces the landing, picks the message
 * lines and handles the two ways on. Continuing clears the stored flag and navigates to the menu,
 * while signing in only sends messages and leaves flag and page alone. The local settings and the
 * messenger are used without a null check, so both must be registered before the page is created.
 */
#include "views/welcome/WelcomeView.h"

#include "data/cms/config/WelcomeSettings.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/IoC.h"
#include "platform/mvvm/Messenger.h"
#include "platform/xaml/Frame.h"
#include "shell/messages/InternalCampaignValueMessage.h"
#include "shell/messages/PageLandingMessages.h"
#include "shell/messages/SignInMessages.h"
#include "shell/services/ILocalSettings.h"

namespace rewinda::views {

using data::IoC;
using data::WelcomeSettings;

// The flag is read once and kept, so clearing the stored setting in continueToMenu does not change
// this page's texts.
WelcomeView::WelcomeView(QQuickItem* parent)
    : Page(parent), _isFirstLaunch(IoC::Get<shell::ILocalSettings>()->IsFirstLaunch()) {
    shell::WelcomePageLandingMessage landing;
    landing.SetIsFirstLaunch(_isFirstLaunch);
    IoC::Get<platform::mvvm::Messenger>()->Send(landing);
}

QStringList WelcomeView::MessageLines() const {
    QStringList lines;
    // The console check comes first because a console shows a single line per launch kind, where
    // other devices have up to four.
    if (data::DeviceFamily::Current()->IsXbox()) {
        lines << (_isFirstLaunch ? WelcomeSettings::XboxInitialWelcomeMessageLine1()
                                 : WelcomeSettings::XboxSubsequentWelcomeMessageLine1());
    } else if (_isFirstLaunch) {
        lines << WelcomeSettings::InitialWelcomeMessageLine1()
              << WelcomeSettings::InitialWelcomeMessageLine2()
              << WelcomeSettings::InitialWelcomeMessageLine3()
              << WelcomeSettings::InitialWelcomeMessageLine4();
    } else {
        lines << WelcomeSettings::SubsequentWelcomeMessageLine1()
              << WelcomeSettings::SubsequentWelcomeMessageLine2()
              << WelcomeSettings::SubsequentWelcomeMessageLine3()
              << WelcomeSettings::SubsequentWelcomeMessageLine4();
    }
    // Lines with only whitespace go too, so the list can be shorter than four or even empty.
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

void WelcomeView::continueToMenu() {
    shell::InternalCampaignValueMessage campaign;
    campaign.SetInternalCampaignValue(QStringLiteral("welcome|continue"));
    IoC::Get<platform::mvvm::Messenger>()->Send(campaign);
    // Stored before navigating and outside the frame check, so the welcome counts as done even
    // when the page has no frame.
    IoC::Get<shell::ILocalSettings>()->SetIsFirstLaunch(false);
    if (Frame() != nullptr) {
        Frame()->Navigate(QStringLiteral("MenuView"));
    }
}

void WelcomeView::signIn() {
    shell::InternalCampaignValueMessage campaign;
    campaign.SetInternalCampaignValue(QStringLiteral("welcome|sign in"));
    IoC::Get<platform::mvvm::Messenger>()->Send(campaign);
    shell::SignInPromptMessage prompt;
    prompt.SetMainAppSection(QStringLiteral("welcome"));
    IoC::Get<platform::mvvm::Messenger>()->Send(prompt);
}

}  // namespace rewinda::views
