#pragma once
// The player's figure on the event stage. The script moves it in straight
// lines at depth 0 (shown walking), puts it anywhere at once, turns it and
// plays its animations; its navigation agent is switched off, so free-play
// walking never fights a scripted move. The room camera follows it.
//
// Scene component of every room, bound as IEventPlayerFigureView and
// IAnimationFigureView.

#include "adapters/presenters/event/IAnimationFigureView.hpp"
#include "adapters/presenters/event/IEventPlayerFigureView.hpp"
#include "views/event/EventFigureView.hpp"

namespace vt::engine {
class NavAgent2D;
}

namespace vt {

class EventPlayerFigureView final : public EventFigureView,
                                    public IEventPlayerFigureView,
                                    public IAnimationFigureView {
public:
    CharacterEnum Type() const override { return CharacterEnum::Player; }
    engine::Transform& GetTransform() override;
    tasks::Task<> MoveAsync(Coordinate position, float duration) override;
    void Teleport(Coordinate position) override;
    void SetDirection(Direction direction) override;
    void SetEnable() override;
    void ShotAnimation(AnimationType animationType, float duration) override;
    void ChangeAnimation(AnimationType animationType, float duration, bool isOn) override;

    static void Describe(engine::ComponentType<EventPlayerFigureView>& type);

private:
    engine::ComponentHandle<engine::NavAgent2D> _agent;
};

}  // namespace vt
