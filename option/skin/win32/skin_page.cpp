#include "option/skin/win32/skin_page.h"

#include <windowsx.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/dc.h"
#include "option/skin/skin_colours.h"
#include "option/skin/skin_file_name.h"
#include "option/skin/win32/bitmap_btn.h"
#include "option/skin/win32/click_slider.h"
#include "option/skin/win32/mask_region.h"
#include "option/skin/win32/skin_picture.h"
#include "option/skin/win32/startup_trace.h"
#include "settings/win32/program_folder_win.h"
#include "settings/win32/wide.h"
#include "settings/win32/windows_code_page.h"

namespace mouse::skin {

namespace {

constexpr COLORREF kPageColour = kPanelColour;

std::filesystem::path DefaultSkinFolder() {
  return win32::ProgramFolder() / std::wstring(win32::Wide(kSkinFolderName));
}

std::u16string KeyName(int key) {
  const std::string digits = std::to_string(key);
  return std::u16string(digits.begin(), digits.end());
}

RECT ToRect(const SkinRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// File names as the file system compares them: without regard to case.
bool SameFileName(std::u16string_view a, std::u16string_view b) {
  const std::wstring_view wa = win32::Wide(a);
  const std::wstring_view wb = win32::Wide(b);
  return CompareStringOrdinal(wa.data(), static_cast<int>(wa.size()), wb.data(),
                              static_cast<int>(wb.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

SkinBuild::SkinBuild(SkinPage& page, const IniDocument& ini, const SkinPictures& pictures)
    : page_(page), ini_(ini), pictures_(pictures) {}

SkinItem SkinBuild::Item(int key) const { return ReadSkinItem(ini_, KeyName(key)); }

SkinItem SkinBuild::AddButton(CBitmapBtn& button, int key, UINT id) {
  const SkinItem item = Item(key);
  const RECT rect = ToRect(item.rect);
  if (button.Create(page_.hwnd(), rect, id)) {
    button.SetStateParts(pictures_, rect);
    button.SetCheck(item.checked);
  }
  return item;
}

SkinItem SkinBuild::AddSlider(CClickHSlider& slider, int key, std::u16string_view thumbFile,
                              UINT id) {
  const SkinItem item = Item(key);
  const std::optional<std::filesystem::path> thumb = SkinFilePath(page_.SkinFolder(), thumbFile);
  if (thumb && slider.Create(*thumb, page_.hwnd(), id, ToRect(item.rect))) {
    slider.CutBackground(page_.Background());
    slider.SetPos(slider.Minimum);
  }
  return item;
}

SkinPage::SkinPage(UINT templateId, SkinSet skinSet, PageDrag drag, HINSTANCE module)
    : Dialog(templateId, module),
      skinSet_(std::move(skinSet)),
      drag_(drag),
      skinFolder_(DefaultSkinFolder()) {}

SkinPage::SkinPage(const DLGTEMPLATE* dialogTemplate, SkinSet skinSet, PageDrag drag)
    : Dialog(dialogTemplate),
      skinSet_(std::move(skinSet)),
      drag_(drag),
      skinFolder_(DefaultSkinFolder()) {}

bool SkinPage::OnCreate(const CREATESTRUCTW&) {
  BuildSkin();
  ApplyMaskRegion();
  return true;
}

bool SkinPage::BuildSkin() {
  const startup_trace::Phase phase(StartupPhase::kPages);
  const CreationBatch batch;
  const win32::WindowsCodePage ansi;
  const std::optional<std::filesystem::path> iniPath = SkinFilePath(skinFolder_, skinSet_.iniName);
  const IniDocument ini = iniPath ? LoadSkinIni(*iniPath, ansi) : IniDocument();
  const SkinFileNames files = skinSet_.Resolve(ini);
  // A name that is empty (a missing SCREEN key) or that would leave the skin
  // folder names no file.
  const auto pathOf = [this](const std::u16string& name) {
    return SkinFilePath(skinFolder_, name).value_or(std::filesystem::path());
  };
  // A file the page names twice (the background is usually the normal
  // picture, and the disabled picture the normal one under another case) is
  // one picture.
  std::vector<std::pair<std::u16string, LazyPictureRef>> named;
  const auto picture = [&](const std::u16string& name) {
    for (const auto& [earlier, known] : named) {
      if (SameFileName(earlier, name)) return known;
    }
    auto later = std::make_shared<LazyPicture>(pathOf(name));
    named.emplace_back(name, later);
    return later;
  };

  maskFile_ = pathOf(files.mask);
  const SkinPictures pictures{picture(files.normal), picture(files.over), picture(files.down),
                              picture(files.disabled)};
  background_ = picture(files.background)->Get();
  backgroundSize_ = background_ ? background_->size : SIZE{0, 0};

  PlaceAndSize();
  SkinBuild build(*this, ini, pictures);
  CreateControls(build);
  // The controls share the state pictures; the page keeps its background.
  return background_ != nullptr;
}

void SkinPage::PlaceAndSize() {
  RECT window{};
  GetWindowRect(hwnd(), &window);
  // Without a background the page keeps the size its template gave it.
  const int width = backgroundSize_.cx > 0 ? backgroundSize_.cx : window.right - window.left;
  const int height = backgroundSize_.cy > 0 ? backgroundSize_.cy : window.bottom - window.top;
  if ((GetWindowLongW(hwnd(), GWL_STYLE) & WS_CHILD) != 0) {
    SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  // A pop-up appears centred over its owner (or the screen).
  RECT area{};
  const HWND owner = GetWindow(hwnd(), GW_OWNER);
  if (owner == nullptr || !GetWindowRect(owner, &area)) {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  }
  const int x = area.left + ((area.right - area.left) - width) / 2;
  const int y = area.top + ((area.bottom - area.top) - height) / 2;
  SetWindowPos(hwnd(), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool SkinPage::ApplyMaskRegion() {
  const startup_trace::Phase phase(StartupPhase::kRegion);
  shaped_ = !maskFile_.empty() && ApplyWindowRegion(hwnd(), LoadMaskOutline(maskFile_));
  return shaped_;
}

bool SkinPage::BackgroundCovers(const RECT& client) const {
  return background_ != nullptr && backgroundSize_.cx >= client.right &&
         backgroundSize_.cy >= client.bottom;
}

void SkinPage::PaintPage(HDC dc) {
  RECT client{};
  GetClientRect(hwnd(), &client);
  if (!BackgroundCovers(client)) {
    const framework::GdiBrush fill(CreateSolidBrush(kPageColour));
    FillRect(dc, &client, fill.get());
  }
  if (background_) {
    framework::MemoryDC source(dc);
    framework::SelectObjectGuard select(source, background_->bitmap.get());
    BitBlt(dc, 0, 0, backgroundSize_.cx, backgroundSize_.cy, source, 0, 0, SRCCOPY);
  }
  PaintOver(dc);
}

void SkinPage::OnPaint() {
  const startup_trace::Phase phase(StartupPhase::kPaint);
  RECT client{};
  GetClientRect(hwnd(), &client);
  if (BackgroundCovers(client)) {
    // Every pixel of the page is its picture's, and what the page draws
    // over it goes on in the same paint: straight to the window, which the
    // system shows once the paint is over (a copy through a bitmap of the
    // page's size would cost two more copies of the whole page).
    const framework::PaintDC paint(hwnd());
    PaintPage(paint);
  } else {
    framework::PaintClientOffscreen(hwnd(), [this](HDC dc, const RECT&) { PaintPage(dc); });
  }
  startup_trace::PaintEnded(hwnd());
}

void SkinPage::StartDrag(LPARAM clientPoint) {
  const HWND target = drag_ == PageDrag::Self ? hwnd() : GetAncestor(hwnd(), GA_ROOT);
  POINT screen{GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)};
  ClientToScreen(hwnd(), &screen);
  // WM_NCLBUTTONDOWN takes the point in screen coordinates.
  PostMessageW(target, WM_NCLBUTTONDOWN, HTCAPTION,
               MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

LRESULT SkinPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // painting covers the whole page
    case WM_PRINTCLIENT:
      PaintPage(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
      if (drag_ != PageDrag::None) {
        StartDrag(lParam);
        return 0;
      }
      return Dialog::OnMessage(message, wParam, lParam);
    default:
      return Dialog::OnMessage(message, wParam, lParam);
  }
}

void SkinPage::OnDestroy() {
  background_.reset();
  backgroundSize_ = {0, 0};
}

}  // namespace mouse::skin
