/*
 * Checks that counted objects live as long as they are held, and that a release pool keeps what it
 * is given until a drain. Tracked objects add their ids to a shared list as they end, so the list
 * shows which have gone and in what order.
 */
#include "platform/core/ref_counted.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/core/intrusive_ptr.h"
#include "platform/core/release_pool.h"

namespace platform {
namespace {

// Notes its end, and may put another object in the pool as it goes.
class Tracked : public RefCounted {
 public:
  Tracked(std::vector<int>& ended, IntrusivePtr<Tracked> leavesBehind = nullptr)
      : ended_(ended), leavesBehind_(std::move(leavesBehind)) {}
  ~Tracked() override {
    ended_.push_back(id());
    if (leavesBehind_) ReleasePool::get().add(leavesBehind_);
  }

 private:
  std::vector<int>& ended_;
  IntrusivePtr<Tracked> leavesBehind_;
};

TEST(RefCounted, EachObjectHasAnIdOfItsOwnAndLivesWhileItIsHeld) {
  std::vector<int> ended;
  std::set<int> ids;
  for (int i = 0; i < 100; ++i) {
    const auto object = make<Tracked>(ended);
    EXPECT_GT(object->id(), 0);
    EXPECT_TRUE(ids.insert(object->id()).second);
  }
  EXPECT_EQ(ended.size(), 100U);

  const int living = RefCounted::liveObjects();
  IntrusivePtr<Tracked> first = make<Tracked>(ended);
  const IntrusivePtr<Tracked> second = first;
  EXPECT_EQ(first->referenceCount(), 2);
  first = second;
  // Resetting to the object already held must neither end it nor count it twice.
  first.reset(first.get());
  EXPECT_EQ(second->referenceCount(), 2);
  first.reset();
  EXPECT_EQ(second->referenceCount(), 1);
  EXPECT_EQ(RefCounted::liveObjects(), living + 1);
}

TEST(ReleasePool, KeepsObjectsUntilItIsDrainedEvenThoseAddedWhileItDrains) {
  // Tracked adds to ReleasePool::get(), and the last drain below expects that object here, so
  // get() has to give this pool while it exists.
  ReleasePool pool;
  std::vector<int> ended;
  IntrusivePtr<Tracked> last = make<Tracked>(ended);
  const int lastId = last->id();
  const int firstId = pool.add(make<Tracked>(ended, last))->id();
  pool.add(IntrusivePtr<Tracked>());
  EXPECT_THAT(ended, testing::IsEmpty());

  pool.drain();
  EXPECT_THAT(ended, testing::ElementsAre(firstId));
  // From here the pool alone holds the object: it came in during the first drain and has to wait
  // for the next.
  last.reset();
  EXPECT_THAT(ended, testing::ElementsAre(firstId));
  pool.drain();
  EXPECT_THAT(ended, testing::ElementsAre(firstId, lastId));
}

}  // namespace
}  // namespace platform
