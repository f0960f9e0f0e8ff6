#pragma once
// The walkable areas and agents of the loaded scenes; moves every enabled agent
// once per frame after the update phase.

#include <chrono>
#include <vector>

#include "tasks/FrameScheduler.hpp"

namespace vt::engine {

class NavAgent2D;
class NavMesh2D;
class Scene;
class WalkableArea;

class NavSystem {
public:
    void AddMesh(NavMesh2D& mesh);
    void RemoveMesh(NavMesh2D& mesh);
    void AddAgent(NavAgent2D& agent);
    void RemoveAgent(NavAgent2D& agent);
    // The area agents of that scene walk on: its own, else the first loaded; null if none.
    const WalkableArea* AreaFor(const Scene& scene) const;
    void Step(tasks::Duration delta);
    std::size_t AgentCount() const { return _agents.size(); }

private:
    std::vector<NavMesh2D*> _meshes;
    std::vector<NavAgent2D*> _agents;
};

}  // namespace vt::engine
