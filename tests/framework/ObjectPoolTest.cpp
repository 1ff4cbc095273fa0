/*
 * Runs the pool on a single template, pebble, which the constructor writes before it creates the
 * pool and lets frames run. The tests take and return instances and read the number of idle ones
 * from the children of the pool's own pebble node.
 */
#include "framework/JxObjectPool.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

class ObjectPool : public EngineTest {
protected:
    ObjectPool() {
        WriteContent("templates/Prefab/pebble.yaml", "tag: stone");
        Instantiate(Templates::Get("01.Global"));
        pool = Node::Create("pool")->Add<JxObjectPool>();
        RunFrames();
    }

    int IdleCount() const { return pool->node->Find("pebble")->ChildCount(); }

    Ref<JxObjectPool> pool;
};

TEST_F(ObjectPool, InstancesAreReusedOldestFirstAndGivenBackOnlyOnce) {
    EXPECT_EQ(IdleCount(), 1);
    const Ref<Node> first = pool->Take("pebble");
    const Ref<Node> second = pool->Take("pebble");
    EXPECT_FALSE(first->IsActive());
    second->SetParent(nullptr);
    second->Show();

    const Ref<Node> stranger = Node::Create("pebble");
    // Neither the second return of the same instance nor the stranger may add to the idle ones, so
    // the count is 2. As second came back before first, it is also handed out before it.
    for (const Ref<Node>& instance : {second, second, stranger, first})
        pool->Return(instance);
    EXPECT_TRUE(stranger->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(IdleCount(), 2);
    EXPECT_EQ(pool->Take("pebble"), second);
    EXPECT_EQ(pool->Take("pebble"), first);
    EXPECT_NE(pool->Take("pebble"), second);
}

TEST_F(ObjectPool, TheSweepTakesOneLongIdleInstanceASecondButNeverTheLast) {
    pool->Alloc(2, "pebble");
    Time::SkipReal(181);
    // The idle age grows in real time but the sweep needs scaled time: at scale 0 all 3 stay, then
    // they go one by one down to 1.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(IdleCount(), 3);
    Time::SetScale(1);
    RunSeconds(1.1f);
    EXPECT_EQ(IdleCount(), 2);
    RunSeconds(3);
    EXPECT_EQ(IdleCount(), 1);
}

TEST_F(ObjectPool, AnUnknownNameGivesNoneAndDestroyedInstancesAreNotHandedOut) {
    EXPECT_FALSE(pool->Take("boulder"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("JxObjectPool.Take - boulder"));
    EXPECT_FALSE(pool->node->Find("boulder"));

    const Ref<Node> lost = pool->Take("pebble");
    pool->Return(lost);
    lost->Destroy();
    // The pool's one idle instance is gone by now, so Take has to come up with another.
    RunFrames();
    EXPECT_TRUE(pool->Take("pebble"));
}

} // namespace
} // namespace kv
