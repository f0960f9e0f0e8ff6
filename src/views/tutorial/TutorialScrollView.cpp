/*
 * Steps the selection through the pages from two buttons, wrapping at both ends. OnCreate
 * subscribes the buttons, and each click goes through SelectNext or SelectPrev to the list's own
 * SelectCell.
 */
#include "views/tutorial/TutorialScrollView.hpp"

#include "ui/widgets/Button.hpp"

namespace vt {

void TutorialScrollView::SelectNext() {
    const int count = ItemCount();
    if (count > 0) {
        // With five pages, index 4 would give 5 and so goes to 0.
        SelectCell(SelectedIndex() + 1 >= count ? 0 : SelectedIndex() + 1);
    }
}

void TutorialScrollView::SelectPrev() {
    const int count = ItemCount();
    // With no pages, the wrap below would select index -1.
    if (count > 0) {
        SelectCell(SelectedIndex() - 1 < 0 ? count - 1 : SelectedIndex() - 1);
    }
}

void TutorialScrollView::OnCreate() {
    SelectableScrollList::OnCreate();
    // The handlers hold the list weakly, so a subscription does not keep it alive; a click
    // arriving after its end finds nothing to lock.
    std::weak_ptr<TutorialScrollView> weak = Self<TutorialScrollView>();
    if (ui::Button* next = _nextButton.Get()) {
        next->OnClickObservable()
            .Subscribe([weak](const rx::Unit&) {
                if (const auto list = weak.lock()) {
                    list->SelectNext();
                }
            })
            .AddTo(Disposables());
    }
    if (ui::Button* prev = _prevButton.Get()) {
        prev->OnClickObservable()
            .Subscribe([weak](const rx::Unit&) {
                if (const auto list = weak.lock()) {
                    list->SelectPrev();
                }
            })
            .AddTo(Disposables());
    }
}

void TutorialScrollView::Describe(engine::ComponentType<TutorialScrollView>& type) {
    DescribeList(type);
    type.Field("nextButton", &TutorialScrollView::_nextButton).Field("prevButton", &TutorialScrollView::_prevButton);
}

}  // namespace vt
