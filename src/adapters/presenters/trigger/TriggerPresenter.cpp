/*
 * Builds the room's streams once, in the constructor, which works in two phases: it initialises
 * the triggers and then has `MergeOf` collect one stream from each view and merge them by kind.
 * The views are used only during construction; the presenter itself keeps just the merged streams,
 * which its getters hand out. Character views are merged three times, for taps, entering and
 * leaving.
 */
#include "adapters/presenters/trigger/TriggerPresenter.hpp"

#include <type_traits>

#include "adapters/presenters/trigger/INoticeIconView.hpp"
#include "adapters/presenters/trigger/ITriggerCharacterView.hpp"
#include "adapters/presenters/trigger/ITriggerDoorView.hpp"
#include "adapters/presenters/trigger/ITriggerPropView.hpp"
#include "rx/OperatorsMerge.hpp"

namespace vt {

namespace {

// One stream of the item `stream` gives for each view. An empty room gives a
// stream that never publishes.
template <class View, class Stream>
auto MergeOf(const std::vector<std::shared_ptr<View>>& views, Stream stream) {
    using Item = typename std::invoke_result_t<Stream, const View&>::ValueType;
    // The item type comes from what `stream` returns: a function giving an `Observable<SceneName>`
    // makes this a list of such streams, so one template serves every kind of view.
    std::vector<rx::Observable<Item>> sources;
    sources.reserve(views.size());
    for (const auto& view : views) {
        sources.push_back(stream(*view));
    }
    return rx::Merge(std::move(sources));
}

}  // namespace

TriggerPresenter::TriggerPresenter(
    const std::vector<std::shared_ptr<ITriggerDoorView>>& triggerDoorViews,
    const std::vector<std::shared_ptr<ITriggerPropView>>& triggerPropViews,
    const std::vector<std::shared_ptr<ITriggerCharacterView>>& triggerCharacterViews,
    const std::vector<std::shared_ptr<INoticeIconView>>& noticeIconViews) {
    // These loops stay ahead of the merging below, so no stream is requested from a trigger before
    // it is attached to its icon. An exception here leaves the constructor before any stream is
    // built.
    for (const auto& door : triggerDoorViews) {
        door->Initialize();
    }
    for (const auto& prop : triggerPropViews) {
        prop->Initialize();
    }
    for (const auto& character : triggerCharacterViews) {
        character->Initialize();
    }
    _nextScene = MergeOf(triggerDoorViews,
                         [](const ITriggerDoorView& view) { return view.NextSceneObservable(); });
    _touchedProp = MergeOf(triggerPropViews, [](const ITriggerPropView& view) {
        return view.TouchedPropObservable();
    });
    _conversationPartner = MergeOf(triggerCharacterViews, [](const ITriggerCharacterView& view) {
        return view.CharacterObservable();
    });
    // The items are plain units, so a subscriber learns that some icon was tapped but not which
    // one; that has to come from the trigger streams.
    _clickedNoticeIcon = MergeOf(
        noticeIconViews, [](const INoticeIconView& view) { return view.ClickedObservable(); });
    // Entering and leaving both publish a bare `CharacterEnum`, so they stay two streams; merged
    // into one, the two could not be told apart.
    _characterStart = MergeOf(triggerCharacterViews, [](const ITriggerCharacterView& view) {
        return view.StartObservable();
    });
    _characterStop = MergeOf(triggerCharacterViews, [](const ITriggerCharacterView& view) {
        return view.StopObservable();
    });
}

}  // namespace vt
