/*
 * Exercises reference counting by hand, through the autorelease pool and through RefPtr.
 * Destruction is observed from outside: a Tracked object writes its id into a vector on the test's
 * stack, which must therefore outlive the object. Tests that autorelease also drain the pool
 * themselves, before that vector goes out of scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace {

using namespace engine;

// Notes its destruction; may autorelease another object from its destructor.
class Tracked : public Ref {
public:
    explicit Tracked(std::vector<int>& destroyed, int id, Tracked* handOff = nullptr)
        : _destroyed(destroyed), _id(id), _handOff(handOff) {}
    ~Tracked() override {
        _destroyed.push_back(_id);
        // Can run in the middle of a drain, so the pool may grow while it is being emptied.
        if (_handOff) _handOff->autorelease();
    }

private:
    std::vector<int>& _destroyed;
    int _id;
    Tracked* _handOff;
};

TEST(Ref, LastReleaseDestroys) {
    std::vector<int> destroyed;
    auto* object = new Tracked(destroyed, 1);
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    EXPECT_TRUE(destroyed.empty());
    object->release();
    EXPECT_EQ(destroyed, std::vector<int>{1});
}

TEST(AutoreleasePool, DrainDropsThePoolsReferencesOnly) {
    std::vector<int> destroyed;
    auto* loose = new Tracked(destroyed, 1);
    auto* kept = new Tracked(destroyed, 2);
    loose->autorelease();
    kept->autorelease();
    // The pool has the creator's reference to kept and holder adds a second, so the drain takes
    // the count from 2 to 1.
    RefPtr<Tracked> holder(kept);
    EXPECT_TRUE(AutoreleasePool::contains(loose));
    AutoreleasePool::drain();
    EXPECT_EQ(destroyed, std::vector<int>{1});
    EXPECT_FALSE(AutoreleasePool::contains(kept));
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}

TEST(AutoreleasePool, ObjectsAutoreleasedByDestructorsGoInTheSameDrain) {
    std::vector<int> destroyed;
    auto* second = new Tracked(destroyed, 2);
    (new Tracked(destroyed, 1, second))->autorelease();
    AutoreleasePool::drain();
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
}

TEST(RefPtr, CopiesAndMovesCountReferences) {
    std::vector<int> destroyed;
    auto* object = new Tracked(destroyed, 1);
    {
        RefPtr<Tracked> a(object);
        object->release();  // the creator's reference
        RefPtr<Tracked> b = a;
        EXPECT_EQ(object->getReferenceCount(), 2u);
        RefPtr<Tracked> c = std::move(b);
        // The move empties b and hands its reference to c, so the count stays 2, for a and c.
        EXPECT_FALSE(b);
        EXPECT_EQ(object->getReferenceCount(), 2u);
        a = nullptr;
        EXPECT_TRUE(destroyed.empty());
    }
    EXPECT_EQ(destroyed, std::vector<int>{1});
}

}  // namespace
