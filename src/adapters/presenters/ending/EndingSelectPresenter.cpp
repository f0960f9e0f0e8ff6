/*
 * Builds the stream of picks once, at construction, by merging the streams of the given buttons.
 */
#include "adapters/presenters/ending/EndingSelectPresenter.hpp"

namespace vt {

namespace {

rx::Observable<CharacterEnum> MergePicks(
    const std::vector<std::shared_ptr<IEndingSelectCharacterView>>& views) {
    std::vector<rx::Observable<CharacterEnum>> picks;
    picks.reserve(views.size());
    for (const auto& view : views) {
        picks.push_back(view->CharacterObservable());
    }
    // Only the merged stream is kept by the presenter, not the list of views, so buttons cannot be
    // added later.
    return rx::Merge(std::move(picks));
}

}  // namespace

EndingSelectPresenter::EndingSelectPresenter(
    const std::vector<std::shared_ptr<IEndingSelectCharacterView>>& characterViews)
    : _characterObservable(MergePicks(characterViews)) {}

}  // namespace vt
