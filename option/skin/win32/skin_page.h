// The base class of every skinned page of Option: a dialog (a child page
// inside the main window, or a pop-up) that builds itself from its skin set
// when its window is created, paints its background picture (plus the
// page's own texts) in one step, takes the outline of its mask, and lets
// the user drag the window by its background.
//
// A page names its skin set and drag behaviour, creates its controls from
// the "BUTTONINFO" keys in its own order, and paints its texts:
//
//   class CDlgRestore : public mouse::skin::SkinPage {
//    public:
//     CDlgRestore()
//         : SkinPage(139, SkinSet::Fixed(u"restore", u"restore_mask.bmp", u"Restore.ini"),
//                    PageDrag::Self) {}
//    protected:
//     void CreateControls(SkinBuild& build) override {
//       build.AddButton(ok_, 1);
//       build.AddButton(cancel_, 2);
//       build.AddButton(close_, 3);
//     }
//     void PaintOver(HDC dc) override { DrawUiText(dc, 9, 9, title_, kHeadingGrey, {18, 7}); }
//    private:
//     CBitmapBtn ok_, cancel_, close_;
//   };
//
// See option/skin/README.md.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string_view>

#include "framework/dialog.h"
#include "framework/handles.h"
#include "option/skin/skin_files.h"
#include "option/skin/skin_item.h"
#include "option/skin/win32/lazy_picture.h"
#include "option/skin/win32/skin_cache.h"

namespace mouse::skin {

class CBitmapBtn;
class CClickHSlider;
class SkinPage;

// What a press on the page's background moves.
enum class PageDrag {
  None,    // nothing: the press gets default processing
  Parent,  // the top-level window the page sits in (the main window)
  Self,    // the page itself (a pop-up)
};

// Handed to SkinPage::CreateControls: the page's ini, pictures and helpers
// that make the usual controls at their keys' rectangles.
class SkinBuild {
 public:
  SkinBuild(SkinPage& page, const IniDocument& ini, const SkinPictures& pictures);

  // The item of "BUTTONINFO" key `key` (empty when missing).
  SkinItem Item(int key) const;
  const SkinPictures& Pictures() const { return pictures_; }
  SkinPage& Page() const { return page_; }
  const IniDocument& Ini() const { return ini_; }

  // An image button at the key's rectangle: a visible owner-drawn child
  // with `id`, showing its parts of the state pictures, checked as the item
  // says. Returns the item (its text is the tooltip where pages use one).
  SkinItem AddButton(CBitmapBtn& button, int key, UINT id = 0);
  // A slider at the key's rectangle with the thumb picture `thumbFile` of
  // the skin folder: its background cut from the page's background, its
  // thumb at the minimum. Returns the item (the slider does not exist when
  // its thumb picture could not be read).
  SkinItem AddSlider(CClickHSlider& slider, int key, std::u16string_view thumbFile, UINT id);

 private:
  SkinPage& page_;
  const IniDocument& ini_;
  SkinPictures pictures_;
};

class SkinPage : public framework::Dialog {
 public:
  SkinPage(UINT templateId, SkinSet skinSet, PageDrag drag, HINSTANCE module = nullptr);
  SkinPage(const DLGTEMPLATE* dialogTemplate, SkinSet skinSet, PageDrag drag);

  // The skin folder (default: the program folder's "Skins"). Set it before
  // the window is created.
  void SetSkinFolder(std::filesystem::path folder) { skinFolder_ = std::move(folder); }
  const std::filesystem::path& SkinFolder() const { return skinFolder_; }

  HBITMAP Background() const { return background_ ? background_->bitmap.get() : nullptr; }
  // The background's size; 0 x 0 when it did not load.
  SIZE BackgroundSize() const { return backgroundSize_; }
  // Whether the window took the outline of its mask.
  bool Shaped() const { return shaped_; }

 protected:
  // Creates the page's controls, in the page's order of keys.
  virtual void CreateControls(SkinBuild& build) { (void)build; }
  // Draws the page's own texts over the background (off-screen; the
  // result reaches the screen in one copy).
  virtual void PaintOver(HDC dc) { (void)dc; }

  // Builds the skin, then takes the mask's outline. A page that must do
  // something in between overrides it and calls the two steps itself.
  bool OnCreate(const CREATESTRUCTW& create) override;
  // Reads the background (skin_cache.h), sizes the page to it (a child
  // page at (0, 0), a pop-up centred over its owner) and creates the
  // controls; the other state pictures are read when a control first shows
  // one (lazy_picture.h).
  // False when the background did not load (the page then keeps the size
  // of its template).
  bool BuildSkin();
  // The window region from the mask (its outline, kept by skin_cache.h);
  // without a visible pixel (or without a mask) the window keeps its
  // rectangle. True when a region was applied.
  bool ApplyMaskRegion();

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  void OnDestroy() override;
  // The background and PaintOver into `dc`.
  void PaintPage(HDC dc);
  // Whether the background picture covers the whole client area.
  bool BackgroundCovers(const RECT& client) const;

 private:
  void PlaceAndSize();
  void StartDrag(LPARAM clientPoint);

  SkinSet skinSet_;
  PageDrag drag_;
  std::filesystem::path skinFolder_;
  std::filesystem::path maskFile_;
  // The normal picture, shared with every other user of its content.
  SharedPicture background_;
  SIZE backgroundSize_{0, 0};
  bool shaped_ = false;
};

}  // namespace mouse::skin
