#pragma once

#include <QHash>
#include <QString>

#include <optional>

#include "data/foundation/DateTime.h"

namespace rewinda::data {

// What a reader of replies would otherwise ask UI-owned services for, entry after entry: taken once on
// the UI thread when a reply arrives and installed on the thread that reads it. Readers that find none
// (a read on the UI thread) ask the services themselves, as before.
class ReadContext {
public:
    // On the UI thread: the server clock now (none when no server clock is registered; a reader that
    // needs one then fails as it would have without a context).
    static ReadContext Take();

    // Installs `context` on the current thread until the scope ends.
    class Scope {
    public:
        explicit Scope(const ReadContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const ReadContext* _previous;
    };

    // The server clock at the time of the reply, or now from the registered service.
    static DateTime ServerNow();
    // The string table's text for `key`, looked up once per reply.
    static QString Text(const QString& key);

private:
    std::optional<DateTime> _serverNow;
    mutable QHash<QString, QString> _texts;
};

}  // namespace rewinda::data
