#pragma once

#include "framework/loader/extended_nodes.h"

namespace scarecrow {

// A layer over the home scene that reports when it opens and when it closes.
class DialogLayer : public LayerExt {
 public:
  void setEnterCallback(Callback callback) { enterCallback_ = std::move(callback); }
  void setExitCallback(Callback callback) { exitCallback_ = std::move(callback); }

  void onEnterCallback() {
    if (enterCallback_) enterCallback_(*this);
  }
  void onExitCallback() {
    if (exitCallback_) exitCallback_(*this);
  }

 private:
  Callback enterCallback_;
  Callback exitCallback_;
};

}  // namespace scarecrow
