/*
 * Builds the guide's pages and opens its window. Construct pairs pictures with titles and hands
 * the finished pages to the scroll list, so it has to run before ShowView has pages to show.
 * ShowView then shows the window and sends the list to page 0.
 */
#include "views/tutorial/TutorialView.hpp"

#include <algorithm>

#include "domain/LocalizeManager.hpp"
#include "ui/views/UiView.hpp"
#include "views/tutorial/TutorialScrollView.hpp"

namespace vt {

void TutorialView::Construct() {
    LocalizeManager& texts = LocalizeManager::Current();
    const auto& pictures = texts.IsJapanese() ? _tutorialSprites : _tutorialSpritesEn;
    // Titles are kept in a member, so this test stops a second Construct from appending the same
    // five again.
    if (_tutorialTitles.empty()) {
        for (const LocalizeKey key : {LocalizeKey::TutorialDaily, LocalizeKey::TutorialSideMenu,
                                      LocalizeKey::TutorialSaveLoad, LocalizeKey::TutorialEventList,
                                      LocalizeKey::TutorialChoice}) {
            _tutorialTitles.push_back(texts.GetText(key));
        }
    }
    std::vector<TutorialItemData> pages;
    // The shorter list decides: four pictures and five titles give four pages, and no index runs
    // past either list.
    const std::size_t count = std::min(pictures.size(), _tutorialTitles.size());
    for (std::size_t i = 0; i < count; ++i) {
        pages.push_back({pictures[i].Get(), _tutorialTitles[i]});
    }
    if (TutorialScrollView* list = _scrollView.Get()) {
        list->UpdateData(std::move(pages));
        // The list rests on the last page, so the first opening scrolls back
        // across the whole guide to the first.
        list->SelectCell(1);
        // Indexes start at 0, so 4 is the fifth page; this number has to follow if the count of
        // titles changes.
        list->SelectCell(4);
    }
}

void TutorialView::ShowView() {
    if (ui::UiView* view = _uiView.Get()) {
        view->Show();
    }
    if (TutorialScrollView* list = _scrollView.Get()) {
        list->SelectCell(0);
    }
}

void TutorialView::Describe(engine::ComponentType<TutorialView>& type) {
    type.Exposes<ITutorialView>()
        .Field("uiView", &TutorialView::_uiView)
        .Field("scrollView", &TutorialView::_scrollView)
        .Field("tutorialSprites", &TutorialView::_tutorialSprites)
        .Field("tutorialSpritesEn", &TutorialView::_tutorialSpritesEn)
        .Handler<&TutorialView::OnOpen>("OnOpen")
        .Handler<&TutorialView::OnClose>("OnClose");
}

}  // namespace vt
