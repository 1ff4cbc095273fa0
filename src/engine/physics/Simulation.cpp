/*
 * Runs the physics step and answers casts. Step takes one snapshot of the obstacles, moves each
 * awake, non-kinematic body through it while queuing the touches, and calls the component hooks
 * only when all bodies are done, so that no hook changes the world halfway through the moves.
 * Casts read the current colliders instead of the snapshot.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/Resources.h"
#include "engine/time/Time.h"

namespace kv::Physics {

Simulation::Simulation() {
    for (const Data& row : Resources::Yaml("layers.yaml").At("collisions").Entries()) {
        const int layer = Layers::Named(row.key);
        for (const Data& name : row.List()) {
            const int other = Layers::FromData(name);
            // Marked both ways, so a pair of layers listed under either one meets.
            layersMet[size_t(layer)] |= 1u << other;
            layersMet[size_t(other)] |= 1u << layer;
        }
    }
}

void Simulation::Add(Collider& collider) {
    // Each entry gets a fresh number and removal sets 0, so a touch queued before a collider left
    // does not match it even if it has come back in the meantime.
    collider.serial = ++lastSerial;
    colliders.push_back(&collider);
}

void Simulation::Remove(Collider& collider) {
    collider.serial = 0;
    std::erase(colliders, &collider);
}

void Simulation::Step() {
    if (std::ranges::any_of(bodies, [](const RigidBody* body) { return Moves(*body); }))
        GatherObstacles();
    queue.clear();
    for (RigidBody* body : bodies) {
        body->beforeStep = body->LocalPose();
        if (Moves(*body))
            Move(*body);
        body->afterStep = body->LocalPose();
    }

    for (const QueuedTouch& queued : queue) {
        // A solid touch that begins is told twice in the same step, first as a begin and then as a
        // stay; one that passes through is told only when it begins.
        if (queued.touch.begins)
            Announce(queued, queued.touch.solid ? &Component::OnContactBegin : &Component::OnTriggerBegin);
        if (queued.touch.solid)
            Announce(queued, &Component::OnContactStay);
    }
}

void Simulation::GatherObstacles() {
    obstacles.Clear();
    obstacleColliders.clear();
    for (Collider* collider : colliders) {
        const RigidBody* body = collider->body.get();
        // Bodies that are not kinematic, even sleeping ones, are left out, so balls fly through
        // each other.
        if (body && !body->kinematic)
            continue;
        obstacles.Add({.shape = collider->WorldShape(),
                       .layerBit = 1u << collider->node->layer,
                       .id = collider->serial,
                       .solid = !collider->trigger,
                       .fixed = !body});
        // Kept in the same order as obstacles: Fly uses an obstacle's index to find its collider
        // here.
        obstacleColliders.push_back(collider);
    }
    obstacles.FinishIndex();
}

// Half of the step's gravity acts before the move and half after it, which puts a shot exactly on its parabola.
void Simulation::Move(RigidBody& body) {
    const bool level = body.constraints == RigidBody::Constraints::KeepHeight;
    const Vec3 halfPull = body.gravity && !level ? kGravity * (Time::kStep / 2) : kZero;
    if (level)
        body.velocity.y = 0;
    // From rest, a step of h seconds moves at -25 * h, which gives a drop of 25 * h * h, and ends
    // at -50 * h.
    body.velocity += halfPull;
    if (body.sphere && body.sphere->IsLive())
        Fly(body, *body.sphere);
    else
        body.node->SetPosition(body.node->Position() + body.velocity * Time::kStep);
    body.velocity += halfPull;
    Spin(body);
}

void Simulation::Fly(RigidBody& body, SphereCollider& sphere) {
    Node& node = *body.node;
    // The flight moves the sphere's centre, and the offset takes the result back to the node; Move
    // turns the node only afterwards, so the offset still holds.
    const Vec3 offset = node.ToWorld(sphere.center) - node.Position();
    Ball ball{.position = node.Position() + offset,
              .velocity = body.velocity,
              .radius = sphere.WorldRadius(),
              .bounciness = body.bounciness,
              .layerMask = layersMet[size_t(node.layer)],
              .solid = !sphere.trigger,
              .level = body.constraints == RigidBody::Constraints::KeepHeight,
              .memory = &body.memory};
    for (const Touch& touch : flight.Advance(ball, Time::kStep, obstacles))
        queue.push_back(
            {Side(*obstacleColliders[size_t(touch.obstacle - obstacles.All().data())]), Side(sphere), touch});
    node.SetPosition(ball.position - offset);
    body.velocity = ball.velocity;
}

void Simulation::Spin(RigidBody& body) {
    if (IsZero(body.angularVelocity))
        return;
    const Vec3 axis = Normalized(body.angularVelocity);
    const float speed = std::min(Length(body.angularVelocity), body.maxAngularSpeed);
    body.angularVelocity = axis * speed;
    body.node->SetRotation(glm::normalize(AngleAxis(speed * Time::kStep * kRadToDeg, axis) * body.node->Rotation()));
}

void Simulation::Announce(const QueuedTouch& queued, ContactHook hook) {
    // The normal points to the ball, so the obstacle gets it reversed; the velocity is reversed
    // for the ball, as the obstacle counts as standing still.
    const Touch& touch = queued.touch;
    Tell(queued.obstacle, queued.ball, hook,
         {.point = touch.point, .normal = -touch.normal, .relativeVelocity = touch.velocity});
    Tell(queued.ball, queued.obstacle, hook,
         {.point = touch.point, .normal = touch.normal, .relativeVelocity = -touch.velocity});
}

void Simulation::Tell(const Side& side, const Side& other, ContactHook hook, Contact contact) {
    // Checked for each telling, since an earlier hook may have removed either collider.
    if (!side.IsPresent() || !other.IsPresent())
        return;
    contact.other = other.Owner();
    contact.body = other.collider->body;
    // By index: a hook may add a component.
    const auto& components = side.Owner()->OwnedComponents();
    for (size_t i = 0; i < components.size() && side.IsPresent(); ++i) {
        if (Component& component = *components[i]; component.IsLive())
            component.Guard([&] { (component.*hook)(contact); });
    }
}

std::optional<CastHit> Simulation::Cast(const Ray& ray, float radius, LayerMask layers, float maxDistance) const {
    const Ray path{ray.origin, Normalized(ray.direction)};
    if (IsZero(path.direction))
        return std::nullopt;
    std::optional<CastHit> first;
    for (const Collider* collider : colliders) {
        if (!layers.Has(collider->node->layer))
            continue;
        const Shape shape = collider->WorldShape();
        const std::optional<float> distance = shape.Sweep(path, radius, first ? first->distance : maxDistance);
        // Sweep answers 0 for an overlapping start that heads inwards, so the second test is what
        // passes over such a collider.
        if (!distance || shape.Near(path.origin).distance < radius)
            continue;
        // The path ends at the ball's centre: if that is 0.5 above a floor at height 0, going back
        // 0.5 along the normal brings the point down to 0.
        const Nearness near = shape.Near(path.At(*distance));
        first = {collider->node, path.At(*distance) - near.normal * near.distance, near.normal, *distance};
    }
    return first;
}

std::optional<CastHit> CastRay(const Ray& ray, LayerMask layers, float maxDistance) {
    return CastSphere(ray, 0, layers, maxDistance);
}

std::optional<CastHit> CastSphere(const Ray& ray, float radius, LayerMask layers, float maxDistance) {
    return Engine::Get<Simulation>().Cast(ray, radius, layers, maxDistance);
}

} // namespace kv::Physics
