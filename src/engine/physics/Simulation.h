#pragma once

#include "engine/core/Runtime.h"
#include "engine/physics/Flight.h"
#include "engine/physics/Physics.h"

#include <array>

namespace kv::Physics {

// The live bodies and colliders. A step moves every body and only then tells the components what was touched.
// Everything happens in the order of enabling, so a run repeats exactly.
class Simulation : public System {
public:
    Simulation();

    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies, &body); }
    void Add(Collider& collider);
    void Remove(Collider& collider);

    void Step() override;

    std::optional<CastHit> Cast(const Ray& ray, float radius, LayerMask layers, float maxDistance) const;

private:
    friend class Interpolation;

    using ContactHook = void (Component::*)(const Contact&);

    // One side of a touch, as it was when the touch happened.
    struct Side {
        explicit Side(Collider& collider) : collider(&collider), serial(collider.serial) {}

        bool IsPresent() const { return collider && collider->serial == serial; }
        Ref<Node> Owner() const { return collider->body ? collider->body->node : collider->node; }

        Ref<Collider> collider;
        uint64_t serial;
    };

    struct QueuedTouch {
        Side obstacle, ball;
        Touch touch;
    };

    static bool Moves(const RigidBody& body) { return !body.kinematic && !body.asleep; }

    void GatherObstacles();
    void Move(RigidBody& body);
    void Fly(RigidBody& body, SphereCollider& sphere);
    static void Spin(RigidBody& body);
    static void Announce(const QueuedTouch& queued, ContactHook hook);
    static void Tell(const Side& side, const Side& other, ContactHook hook, Contact contact);

    std::array<uint32_t, 32> layersMet{};
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> colliders;
    uint64_t lastSerial = 0;

    Flight flight;
    Obstacles obstacles;
    std::vector<Collider*> obstacleColliders;
    std::vector<QueuedTouch> queue;
};

} // namespace kv::Physics
