#pragma once
// Stand-ins for what a room scene's components answer: the player's and the
// characters' figures in both modes, the store room's mirror, the deck's sky
// and the cafeteria's table. The player figures and the food view record what
// they are told, so a test can see whose figures a presenter drives; the rest
// do nothing and answer at once.

#include <stdexcept>
#include <vector>

#include "adapters/presenters/atmosphere/IDiningTableView.hpp"
#include "adapters/presenters/atmosphere/IFoodView.hpp"
#include "adapters/presenters/atmosphere/IWeatherView.hpp"
#include "adapters/presenters/daily/ICharacterFigureView.hpp"
#include "adapters/presenters/daily/IMirrorFigureView.hpp"
#include "adapters/presenters/daily/IPlayerFigureView.hpp"
#include "adapters/presenters/event/IEventCharacterFigureView.hpp"
#include "adapters/presenters/event/IEventPlayerFigureView.hpp"

namespace vt::fakes {

class RecordingPlayerFigureView final : public IPlayerFigureView {
public:
    tasks::Task<Coordinate> MoveAsync(Coordinate position, tasks::CancellationToken) override {
        _position = position;
        co_return position;
    }
    void Teleport(Coordinate position) override {
        _position = position;
        Teleports.push_back(position);
    }
    void SetDirection(Direction direction) override { Directions.push_back(direction); }
    void SetEnable() override {}
    Coordinate Position() const override { return _position; }

    std::vector<Coordinate> Teleports;
    std::vector<Direction> Directions;

private:
    Coordinate _position;
};

// Without a transform (an object of some scene to stand at), a camera that
// asks for one fails.
class RecordingEventPlayerFigureView final : public IEventPlayerFigureView {
public:
    explicit RecordingEventPlayerFigureView(engine::Transform* transform = nullptr) : _transform(transform) {}

    engine::Transform& GetTransform() override {
        if (_transform == nullptr) {
            throw std::logic_error("this stand-in of the event player figure has no transform");
        }
        return *_transform;
    }
    tasks::Task<> MoveAsync(Coordinate, float) override { co_return; }
    void Teleport(Coordinate position) override { Teleports.push_back(position); }
    void SetDirection(Direction direction) override { Directions.push_back(direction); }
    void SetEnable() override {}

    std::vector<Coordinate> Teleports;
    std::vector<Direction> Directions;

private:
    engine::Transform* _transform;
};

class QuietCharacterFigureView final : public ICharacterFigureView {
public:
    explicit QuietCharacterFigureView(CharacterEnum type) : _type(type) {}
    CharacterEnum Type() const override { return _type; }
    void Construct(bool, SceneName) override {}

private:
    CharacterEnum _type;
};

class QuietEventCharacterFigureView final : public IEventCharacterFigureView {
public:
    explicit QuietEventCharacterFigureView(CharacterEnum type) : _type(type) {}
    CharacterEnum Type() const override { return _type; }
    engine::Transform& GetTransform() override {
        throw std::logic_error("this stand-in of an event figure has no transform");
    }
    tasks::Task<> MoveAsync(Coordinate, float) override { co_return; }
    void Show() override {}
    void Hide() override {}
    void SetDirection(Direction) override {}

private:
    CharacterEnum _type;
};

class RecordingMirrorFigureView final : public IMirrorFigureView {
public:
    tasks::Task<> SetDirectionAsync(Direction direction) override {
        Directions.push_back(direction);
        co_return;
    }

    std::vector<Direction> Directions;
};

class QuietWeatherView final : public IWeatherView {
public:
    void Sun() override {}
    void Rain() override {}
    void Snow() override {}
    void Dispose() override {}
};

class RecordingFoodView final : public IFoodView {
public:
    void ShowImage(bool isShowing) override { Shown.push_back(isShowing); }
    void SetFood(FoodKey key) override { Foods.push_back(key); }

    std::vector<bool> Shown;
    std::vector<FoodKey> Foods;
};

class QuietDiningTableView final : public IDiningTableView {
public:
    void SwitchOn(bool) override {}
};

}  // namespace vt::fakes
