/*
 * Keeps plain pointers to the registered meshes and agents without owning them. AreaFor finds the
 * area that matches a scene by comparing scene addresses, and Step moves the agents by the frame's
 * time in seconds.
 */
#include "engine/nav/NavSystem.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/nav/NavAgent2D.hpp"
#include "engine/nav/NavMesh2D.hpp"

namespace vt::engine {

void NavSystem::AddMesh(NavMesh2D& mesh) {
    if (std::find(_meshes.begin(), _meshes.end(), &mesh) == _meshes.end()) {
        _meshes.push_back(&mesh);
    }
}

void NavSystem::RemoveMesh(NavMesh2D& mesh) {
    std::erase(_meshes, &mesh);
}

void NavSystem::AddAgent(NavAgent2D& agent) {
    if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) {
        _agents.push_back(&agent);
    }
}

void NavSystem::RemoveAgent(NavAgent2D& agent) {
    std::erase(_agents, &agent);
}

const WalkableArea* NavSystem::AreaFor(const Scene& scene) const {
    for (const NavMesh2D* mesh : _meshes) {
        if (&mesh->Owner().OwnerScene() == &scene) {
            return &mesh->Area();
        }
    }
    return _meshes.empty() ? nullptr : &_meshes.front()->Area();
}

void NavSystem::Step(tasks::Duration delta) {
    const float seconds = std::chrono::duration<float>(delta).count();
    // Loops over a copy, so an agent that registers or leaves during a Move cannot invalidate the
    // iteration; one added then first moves at the next Step.
    const std::vector<NavAgent2D*> agents = _agents;
    for (NavAgent2D* agent : agents) {
        if (agent->IsActiveAndEnabled() && agent->IsAlive()) {
            agent->Move(seconds);
        }
    }
}

}  // namespace vt::engine
