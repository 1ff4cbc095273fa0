/*
 * Checks the physics by moving spheres, called knights, among box-shaped blocks and walls, and
 * reading what each node was told. Every node placed through the helpers carries a log of its
 * contacts, which the tests compare with positions and velocities. Most tests advance in frames of
 * exactly one step, so distances can be worked out by hand: a speed of 50 is 1 unit a step. A
 * fixture with a crowded map adds long random runs, whose rules are checked after each step.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Interpolation.h"
#include "support/EngineTest.h"
#include "support/IsNear.h"

namespace kv {

// Keeps what its node is told by physics.
class ContactLog : public Component {
    DECLARE_COMPONENT(ContactLog, Component);

public:
    // Stores the contact before calling onBegin, so the log is complete even if the callback hides
    // nodes or changes velocities.
    void OnContactBegin(const Contact& contact) override {
        begins.push_back(contact);
        if (onBegin)
            onBegin(contact);
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnTriggerBegin(const Contact& contact) override { entries.push_back(contact); }

    std::vector<Contact> begins, entries;
    int stays = 0;
    std::function<void(const Contact&)> onBegin;
};

COMPONENT(ContactLog)

namespace {

class PhysicsTest : public EngineTest {
protected:
    // A frame as long as a step runs one step and leaves no remainder.
    static void Steps(int count = 1) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(Time::kStep);
    }

    static Ref<Node> Place(std::string_view layer, const Vec3& position) {
        const Ref<Node> node = Node::Create(std::string(layer));
        node->layer = Layers::Named(layer);
        node->SetPosition(position);
        node->Add<ContactLog>();
        return node;
    }

    // Has a collider but no body, unlike a block, so nothing can push it.
    static Ref<Node> Wall(const Vec3& position, const Vec3& size) {
        const Ref<Node> wall = Place("wall", position);
        wall->Add<BoxCollider>()->size = size;
        return wall;
    }

    // A cube of 4 whose centre is at height 2: it stands on the ground and reaches 2 to each side
    // of x and z. It is kinematic, so a test can move it but a knight's bounce does not.
    static Ref<Node> Block(float x, float z) {
        const Ref<Node> block = Place("enemy", {x, 2, z});
        block->Add<RigidBody>()->SetKinematic(true);
        block->Add<BoxCollider>()->size = Vec3(4);
        return block;
    }

    // A sphere of radius 1 that keeps its height and so moves in a plane. It is hidden while it is
    // put together, so that physics first sees it complete. The velocity is set after Show,
    // because a body that becomes active starts at rest.
    static Ref<RigidBody> Knight(float x, float z, const Vec3& velocity) {
        const Ref<Node> knight = Place("unit", {x, 1, z});
        knight->Hide();
        knight->Add<SphereCollider>()->radius = 1;
        const Ref<RigidBody> body = knight->Add<RigidBody>();
        body->constraints = RigidBody::Constraints::KeepHeight;
        knight->Show();
        body->SetVelocity(velocity);
        return body;
    }

    static ContactLog& LogOf(Ref<Node> node) { return *node->Get<ContactLog>(); }
};

// 54 blocks with seams, corners and one-cell lanes, inside four walls.
class CrowdedField : public PhysicsTest {
protected:
    // The same as a block's size, so filled neighbours share a face and form a seam.
    static constexpr float kCell = 4;
    // Makes 3.6 units a step, almost a whole cell, which would let a careless simulation jump over
    // corners.
    static constexpr float kSpeed = 180;
    // A string is a row along x, and its index is the cell's z. '#' is a block.
    static constexpr std::array<std::string_view, 12> kMap{
        "####.###.###", "............", ".####.#####.", ".##.......#.", "....###.#...", "###.###.#.##",
        "............", ".#####.####.", ".#..........", "...##..##..#", "............", "###.......#.",
    };
    static constexpr float kSide = kCell * kMap.size();

    CrowdedField() {
        // The walls are centred half a cell outside, at -2 and 50, so their inner faces lie at 0
        // and 48. Their length of 56 closes the corners.
        for (const float edge : {-kCell / 2, kSide + kCell / 2}) {
            Wall({edge, 2, kSide / 2}, {kCell, 4, kSide + 2 * kCell});
            Wall({kSide / 2, 2, edge}, {kSide + 2 * kCell, 4, kCell});
        }
        for (int z = 0; z < int(kMap.size()); ++z) {
            for (int x = 0; x < int(kMap.size()); ++x) {
                if (IsFilled(x, z))
                    blocks.push_back(Block((float(x) + 0.5f) * kCell, (float(z) + 0.5f) * kCell));
            }
        }
    }

    // Negative indices become huge when cast to size_t, so one comparison covers both ends.
    // Everything outside the map counts as filled, as the walls are there.
    static bool IsFilled(int x, int z) {
        return size_t(x) >= kMap.size() || size_t(z) >= kMap.size() || kMap[size_t(z)][size_t(x)] == '#';
    }

    // Tells whether a circle around the center touches no filled cell. It looks at the cells under
    // the four corners of the circle's bounding square, which is enough while the diameter is
    // below a cell's size.
    static bool HasRoom(const Vec3& center, float radius) {
        for (int corner = 0; corner < 4; ++corner) {
            const int x = FloorToInt((center.x + (corner & 1 ? radius : -radius)) / kCell);
            const int z = FloorToInt((center.z + (corner & 2 ? radius : -radius)) / kCell);
            const Vec3 low{float(x) * kCell, center.y, float(z) * kCell};
            // Clamping gives the cell's nearest point to the center. The height stays as it is, so
            // the distance is measured in the plane.
            if (IsFilled(x, z) && Distance(center, glm::clamp(center, low, low + kCell)) < radius)
                return false;
        }
        return true;
    }

    // The corner of a single block, as opposed to a point of a face or a seam.
    static bool IsFreeCorner(const Vec3& point) {
        // Rounds to the nearest crossing of cell borders and counts the filled cells around it.
        // One means a corner that sticks out; two side by side mean a seam or a flat face.
        const int x = RoundToInt(point.x / kCell), z = RoundToInt(point.z / kCell);
        return Distance(point, {float(x) * kCell, point.y, float(z) * kCell}) < 1e-3f &&
               IsFilled(x, z) + IsFilled(x - 1, z) + IsFilled(x, z - 1) + IsFilled(x - 1, z - 1) == 1;
    }

    // The length of a knight's way from bounce to bounce, or 0 if any of it leads through a block.
    static float FreeWay(const Vec3& from, const std::vector<Contact>& contacts, const Vec3& to) {
        // At a bounce the knight's centre is one radius, here 1, from the touched point along the
        // normal. Between these stops the way is straight, so it is enough to add up the pieces.
        std::vector<Vec3> stops{from};
        for (const Contact& contact : contacts)
            stops.push_back(contact.point + contact.normal);
        stops.push_back(to);
        float length = 0;
        for (size_t i = 1; i < stops.size(); ++i) {
            // Checks the end and the middle of each piece. The start was the end of the piece or
            // step before. The radius is a little under 1 to leave room for rounding.
            if (!HasRoom(stops[i], 0.97f) || !HasRoom((stops[i - 1] + stops[i]) / 2.0f, 0.97f))
                return 0;
            length += Distance(stops[i - 1], stops[i]);
        }
        return length;
    }

    // Fills up to the given number by drawing places until one is free. The room of 1.1 keeps a
    // knight of radius 1 from starting in touch with a block.
    void Launch(int count) {
        while (int(knights.size()) < count) {
            const Vec3 place{random.Range(0, kSide), 1, random.Range(0, kSide)};
            if (HasRoom(place, 1.1f))
                knights.push_back(Knight(place.x, place.z, AngleAxis(random.Range(0, 360), kUp) * kForward * kSpeed));
        }
    }

    // The fixed seed gives the same places and directions in each run.
    Random::Sequence random{1};
    std::vector<Ref<Node>> blocks;
    std::vector<Ref<RigidBody>> knights;
};

TEST_F(CrowdedField, KnightsNeitherTunnelNorStickAndKeepTheirSpeedAndAngle) {
    // Guards the map itself: a changed character would alter what the counts below mean.
    ASSERT_EQ(blocks.size(), 54u);
    Launch(300);
    int seamBounces = 0;
    for (int step = 1; step <= 3000; ++step) {
        std::vector<std::pair<Vec3, Vec3>> before;
        for (const Ref<RigidBody>& knight : knights)
            before.emplace_back(knight->node->Position(), knight->Velocity());
        Steps();
        for (size_t i = 0; i < knights.size(); ++i) {
            const auto [oldPosition, oldVelocity] = before[i];
            const Vec3 position = knights[i]->node->Position(), velocity = knights[i]->Velocity();
            // Takes the contacts out of the log, so the next step starts with an empty one.
            const std::vector<Contact> contacts = std::exchange(LogOf(knights[i]->node).begins, {});
            // The way from bounce to bounce must be 180 * 0.02 = 3.6 long. Sticking makes it
            // shorter, and tunnelling makes FreeWay return 0.
            ASSERT_NEAR(FreeWay(oldPosition, contacts, position), kSpeed * Time::kStep, 0.1f)
                << "knight " << i << " in step " << step;
            ASSERT_NEAR(Length(velocity), kSpeed, 0.05f);
            // A bounce off a flat face flips the sign of x or z and leaves the sizes alone, so the
            // absolute velocities must agree. A free corner may turn a knight to any angle and is
            // left out.
            if (std::ranges::none_of(contacts, IsFreeCorner, &Contact::point)) {
                ASSERT_LT(Angle(glm::abs(velocity), glm::abs(oldVelocity)), 1) << "knight " << i << " in step " << step;
                // Two contacts with one relative velocity are a single bounce that touched both
                // blocks of a seam. The count at the end makes sure that the run met plenty of
                // them.
                seamBounces += contacts.size() == 2 && contacts[0].relativeVelocity == contacts[1].relativeVelocity;
            }
        }
        // The blocks log the same contacts; over 3000 steps they would pile up.
        for (const Ref<Node>& block : blocks)
            LogOf(block).begins.clear();
    }
    EXPECT_GT(seamBounces, 5000);
}

TEST_F(CrowdedField, TheAimCastPredictsTheFirstBounce) {
    Launch(300);
    std::vector<CastHit> predictions;
    for (const Ref<RigidBody>& knight : knights) {
        const Ray aim{knight->node->Position(), knight->Velocity()};
        // The field is closed on all sides, so a cast has to hit something.
        predictions.push_back(Physics::CastSphere(aim, 1, Layers::Mask({"wall", "enemy"})).value());
    }
    Steps(20);
    for (size_t i = 0; i < knights.size(); ++i) {
        const std::vector<Contact>& contacts = LogOf(knights[i]->node).begins;
        // At a seam the cast names one of two blocks, and the log may list the other first. An
        // equal relative velocity shows that both belong to the first bounce.
        const auto predicted = std::ranges::find(contacts, predictions[i].node, &Contact::other);
        ASSERT_NE(predicted, contacts.end());
        EXPECT_EQ(predicted->relativeVelocity, contacts.front().relativeVelocity);
        EXPECT_THAT(predicted->point, IsNear(predictions[i].point));
    }
}

// The blocks meet at x = 0 with their faces at z = 8. From (-7, 0) the knight's centre gets to (0,
// 7) on the diagonal, so it touches exactly the seam. Both blocks are told, but z is flipped once;
// twice would send the knight on into them.
TEST_F(PhysicsTest, AtASeamAKnightBouncesOnceAndHitsBothBlocks) {
    const Ref<Node> left = Block(-2, 10), right = Block(2, 10);
    const Ref<RigidBody> knight = Knight(-7, 0, {40, 0, 40});
    Steps(20);
    EXPECT_THAT(knight->Velocity(), IsNear(Vec3(40, 0, -40)));
    for (const Ref<Node>& block : {left, right}) {
        ASSERT_EQ(LogOf(block).begins.size(), 1u);
        const Contact& contact = LogOf(block).begins[0];
        EXPECT_EQ(contact.body, knight);
        EXPECT_THAT(contact.point, IsNear(Vec3(0, 1, 8)));
        EXPECT_THAT(contact.relativeVelocity, IsNear(Vec3(40, 0, 40)));
        EXPECT_EQ(LogOf(block).stays, 1);
    }
}

// The faces are 4 apart, which leaves a sphere of radius 1 a play of 2. The first touch comes
// after 1 unit and the others 2 apart, so 40 units hold 20 touches, 10 on each side, several of
// them within a step.
TEST_F(PhysicsTest, EveryBounceInANarrowLaneIsATouchOfItsOwn) {
    const Ref<Node> left = Block(-4, 0), right = Block(4, 0);
    Knight(0, 0, {400, 0, 0});
    Steps(5); // 40 units, in a lane that leaves 2 of play
    EXPECT_EQ(LogOf(left).begins.size(), 10u);
    EXPECT_EQ(LogOf(right).begins.size(), 10u);
}

// The gap is 1.8 - 1 = 0.8 and a step covers 0.802. The handler's velocity must not be overwritten
// by the bounce. The knight then slides along the face, which is one begin, while the stay is
// reported in all 5 steps, the first included.
TEST_F(PhysicsTest, AVelocityWrittenInAContactHoldsAndARestingTouchOnlyStays) {
    const Ref<Node> block = Block(0, 3.8f);
    const Ref<RigidBody> knight = Knight(0, 0, {0, 0, 40.1f}); // arrives at the very end of the step
    LogOf(block).onBegin = [](const Contact& contact) { contact.body->SetVelocity({1, 0, 0}); };
    Steps(5);
    EXPECT_THAT(knight->Velocity(), IsNear(Vec3(1, 0, 0)));
    EXPECT_EQ(LogOf(block).begins.size(), 1u);
    EXPECT_EQ(LogOf(block).stays, 5);
}

// Both knights cross the gap of 0.5 in the same step, so the second contact is already queued when
// the first handler runs. Being active again does not make the block a valid receiver of it, and
// the second knight is not told either.
TEST_F(PhysicsTest, QueuedContactsOfANodeThatAHandlerHidAreDropped) {
    const Ref<Node> block = Block(0, 3.5f);
    const Ref<RigidBody> first = Knight(-1, 0, {0, 0, 40}), second = Knight(1, 0, {0, 0, 40});
    LogOf(first->node).onBegin = [&](const Contact&) {
        block->Hide();
        block->Show(); // as a pool does that hands it out again at once
    };
    Steps();
    EXPECT_EQ(LogOf(block).begins.size(), 1u);
    EXPECT_THAT(LogOf(second->node).begins, testing::IsEmpty());
}

// The blocks form one solid from x = -2 to 14 and z = -10 to 10 with the knight inside. The
// shortest way out, to the left, is barred by the wall. The nearer open end is at z = 10, and a
// radius further is 11.
TEST_F(PhysicsTest, BlocksThatAppearOnAKnightPushItOutButNeverThroughAWall) {
    Wall({-4, 2, 0}, {4, 4, 100});
    const Ref<RigidBody> knight = Knight(-0.9f, 0.5f, kZero);
    for (const float x : {0.0f, 4.0f, 8.0f, 12.0f}) {
        for (const float z : {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f})
            Block(x, z);
    }
    Steps();
    EXPECT_THAT(knight->node->Position(), IsNear(Vec3(-0.9f, 1, 11)));
}

// The block moves 20 * 0.4 = 8 towards the knight, from z = 4 to -4. Its front is then at -6 and
// the knight's centre a radius ahead, at -7. The touch does not break on the way, so it begins
// once.
TEST_F(PhysicsTest, ASlidingBlockShovesAKnightAheadOfIt) {
    const Ref<Node> block = Block(0, 4);
    const Ref<RigidBody> knight = Knight(0, 0, kZero);
    for (int i = 0; i < 20; ++i) {
        block->SetPosition(block->Position() - kForward * 0.4f);
        Steps();
    }
    EXPECT_THAT(knight->node->Position(), IsNear(Vec3(0, 1, -7)));
    EXPECT_EQ(LogOf(block).begins.size(), 1u);
}

TEST_F(PhysicsTest, AReturningKnightPassesBlocksButNotWalls) {
    const Ref<Node> block = Block(0, 6), wall = Wall({0, 2, 20}, Vec3(4));
    // The layer changes while the body is already active, and must count from the next step on.
    Knight(0, 0, {0, 0, 40})->node->layer = Layers::Named("returning");
    Steps(40);
    EXPECT_THAT(LogOf(block).begins, testing::IsEmpty());
    EXPECT_EQ(LogOf(wall).begins.size(), 1u);
}

// At 500 the knight covers 10 units in a step and jumps clean over the trigger at z = 5, so the
// entry has to be found along the way, not at the end. Put back inside afterwards, it must not
// enter again. The trigger does not slow it or report a contact.
TEST_F(PhysicsTest, ATriggerCrossedWithinAStepIsEnteredOnceEvenIfTheKnightIsPutBackIntoIt) {
    const Ref<Node> redirector =
        Spawn("{layer: enemy, position: [0, 1, 5], SphereCollider: {trigger: true}, ContactLog: {}}");
    const Ref<RigidBody> knight = Knight(0, 0, {0, 0, 500});
    Steps();
    EXPECT_THAT(knight->node->Position(), IsNear(Vec3(0, 1, 10)));
    knight->node->SetPosition(redirector->Position());
    knight->SetVelocity(kZero);
    Steps(3);
    ASSERT_EQ(LogOf(redirector).entries.size(), 1u);
    EXPECT_EQ(LogOf(redirector).entries[0].body, knight);
    EXPECT_THAT(LogOf(redirector).begins, testing::IsEmpty());
}

// After 50 steps, or 1 s, the shot is back at height 0 and 20 units on, in the middle of the
// block's base. As a trigger it notes the block but is not turned aside.
TEST_F(PhysicsTest, AShotFollowsItsParabolaThroughTheBlockThatItEnters) {
    const Ref<Node> block = Block(0, 20);
    const Ref<Node> shot =
        Spawn("{layer: shot, RigidBody: {gravity: true}, SphereCollider: {trigger: true}, ContactLog: {}}");
    shot->Get<RigidBody>()->SetVelocity({0, 25, 20});
    Steps(50);
    EXPECT_THAT(shot->Position(), IsNear(Vec3(0, 0, 20)));
    ASSERT_EQ(LogOf(shot).entries.size(), 1u);
    EXPECT_EQ(LogOf(shot).entries[0].other, block);
}

// The spin of 640 is cut to the limit of 7 rad/s, which is 0.14 rad or about 8 degrees in a step.
// The chip ends at 0.5, its radius, on a ground box without thickness.
TEST_F(PhysicsTest, DebrisSpinsAtItsLimitAndComesToRestOnTheGround) {
    Spawn("{layer: ground_touch, BoxCollider: {size: [100, 0, 100]}}");
    const Ref<Node> chip =
        Spawn("{layer: debris, position: [0, 5, 0], RigidBody: {gravity: true, bounciness: 0.4}, SphereCollider: {}}");
    chip->Get<RigidBody>()->SetAngularVelocity({640, 0, 0});
    Steps();
    EXPECT_NEAR(Angle(chip->Rotation(), kNoRotation), 7 * Time::kStep * kRadToDeg, 0.1f);
    Steps(150);
    EXPECT_NEAR(chip->Position().y, 0.5f, 0.02f);
}

// After each way of stopping, the body must have stayed in place and must still obey a new
// velocity: 50 for one step gives x = 1. A velocity given to a kinematic body is ignored. Knights
// of earlier rounds remain nearby and do not disturb the next.
TEST_F(PhysicsTest, SleepingKinematicAndReactivatedBodiesAreAtRest) {
    const std::function<void(RigidBody&)> stops[] = {
        [](RigidBody& body) { body.Sleep(); },
        [](RigidBody& body) {
            body.SetKinematic(true);
            body.SetVelocity(kRight);
        },
        [](RigidBody& body) {
            body.node->Hide();
            body.node->Show();
        },
    };
    for (const auto& stop : stops) {
        const Ref<RigidBody> body = Knight(0, 0, {0, 0, 40});
        stop(*body);
        Steps();
        EXPECT_EQ(body->Velocity(), kZero);
        body->SetKinematic(false);
        body->SetVelocity({50, 0, 0});
        Steps();
        EXPECT_THAT(body->node->Position(), IsNear(Vec3(1, 1, 0)));
    }
}

// From height 50 the block's top is 46 away, out of a reach of 45, and the ground lies behind it
// unless the mask picks it out. At x = 19 the ray misses the ground, which ends at 18.
TEST_F(PhysicsTest, RaysHitTheNearestColliderOfTheirLayersWithinReach) {
    const Ref<Node> ground = Spawn("{layer: ground_touch, BoxCollider: {size: [36, 0, 44]}}");
    const Ref<Node> block = Block(0, 0);
    const Ray down{{1, 50, 1}, -kUp};
    EXPECT_EQ(Physics::CastRay(down, LayerMask()).value().node, block);
    const CastHit hit = Physics::CastRay(down, Layers::Mask({"ground_touch"})).value();
    EXPECT_EQ(hit.node, ground);
    EXPECT_THAT(hit.point, IsNear(Vec3(1, 0, 1)));
    EXPECT_FALSE(Physics::CastRay(down, LayerMask(), 45));
    EXPECT_FALSE(Physics::CastRay({{19, 50, 0}, -kUp}, LayerMask()));
}

// The frame holds one step and a quarter of the next, so the flying body is drawn a quarter of the
// way from its old place to the new, at 0.25. A body placed by hand is drawn where it was put.
TEST_F(PhysicsTest, BodiesAreDrawnBetweenTheirStepsUnlessTeleported) {
    const Ref<Node> flying = Knight(0, 0, {0, 0, 50})->node, moved = Knight(0, 0, {0, 0, 50})->node;
    Engine::Frame(Time::kStep * 1.25f);
    moved->SetPosition({9, 1, 9});
    {
        // Moves the nodes to their drawn places for as long as it lives and puts them back at the
        // end of the block, so physics goes on from the true position.
        const Physics::Interpolation drawing;
        EXPECT_THAT(flying->Position(), IsNear(Vec3(0, 1, 0.25f)));
        EXPECT_THAT(moved->Position(), IsNear(Vec3(9, 1, 9)));
    }
    EXPECT_THAT(flying->Position(), IsNear(Vec3(0, 1, 1)));
}

} // namespace
} // namespace kv
