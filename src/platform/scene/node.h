#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/actions/action.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/input/input_listener.h"

namespace platform {

class Renderer;

// A place in the scene graph. A node owns its children and its actions. Children are measured from their
// parent's bottom left corner, and angles are in degrees, clockwise.
class Node : public RefCounted, public InputListener {
 public:
  using Children = std::vector<IntrusivePtr<Node>>;

  static constexpr int kNoTag = -1;
  static constexpr Vec2 kCentre{0.5f, 0.5f};

  Node() = default;
  ~Node() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  Node* parent() const { return parent_; }

  // A child that has a parent leaves it. Adding nothing, or an ancestor, does nothing.
  virtual void addChild(const IntrusivePtr<Node>& child);
  void addChild(const IntrusivePtr<Node>& child, int localZOrder);
  void addChild(const IntrusivePtr<Node>& child, int localZOrder, int tag);
  void addChild(const IntrusivePtr<Node>& child, int localZOrder, std::string name);

  // Stops the actions of the whole subtree too.
  void removeFromParent();

  // In drawing order.
  virtual const Children& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return getChildren().size(); }
  virtual Node* getChildByName(std::string_view name) const;
  Node* getChildByTag(int tag) const;

  // Calls `function` on this node and all below it, in drawing order. It must leave the tree as it is.
  virtual void walk(const std::function<void(Node&)>& function);

  // Between its entering the stage and its leaving it, a node's actions run and it hears input.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();
  void setExitCallback(std::function<void()> callback) { exitCallback_ = std::move(callback); }

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { reshape(position_, position); }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { reshape(scale_, scale); }
  void setScale(float scale) { setScale(Vec2(scale)); }
  float rotation() const { return rotationSkew_.x; }
  void setRotation(float angle) { setRotationSkew(Vec2(angle)); }
  // The rotations of the vertical and of the horizontal edges, one by one.
  Vec2 rotationSkew() const { return rotationSkew_; }
  void setRotationSkew(Vec2 angles) { reshape(rotationSkew_, angles); }
  Vec2 skew() const { return skew_; }
  void setSkew(Vec2 angles) { reshape(skew_, angles); }
  // The point that is placed, and that the node scales and turns about, in fractions of its content size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { reshape(anchor_, anchor); }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size size) { reshape(contentSize_, size); }

  const Transform& transformToParent() const;
  Transform transformToWorld() const;
  Vec2 toWorld(Vec2 localPoint) const;
  Vec2 toLocal(Vec2 worldPoint) const;
  // In the parent's coordinates.
  Rect boundingBox() const;

  // Orders siblings. Children below 0 are drawn under their parent.
  int localZOrder() const { return localZOrder_; }
  void setLocalZOrder(int zOrder);
  // Orders the whole scene, ahead of the tree. Children do not inherit it.
  float globalZOrder() const { return globalZOrder_; }
  void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Visible, and so are all its ancestors.
  bool isShown() const;

  Color color() const { return color_; }
  void setColor(Color color);
  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t opacity);

  // A node that cascades multiplies its children's colour, or opacity, by its own displayed one.
  bool cascadesOpacity() const { return cascadesOpacity_; }
  void setCascadesOpacity(bool cascades);
  void setCascadesColor(bool cascades);
  Color displayedColor() const { return displayedColor_; }
  std::uint8_t displayedOpacity() const { return displayedOpacity_; }
  virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);

  // Starts the action at once; its time passes only while the node is running. Nothing runs nothing.
  void runAction(const ActionPtr& action);
  const std::vector<ActionPtr>& actions() const { return actions_; }
  // The one started last, of those that bear the tag.
  Action* getActionByTag(int tag) const;
  void stopAction(Action& action);
  void stopActionByTag(int tag);
  void stopAllActions();

  // For the nodes that move by themselves, without actions.
  virtual bool needsUpdates() const { return false; }
  virtual void update(float /*seconds*/) {}

  virtual void visit(Renderer& renderer, const Transform& parentTransform);

 protected:
  virtual void draw(Renderer&, const Transform& /*toWorld*/) {}

  // The displayed colour and opacity, as the renderer takes them.
  Rgba tint() const;

  // For a node that is kept outside the list of children, and that its keeper enters, walks and visits.
  static void setParentOf(Node& node, Node* parent) { node.parent_ = parent; }

 private:
  template <class T>
  void reshape(T& field, T value) {
    field = value;
    transformToParent_.reset();
  }

  void insertInOrder(const IntrusivePtr<Node>& child);
  void leaveParent();
  void refreshDisplayedColor();
  void refreshDisplayedOpacity();

  // What every frame reads comes first, so that a frame touches few cache lines of each node.
  Node* parent_ = nullptr;
  Children children_;
  std::vector<ActionPtr> actions_;
  bool visible_ = true;
  bool running_ = false;
  bool cascadesColor_ = false;
  bool cascadesOpacity_ = false;
  std::uint8_t opacity_ = kOpaque;
  std::uint8_t displayedOpacity_ = kOpaque;
  Color displayedColor_ = kWhite;
  float globalZOrder_ = 0;

  Vec2 position_{0, 0};
  Vec2 scale_{1, 1};
  Vec2 rotationSkew_{0, 0};
  Vec2 skew_{0, 0};
  Vec2 anchor_{0, 0};
  Size contentSize_;
  mutable std::optional<Transform> transformToParent_;

  std::string name_;
  int tag_ = kNoTag;
  int localZOrder_ = 0;
  Color color_ = kWhite;
  std::function<void()> exitCallback_;
};

}  // namespace platform
