/*
 * Fills the detail page in independent steps: SetCharacterAsync sets portrait and names,
 * SetInformation sets the description and rebuilds the event rows, and ShowAsync opens the view.
 * The portrait list is filled once and then reused, while the rows are replaced on each
 * SetInformation. Rows are spawned from a prefab, configured for replay or for daily play, and
 * published together once the whole list is built.
 */
#include "views/character/CharacterDetailedView.hpp"

#include <stdexcept>

#include "domain/EnumTraits.hpp"
#include "domain/LocalizeManager.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "views/character/EventListItemView.hpp"

namespace vt {

namespace {

void SetText(const engine::ComponentHandle<ui::Text>& handle, std::string text) {
    if (ui::Text* widget = handle.Get()) {
        widget->SetText(std::move(text));
    }
}

}  // namespace

tasks::Task<> CharacterDetailedView::LoadPortraitsAsync() {
    // A filled list means an earlier call has done the loading. The loop below never suspends, so
    // another coroutine on the same thread cannot meet a half-filled list.
    if (!_characterImageList.empty()) {
        co_return;
    }
    engine::AssetStore& assets = Services().Assets();
    // The order here must follow the numbers of CharacterEnum, because SetCharacterAsync uses the
    // character as an index: 0 picks the player's portrait, 7 Jurojin's.
    for (const std::string* key : {&_playerImageRef, &_daikokuImageRef, &_ebisuImageRef, &_bentenImageRef,
                                   &_vishamonImageRef, &_hoteiImageRef, &_fukurokujuImageRef, &_jurojinImageRef}) {
        _characterImageList.push_back(assets.LoadSprite(*key));
    }
}

tasks::Task<> CharacterDetailedView::SetCharacterAsync(CharacterEnum character, std::string characterName,
                                                       std::string subName) {
    auto self = Self<CharacterDetailedView>();
    auto portraits = LoadPortraitsAsync();
    co_await portraits;
    const auto index = static_cast<std::size_t>(character);
    // The list holds eight entries, so 8 or more throws. This comes before any widget is touched,
    // and the page then keeps its former portrait and names.
    if (index >= _characterImageList.size()) {
        throw std::out_of_range("the detail page has no portrait for character " + std::to_string(index));
    }
    if (ui::Image* image = _characterImage.Get()) {
        const engine::SpriteRef& portrait = _characterImageList[index];
        // A portrait that did not load is set with an empty name rather than read through a null
        // reference.
        image->SetSprite(portrait ? portrait->name : std::string(), portrait);
    }
    SetText(_nameText, std::move(characterName));
    SetText(_nameSubText, std::move(subName));
}

void CharacterDetailedView::SetInformation(std::string description, std::vector<ScenarioInfo> scenarioInfos,
                                           std::optional<std::set<EventKey>> reachableEvents,
                                           std::optional<std::set<EventKey>> watchedEvents) {
    SetText(_descriptionText, std::move(description));
    // The old rows go first, or they would stay in the container beside the new ones. A row that
    // has already gone is skipped through its handle.
    for (const auto& handle : _prefabs) {
        if (engine::GameObject* row = handle.Get()) {
            row->Destroy();
        }
    }
    _prefabs.clear();
    const bool english = LocalizeManager::Current().IsEnglish();
    engine::GameObject* container = _parent.Get();
    // Without a container object the rows are placed under this view's own object.
    engine::Transform& parent = container != nullptr ? container->GetTransform() : Owner().GetTransform();
    EventRows rows;
    for (const ScenarioInfo& info : scenarioInfos) {
        const std::optional<EventKey> key = EnumFromName<EventKey>(info.EventKey());
        if (!key) {
            continue;
        }
        EventListItemView* row = _eventPrefab.InstantiateWith<EventListItemView>(*this, parent);
        if (row == nullptr) {
            continue;
        }
        const std::string& condition = english ? info.ConditionEnglish() : info.Condition();
        // The optional itself picks the mode: an empty set still means daily play with nothing in
        // reach, while no set at all means replay.
        if (reachableEvents) {
            row->ConstructFromDailyMode(*key, info.Id(), info.Title(), condition, info.Section(),
                                        reachableEvents->contains(*key),
                                        watchedEvents && watchedEvents->contains(*key));
        } else {
            row->Construct(*key, info.Id(), info.Title(), condition, info.Section());
        }
        rows.push_back(row->Self<EventListItemView>());
        // Handles are kept only for rows that were made, so RowCount can be lower than the number
        // of infos passed in.
        _prefabs.push_back(row->Owner().Handle());
    }
    // Published after the loop, so subscribers get the complete set of rows in one go.
    _updateSubject.OnNext(rows);
}

tasks::Task<> CharacterDetailedView::ShowAsync() {
    auto self = Self<CharacterDetailedView>();
    if (ui::UiView* view = _uiView.Get()) {
        auto shown = view->ShowAsync(DestroyToken());
        co_await shown;
    }
}

void CharacterDetailedView::Describe(engine::ComponentType<CharacterDetailedView>& type) {
    type.Exposes<ICharacterDetailedView>()
        .Field("characterImage", &CharacterDetailedView::_characterImage)
        .Field("nameText", &CharacterDetailedView::_nameText)
        .Field("nameSubText", &CharacterDetailedView::_nameSubText)
        .Field("descriptionText", &CharacterDetailedView::_descriptionText)
        .Field("uiView", &CharacterDetailedView::_uiView)
        .Field("parent", &CharacterDetailedView::_parent)
        .Field("eventPrefab", &CharacterDetailedView::_eventPrefab)
        .Field("playerImageRef", &CharacterDetailedView::_playerImageRef)
        .Field("daikokuImageRef", &CharacterDetailedView::_daikokuImageRef)
        .Field("ebisuImageRef", &CharacterDetailedView::_ebisuImageRef)
        .Field("bentenImageRef", &CharacterDetailedView::_bentenImageRef)
        .Field("vishamonImageRef", &CharacterDetailedView::_vishamonImageRef)
        .Field("hoteiImageRef", &CharacterDetailedView::_hoteiImageRef)
        .Field("fukurokujuImageRef", &CharacterDetailedView::_fukurokujuImageRef)
        .Field("jurojinImageRef", &CharacterDetailedView::_jurojinImageRef);
}

}  // namespace vt
