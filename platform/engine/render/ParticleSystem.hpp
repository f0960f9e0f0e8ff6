#pragma once
// CPU particles: emitted at a rate from the object's position, each flying in a
// random direction at a start speed for its lifetime, coloured over its life by a
// gradient. Randomness comes from a fixed seed, so a run repeats exactly.

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Gradient.hpp"

namespace vt::engine {

struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("rate", &ParticleSystem::_rate)
            .Field("lifetime", &ParticleSystem::_lifetime)
            .Field("speed", &ParticleSystem::_speed)
            .Field("size", &ParticleSystem::_size)
            .Field("maxParticles", &ParticleSystem::_maxParticles)
            .Field("seed", &ParticleSystem::_seed)
            .Field("colorOverLifetime", &ParticleSystem::_colorOverLifetime);
    }

    void Step(float deltaSeconds);
    const std::vector<Particle>& Particles() const { return _particles; }
    Color ColorOf(const Particle& particle) const;
    float ParticleSize() const { return _size; }
    void SetRate(float perSecond) { _rate = perSecond < 0 ? 0 : perSecond; }
    void SetLifetime(float seconds) { _lifetime = seconds; }
    void SetSeed(int seed);
    const Gradient& ColorOverLifetime() const { return _colorOverLifetime; }
    void SetColorOverLifetime(Gradient gradient) { _colorOverLifetime = std::move(gradient); }
    void Clear() { _particles.clear(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float Random01();

    float _rate = 10;
    float _lifetime = 1;
    float _speed = 1;
    float _size = 0.1F;
    int _maxParticles = 200;
    int _seed = 1;
    Gradient _colorOverLifetime;
    std::vector<Particle> _particles;
    std::mt19937 _random;
    float _emitCarry = 0;
    std::uint64_t _slot = 0;
};

}  // namespace vt::engine
