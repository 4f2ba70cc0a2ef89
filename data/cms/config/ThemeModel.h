#pragma once

#include <QString>

namespace rewinda::data {

// A colour theme: "#" and six hexadecimal digits each, as the configuration gives them.
struct ThemeModel {
    QString Background1;
    QString Background2;
    QString Cta;
};

}  // namespace rewinda::data
