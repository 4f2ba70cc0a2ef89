/*
 * Plain records for landings, whose fields hold their value-initialised defaults until the sender
 * sets them. Those derived from MessageBase also carry its sender and target; the others share no
 * base, so code that works through a MessageBase reference cannot take them.
 */
#pragma once

#include <QString>

#include <optional>

#include "data/foundation/DateTime.h"
#include "shell/messages/MessageBase.h"

// Each tells analytics that a page, or a section of a page, was reached.
namespace rewinda::shell {

class HomePageLandingMessage {
    // Starts without a value, so an unset segment stays distinct from segment 0.
    REWINDA_MESSAGE_FIELD(std::optional<int>, SegmentId);
};

class AtoZPageLandingMessage : public MessageBase {
    REWINDA_MESSAGE_FIELD(QString, Letter);
};

class BrandHubWatchLandingMessage {
    REWINDA_MESSAGE_FIELD(QString, BrandName);
};

class BrandHubSeriesLandingMessage {
    REWINDA_MESSAGE_FIELD(QString, BrandName);
    // Reads 0 until set; unlike the optional SegmentId, it cannot tell an unset series from 0.
    REWINDA_MESSAGE_FIELD(int, Series);
};

class BrandHubMoreLikeThisLandingMessage {
    REWINDA_MESSAGE_FIELD(QString, BrandName);
};

class CatchupPageLandingMessage : public MessageBase {
    REWINDA_MESSAGE_FIELD(data::DateTime, Period);
    REWINDA_MESSAGE_FIELD(QString, Channel);
};

class CategoriesPageLandingMessage : public MessageBase {
    REWINDA_MESSAGE_FIELD(QString, Category);
};

class CollectionsHubPageLandingMessage : public MessageBase {};

class VaultiaPageLandingMessage {
    REWINDA_MESSAGE_FIELD(QString, SubSection);
};

class SettingsPageLandingMessage {};

class HelpViewLandingMessage {};

class WelcomePageLandingMessage {
    REWINDA_MESSAGE_FIELD(bool, IsFirstLaunch);
};

// Nothing receives the two about-dialog landings.
class AboutThisEpisodeLandingMessage : public MessageBase {
    REWINDA_MESSAGE_FIELD(QString, CollectionName);
    REWINDA_MESSAGE_FIELD(QString, BrandName);
};

class BrandPageAboutThisProgrammeLandingMessage : public MessageBase {
    REWINDA_MESSAGE_FIELD(QString, Brand);
};

}  // namespace rewinda::shell
