// The gallery: every skinned control in each of its states on one shaped
// page, built from a skin folder the gallery draws itself.
#pragma once

#include <windows.h>

#include <array>

#include "framework/dialog_template.h"
#include "framework/handles.h"
#include "option/skin/win32/bitmap_btn.h"
#include "option/skin/win32/bmp_edit.h"
#include "option/skin/win32/click_slider.h"
#include "option/skin/win32/ex_menu.h"
#include "option/skin/win32/list_box_ex.h"
#include "option/skin/win32/skin_page.h"
#include "option/skin/win32/text_label.h"

namespace gallery {

class GalleryPage : public mouse::skin::SkinPage {
 public:
  GalleryPage();
  // Opens the popup menu below its button (for screenshots).
  void OpenMenu();

 protected:
  void CreateControls(mouse::skin::SkinBuild& build) override;
  void PaintOver(HDC dc) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FillLists();
  void BuildMenu();

  std::array<mouse::skin::CBitmapBtn, 4> states_;
  std::array<mouse::skin::CBitmapBtn, 2> toggles_;
  std::array<mouse::skin::CBitmapBtn, 4> tabs_;
  std::array<mouse::skin::CBitmapBtn, 4> levelNames_;
  std::array<mouse::skin::CClickHSlider, 4> levels_;
  std::array<mouse::skin::CTextLabel, 4> levelValues_;
  std::array<mouse::skin::CClickHSlider, 2> sensitivity_;
  mouse::skin::CListBoxEx events_;
  mouse::skin::CListBoxEx functions_;
  mouse::skin::CBmpEdit name_;
  mouse::skin::CBmpEdit count_;
  mouse::skin::CBitmapBtn menuButton_;
  mouse::skin::CExMenu menu_;
  mouse::skin::CExMenu mouseMenu_;
  framework::GdiBitmap scrollPicture_;
  int sensitivityValues_[2] = {6, 6};
};

}  // namespace gallery
