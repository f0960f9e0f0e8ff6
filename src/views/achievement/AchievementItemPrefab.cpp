/*
 * Turns clicks on the row's button into achievements on its subject, and fills the title. Either
 * widget may be absent; its part is then skipped.
 */
#include "views/achievement/AchievementItemPrefab.hpp"

#include "ui/widgets/Button.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

void AchievementItemPrefab::Construct(const AchievementItem& content) {
    if (ui::Button* button = _uiButton.Get()) {
        button->SetInteractable(content.isObtained);
        // The achievement is captured by copy, because the reference ends with this call.
        button->OnClickObservable()
            .Subscribe([this, content](const rx::Unit&) { _subject.OnNext(content); })
            .AddTo(_disposable);
    }
    if (ui::Text* title = _title.Get()) {
        title->SetText(content.title);
    }
}

void AchievementItemPrefab::Dispose() {
    // Clear, unlike Dispose, leaves the container able to take new subscriptions.
    _disposable.Clear();
}

void AchievementItemPrefab::OnDestroy() {
    _disposable.Dispose();
    _subject.OnCompleted();
}

void AchievementItemPrefab::Describe(engine::ComponentType<AchievementItemPrefab>& type) {
    type.Field("title", &AchievementItemPrefab::_title).Field("uiButton", &AchievementItemPrefab::_uiButton);
}

}  // namespace vt
