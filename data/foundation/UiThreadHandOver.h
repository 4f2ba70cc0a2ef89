#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace rewinda::data::ui_thread {

// Moves one record, and the records it holds, to the UI thread, so that what binds to it later finds
// it where its signals are handled. Call on the thread that made it.
void HandOverObject(QObject* object);

// Records read off the UI thread, handed over whole before they cross: single records, lists of them,
// pairs and optional values of them, and plain values that need nothing. A reader's own result type
// gets an overload beside it, found by argument-dependent lookup (call as `using ui_thread::HandOver;
// HandOver(result);`); anything else fails to compile rather than cross unseen.
template <typename T>
void HandOver(const T&) {
    static_assert(
        std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, QString> || std::is_same_v<T, QUrl>,
        "a result type that may hold records needs a HandOver overload");
}

template <typename T>
void HandOver(const std::shared_ptr<T>& record) {
    if constexpr (std::is_base_of_v<QObject, std::remove_const_t<T>>) {
        HandOverObject(const_cast<std::remove_const_t<T>*>(record.get()));
    }
}

template <typename T>
void HandOver(const QList<T>& records) {
    for (const T& record : records) {
        HandOver(record);
    }
}

template <typename A, typename B>
void HandOver(const std::pair<A, B>& records) {
    HandOver(records.first);
    HandOver(records.second);
}

template <typename T>
void HandOver(const std::optional<T>& records) {
    if (records) {
        HandOver(*records);
    }
}

}  // namespace rewinda::data::ui_thread
