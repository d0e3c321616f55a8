// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A menu item of the main menu: caption (Shift-JIS bytes), check mark, enabled and visible state,
// tag, click handler and sub-items. Changes are reported to an observer (the front end keeps its
// real menu bar in sync with them).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ostaveen {

class MenuItem;

class MenuObserver {
 public:
  virtual ~MenuObserver() = default;
  virtual void MenuChanged(MenuItem& item) = 0;
};

class MenuItem {
 public:
  static constexpr std::size_t kSubMenuItems = 4;  // the most items a sub-menu of the form has

  MenuItem(std::string name, std::string captionSjis, int tag = 0)
      : name_(std::move(name)), caption_(std::move(captionSjis)), tag_(tag) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  bool Checked() const { return checked_; }
  bool Enabled() const { return enabled_; }
  bool Visible() const { return visible_; }
  int Tag() const { return tag_; }

  void SetCaption(std::string captionSjis) { Change(caption_, std::move(captionSjis)); }
  void SetChecked(bool on) { Change(checked_, on); }
  void SetEnabled(bool on) { Change(enabled_, on); }
  void SetVisible(bool on) { Change(visible_, on); }

  // Click handler; empty for items that only open a sub-menu.
  std::function<void(MenuItem&)> OnClick;

  void Add(MenuItem& child) {
    child.parent_ = this;
    // Room for a whole sub-menu at its first item, rather than a regrowth at every second one:
    // every game makes its menu again.
    if (children_.empty()) children_.reserve(kSubMenuItems);
    children_.push_back(&child);
  }
  const std::vector<MenuItem*>& Children() const { return children_; }
  MenuItem* Parent() const { return parent_; }
  // True when the item and every item above it are visible and enabled: a player can choose it.
  bool Reachable() const {
    for (const MenuItem* m = this; m; m = m->parent_)
      if (!m->visible_ || !m->enabled_) return false;
    return true;
  }

  void AttachObserver(MenuObserver* observer) { observer_ = observer; }

 private:
  template <typename T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    if (observer_) observer_->MenuChanged(*this);
  }
  std::string name_;
  std::string caption_;
  int tag_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> children_;
  MenuObserver* observer_ = nullptr;
};

}  // namespace ostaveen
