/*
 * Races the game's physics step against Bullet in one and the same arena. Arena fixes the boxes
 * and the knights' starts and directions; SweptMilliseconds builds it from nodes, colliders and
 * bodies, SolverWorld from Bullet objects, and each times 1000 steps without the set-up.
 * SolverRatio divides Bullet's time by the game's, so a larger figure means a faster game step.
 */
#include "bench/Figure.h"
#include "engine/physics/Simulation.h"

#include <btBulletDynamicsCommon.h>

namespace kv::bench {
namespace {

constexpr int kKnights = 300;
constexpr int kSteps = 1000;
constexpr float kSpeed = 180;
constexpr float kRadius = 1;

// Nine rows of six blocks, with a lane before each row and two gaps in it, inside four walls.
struct Arena {
    static constexpr float kCell = 4;
    static constexpr int kColumns = 8, kBlockRows = 9;

    struct Box {
        Vec3 center, size;
    };

    Arena() {
        // 8 columns by 19 rows of cells, 9 of blocks and 10 of lanes: 32 by 76 units.
        const Vec3 size = Vec3(kColumns, 1, 2 * kBlockRows + 1) * kCell;
        for (const float side : {-1.0f, 1.0f}) {
            // The walls stand just outside the floor: along x their centers are 16 - 18 = -2 and
            // 16 + 18 = 34, so the inner faces lie at 0 and 32.
            boxes.push_back({size / 2.0f + kRight * (side * (size.x + kCell) / 2), {kCell, kCell, size.z + 2 * kCell}});
            boxes.push_back(
                {size / 2.0f + kForward * (side * (size.z + kCell) / 2), {size.x + 2 * kCell, kCell, kCell}});
        }
        for (int row = 0; row < kBlockRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Row 0 leaves columns 0 and 4 open, row 1 columns 3 and 7, so 9 * 6 = 54 blocks
                // remain.
                if ((column + row) % 4 != 0)
                    boxes.push_back({(Vec3(column, 0, 2 * row + 1) + 0.5f) * kCell, Vec3(kCell)});
            }
        }
        Random::Sequence random;
        for (int i = 0; i < kKnights; ++i) {
            // Knights are dealt out over the ten lanes, at z = 2, 10 and so on to 74. Block row 0
            // spans 4 to 8, so none starts inside a block.
            const float laneZ = (float(i % (kBlockRows + 1)) * 2 + 0.5f) * kCell;
            const Vec3 start{random.Range(kCell, size.x - kCell), kRadius, laneZ};
            knights.push_back({start, AngleAxis(random.Range(0, 360), kUp) * kForward});
        }
    }

    std::vector<Box> boxes;
    std::vector<Ray> knights;
};

Ref<Node> NodeAt(const Vec3& position, std::string_view layer) {
    const Ref<Node> node = Node::Create(std::string(layer));
    node->layer = Layers::Named(layer);
    node->SetPosition(position);
    return node;
}

// The whole step as the game has it, with its nodes and contact callbacks.
double SweptMilliseconds(const Arena& arena) {
    for (const Ref<Node>& root : Scene::Roots())
        root->Hide();
    for (const Arena::Box& box : arena.boxes)
        NodeAt(box.center, "enemy")->Add<BoxCollider>()->size = box.size;
    for (const Ray& launch : arena.knights) {
        const Ref<Node> knight = NodeAt(launch.origin, "unit");
        knight->Add<SphereCollider>()->radius = kRadius;
        const Ref<RigidBody> body = knight->Add<RigidBody>();
        body->constraints = RigidBody::Constraints::KeepHeight;
        body->SetVelocity(launch.direction * kSpeed);
    }
    return MillisecondsOf([] {
        for (int step = 0; step < kSteps; ++step)
            Engine::Get<Physics::Simulation>().Step();
    });
}

// The same arena under a general solver: no friction, full restitution, continuous collision detection.
class SolverWorld {
public:
    explicit SolverWorld(const Arena& arena) {
        world.setGravity({0, 0, 0});
        // Mass 0 makes a body static in Bullet.
        for (const Arena::Box& box : arena.boxes)
            world.addRigidBody(&Make(0, boxes.emplace_back(ToBullet(box.size / 2.0f)), box.center), kBoxes, kBalls);
        for (const Ray& launch : arena.knights) {
            btRigidBody& body = Make(1, ball, launch.origin);
            body.setLinearFactor({1, 0, 1});
            body.setLinearVelocity(ToBullet(launch.direction * kSpeed));
            body.setCcdMotionThreshold(kRadius / 2);
            body.setCcdSweptSphereRadius(kRadius * 0.9f);
            body.setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(&body, kBalls, kBoxes);
        }
    }

    double Milliseconds() {
        double total = 0;
        for (int step = 0; step < kSteps; ++step) {
            // With 0 substeps Bullet takes one step of exactly this length. The speeds are
            // restored outside the clock.
            total += MillisecondsOf([this] { world.stepSimulation(Time::kStep, 0); });
            RestoreSpeeds();
        }
        return total;
    }

private:
    // Bits for Bullet's collision groups and masks: balls meet only boxes, so knights pass through
    // one another.
    static constexpr int kBalls = 1, kBoxes = 2;

    static btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }

    // Left alone, the solver's knights soon drop to a tenth of their speed, which would be a different scene.
    void RestoreSpeeds() {
        for (btRigidBody& body : bodies) {
            // The static boxes are in this list too, and a zero velocity cannot be normalized.
            if (!body.getLinearVelocity().fuzzyZero())
                body.setLinearVelocity(body.getLinearVelocity().normalized() * kSpeed);
        }
    }

    btRigidBody& Make(float mass, btCollisionShape& shape, const Vec3& position) {
        // No inertia is given, so Bullet takes it as zero and contacts do not spin the knights.
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape);
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
        body.setRestitution(1);
        body.setFriction(0);
        return body;
    }

    btSphereShape ball{kRadius};
    // Bullet keeps plain pointers to shapes and bodies, and a deque does not move its elements as
    // it grows at the end.
    std::deque<btBoxShape> boxes;
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last, so that it is destroyed before the bodies, shapes and solver parts it points
    // to.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

double SolverRatio(playtest::Session&) {
    const Arena arena;
    return SolverWorld(arena).Milliseconds() / SweptMilliseconds(arena);
}

const Figures figures{
    {"solver_ratio", "how many times as fast as Bullet's solver 300 knights step among 54 blocks", SolverRatio},
};

} // namespace
} // namespace kv::bench
