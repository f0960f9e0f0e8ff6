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
#include <type_traits>
#include <utility>

namespace vt {

// `Source` is `R&` for a source that lives elsewhere and `R` for a temporary
// moved in. The view is written without `std::ranges::view_interface` and
// `std::views::all`: clang before 16 cannot compile those of libstdc++, and the
// phone build uses clang.
template <typename Source>
class IndexedView {
    using Walked = std::remove_reference_t<Source>;
    // A view of a source elsewhere walks it as it is; an owned source is const
    // in a const view.
    using ConstWalked = std::conditional_t<std::is_reference_v<Source>, Walked, const Walked>;

public:
    explicit IndexedView(Source&& source) : _source(std::forward<Source>(source)) {}

    template <typename Base>
    class Sentinel;

    template <typename Base>
    class Iterator {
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
        friend class Sentinel<Base>;

        BaseIterator _current{};
        std::size_t _index = 0;
    };

    template <typename Base>
    class Sentinel {
    public:
        Sentinel() = default;
        explicit Sentinel(std::ranges::sentinel_t<Base> end) : _end(std::move(end)) {}

        friend bool operator==(const Iterator<Base>& it, const Sentinel& s) {
            return s.Reached(it);
        }

    private:
        bool Reached(const Iterator<Base>& it) const { return it._current == _end; }

        std::ranges::sentinel_t<Base> _end{};
    };

    auto begin() { return Iterator<Walked>(std::ranges::begin(_source), 0); }
    auto begin() const requires std::ranges::range<ConstWalked> {
        return Iterator<ConstWalked>(std::ranges::begin(_source), 0);
    }

    auto end() { return Sentinel<Walked>(std::ranges::end(_source)); }
    auto end() const requires std::ranges::range<ConstWalked> {
        return Sentinel<ConstWalked>(std::ranges::end(_source));
    }

private:
    Source _source;
};

// The source's items paired with their index, counted from 0.
template <typename R>
requires std::ranges::range<std::remove_reference_t<R>>
auto Indexed(R&& source) {
    return IndexedView<R>(std::forward<R>(source));
}

}  // namespace vt
