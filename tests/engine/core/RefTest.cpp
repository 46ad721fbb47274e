/*
 * Follows reference counts through autorelease pools, containers and smart pointers by counting
 * destructor runs. An object starts with one reference, which autorelease() leaves for the pool to
 * drop, so clearing the pool destroys whatever nobody else has retained. Most tests drain the pool
 * early to show who else still holds the object.
 */
#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Map.h"
#include "engine/core/Ref.h"
#include "engine/core/RefArray.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"

using namespace engine;

namespace {

// Adds one to the caller's counter when destroyed. The counter is held by address, so it must
// outlive the object.
struct Tracked : Ref {
    explicit Tracked(int* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { ++*destroyed_; }
    static Tracked* create(int* destroyed) {
        auto* t = new Tracked(destroyed);
        // Hands the initial reference to the current pool; the caller gets a pointer it does not
        // own and must retain to keep.
        t->autorelease();
        return t;
    }
    int* destroyed_;
};

} // namespace

TEST(RefTest, AutoreleasedObjectLivesUntilThePoolDrains) {
    AutoreleasePool pool;
    int destroyed = 0;
    Tracked* t = Tracked::create(&destroyed);
    EXPECT_EQ(t->getReferenceCount(), 1u);
    EXPECT_TRUE(pool.contains(t));
    pool.clear();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, RetainKeepsObjectAcrossADrain) {
    AutoreleasePool pool;
    int destroyed = 0;
    Tracked* t = Tracked::create(&destroyed);
    t->retain();
    pool.clear();
    EXPECT_EQ(destroyed, 0);
    t->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, ObjectsAutoreleasedDuringADrainWaitForTheNextOne) {
    struct Chain : Ref {
        explicit Chain(int* d, Ref* next) : d_(d), next_(next) {}
        // Autoreleases its successor while the pool is draining, which adds to the pool in the
        // middle of clear().
        ~Chain() override {
            ++*d_;
            if (next_) next_->autorelease();
        }
        int* d_;
        Ref* next_;
    };
    AutoreleasePool pool;
    int destroyed = 0;
    auto* second = new Chain(&destroyed, nullptr);
    (new Chain(&destroyed, second))->autorelease();
    // The first clear() destroys one link. The second was added during that drain and needs
    // another.
    pool.clear();
    EXPECT_EQ(destroyed, 1);
    pool.clear();
    EXPECT_EQ(destroyed, 2);
}

TEST(RefTest, ContainersRetainWhatTheyHold) {
    AutoreleasePool pool;
    int destroyed = 0;
    Vector<Tracked*> list;
    Map<std::string, Tracked*> map;
    {
        Tracked* a = Tracked::create(&destroyed);
        Tracked* b = Tracked::create(&destroyed);
        list.pushBack(a);
        list.pushBack(b);
        map.insert("a", a);
        // Drops the pool's references, leaving `a` held by the list and the map and `b` by the
        // list alone.
        pool.clear();
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(list.indexOf(b), 1);
        // Destroys `b`, so the pointer must not be used after this line.
        list.eraseObject(b);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(map.at("a"), a);
        EXPECT_EQ(map.at("missing"), nullptr);
    }
    // `a` survives because the map still holds it.
    list.clear();
    EXPECT_EQ(destroyed, 1);
    map.insert("a", Tracked::create(&destroyed));  // replaces and releases the old value
    EXPECT_EQ(destroyed, 2);
    // The replacement is still held by the pool as well, so it takes both clears to bring the
    // count to 3.
    map.clear();
    pool.clear();
    EXPECT_EQ(destroyed, 3);
}

TEST(RefTest, CopiedVectorHoldsItsOwnReferences) {
    AutoreleasePool pool;
    int destroyed = 0;
    Vector<Tracked*> copy;
    {
        Vector<Tracked*> original{Tracked::create(&destroyed)};
        copy = original;
    }
    pool.clear();
    EXPECT_EQ(destroyed, 0);
    // The original vector and the pool have let go, which leaves one reference: the copy's own.
    EXPECT_EQ(copy.front()->getReferenceCount(), 1u);
}

TEST(RefTest, RefPtrHoldsAndReleases) {
    AutoreleasePool pool;
    int destroyed = 0;
    RefPtr<Tracked> holder = Tracked::create(&destroyed);
    pool.clear();
    EXPECT_EQ(destroyed, 0);
    RefPtr<Tracked> second = holder;
    // `second` took its own reference, so emptying one holder does not destroy the object.
    holder = nullptr;
    EXPECT_EQ(destroyed, 0);
    second.reset();
    EXPECT_EQ(destroyed, 1);

    // Takes over the reference from `new` instead of adding one. With a second retain the count
    // would be 2 and the object would leak.
    auto adopted = adoptRef(new Tracked(&destroyed));
    EXPECT_EQ(adopted->getReferenceCount(), 1u);
}

TEST(RefTest, RefArrayHoldsObjectsAndAnswersOutOfRangeWithNull) {
    AutoreleasePool pool;
    int destroyed = 0;
    RefPtr<RefArray> array = RefArray::create();
    array->addObject(Tracked::create(&destroyed));
    // The array's reference is now the one keeping the object alive, so resetting the array below
    // destroys it.
    pool.clear();
    EXPECT_EQ(array->count(), 1u);
    EXPECT_NE(array->getObjectAtIndex(0), nullptr);
    EXPECT_EQ(array->getObjectAtIndex(5), nullptr);
    array.reset();
    EXPECT_EQ(destroyed, 1);
}
