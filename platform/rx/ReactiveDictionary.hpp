#pragma once
// A map that publishes its changes, keeping its entries in the order their keys
// were first added (setting an existing key keeps its place; iteration follows
// that order). Setting a new key publishes an add notification (key, value);
// setting an existing key publishes a replace notification (key, old value, new
// value) every time, even when the new value equals the old one, because the rules
// mirror every set into the save record. Remove publishes a remove notification.
//
// The change is made before its notification is published, so subscribers read
// the map as it now is. Nothing is replayed to new subscribers.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rx/Subject.hpp"

namespace vt::rx {

template <typename K, typename V>
struct DictionaryAddEvent {
    K key;
    V value;
    friend bool operator==(const DictionaryAddEvent&, const DictionaryAddEvent&) = default;
};

template <typename K, typename V>
struct DictionaryReplaceEvent {
    K key;
    V oldValue;
    V newValue;
    friend bool operator==(const DictionaryReplaceEvent&, const DictionaryReplaceEvent&) = default;
};

template <typename K, typename V>
struct DictionaryRemoveEvent {
    K key;
    V value;
    friend bool operator==(const DictionaryRemoveEvent&, const DictionaryRemoveEvent&) = default;
};

template <typename K, typename V, typename Hash = std::hash<K>>
class ReactiveDictionary {
public:
    using Entry = std::pair<K, V>;
    using AddEvent = DictionaryAddEvent<K, V>;
    using ReplaceEvent = DictionaryReplaceEvent<K, V>;
    using RemoveEvent = DictionaryRemoveEvent<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    ReactiveDictionary() = default;
    // Starting entries, in order; a repeated key keeps its first place and last value.
    ReactiveDictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            Store(entry.first, entry.second);
        }
    }
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    void Set(const K& key, V value) {
        const auto found = _index.find(key);
        if (found == _index.end()) {
            Append(key, value);
            _add.OnNext(AddEvent{key, std::move(value)});
            return;
        }
        V& slot = _entries[found->second].second;
        ReplaceEvent event{key, std::move(slot), value};
        slot = std::move(value);
        _replace.OnNext(event);
    }

    // Throws std::out_of_range for a missing key.
    const V& Get(const K& key) const {
        if (const V* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("ReactiveDictionary: no entry for the key");
    }
    // Null for a missing key.
    const V* Find(const K& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    bool Contains(const K& key) const { return _index.contains(key); }

    // False when the key was not there.
    bool Remove(const K& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) {
            return false;
        }
        const std::size_t position = found->second;
        _index.erase(found);
        RemoveEvent event{std::move(_entries[position].first),
                          std::move(_entries[position].second)};
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < _entries.size(); ++i) {
            _index[_entries[i].first] = i;
        }
        _remove.OnNext(event);
        return true;
    }

    std::size_t Count() const noexcept { return _entries.size(); }
    const_iterator begin() const noexcept { return _entries.begin(); }
    const_iterator end() const noexcept { return _entries.end(); }

    Observable<AddEvent> ObserveAdd() const { return _add.AsObservable(); }
    Observable<ReplaceEvent> ObserveReplace() const { return _replace.AsObservable(); }
    Observable<RemoveEvent> ObserveRemove() const { return _remove.AsObservable(); }

private:
    void Store(const K& key, const V& value) {
        if (const auto found = _index.find(key); found != _index.end()) {
            _entries[found->second].second = value;
        } else {
            Append(key, value);
        }
    }
    void Append(const K& key, const V& value) {
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, value);
    }

    std::vector<Entry> _entries;
    std::unordered_map<K, std::size_t, Hash> _index;
    Subject<AddEvent> _add;
    Subject<ReplaceEvent> _replace;
    Subject<RemoveEvent> _remove;
};

}  // namespace vt::rx
