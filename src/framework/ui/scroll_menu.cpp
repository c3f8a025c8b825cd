/*
 * Lays menu items out on a grid and turns touches into taps or drags. A touch marks an item at its
 * start; if scrolling is on and the finger travels past the threshold, the item is let go and
 * later moves shift the content instead. Scrolling moves the children, not the container, and
 * `scrollPosition_` records the offset. Offsets pass through `fitPosition`, which derives its
 * limits from the window, the content size and the sign of the cell size, so these must be set
 * before a drag.
 */
#include "framework/ui/scroll_menu.h"

#include <ranges>

#include "platform/actions/easing.h"
#include "platform/actions/tweens.h"

namespace scarecrow {
namespace {

constexpr float kDragThreshold = 5;
constexpr float kGlideSeconds = 0.2f;

// An offset that lies exactly on the far limit is kept, so that a last, partly filled page stays in view.
float snapped(float offset, float cell, float farLimit) {
  // Rounds to a whole number of cells: with a cell of 100, -130 gives -100 and -160 gives -200.
  // With a cell of -100, 130 gives 100.
  return cell == 0 || offset == farLimit ? offset : -cell * std::trunc(0.5f - offset / cell);
}

}  // namespace

bool ScrollMenu::init() {
  const Size design = platform::View::get().designSize();
  setContentSize(design);
  setScissorRect({.size = design});
  setTouchEnabled(true);
  return true;
}

void ScrollMenu::align(int columns) {
  if (gridSize_ == Size{}) return;
  setAlignedColums(std::max(columns, 1));

  Vec2 low{0, 0};
  Vec2 high{0, 0};
  for (int index = 0; const auto& item : items_) {
    const Vec2 cell(index % alignedColums_, index / alignedColums_);
    // Half a cell leads to the cell's centre, also for negative sizes. With three columns and
    // cells of 100 by 50, item 4 falls in cell (1, 1) and stands at (150, 75) from the start.
    const Vec2 position = alignedStartPosition_ + gridSize_.extent() * (cell + 0.5f);
    const Vec2 reach = item->contentSize().extent() * item->anchor();
    item->setPosition(position);
    low = glm::min(low, position - reach);
    high = glm::max(high, position + reach);
    ++index;
  }
  setContentSize(Size::of(high - low));
}

void ScrollMenu::addItem(const IntrusivePtr<MenuItem>& item) {
  if (!item) return;
  addChild(item);
  items_.push_back(item);
}

ScrollMenu::Button::Ptr ScrollMenu::push(Text normal, Text selected, Text disabled, Text font, Text text,
                                         Callback callback) {
  auto item = Button::create(normal, selected, disabled, font, text, std::move(callback));
  addItem(item);
  return item;
}

ScrollMenu::Button::Ptr ScrollMenu::push(Text normal, Text selected, Text font, Text text,
                                         Callback callback) {
  return push(normal, selected, normal, font, text, std::move(callback));
}

ScrollMenu::Button::Ptr ScrollMenu::push(Text normal, Text selected, Callback callback) {
  return push(normal, selected, normal, "", "", std::move(callback));
}

ScrollMenu::Button::Ptr ScrollMenu::push(Text normal, Callback callback) {
  return push(normal, normal, normal, "", "", std::move(callback));
}

void ScrollMenu::removeAllItems() {
  for (const auto& item : std::exchange(items_, {})) item->removeFromParent();
}

platform::MenuItem* ScrollMenu::getItemByName(std::string_view name) const {
  const auto found = std::ranges::find(items_, name, [](const auto& item) { return item->name(); });
  return name.empty() || found == items_.end() ? nullptr : found->get();
}

platform::MenuItem* ScrollMenu::getItemForTouch(const Touch& touch) const {
  const Vec2 point = toLocal(touch.location);
  if (scrollEnabled_ && !checkTouchInScissorArea(point)) return nullptr;
  // Backwards, so that where items overlap the one added last takes the touch.
  for (const auto& item : items_ | std::views::reverse) {
    if (checkPointInNode(item.get(), point)) return item.get();
  }
  return nullptr;
}

Node* ScrollMenu::getChildByName(std::string_view name) const {
  Node* const clipped = container().getChildByName(name);
  return clipped ? clipped : Scissor::getChildByName(name);
}

void ScrollMenu::select(MenuItem* item) {
  unselect(selectedItem_.get());
  selectedItem_ = item;
  if (item) item->selected();
}

void ScrollMenu::unselect(MenuItem* item) {
  if (item) item->unselected();
  selectedItem_.reset();
}

void ScrollMenu::activate(MenuItem* item) {
  if (!item || item != selectedItem_.get()) return;
  // `unselect` drops the menu's reference and the callback may remove the item, so this one keeps
  // it alive until `activate` returns.
  const IntrusivePtr<MenuItem> held(item);
  unselect(item);
  item->activate();
}

bool ScrollMenu::onTouchBegan(const Touch& touch) {
  if (!touchEnabled_ || !isShown()) return false;
  touchedItem_ = getItemForTouch(touch);
  if (touchedItem_) select(touchedItem_.get());
  // With scrolling on, a touch between items is claimed too, since it may become a drag.
  return scrollEnabled_ ? checkTouchInScissorArea(toLocal(touch.start)) : static_cast<bool>(touchedItem_);
}

void ScrollMenu::onTouchMoved(const Touch& touch) {
  if (!touchEnabled_) return;

  if (scrollEnabled_ && scrolling_) {
    scrollMoved(touch);
  } else if (scrollEnabled_ && glm::distance(touch.start, touch.location) > kDragThreshold) {
    scrollBegan(touch);
    // Letting go of the touched item here means that lifting the finger after a drag activates
    // nothing.
    unselect(std::exchange(touchedItem_, nullptr).get());
  }

  MenuItem* const item = getItemForTouch(touch);
  // Sliding off the item shows it released and sliding back shows it pressed; other items do not
  // react.
  if (item != selectedItem_.get()) unselect(selectedItem_.get());
  if (item && !selectedItem_ && item == touchedItem_.get()) select(item);
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
  if (!touchEnabled_) return;
  if (scrollEnabled_ && scrolling_) scrollEnded(touch);
  if (MenuItem* const item = getItemForTouch(touch); item == touchedItem_.get()) activate(item);
  selectedItem_.reset();
  touchedItem_.reset();
}

void ScrollMenu::onTouchCancelled(const Touch& touch) {
  if (scrollEnabled_ && scrolling_) scrollCanceled(touch);
  unselect(touchedItem_.get());
}

void ScrollMenu::scrollMoved(const Touch& touch) {
  const Vec2 fitted = fitPosition(scrollPosition_ + touch.delta());
  // Only the part left after clamping moves the children. At -290 with a limit of -300, a drag of
  // -20 shifts them by -10.
  const Vec2 shift = (fitted - scrollPosition_) * Vec2(allowScrollByX_, allowScrollByY_);
  scrollPosition_ = fitted;
  for (const auto& child : getChildren()) child->setPosition(child->position() + shift);
}

void ScrollMenu::scrollEnded(const Touch&) {
  namespace actions = platform::actions;
  const Vec2 target = fitPositionByGrid();
  for (const auto& child : getChildren()) {
    const ActionPtr move = actions::moveTo(kGlideSeconds, child->position() + target - scrollPosition_);
    child->runAction(actions::ease(move, actions::Easing::kOut, actions::backCurve));
  }
  scrollPosition_ = target;
  scrolling_ = false;
}

Vec2 ScrollMenu::fitPosition(Vec2 offset) const {
  const Vec2 spare = spareRoom();
  const bool growsForwards = allowScrollByY_ ? gridSize_.height > 0 : !allowScrollByX_ || gridSize_.width > 0;
  // Taking the limit at zero last holds content smaller than the window at zero. A window of 300
  // over content of 500 allows offsets from -200 to 0.
  if (growsForwards) return glm::min(glm::max(offset, spare), 0.0f);
  return glm::max(glm::min(offset, Vec2(spare.x, -spare.y)), 0.0f);
}

Vec2 ScrollMenu::fitPositionByGrid(Vec2) const {
  const Vec2 spare = spareRoom();
  Vec2 offset = scrollPosition_;
  if (allowScrollByX_) offset.x = snapped(offset.x, gridSize_.width, spare.x);
  if (allowScrollByY_)
    offset.y = snapped(offset.y, gridSize_.height, gridSize_.height < 0 ? -spare.y : spare.y);
  // Rounding may pass the end: with a spare of -280 and cells of 100, -270 snaps to -300 and is
  // brought back to -280.
  return fitPosition(offset);
}

}  // namespace scarecrow
