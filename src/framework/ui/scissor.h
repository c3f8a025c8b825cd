/*
 * Wraps a node class so that its children go into an inner container drawn through a clip
 * rectangle. The container is not a child of the node: only its parent pointer is set, so walking,
 * entering, leaving, opacity and drawing are each passed on to it by hand, after the base class
 * has done its part. When clipping is on, the renderer gets one command before the container's
 * content and one after it, and these set and restore the view's scissor. Both use the saved outer
 * rectangle, so they must run as a pair.
 */
#pragma once

#include <optional>

#include "framework/util/node_lookup.h"
#include "platform/app/view.h"
#include "platform/graphics/renderer.h"

namespace scarecrow {

// A node whose children live in a container that is clipped to a rectangle. Those that must not be clipped
// are the node's own, and are drawn under the container.
template <class Base>
class Scissor : public Base {
 public:
  Scissor() {
    Node::setParentOf(*container_, this);
    for (Node* const node : {static_cast<Node*>(this), container_.get()}) {
      node->setCascadesColor(true);
      node->setCascadesOpacity(true);
    }
  }
  // The container is reference counted and may be held elsewhere, so its pointer to this node is
  // cleared.
  ~Scissor() override { Node::setParentOf(*container_, nullptr); }

  using Base::addChild;
  void addChild(const IntrusivePtr<Node>& child) override {
    if (addToContainer_) {
      container_->addChild(child);
    } else {
      Base::addChild(child);
    }
  }

  // Takes what `addChild` takes.
  template <class... Placement>
  void addChildNotScissor(const IntrusivePtr<Node>& child, Placement... placement) {
    addToContainer_ = false;
    this->addChild(child, placement...);
    addToContainer_ = true;
  }

  // Children added with `addChildNotScissor` are left out of this list.
  const Node::Children& getChildren() const override { return container_->getChildren(); }

  // In this node's coordinates. Its size is not scaled with the node.
  const Rect& scissorRect() const { return scissorRect_; }
  void setScissorRect(const Rect& rect) {
    scissorRect_ = rect;
    container_->setContentSize(rect.size);
  }
  void setScissorEnabled(bool enabled) { scissorEnabled_ = enabled; }

  bool checkTouchInScissorArea(Vec2 localPoint) const {
    // The container has the window's size but not its origin, so the point is shifted: with an
    // origin of (10, 20), (15, 26) is tested as (5, 6).
    return checkPointInNode(container_.get(), localPoint - scissorRect_.origin);
  }

  void walk(const std::function<void(Node&)>& function) override {
    Base::walk(function);
    container_->walk(function);
  }

  void onEnter() override {
    Base::onEnter();
    container_->onEnter();
  }

  void onExit() override {
    Base::onExit();
    container_->onExit();
  }

  void updateDisplayedOpacity(std::uint8_t parentOpacity) override {
    Base::updateDisplayedOpacity(parentOpacity);
    container_->updateDisplayedOpacity(this->cascadesOpacity() ? this->displayedOpacity()
                                                               : platform::kOpaque);
  }

  void visit(platform::Renderer& renderer, const platform::Transform& parentTransform) override {
    // Tested here as well, because the container is drawn outside `Base::visit` and would show for
    // a hidden node.
    if (!this->isVisible()) return;
    Base::visit(renderer, parentTransform);
    if (scissorEnabled_) {
      visit_scissor(renderer, parentTransform);
    } else {
      visit_normal(renderer, parentTransform);
    }
  }

 protected:
  Node& container() const { return *container_; }

 private:
  void visit_normal(platform::Renderer& renderer, const platform::Transform& parentTransform) {
    container_->visit(renderer, parentTransform * this->transformToParent());
  }

  void visit_scissor(platform::Renderer& renderer, const platform::Transform& parentTransform) {
    beforeDraw(renderer);
    visit_normal(renderer, parentTransform);
    afterDraw(renderer);
  }

  void beforeDraw(platform::Renderer& renderer) {
    renderer.addCommand(beforeDrawCommand_, this->globalZOrder());
  }
  void afterDraw(platform::Renderer& renderer) {
    renderer.addCommand(afterDrawCommand_, this->globalZOrder());
  }

  // Within an enclosing window, only where the two meet is drawn: a window that misses it shows nothing.
  void onBeforeDraw() {
    auto& view = platform::View::get();
    const Rect window{this->toWorld(scissorRect_.origin), scissorRect_.size};
    // If the outer window spans 0 to 100 and this one 80 to 140, only 80 to 100 is drawn. The
    // outer one is kept so that `onAfterDraw` can put it back for what is drawn next.
    scissorRestored_ = view.scissor().has_value();
    if (scissorRestored_) parentScissorRect_ = *view.scissor();
    view.setScissor(scissorRestored_ ? window.intersection(parentScissorRect_) : window);
  }

  void onAfterDraw() {
    platform::View::get().setScissor(scissorRestored_ ? std::optional(parentScissorRect_) : std::nullopt);
  }

  const IntrusivePtr<Node> container_ = make<Node>();
  Rect scissorRect_;
  // Meaningful only while `scissorRestored_` is true, between the two commands.
  Rect parentScissorRect_;
  bool scissorRestored_ = false;
  const std::function<void()> beforeDrawCommand_ = [this] { onBeforeDraw(); };
  const std::function<void()> afterDrawCommand_ = [this] { onAfterDraw(); };
  bool scissorEnabled_ = false;
  bool addToContainer_ = true;
};

}  // namespace scarecrow
