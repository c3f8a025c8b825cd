#pragma once

#include "framework/ui/menu_item_image_with_text.h"
#include "framework/ui/scissor.h"
#include "platform/scene/layer.h"

namespace scarecrow {

// A menu in a clipping window. A tap activates an item; a drag moves the content, which glides to the
// nearest cell of its grid when the finger lifts.
class ScrollMenu : public Scissor<platform::Layer> {
 public:
  using MenuItem = platform::MenuItem;
  using Button = MenuItemImageWithText;
  using Touch = platform::Touch;
  using Text = const std::string&;

  static IntrusivePtr<ScrollMenu> create() { return makeAndInit<ScrollMenu>(); }
  bool init();

  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isEnabled() const { return isTouchEnabled(); }
  void setEnabled(bool enabled) { setTouchEnabled(enabled); }

  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
  bool getAllowScrollByX() const { return allowScrollByX_; }
  void setAllowScrollByX(bool allowed) { allowScrollByX_ = allowed; }
  bool getAllowScrollByY() const { return allowScrollByY_; }
  void setAllowScrollByY(bool allowed) { allowScrollByY_ = allowed; }

  // The size of one cell. Negative sizes lay cells out leftwards or downwards, and (0, 0) is no grid.
  const Size& getGrisSize() const { return gridSize_; }
  void setGrisSize(const Size& size) { gridSize_ = size; }
  const Vec2& getAlignedStartPosition() const { return alignedStartPosition_; }
  void setAlignedStartPosition(const Vec2& corner) { alignedStartPosition_ = corner; }
  int getAlignedColums() const { return alignedColums_; }
  void setAlignedColums(int columns) { alignedColums_ = columns; }

  // Puts the items on the grid, and takes their extent as the menu's content size.
  void align(int columns);

  void addItem(const IntrusivePtr<MenuItem>& item);
  // Each adds a new button. The normal image stands for those that are not given.
  Button::Ptr push(Text normal, Text selected, Text disabled, Text font, Text text, Callback callback);
  Button::Ptr push(Text normal, Text selected, Text font, Text text, Callback callback);
  Button::Ptr push(Text normal, Text selected, Callback callback);
  Button::Ptr push(Text normal, Callback callback);
  void removeAllItems();

  std::size_t getItemsCount() const { return items_.size(); }
  MenuItem* getItem(std::size_t index) const { return items_.at(index).get(); }
  MenuItem* getItemByName(std::string_view name) const;
  MenuItem* getItemForTouch(const Touch& touch) const;
  // Looks among the clipped children first.
  Node* getChildByName(std::string_view name) const override;

  void select(MenuItem* item);
  void unselect(MenuItem* item);
  // Only the selected item can be activated.
  void activate(MenuItem* item);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

  void scrollBegan(const Touch&) { scrolling_ = true; }
  void scrollMoved(const Touch& touch);
  void scrollEnded(const Touch& touch);
  void scrollCanceled(const Touch& touch) { scrollEnded(touch); }

  // The nearest offset that keeps the content over the window.
  Vec2 fitPosition(Vec2 offset) const;
  // The present offset, snapped to the grid.
  Vec2 fitPositionByGrid(Vec2 /*unused*/ = {}) const;

 private:
  Vec2 spareRoom() const { return scissorRect().size.extent() - contentSize().extent(); }

  std::vector<IntrusivePtr<MenuItem>> items_;
  IntrusivePtr<MenuItem> selectedItem_;  // Shown pressed.
  IntrusivePtr<MenuItem> touchedItem_;   // Where the finger landed.
  bool touchEnabled_ = false;

  bool scrollEnabled_ = false;
  bool allowScrollByX_ = true;
  bool allowScrollByY_ = true;
  bool scrolling_ = false;
  Vec2 scrollPosition_{0, 0};

  Size gridSize_;
  Vec2 alignedStartPosition_{0, 0};
  int alignedColums_ = 99999;  // In effect, one row.
};

}  // namespace scarecrow
