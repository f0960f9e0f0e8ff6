// Building a scene's context happens at every room change; resolving happens in
// every factory. Both should stay far below a frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "di/Context.hpp"

namespace {

class IRule {
public:
    virtual ~IRule() = default;
};
class Rule : public IRule, public vt::di::IInitializable, public vt::di::IDisposable {
public:
    void Initialize() override {}
    void Dispose() override {}
};
class Entity {};

enum class Slot : int {};

void ResolveFromParent(benchmark::State& state) {
    vt::di::Context project("Project");
    for (int i = 0; i < 30; ++i) {
        project.BindInstance(std::make_shared<Entity>(), static_cast<Slot>(i));
    }
    project.BindInstance(std::make_shared<Entity>());
    vt::di::Context scene("Daily", {&project});
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.Resolve<Entity>());
    }
}
BENCHMARK(ResolveFromParent);

// A scene's context with 50 rules, built and torn down.
void BuildAndTearDownScene(benchmark::State& state) {
    vt::di::Context project("Project");
    for (auto _ : state) {
        vt::di::Context scene("Daily", {&project});
        for (int i = 0; i < state.range(0); ++i) {
            scene.BindFactory<IRule, vt::di::IInitializable, vt::di::IDisposable>(
                [](vt::di::Context&) { return std::make_shared<Rule>(); }, static_cast<Slot>(i));
        }
        scene.Build();
    }
}
BENCHMARK(BuildAndTearDownScene)->Arg(50);

}  // namespace
