#pragma once
// Values kept by id for the frame scheduler's timers, posts and pollers. Adding
// and removing are O(1) and allocate nothing once the table has grown to its
// working size, so a coroutine that waits a frame or a delay costs no heap
// allocation. An id is a slot index plus that slot's generation: once a slot is
// freed and reused, the old id no longer finds anything, so cancelling a timer
// that already ran can never cancel its successor.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vt::tasks::detail {

template <typename T>
class SlotTable {
public:
    using Id = std::uint64_t;

    // Never 0, so 0 can stand for "no id".
    Id Add(T value) {
        std::uint32_t index = 0;
        if (_free.empty()) {
            index = static_cast<std::uint32_t>(_slots.size());
            _slots.emplace_back();
        } else {
            index = _free.back();
            _free.pop_back();
        }
        Slot& slot = _slots[index];
        slot.value = std::move(value);
        slot.live = true;
        ++_liveCount;
        return (static_cast<Id>(slot.generation) << 32) | index;
    }

    // The live value of the id, or null. The pointer is valid until the next Add.
    T* Find(Id id) noexcept {
        const auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
        if (index >= _slots.size()) {
            return nullptr;
        }
        Slot& slot = _slots[index];
        if (!slot.live || slot.generation != static_cast<std::uint32_t>(id >> 32)) {
            return nullptr;
        }
        return &slot.value;
    }

    // Moves the value out and frees its slot; empty when the id is stale.
    std::optional<T> Take(Id id) {
        T* value = Find(id);
        if (value == nullptr) {
            return std::nullopt;
        }
        std::optional<T> taken(std::move(*value));
        Free(static_cast<std::uint32_t>(id & 0xffffffffu));
        return taken;
    }

    // The value is destroyed after the table is consistent again, so its
    // destructor may use the table.
    bool Remove(Id id) { return Take(id).has_value(); }

    std::size_t Size() const noexcept { return _liveCount; }

private:
    struct Slot {
        T value{};
        std::uint32_t generation = 1;
        bool live = false;
    };

    void Free(std::uint32_t index) {
        Slot& slot = _slots[index];
        slot.value = T{};
        slot.live = false;
        if (++slot.generation == 0) {
            slot.generation = 1;
        }
        _free.push_back(index);
        --_liveCount;
    }

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
    std::size_t _liveCount = 0;
};

}  // namespace vt::tasks::detail
