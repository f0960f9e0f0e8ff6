#pragma once
// The five-page picture guide of free play, opened from the bookshelf in the
// player's room: a window holding the page carousel. The pages are built in
// the language current at Construct (the Japanese pictures, else the English
// ones) with their localised titles; each opening starts at the first page.
// Its window reports shown and hidden through OnOpen and OnClose (wired in the
// scene); a close button in the scene hides the window.

#include <string>
#include <vector>

#include "adapters/presenters/tutorial/ITutorialView.hpp"
#include "engine/core/AssetRef.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt::ui {
class UiView;
}

namespace vt {

class TutorialScrollView;

class TutorialView final : public engine::Component, public ITutorialView {
public:
    rx::Observable<bool> ShowingObservable() const override { return _showingSubject.AsObservable(); }
    void Construct() override;
    void ShowView() override;

    void OnOpen() { _showingSubject.OnNext(true); }
    void OnClose() { _showingSubject.OnNext(false); }

    static void Describe(engine::ComponentType<TutorialView>& type);

protected:
    void OnDestroy() override { _showingSubject.OnCompleted(); }

private:
    engine::ComponentHandle<ui::UiView> _uiView;
    engine::ComponentHandle<TutorialScrollView> _scrollView;
    std::vector<engine::AssetRef<engine::Sprite>> _tutorialSprites;
    std::vector<engine::AssetRef<engine::Sprite>> _tutorialSpritesEn;
    std::vector<std::string> _tutorialTitles;
    rx::Subject<bool> _showingSubject;
};

}  // namespace vt
