#pragma once
// `Indexed` walks a sequence together with each item's position, counted from 0,
// without copying the sequence: list views number their rows, and loops that
// need both the item and its index read the same way everywhere.
//
// The result is a lazy view: it reads the source only when iterated, and each
// iteration walks the source afresh. It refers to the source, which must outlive
// it (a temporary source is moved into the view and owned by it).

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

namespace vt {

template <std::ranges::view V>
class IndexedView : public std::ranges::view_interface<IndexedView<V>> {
public:
    IndexedView() = default;
    explicit IndexedView(V base) : _base(std::move(base)) {}

    template <bool Const>
    class Sentinel;

    template <bool Const>
    class Iterator {
        using Base = std::conditional_t<Const, const V, V>;
        using BaseIterator = std::ranges::iterator_t<Base>;

    public:
        using iterator_concept =
            std::conditional_t<std::ranges::forward_range<Base>, std::forward_iterator_tag,
                               std::input_iterator_tag>;
        using value_type = std::pair<std::ranges::range_value_t<Base>, std::size_t>;
        using reference = std::pair<std::ranges::range_reference_t<Base>, std::size_t>;
        using difference_type = std::ranges::range_difference_t<Base>;

        Iterator() = default;
        Iterator(BaseIterator current, std::size_t index)
            : _current(std::move(current)), _index(index) {}

        reference operator*() const { return reference(*_current, _index); }

        Iterator& operator++() {
            ++_current;
            ++_index;
            return *this;
        }
        void operator++(int) requires(!std::ranges::forward_range<Base>) { ++*this; }
        Iterator operator++(int) requires std::ranges::forward_range<Base> {
            Iterator before = *this;
            ++*this;
            return before;
        }

        friend bool operator==(const Iterator& a,
                               const Iterator& b) requires std::equality_comparable<BaseIterator> {
            return a._current == b._current;
        }

    private:
        friend class Sentinel<Const>;

        BaseIterator _current{};
        std::size_t _index = 0;
    };

    template <bool Const>
    class Sentinel {
        using Base = std::conditional_t<Const, const V, V>;

    public:
        Sentinel() = default;
        explicit Sentinel(std::ranges::sentinel_t<Base> end) : _end(std::move(end)) {}

        friend bool operator==(const Iterator<Const>& it, const Sentinel& s) {
            return s.Reached(it);
        }

    private:
        bool Reached(const Iterator<Const>& it) const { return it._current == _end; }

        std::ranges::sentinel_t<Base> _end{};
    };

    auto begin() { return Iterator<false>(std::ranges::begin(_base), 0); }
    auto begin() const requires std::ranges::range<const V> {
        return Iterator<true>(std::ranges::begin(_base), 0);
    }

    auto end() { return Sentinel<false>(std::ranges::end(_base)); }
    auto end() const requires std::ranges::range<const V> {
        return Sentinel<true>(std::ranges::end(_base));
    }

private:
    V _base{};
};

template <typename R>
IndexedView(R&&) -> IndexedView<std::views::all_t<R>>;

// The source's items paired with their index, counted from 0.
template <std::ranges::viewable_range R>
auto Indexed(R&& source) {
    return IndexedView(std::views::all(std::forward<R>(source)));
}

}  // namespace vt
