#pragma once
// The ending result screen: the ending's character, title (in 「」), comment,
// picture and date, a NEW mark for an ending seen for the first time, the
// year's events under a header per month, and the seven characters' outlines
// in the colour of their relationship rank. The close control calls OnClose,
// which reports the close (the rules then return to the title), removes the
// rows and stops the background sweep; the scene's own control hides it.
//
// The three ending pictures are loaded by the first ShowAsync and kept. Bad
// arguments (a picture, month or rank the screen has no place for) fail
// ShowAsync before anything on the screen changes. Scene component; the
// month pictures are the MonthSpritesData of the scene's context.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/ending/IEndingView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/render/Sprite.hpp"
#include "rx/Subject.hpp"
#include "ui/kit/Prefab.hpp"
#include "views/ending/GradientAnimation.hpp"

namespace vt::ui {
class GradientView;
class Image;
class ImageOutline;
class Text;
class UiView;
}  // namespace vt::ui

namespace vt {

struct MonthSpritesData;

class EndingView final : public engine::Component, public IEndingView {
public:
    tasks::Task<> ShowAsync(std::string endingCharacter, std::string endingTitle, std::string endingComment,
                            EndingFigure endingFigure, std::string timeText, bool isNew,
                            std::map<GameDate, std::vector<std::string>> eventMap,
                            std::vector<RelationshipRank> interestColorList) override;
    rx::Observable<rx::Unit> FinishObservable() const override { return _finishSubject.AsObservable(); }
    void OnClose();

    void Construct(std::shared_ptr<MonthSpritesData> monthSpritesData);

    std::size_t MonthRowCount() const { return _monthObjects.size(); }
    std::size_t EventRowCount() const { return _endingObjects.size(); }
    std::size_t LoadedFigureCount() const { return _endingFigureList.size(); }

    static void Describe(engine::ComponentType<EndingView>& type);

protected:
    void OnDestroy() override;

private:
    tasks::Task<> LoadPlayersSpritesAsync();

    engine::ComponentHandle<ui::UiView> _uiView;
    engine::ComponentHandle<ui::Text> _characterName;
    engine::ComponentHandle<ui::Text> _endingName;
    engine::ComponentHandle<ui::Text> _comment;
    engine::ComponentHandle<ui::Text> _dateTime;
    engine::ComponentHandle<ui::Image> _endingFigureImage;
    engine::ObjectHandle _newIcon;
    engine::ObjectHandle _eventsContainer;
    std::vector<engine::ComponentHandle<ui::ImageOutline>> _characterOutlineList;
    engine::ComponentHandle<ui::GradientView> _gradientEffect;
    ui::Prefab _endingListMonth;
    ui::Prefab _endingListItem;
    std::shared_ptr<MonthSpritesData> _monthSpritesData;
    std::vector<std::string> _endingFigureRefList;
    std::vector<engine::SpriteRef> _endingFigureList;
    std::vector<engine::ObjectHandle> _monthObjects;
    std::vector<engine::ObjectHandle> _endingObjects;
    rx::Subject<rx::Unit> _finishSubject;
    GradientAnimation _gradient;
};

}  // namespace vt
