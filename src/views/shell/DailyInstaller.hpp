#pragma once
// The installer of the Daily base scene: free play in the room loaded beside
// it. Re-created on every transit into daily mode, so event judging exists
// only while the player roams. It binds, in order:
//   MonthSpritesData (the month pictures of the HUD and the calendar);
//   the rules of free play, each only as initialisable and disposable:
//     AtmosphereUseCase, ChatUseCase, DailyMenuUseCase, DailyMoveUseCase,
//     DailySaveButtonHandler, DisplayUseCase, InputReceiver,
//     JudgeEventsConditionUseCase, LifeUseCase, SleepUseCase;
//   TouchController (IPlayerController, initialisable, disposable) over every
//     ITouchDevice (the room's and the tap tester's);
//   the presenters AtmospherePresenter, CalendarPresenter (disposable),
//     FoodPresenter, InformationUiPresenter, SideMenuPresenter (initialisable,
//     disposable), TriggerPresenter, TutorialPresenter (disposable).
// Nothing here asks for the food presenter (meals are the Cafeteria's rule,
// which takes the Cafeteria's own), so the scene's binding is never made.
//
// The scene resolves from its room (the position presenters), Scenario (the
// chat, camera and effect presenters, the parameter bridge, the room locks)
// and Common. Its components answer the HUD's, calendar's, side menu's,
// tutorial's and triggers' view ports and the event save, load and time-skip
// button controllers.

#include <memory>

#include "di/Installer.hpp"

namespace vt::tasks {
class FrameScheduler;
}

namespace vt {

struct MonthSpritesData;

class DailyInstaller final : public di::IInstaller {
public:
    DailyInstaller(tasks::FrameScheduler& scheduler, std::shared_ptr<MonthSpritesData> monthSpritesData);

    void InstallBindings(di::Context& context) override;

private:
    tasks::FrameScheduler& _scheduler;
    std::shared_ptr<MonthSpritesData> _monthSpritesData;
};

}  // namespace vt
