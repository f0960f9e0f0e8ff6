#pragma once
// A presenter hands the rules streams of its own, fed from its view's: the
// rules subscribe once, whatever view sits behind, and the presenter decides
// when the feed starts and ends.

#include "rx/CompositeDisposable.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"

namespace vt {

// Publishes every item of `from` on `to` until `bag` is disposed. `to` must
// outlive the subscription; a presenter keeps both as members.
template <typename T>
void RelayTo(const rx::Observable<T>& from, rx::Subject<T>& to, rx::CompositeDisposable& bag) {
    from.Subscribe([&to](const T& value) { to.OnNext(value); }).AddTo(bag);
}

}  // namespace vt
