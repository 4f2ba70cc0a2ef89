#pragma once

#include <QStringView>

namespace rewinda::data {

// Row types the home page tests for.
struct SliceTypes {
    static constexpr QStringView ContinueWatching = u"CONTINUE_WATCHING";
    static constexpr QStringView Collection = u"COLLECTION";
    static constexpr QStringView MyList = u"MYLIST";
    static constexpr QStringView Recommendations = u"RECOMMENDATIONS";
};

// Tile types.
struct SliceItemTypes {
    static constexpr QStringView Episode = u"episode";
    static constexpr QStringView Brand = u"brand";
};

// Row templates.
struct SliceTemplateTypes {
    static constexpr QStringView Boxset = u"BOXSET";
};

}  // namespace rewinda::data
