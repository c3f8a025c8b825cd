#pragma once

#include <map>
#include <string>

#include "framework/core/singlton.h"
#include "framework/core/vocabulary.h"

namespace scarecrow {

// The classes that scene files can name: nodes by their "type", and events by their tag.
class Factory final : public Singlton<Factory> {
 public:
  using Product = IntrusivePtr<platform::RefCounted>;

  class IObject : public platform::RefCounted {
   public:
    virtual Product build() = 0;
  };

  template <class T>
  class Object : public IObject {
   public:
    Product build() override {
      if constexpr (requires {
                      { T::create() } -> std::same_as<IntrusivePtr<T>>;
                    }) {
        return T::create();
      } else if constexpr (requires(T object) { object.init(); }) {
        return makeAndInit<T>();
      } else {
        return make<T>();
      }
    }
  };

  // For a class that is made from another object, which it is to get later.
  template <class T>
  class ObjectPointer : public IObject {
   public:
    Product build() override { return make<T>(nullptr); }
  };

  Factory();

  template <class T>
  void book(const std::string& key) {
    creators_[key] = make<Object<T>>();
  }

  template <class T>
  void book_pointer(const std::string& key) {
    creators_[key] = make<ObjectPointer<T>>();
  }

  // Empty, and logged, when the key is not booked.
  Product build(const std::string& key) const;

  // Also empty when the key's class is not a T.
  template <class T>
  IntrusivePtr<T> build(const std::string& key) const {
    return dynamic_cast<T*>(build(key).get());
  }

 private:
  std::map<std::string, IntrusivePtr<IObject>> creators_;
};

}  // namespace scarecrow
