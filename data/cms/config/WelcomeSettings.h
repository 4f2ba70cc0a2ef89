#pragma once

#include <QString>

namespace rewinda::data {

// The welcome page's texts and launch threshold from the remote configuration. UI thread only.
class WelcomeSettings {
public:
#define REWINDA_WELCOME_TEXTS(X)         \
    X(XboxInitialWelcomeMessageLine1)    \
    X(InitialWelcomeMessageLine1)        \
    X(InitialWelcomeMessageLine2)        \
    X(InitialWelcomeMessageLine3)        \
    X(InitialWelcomeMessageLine4)        \
    X(XboxSubsequentWelcomeMessageLine1) \
    X(SubsequentWelcomeMessageLine1)     \
    X(SubsequentWelcomeMessageLine2)     \
    X(SubsequentWelcomeMessageLine3)     \
    X(SubsequentWelcomeMessageLine4)

#define REWINDA_DECLARE_WELCOME_TEXT(Name) \
    static QString Name();                 \
    static void Set##Name(QString value);
    REWINDA_WELCOME_TEXTS(REWINDA_DECLARE_WELCOME_TEXT)
#undef REWINDA_DECLARE_WELCOME_TEXT

    static int WelcomeLaunchThreshold();
    static void SetWelcomeLaunchThreshold(int value);
};

}  // namespace rewinda::data
