/*
 * Tests the small templates that the framework rests on: lazy services, listeners with ids,
 * creation through init() and the counted pointer. The counters in Counted and Refusing are static
 * and not reset, so each expected number assumes that one test alone uses the type, once in a
 * process.
 */
#include <gmock/gmock.h>

#include <vector>

#include "framework/core/observer.h"
#include "framework/core/singlton.h"
#include "framework/core/vocabulary.h"

namespace scarecrow {
namespace {

struct Counted final : Singlton<Counted> {
  Counted() { ++constructed; }
  // Notes the count at the time of the call: a 1 shows that the constructor ran before, and the
  // list's length shows how often this was called.
  void onCreate() override { created.push_back(constructed); }

  static inline int constructed = 0;
  static inline std::vector<int> created;
};

TEST(Singlton, IsMadeOnFirstUseAndThenCreatedOnce) {
  EXPECT_EQ(Counted::constructed, 0);
  Counted* const first = Counted::shared();
  EXPECT_EQ(Counted::shared(), first);
  EXPECT_EQ(Counted::constructed, 1);
  EXPECT_EQ(Counted::created, std::vector{1});  // After the constructor, and once.
}

TEST(Observer, CallsItsListenersByIdUnlessBlocked) {
  struct Login;
  Observer<Login, std::function<void(bool)>> observer;
  std::vector<int> heard;
  observer.add(5, [&](bool) { heard.push_back(5); });
  observer.add(2, [&](bool) { heard.push_back(2); });
  // 5 was added first, yet 2 is heard first: the ids decide the order.
  observer.pushEvent(true);
  EXPECT_EQ(heard, (std::vector{2, 5}));

  // No listener has the id 7, and removing it changes nothing.
  observer.remove(7);
  observer.remove(5);
  observer.block();
  // An event raised while blocked is dropped, not kept for later, so 2 is heard once more and not
  // twice.
  observer.pushEvent(true);
  observer.unblock();
  observer.pushEvent(false);
  EXPECT_EQ(heard, (std::vector{2, 5, 2}));

  EXPECT_EQ(observer.add([](bool) {}), 0);
  EXPECT_EQ(observer.add([](bool) {}), 1);
  EXPECT_EQ(observer.add([](bool) {}), 3);  // 2 is taken.
}

struct Refusing : Node {
  ~Refusing() override { ++destroyed; }
  bool init(bool accept) { return accept; }
  static inline int destroyed = 0;
};

TEST(Create, GivesTheOnlyHolderOrNothingWhenInitRefuses) {
  const auto accepted = makeAndInit<Refusing>(true);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->referenceCount(), 1);

  // The refused object is destroyed at once, while `accepted` still holds the first, hence a count
  // of 1.
  EXPECT_FALSE(makeAndInit<Refusing>(false));
  EXPECT_EQ(Refusing::destroyed, 1);
}

TEST(IntrusivePtr, RetainsTheNewObjectBeforeReleasingTheOld) {
  IntrusivePtr<Node> holder;
  IntrusivePtr<Node> parent = make<Node>();
  parent->addChild(make<Node>());
  Node* const only = parent->getChildren().front().get();
  holder = parent;
  parent = nullptr;
  // The child's only holder is its parent, which the holder alone keeps. Moving the holder to the child
  // must not free it on the way.
  holder.reset(only);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->referenceCount(), 1);
  EXPECT_EQ(holder->parent(), nullptr);

  // Releasing before retaining would destroy the object here, as this holder has its only
  // reference.
  holder.reset(only);
  EXPECT_EQ(holder->referenceCount(), 1);
}

}  // namespace
}  // namespace scarecrow
