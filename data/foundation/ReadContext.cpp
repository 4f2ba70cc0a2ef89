/*
 * Answers clock and text queries from a snapshot installed on the current thread, falling back to
 * the services when there is none. Take fills in the clock, a Scope points the thread at the
 * context, and ServerNow and Text read through that pointer.
 */
#include "data/foundation/ReadContext.h"

#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/Localization.h"

namespace rewinda::data {

namespace {

thread_local const ReadContext* tCurrent = nullptr;

}  // namespace

ReadContext ReadContext::Take() {
    ReadContext context;
    if (IoC::IsRegistered<IDateTimeService>()) {
        context._serverNow = IoC::Get<IDateTimeService>()->ServerNow();
    }
    return context;
}

// Keeps the address, not a copy, so the context must outlive the scope; nested scopes must end in
// reverse order.
ReadContext::Scope::Scope(const ReadContext& context) : _previous(tCurrent) {
    tCurrent = &context;
}

ReadContext::Scope::~Scope() {
    tCurrent = _previous;
}

DateTime ReadContext::ServerNow() {
    if (tCurrent && tCurrent->_serverNow) {
        return *tCurrent->_serverNow;
    }
    return IoC::Get<IDateTimeService>()->ServerNow();
}

QString ReadContext::Text(const QString& key) {
    if (!tCurrent) {
        return Localization::GetByLocalizationKey(key);
    }
    auto found = tCurrent->_texts.constFind(key);
    if (found == tCurrent->_texts.constEnd()) {
        found = tCurrent->_texts.insert(key, Localization::GetByLocalizationKey(key));
    }
    return *found;
}

}  // namespace rewinda::data
