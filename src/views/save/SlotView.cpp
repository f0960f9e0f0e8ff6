/*
 * Fills a slot card from a save record and then, if there is one, from an event record, caching
 * both for a redraw. SetSaveData must run before SetEventSaveData, because it hides the event
 * caption and empties the event half of the cache. The picture comes from the slot's screenshot
 * file, with the character icons as the fallback.
 */
#include "views/save/SlotView.hpp"

#include <filesystem>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "adapters/devices/CaptureScreenDevice.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameField.hpp"
#include "domain/Weather.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/IImageCodec.hpp"
#include "log/Log.hpp"
#include "storage/Files.hpp"
#include "storage/IDataDirectory.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

namespace {

void SetText(const engine::ComponentHandle<ui::Text>& handle, const std::string& text) {
    if (ui::Text* widget = handle.Get()) {
        widget->SetText(text);
    }
}

void SetActive(const engine::ObjectHandle& handle, bool active) {
    if (engine::GameObject* object = handle.Get()) {
        object->SetActive(active);
    }
}

}  // namespace

void SlotView::Construct(std::shared_ptr<storage::IDataDirectory> data, std::shared_ptr<engine::IImageCodec> codec) {
    _data = std::move(data);
    _codec = std::move(codec);
}

// Null stands for several cases alike: no data directory or codec, no file, a picture the codec
// cannot decode, or an exception while reading, which is the one case logged here.
engine::SpriteRef SlotView::ReadScreenShot() const {
    if (!_data || !_codec) {
        return nullptr;
    }
    const std::filesystem::path path = CaptureScreenDevice::PicturePath(_data->Path(), _id);
    std::error_code error;
    // The overload with an error code reports a failed lookup as "not there" instead of throwing,
    // which matters because this check stands outside the try block.
    if (!std::filesystem::exists(path, error)) {
        return nullptr;
    }
    try {
        const std::vector<std::uint8_t> bytes = storage::ReadWholeFile(path);
        const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::optional<engine::Image> picture = _codec->Decode(view, path.string());
        if (!picture) {
            return nullptr;
        }
        return engine::Sprite::FromImage("SaveImage/" + std::to_string(_id), std::move(*picture));
    } catch (const std::exception& failure) {
        log::Warning("The screenshot of slot {} could not be read: {}", _id, failure.what());
        return nullptr;
    }
}

void SlotView::ShowIcon(std::size_t character) {
    ui::Image* image = _screenShotImage.Get();
    if (image == nullptr) {
        return;
    }
    // Callers pass a character number unchecked, so this test guards the list access; the image
    // then keeps its present sprite.
    if (character >= _characterIcons.size()) {
        log::Warning("Slot card {} has no icon for character {}", _id, character);
        return;
    }
    const engine::AssetRef<engine::Sprite>& icon = _characterIcons[character];
    image->SetSprite(icon.Key(), icon.Get());
}

void SlotView::SetSaveData(const SaveData& saveData, bool isNew) {
    if (saveData.IsEmpty()) {
        return;
    }
    if (engine::SpriteRef shot = ReadScreenShot()) {
        if (ui::Image* image = _screenShotImage.Get()) {
            image->SetSprite(shot->name, shot);
        }
        SetActive(_fallbackText, false);
    } else {
        // Icon 0 is provisional: SetEventSaveData replaces it with the event's character when the
        // slot has no screenshot file.
        ShowIcon(0);
        SetActive(_fallbackText, true);
    }
    if (ui::Text* caption = _eventInfoText.Get()) {
        caption->Owner().SetActive(false);
    }
    SetText(_realTimeText, saveData.DateTime);
    SetText(_playerNameText, saveData.PlayersName);
    SetText(_monthText, GameDate(saveData.Month).ToString());
    // Both parts are padded to two digits, so hour 9 and minute 5 read 09:05.
    SetText(_timeText, fmt::format("{:02}:{:02}", saveData.Hour, saveData.Minute));
    SetText(_sceneText, GameField(saveData.SceneName).ToString());
    // Weather is stored per month and looked up by the record's own month. A month without an
    // entry writes an empty text, so the weather of an earlier record does not linger.
    const auto weather = saveData.Weather.find(saveData.Month);
    SetText(_weatherText, weather != saveData.Weather.end() ? Weather(weather->second).ToString() : std::string());
    SetActive(_newIcon, isNew);

    _cache = SaveData::Copy(saveData);
    _cacheIsNew = isNew;
    // The event half is emptied with each new record; otherwise ResetDisplay would put the
    // previous event's caption on an ordinary save.
    _cacheEvent = EventSaveData();
    _cacheEventInfo.clear();
}

void SlotView::SetEventSaveData(const EventSaveData& saveData, const std::string& eventInfo) {
    // A default record, or one that describes no event, leaves the card and the cache as
    // SetSaveData left them.
    if (saveData == EventSaveData() || !saveData.DescribesEvent()) {
        return;
    }
    if (_data && !std::filesystem::exists(CaptureScreenDevice::PicturePath(_data->Path(), _id))) {
        ShowIcon(static_cast<std::size_t>(EventKeyExtend::GetCharacter(saveData.EventKey)));
    }
    if (ui::Text* caption = _eventInfoText.Get()) {
        caption->SetText(eventInfo);
        caption->Owner().SetActive(true);
    }
    _cacheEvent = EventSaveData::Copy(saveData);
    _cacheEventInfo = eventInfo;
}

void SlotView::RemoveNew() {
    SetActive(_newIcon, false);
    // The cached flag has to drop too, or the next ResetDisplay would bring the mark back.
    _cacheIsNew = false;
}

void SlotView::ResetDisplay() {
    // The copies are needed because SetSaveData overwrites the cache it would otherwise be reading
    // from, and clears the event data that the second call still has to draw.
    const SaveData saveData = _cache;
    const bool isNew = _cacheIsNew;
    const EventSaveData eventData = _cacheEvent;
    const std::string eventInfo = _cacheEventInfo;
    SetSaveData(saveData, isNew);
    SetEventSaveData(eventData, eventInfo);
}

void SlotView::Describe(engine::ComponentType<SlotView>& type) {
    type.Exposes<ISlotView>()
        .Field("screenShotImage", &SlotView::_screenShotImage)
        .Field("realTimeText", &SlotView::_realTimeText)
        .Field("playerNameText", &SlotView::_playerNameText)
        .Field("monthText", &SlotView::_monthText)
        .Field("timeText", &SlotView::_timeText)
        .Field("sceneText", &SlotView::_sceneText)
        .Field("weatherText", &SlotView::_weatherText)
        .Field("eventInfoText", &SlotView::_eventInfoText)
        .Field("fallbackText", &SlotView::_fallbackText)
        .Field("newIcon", &SlotView::_newIcon)
        .Field("id", &SlotView::_id)
        .Field("characterIcons", &SlotView::_characterIcons)
        .Inject<&SlotView::Construct>();
}

}  // namespace vt
