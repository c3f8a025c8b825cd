/*
 * Keeps a tree of nodes together with what derives from it: drawing order, transforms, displayed
 * colours and the running state. The children are sorted by local z-order, and each one's parent_
 * must agree with the list that holds it. Colour and opacity are pushed down the tree on a change,
 * while world transforms are multiplied up the parents when asked for. Hooks and callbacks may
 * rearrange the tree, so the code around them holds references, goes over copies and checks again.
 */
#include "platform/scene/node.h"

#include <glm/matrix.hpp>

#include <ranges>

namespace platform {
namespace {

// Climbs from `node` through its parents. addChild uses this to refuse a node that is this one or
// an ancestor of it, which would close a loop.
bool isAtOrAbove(const Node& candidate, const Node* node) {
  while (node && node != &candidate) node = node->parent();
  return node != nullptr;
}

template <class Range, class Predicate>
auto* firstWhere(const Range& holders, Predicate predicate) {
  const auto found = std::ranges::find_if(holders, [&](const auto& holder) { return predicate(*holder); });
  return found == holders.end() ? nullptr : found->get();
}

// Calls `onChild` and `onSelf` in drawing order.
template <class OnChild, class OnSelf>
void inDrawingOrder(const Node::Children& children, OnChild onChild, OnSelf onSelf) {
  // Relies on the sorted list: children with a negative z-order come before the node itself, and
  // so lie beneath it.
  auto child = children.begin();
  for (; child != children.end() && (*child)->localZOrder() < 0; ++child) onChild(**child);
  onSelf();
  for (; child != children.end(); ++child) onChild(**child);
}

}  // namespace

Node::~Node() {
  stopAllActions();
  // A child that is also held elsewhere outlives this node and must not point back to it.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(const IntrusivePtr<Node>& child) {
  if (!child || isAtOrAbove(*child, this)) return;

  // `child` may be an entry of the very list that it is about to leave.
  const IntrusivePtr<Node> node = child;  // NOLINT(performance-unnecessary-copy-initialization)
  // The old parent is left first, so that the exit hooks run while the node is still in its place
  // there. The displayed values need the new parent_, and the entry hook comes last, when the node
  // is fully in place.
  node->leaveParent();
  insertInOrder(node);
  node->parent_ = this;
  node->refreshDisplayedColor();
  node->refreshDisplayedOpacity();
  if (running_) node->onEnter();
}

void Node::addChild(const IntrusivePtr<Node>& child, int localZOrder) {
  // Set before the insertion, which sorts by it.
  if (child) child->setLocalZOrder(localZOrder);
  addChild(child);
}

void Node::addChild(const IntrusivePtr<Node>& child, int localZOrder, int tag) {
  if (child) child->setTag(tag);
  addChild(child, localZOrder);
}

void Node::addChild(const IntrusivePtr<Node>& child, int localZOrder, std::string name) {
  if (child) child->setName(std::move(name));
  addChild(child, localZOrder);
}

void Node::removeFromParent() {
  // The parent's list may hold the last reference.
  const IntrusivePtr<Node> self(this);
  leaveParent();
  // Stops the actions of the whole subtree. A move through addChild uses leaveParent alone and
  // does not do this.
  walk(&Node::stopAllActions);
}

Node* Node::getChildByName(std::string_view name) const {
  if (name.empty()) return nullptr;
  return firstWhere(children_, [&](const Node& child) { return child.name_ == name; });
}

Node* Node::getChildByTag(int tag) const {
  if (tag == kNoTag) return nullptr;
  return firstWhere(children_, [&](const Node& child) { return child.tag_ == tag; });
}

void Node::walk(const std::function<void(Node&)>& function) {
  inDrawingOrder(
      children_, [&](Node& child) { child.walk(function); }, [&] { function(*this); });
}

// Both go over a copy of the children, because a hook may add or remove any of them.
void Node::onEnter() {
  running_ = true;
  for (const auto& child : Children(children_)) {
    // An earlier hook may have taken this node off the stage, moved the child away, or already
    // entered it through addChild.
    if (running_ && child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  const IntrusivePtr<Node> self(this);
  running_ = false;
  for (const auto& child : Children(children_)) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
  // Called through a copy, so the callback may replace exitCallback_ while it runs.
  if (const auto callback = exitCallback_) callback();
}

const Transform& Node::transformToParent() const {
  if (!transformToParent_) {
    // Equal values in both parts turn the node clockwise: at 90 degrees and scale 1, `right` is
    // (0, -1) and `up` is (1, 0). Unequal values tilt the axes separately.
    const Vec2 turn = glm::radians(rotationSkew_);
    const Vec2 shear = glm::tan(glm::radians(skew_));
    const Vec2 right = Vec2(std::cos(turn.y), -std::sin(turn.y)) * scale_.x;
    const Vec2 up = Vec2(std::sin(turn.x), std::cos(turn.x)) * scale_.y;
    const Vec2 xAxis = right + up * shear.y;
    const Vec2 yAxis = up + right * shear.x;
    const Vec2 pivot = anchor_ * contentSize_.extent();
    // Puts the anchor, not the corner, at position_. An unturned, unscaled node of 100 by 40 with
    // anchor (0.5, 0.5) at (200, 100) has its origin at (150, 80).
    const Vec2 origin = position_ - xAxis * pivot.x - yAxis * pivot.y;
    transformToParent_.emplace(Vec3(xAxis, 0), Vec3(yAxis, 0), Vec3(origin, 1));
  }
  return *transformToParent_;
}

Transform Node::transformToWorld() const {
  return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

Vec2 Node::toWorld(Vec2 localPoint) const { return transformed(transformToWorld(), localPoint); }

Vec2 Node::toLocal(Vec2 worldPoint) const {
  return transformed(glm::inverse(transformToWorld()), worldPoint);
}

Rect Node::boundingBox() const {
  const auto [width, height] = contentSize_;
  // Once the node is turned, skewed or mirrored, any corner may be an extreme, so all four are
  // compared.
  Vec2 low = transformed(transformToParent(), {0, 0});
  Vec2 high = low;
  for (const Vec2 corner : {Vec2(width, 0), Vec2(0, height), Vec2(width, height)}) {
    low = glm::min(low, transformed(transformToParent(), corner));
    high = glm::max(high, transformed(transformToParent(), corner));
  }
  return Rect::between(low, high);
}

void Node::setLocalZOrder(int zOrder) {
  if (std::exchange(localZOrder_, zOrder) == zOrder || !parent_) return;
  const IntrusivePtr<Node> self(this);
  // Taken out and put back to keep the list sorted; the node lands after siblings of equal
  // z-order.
  if (std::erase(parent_->children_, self) > 0) parent_->insertInOrder(self);
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::setColor(Color color) {
  color_ = color;
  refreshDisplayedColor();
}

void Node::setOpacity(std::uint8_t opacity) {
  opacity_ = opacity;
  refreshDisplayedOpacity();
}

void Node::setCascadesOpacity(bool cascades) {
  cascadesOpacity_ = cascades;
  refreshDisplayedOpacity();
}

void Node::setCascadesColor(bool cascades) {
  cascadesColor_ = cascades;
  refreshDisplayedColor();
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
  // Set before the loop, because the children read it.
  displayedOpacity_ = modulate(opacity_, parentOpacity);
  for (const auto& child : children_) child->refreshDisplayedOpacity();
}

void Node::runAction(const ActionPtr& action) {
  if (!action || action->isRunning()) return;
  // Listed before it starts, so code that runs during the start can already find it here.
  actions_.push_back(action);
  action->start(*this);
}

Action* Node::getActionByTag(int tag) const {
  // Searched from the newest, so the latest of several actions with one tag is found.
  return firstWhere(actions_ | std::views::reverse,
                    [&](const Action& action) { return action.tag() == tag; });
}

void Node::stopAction(Action& action) {
  // Stopped before it leaves the list, which may hold the last reference to it.
  action.stop();
  std::erase(actions_, ActionPtr(&action));
}

void Node::stopActionByTag(int tag) {
  if (Action* const action = getActionByTag(tag)) stopAction(*action);
}

void Node::stopAllActions() {
  // The exchange empties the member first, so whatever a stop sets off cannot alter the list being
  // walked.
  for (const ActionPtr& action : std::exchange(actions_, {})) action->stop();
}

void Node::visit(Renderer& renderer, const Transform& parentTransform) {
  if (!visible_) return;
  const Transform toWorld = parentTransform * transformToParent();
  inDrawingOrder(
      children_, [&](Node& child) { child.visit(renderer, toWorld); }, [&] { draw(renderer, toWorld); });
}

Rgba Node::tint() const {
  return {displayedColor_.fractions(), static_cast<float>(displayedOpacity_) / kOpaque};
}

void Node::insertInOrder(const IntrusivePtr<Node>& child) {
  const auto zOrder = [](const IntrusivePtr<Node>& node) { return node->localZOrder_; };
  // Equal z-orders keep their order of arrival: among -1, 0, 0 and 5, a new 0 goes in just before
  // the 5.
  children_.insert(std::ranges::upper_bound(children_, child->localZOrder_, {}, zOrder), child);
}

void Node::leaveParent() {
  if (parent_ && running_) onExit();
  // Asked again, because the exit hook may have removed this node itself.
  if (parent_ && std::erase(parent_->children_, IntrusivePtr<Node>(this)) > 0) parent_ = nullptr;
}

void Node::refreshDisplayedColor() {
  // The parent's displayed colour already includes what cascades from above it, so looking one
  // level up is enough.
  displayedColor_ = modulate(color_, parent_ && parent_->cascadesColor_ ? parent_->displayedColor_ : kWhite);
  for (const auto& child : children_) child->refreshDisplayedColor();
}

void Node::refreshDisplayedOpacity() {
  updateDisplayedOpacity(parent_ && parent_->cascadesOpacity_ ? parent_->displayedOpacity_ : kOpaque);
}

}  // namespace platform
