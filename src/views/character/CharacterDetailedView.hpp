#pragma once
// A character's detail page: portrait, name and sub-name, description and the
// event list, one row per event of the character's table (rows whose key names
// no event are skipped). Conditions show in English while the game's language
// is English. The eight portraits (the player first) are loaded by the first
// SetCharacterAsync and kept; the rows live until the next SetInformation,
// which publishes the new rows on UpdateObservable (also when there are none).

#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/character/ICharacterDetailedView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/render/Sprite.hpp"
#include "rx/Subject.hpp"
#include "ui/kit/Prefab.hpp"

namespace vt::ui {
class Image;
class Text;
class UiView;
}  // namespace vt::ui

namespace vt {

class CharacterDetailedView final : public engine::Component, public ICharacterDetailedView {
public:
    rx::Observable<EventRows> UpdateObservable() const override { return _updateSubject.AsObservable(); }
    tasks::Task<> SetCharacterAsync(CharacterEnum character, std::string characterName,
                                    std::string subName) override;
    void SetInformation(std::string description, std::vector<ScenarioInfo> scenarioInfos,
                        std::optional<std::set<EventKey>> reachableEvents,
                        std::optional<std::set<EventKey>> watchedEvents) override;
    tasks::Task<> ShowAsync() override;

    std::size_t RowCount() const { return _prefabs.size(); }

    static void Describe(engine::ComponentType<CharacterDetailedView>& type);

private:
    tasks::Task<> LoadPortraitsAsync();

    engine::ComponentHandle<ui::Image> _characterImage;
    engine::ComponentHandle<ui::Text> _nameText;
    engine::ComponentHandle<ui::Text> _nameSubText;
    engine::ComponentHandle<ui::Text> _descriptionText;
    engine::ComponentHandle<ui::UiView> _uiView;
    engine::ObjectHandle _parent;
    ui::Prefab _eventPrefab;
    // The portraits' keys, the player first, then Daikoku to Jurojin.
    std::string _playerImageRef;
    std::string _daikokuImageRef;
    std::string _ebisuImageRef;
    std::string _bentenImageRef;
    std::string _vishamonImageRef;
    std::string _hoteiImageRef;
    std::string _fukurokujuImageRef;
    std::string _jurojinImageRef;
    std::vector<engine::SpriteRef> _characterImageList;
    std::vector<engine::ObjectHandle> _prefabs;
    rx::Subject<EventRows> _updateSubject;
};

}  // namespace vt
