/*
 * Describes a sequence by a factory of generators, where a generator yields one element per call
 * and then nullopt. Copying a sequence copies this recipe, and each begin or Open asks the factory
 * for a new generator. Where, FlatMap and Concat wrap their source in another factory, so they
 * read nothing until the result is walked. A default-constructed sequence has no factory and
 * behaves as empty.
 */
#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace rewinda::uikit {

// A sequence computed on demand: nothing is read until the caller advances it, and each advance reads
// only what it needs. Each walk (begin()) starts afresh from the factory.
template <typename T>
class LazySequence {
public:
    // Yields the next element, or nothing at the end.
    using Generator = std::function<std::optional<T>()>;
    using Factory = std::function<Generator()>;

    LazySequence() = default;
    explicit LazySequence(Factory factory) : _factory(std::move(factory)) {}

    // Holds the element already read, so making an iterator from a generator reads the first
    // element at once. Copies share one generator but keep their own current element, so advancing
    // one takes elements away from the other; only a single pass is possible.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(Generator generator)
            : _generator(std::make_shared<Generator>(std::move(generator))) {
            Advance();
        }
        reference operator*() const { return *_current; }
        pointer operator->() const { return &*_current; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        // True only when both are at the end, which is enough for a loop against end(); an
        // iterator on a live element is unequal even to itself.
        bool operator==(const iterator& other) const { return AtEnd() && other.AtEnd(); }

    private:
        bool AtEnd() const { return !_current.has_value(); }
        void Advance() {
            _current = _generator && *_generator ? (*_generator)() : std::nullopt;
            if (!_current) {
                // Dropping the generator keeps it from being called again after its end, and later
                // advances stay at the end.
                _generator.reset();
            }
        }
        std::shared_ptr<Generator> _generator;
        std::optional<T> _current;
    };

    iterator begin() const { return _factory ? iterator(_factory()) : iterator(); }
    iterator end() const { return iterator(); }

    std::optional<T> First() const {
        auto it = begin();
        return it == end() ? std::nullopt : std::optional<T>(*it);
    }
    bool IsEmpty() const { return begin() == end(); }
    std::vector<T> ToVector() const {
        std::vector<T> out;
        for (const T& value : *this) {
            out.push_back(value);
        }
        return out;
    }

    template <typename Predicate>
    LazySequence Where(Predicate predicate) const {
        // The source is copied into the factory, so the result may outlive the sequence it was
        // made from.
        return LazySequence([source = *this, predicate]() -> Generator {
            return [next = source.Open(), predicate]() -> std::optional<T> {
                while (std::optional<T> value = next()) {
                    if (predicate(*value)) {
                        return value;
                    }
                }
                return std::nullopt;
            };
        });
    }

    // A fresh generator over the elements; it reads one element per call.
    Generator Open() const {
        if (_factory) {
            if (Generator generator = _factory()) {
                return generator;
            }
        }
        return [] { return std::optional<T>(); };
    }

    // `first`'s elements, then `second`'s.
    static LazySequence Concat(LazySequence first, LazySequence second) {
        // The second sequence is not opened until the first has run out.
        return FlatMap(LazySequence<LazySequence>::Of({std::move(first), std::move(second)}),
                       [](const LazySequence& s) { return s; });
    }

    // The given values, in order.
    static LazySequence Of(std::vector<T> values) {
        return LazySequence([values = std::move(values)]() -> Generator {
            // Each generator gets its own copy of the values and an index from 0, so walks do not
            // affect one another.
            return [values, i = std::size_t(0)]() mutable -> std::optional<T> {
                return i < values.size() ? std::optional<T>(values[i++]) : std::nullopt;
            };
        });
    }

    // The concatenation of `function` applied to each element of `source`, in order.
    template <typename S, typename Function>
    static LazySequence FlatMap(LazySequence<S> source, Function function) {
        return LazySequence([source = std::move(source), function]() -> Generator {
            return [outer = source.Open(), inner = Generator(), function]() mutable -> std::optional<T> {
                // Loops so that empty inner sequences are skipped: if three source elements map to
                // [a], [] and [b], the second call exhausts [a], passes the empty one and returns
                // b.
                while (true) {
                    if (inner) {
                        if (std::optional<T> value = inner()) {
                            return value;
                        }
                        inner = nullptr;
                    }
                    std::optional<S> next = outer();
                    if (!next) {
                        return std::nullopt;
                    }
                    // The sequence is a temporary, so its generator must own whatever it reads and
                    // not refer back to the sequence or its factory.
                    inner = LazySequence(function(*next)).Open();
                }
            };
        });
    }

private:
    Factory _factory;
};

}  // namespace rewinda::uikit
