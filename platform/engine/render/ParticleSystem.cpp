/*
 * Ages, moves, removes and emits particles once per run of the Particles slot while enabled.
 * Directions come from a seeded generator, so the same seed and the same steps repeat the same
 * picture.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace vt::engine {

void ParticleSystem::SetSeed(int seed) {
    _seed = seed;
    _random.seed(static_cast<std::uint32_t>(seed));
}

float ParticleSystem::Random01() {
    // The engine's own conversion: the standard distributions differ between libraries.
    return static_cast<float>(_random() >> 8) / 16777216.0F;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    // Age over lifetime picks the gradient's colour; a lifetime of zero takes the end colour
    // instead of dividing by zero.
    return _colorOverLifetime.Evaluate(particle.lifetime > 0 ? particle.age / particle.lifetime : 1);
}

// Existing particles move and expire before new ones are born, so expired ones free their places
// and newborns start at age 0 on the origin.
void ParticleSystem::Step(float deltaSeconds) {
    for (Particle& particle : _particles) {
        particle.age += deltaSeconds;
        particle.position += particle.velocity * deltaSeconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Fractions carry over: rate 25 over 0.1 s adds 2.5, which emits two and keeps 0.5.
    _emitCarry += _rate * deltaSeconds;
    const Vector3 origin = Owner().GetTransform().Position();
    while (_emitCarry >= 1) {
        _emitCarry -= 1;
        if (static_cast<int>(_particles.size()) >= _maxParticles) {
            // At the limit the birth is dropped but already paid for, so no burst follows when
            // places free up.
            continue;
        }
        const float angle = Random01() * 2 * 3.14159265F;
        _particles.push_back({origin.XY(), Vector2{std::cos(angle), std::sin(angle)} * _speed, 0,
                              std::max(0.001F, _lifetime)});
    }
}

void ParticleSystem::OnCreate() {
    _random.seed(static_cast<std::uint32_t>(_seed));
}

void ParticleSystem::OnEnable() {
    Engine& engine = Services().GetEngine();
    _slot = engine.AddToSlot(FrameSlot::Particles, [this, &engine] {
        Step(std::chrono::duration<float>(engine.Scheduler().DeltaTime()).count());
    });
}

void ParticleSystem::OnDisable() {
    Services().GetEngine().RemoveFromSlot(_slot);
}

}  // namespace vt::engine
