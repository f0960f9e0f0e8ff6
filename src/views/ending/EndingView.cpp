/*
 * Fills and runs the ending result screen. ShowAsync sets the texts, loads the figure sprites
 * once, checks the figure, months and ranks against what the scene provides, and only then creates
 * rows, colours outlines, starts the gradient and awaits the view's show. The row handles it
 * collects are what OnClose later destroys, so the two methods share those lists. Construct must
 * have supplied the month pictures before a ShowAsync call that has events.
 */
#include "views/ending/EndingView.hpp"

#include <stdexcept>

#include "domain/EnumTraits.hpp"
#include "domain/Interest.hpp"
#include "domain/MonthSpritesData.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/kit/GradientView.hpp"
#include "ui/kit/ImageOutline.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "views/ending/EndingListItem.hpp"
#include "views/ending/EndingListMonth.hpp"

namespace vt {

namespace {

void SetText(const engine::ComponentHandle<ui::Text>& handle, std::string text) {
    if (ui::Text* widget = handle.Get()) {
        widget->SetText(std::move(text));
    }
}

// Handles whose object is already gone resolve to null and are skipped; clearing the list makes a
// repeated call do nothing.
void DestroyAll(std::vector<engine::ObjectHandle>& objects) {
    for (const auto& handle : objects) {
        if (engine::GameObject* object = handle.Get()) {
            object->Destroy();
        }
    }
    objects.clear();
}

}  // namespace

void EndingView::Construct(std::shared_ptr<MonthSpritesData> monthSpritesData) {
    _monthSpritesData = std::move(monthSpritesData);
}

// Sprites are stored in key order, so a key's position must equal the EndingFigure value it
// pictures. A filled list means an earlier call loaded them, and nothing is loaded again.
tasks::Task<> EndingView::LoadPlayersSpritesAsync() {
    if (!_endingFigureList.empty()) {
        co_return;
    }
    engine::AssetStore& assets = Services().Assets();
    for (const std::string& key : _endingFigureRefList) {
        _endingFigureList.push_back(assets.LoadSprite(key));
    }
}

// The arguments are taken by value so that they live in the coroutine frame and stay valid across
// the awaits.
tasks::Task<> EndingView::ShowAsync(std::string endingCharacter, std::string endingTitle,
                                    std::string endingComment, EndingFigure endingFigure, std::string timeText,
                                    bool isNew, std::map<GameDate, std::vector<std::string>> eventMap,
                                    std::vector<RelationshipRank> interestColorList) {
    auto self = Self<EndingView>();
    SetText(_characterName, std::move(endingCharacter));
    SetText(_endingName, "「" + endingTitle + "」");
    SetText(_comment, std::move(endingComment));
    auto figures = LoadPlayersSpritesAsync();
    co_await figures;

    // Everything the screen is given must have its place before anything is built.
    const auto figure = static_cast<std::size_t>(endingFigure);
    // With three pictures, values 0 to 2 pass and 3 throws; a negative value would become a huge
    // index and throw too.
    if (figure >= _endingFigureList.size()) {
        throw std::out_of_range("the ending screen has no picture for EndingFigure " + std::to_string(figure));
    }
    // Missing month data counts as zero pictures, so any event then throws below and the row loop
    // never dereferences a null pointer.
    const std::size_t months = _monthSpritesData ? _monthSpritesData->monthSpriteList.size() : 0;
    for (const auto& entry : eventMap) {
        // The month value is used directly as an index: with 12 pictures, 0 to 11 pass and 12
        // throws.
        if (static_cast<std::size_t>(entry.first.MonthValue()) >= months) {
            throw std::out_of_range("the ending screen has no picture for month " +
                                    std::to_string(entry.first.MonthValue()));
        }
    }
    // Ranks pair with outlines by position. Surplus ranks are ignored, but seven outlines with six
    // ranks throw.
    if (interestColorList.size() < _characterOutlineList.size()) {
        throw std::out_of_range("the ending screen has " + std::to_string(_characterOutlineList.size()) +
                                " outlines but " + std::to_string(interestColorList.size()) + " ranks");
    }
    std::vector<engine::Color> colors;
    // All colours are worked out before the first row exists, so a failure in the lookup leaves no
    // new rows behind.
    for (std::size_t i = 0; i < _characterOutlineList.size(); ++i) {
        colors.push_back(Interest::GetColorFromRelationship(interestColorList[i]));
    }

    if (ui::Image* image = _endingFigureImage.Get()) {
        const engine::SpriteRef& sprite = _endingFigureList[figure];
        image->SetSprite(sprite ? sprite->name : std::string(), sprite);
    }
    SetText(_dateTime, std::move(timeText));
    if (engine::GameObject* icon = _newIcon.Get()) {
        icon->SetActive(isNew);
    }
    engine::GameObject* container = _eventsContainer.Get();
    engine::Transform& parent = container != nullptr ? container->GetTransform() : Owner().GetTransform();
    // The map yields its dates in key order; each entry asks for one header followed by its
    // titles, and an entry with no titles still gets its header.
    for (const auto& [date, titles] : eventMap) {
        if (auto* month = _endingListMonth.InstantiateWith<EndingListMonth>(*this, parent)) {
            month->Construct(_monthSpritesData->monthSpriteList[static_cast<std::size_t>(date.MonthValue())].image);
            _monthObjects.push_back(month->Owner().Handle());
        }
        for (const std::string& title : titles) {
            if (auto* item = _endingListItem.InstantiateWith<EndingListItem>(*this, parent)) {
                item->Construct(title);
                _endingObjects.push_back(item->Owner().Handle());
            }
        }
    }
    for (std::size_t i = 0; i < _characterOutlineList.size(); ++i) {
        if (ui::ImageOutline* outline = _characterOutlineList[i].Get()) {
            outline->SetOutlineColor(colors[i]);
        }
    }
    _gradient.Start(Services().Scheduler(), _gradientEffect);
    if (ui::UiView* view = _uiView.Get()) {
        auto shown = view->ShowAsync(DestroyToken());
        co_await shown;
    }
}

void EndingView::OnClose() {
    _finishSubject.OnNext();
    DestroyAll(_monthObjects);
    DestroyAll(_endingObjects);
    _gradient.Stop();
}

// Covers a view destroyed without a close: the timer's callback points into the gradient member of
// this object.
void EndingView::OnDestroy() {
    _gradient.Stop();
}

void EndingView::Describe(engine::ComponentType<EndingView>& type) {
    type.Exposes<IEndingView>()
        .Field("uiView", &EndingView::_uiView)
        .Field("characterName", &EndingView::_characterName)
        .Field("endingName", &EndingView::_endingName)
        .Field("comment", &EndingView::_comment)
        .Field("dateTime", &EndingView::_dateTime)
        .Field("endingFigureImage", &EndingView::_endingFigureImage)
        .Field("newIcon", &EndingView::_newIcon)
        .Field("eventsContainer", &EndingView::_eventsContainer)
        .Field("characterOutlineList", &EndingView::_characterOutlineList)
        .Field("gradientEffect", &EndingView::_gradientEffect)
        .Field("endingListMonth", &EndingView::_endingListMonth)
        .Field("endingListItem", &EndingView::_endingListItem)
        .Field("endingFigureRefList", &EndingView::_endingFigureRefList)
        .Handler<&EndingView::OnClose>("OnClose")
        .Inject<&EndingView::Construct>();
}

}  // namespace vt
