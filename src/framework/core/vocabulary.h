#pragma once

#include "platform/scene/node.h"

// The few names of the platform that the game uses on nearly every line.
namespace scarecrow {

using platform::ActionPtr;
using platform::IntrusivePtr;
using platform::make;
using platform::Node;
using platform::Rect;
using platform::Size;
using platform::Vec2;

// What a button does, given the button.
using Callback = std::function<void(Node& sender)>;

// The body of most `create`s: a new object after its `init`, or nothing when that refuses.
template <class T, class... Arguments>
IntrusivePtr<T> makeAndInit(Arguments&&... arguments) {
  auto object = make<T>();
  return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

}  // namespace scarecrow
