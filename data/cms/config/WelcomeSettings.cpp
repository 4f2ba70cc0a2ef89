#include "data/cms/config/WelcomeSettings.h"

namespace rewinda::data {

namespace {

struct Store {
#define REWINDA_WELCOME_FIELD(Name) QString Name;
    REWINDA_WELCOME_TEXTS(REWINDA_WELCOME_FIELD)
#undef REWINDA_WELCOME_FIELD
    int threshold = 0;
};

Store& Welcome() {
    static Store store;
    return store;
}

}  // namespace

#define REWINDA_DEFINE_WELCOME_TEXT(Name)            \
    QString WelcomeSettings::Name() {                \
        return Welcome().Name;                       \
    }                                                \
    void WelcomeSettings::Set##Name(QString value) { \
        Welcome().Name = std::move(value);           \
    }
REWINDA_WELCOME_TEXTS(REWINDA_DEFINE_WELCOME_TEXT)
#undef REWINDA_DEFINE_WELCOME_TEXT

int WelcomeSettings::WelcomeLaunchThreshold() {
    return Welcome().threshold;
}

void WelcomeSettings::SetWelcomeLaunchThreshold(int value) {
    Welcome().threshold = value;
}

}  // namespace rewinda::data
