#pragma once
// One save slot's card, on the save screen or the load screen: the screenshot
// of the moment of the save (or a crew icon and a note when there is none),
// the real-world save time, the player's name, the in-game month, time of day,
// room and weather, the "new" mark of the newest manual save and, for a save
// made inside an event, the event's caption.
//
// An empty record never clears a card (it keeps the look the scene gave it
// until a real record arrives). The card remembers the last record and
// caption it showed, so ResetDisplay can draw them again in another language;
// the screenshot is read from its file again each time, and the picture it
// replaces is freed with its last holder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/save/ISlotView.hpp"
#include "engine/core/AssetRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"

namespace vt::engine {
class IImageCodec;
}
namespace vt::storage {
class IDataDirectory;
}
namespace vt::ui {
class Image;
class Text;
}  // namespace vt::ui

namespace vt {

class SlotView final : public engine::Component, public ISlotView {
public:
    void Construct(std::shared_ptr<storage::IDataDirectory> data, std::shared_ptr<engine::IImageCodec> codec);

    std::int32_t Id() const override { return _id; }
    void SetSaveData(const SaveData& saveData, bool isNew) override;
    void RemoveNew() override;
    void SetEventSaveData(const EventSaveData& saveData, const std::string& eventInfo) override;
    void ResetDisplay() override;

    static void Describe(engine::ComponentType<SlotView>& type);

private:
    // The slot's screenshot decoded, or none when it has no readable file.
    engine::SpriteRef ReadScreenShot() const;
    void ShowIcon(std::size_t character);

    engine::ComponentHandle<ui::Image> _screenShotImage;
    engine::ComponentHandle<ui::Text> _realTimeText;
    engine::ComponentHandle<ui::Text> _playerNameText;
    engine::ComponentHandle<ui::Text> _monthText;
    engine::ComponentHandle<ui::Text> _timeText;
    engine::ComponentHandle<ui::Text> _sceneText;
    engine::ComponentHandle<ui::Text> _weatherText;
    engine::ComponentHandle<ui::Text> _eventInfoText;
    engine::ObjectHandle _fallbackText;
    engine::ObjectHandle _newIcon;
    std::int32_t _id = 0;
    std::vector<engine::AssetRef<engine::Sprite>> _characterIcons;
    std::shared_ptr<storage::IDataDirectory> _data;
    std::shared_ptr<engine::IImageCodec> _codec;

    SaveData _cache;
    bool _cacheIsNew = false;
    EventSaveData _cacheEvent;
    std::string _cacheEventInfo;
};

}  // namespace vt
