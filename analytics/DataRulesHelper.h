#pragma once

#include <QString>

namespace rewinda::analytics {

class DataRulesHelper {
public:
    DataRulesHelper() = delete;

    // Normalises a free text for reporting: lower case, trimmed, percent-escapes decoded, then only
    // lower-case ASCII letters, digits, ':' and '_' kept, with '/', ';' and '\' as ':' separators and
    // blanks and '-' as '_', runs collapsed. A null or empty text comes back unchanged.
    static QString ApplyTextRules(const QString& text);
};

}  // namespace rewinda::analytics
