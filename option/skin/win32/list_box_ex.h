// The skinned list box: owner-drawn items on a dark background, an icon
// left of the text (the low word of the item data names a bitmap resource;
// 1 indents without an icon), a hover highlight, the wheel scrolling one
// line at a time, and in-place editing of an item.
//
// It tells its owner (the parent it was created in, unless set) of a
// committed edit (1524: the item's index, the list's id) and of a right
// button press (1724: 0, the list's id), both posted.
//
// One in-place edit at a time in the whole program: while one is open,
// BeginAddItem and BeginEditSelected do nothing. An edit ends once: Enter
// or the edit losing the focus commits it, Escape cancels it, and emptying,
// hiding, disabling or destroying the list under it cancels it.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "framework/handles.h"
#include "framework/window.h"
#include "option/skin/list_edit.h"
#include "option/skin/skin_colours.h"

namespace mouse::skin {

class CListBoxEx : public framework::Window {
 public:
  static constexpr DWORD kDefaultStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL |
                                         LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS;

  CListBoxEx();
  ~CListBoxEx() override;

  int ItemHeight = 18;
  COLORREF HighlightTextColor = 0;
  COLORREF TextColor = 0;
  COLORREF BackColor = kPanelColour;
  COLORREF HighlightColor = 0;
  COLORREF HoverColor = 0x2C2C2C;  // the item under the mouse
  int IconWidth = 16;
  int IconHeight = 16;

  bool Create(HWND parent, const RECT& rect, UINT id, DWORD style = kDefaultStyle);
  // Takes over a list box of a dialog template (owner-drawn, with strings).
  bool AttachList(HWND list);

  void SetOwner(HWND owner) { owner_ = owner; }
  HWND Owner() const { return owner_; }
  int ListId() const { return listId_; }
  int HoveredItem() const { return hovered_; }

  // The picture for an icon id (instead of the program's bitmap resource
  // of that number); the list takes it over.
  void SetIconBitmap(WORD id, framework::GdiBitmap bitmap);

  // Items with their data (LB_ADDSTRING / LB_INSERTSTRING and the data).
  int AddItem(const std::wstring& text, ULONG_PTR data = 0);
  int InsertItem(int index, const std::wstring& text, ULONG_PTR data = 0);
  std::wstring ItemText(int index) const;
  int Count() const;

  // Appends an empty item and opens an edit on it (at most 15 characters).
  void BeginAddItem();
  // Opens a digits-only edit (at most 20 characters) on the selected item,
  // right of its icon; returns the item's icon id, -1 when no edit opened.
  int BeginEditSelected();
  bool Editing() const { return edit_ != nullptr; }
  HWND EditWindow() const;
  // Ends the open edit (Enter, Escape).
  void CommitEdit() { EndEdit(EditEnd::Commit); }
  void CancelEdit() { EndEdit(EditEnd::Cancel); }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  class EditBox;
  friend class EditBox;

  void Setup();
  void DrawItem(const DRAWITEMSTRUCT& item);
  HBITMAP Icon(WORD id);
  void SetHovered(int index);
  bool OpenEdit(int index, const RECT& rect, DWORD style, int limit, bool createdByAdd);
  void EndEdit(EditEnd how);
  void InvalidateItem(int index);

  HWND owner_ = nullptr;
  int listId_ = 0;
  int hovered_ = -1;
  bool tracking_ = false;
  HFONT font_;  // shared (ui_font.h)
  framework::GdiBrush background_;
  COLORREF backgroundColour_ = 0;
  std::map<WORD, framework::GdiBitmap> icons_;

  EditBox* edit_ = nullptr;
  InPlaceEdit session_;
  int selectionBefore_ = -1;
  bool changingItems_ = false;  // the list's own changes, not someone else's
};

}  // namespace mouse::skin
