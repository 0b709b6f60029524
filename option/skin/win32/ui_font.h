// The one place that makes the fonts of Option's interface. Every text is
// drawn in the face "HelveticaNeueLT Com 67 MdCn"; where that face is not
// installed, the condensed face the program ships in its folder
// ("RobotoCondensed-Medium.ttf") stands in, registered for this process
// only, so the interface looks the same on every machine.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/handles.h"

namespace mouse::skin {

inline constexpr wchar_t kUiFontFace[] = L"HelveticaNeueLT Com 67 MdCn";
inline constexpr wchar_t kUiFontFile[] = L"RobotoCondensed-Medium.ttf";

struct UiFontParams {
  int height = 18;
  int width = 7;
  int weight = FW_NORMAL;
  BYTE charset = DEFAULT_CHARSET;
  BYTE pitchAndFamily = 0x30;  // FF_MODERN, default pitch
  const wchar_t* face = kUiFontFace;
};

// CreateFontW with these settings (no escapement, italic, underline or strike-out,
// default precisions, ClearType quality), the face resolved as below.
framework::GdiFont CreateUiFont(const UiFontParams& font);
inline framework::GdiFont CreateUiFont(int height, int width) {
  return CreateUiFont(UiFontParams{.height = height, .width = width});
}

// The one font of these settings that every control and page shares: made
// on first use, kept for the process (the interface uses a handful). Not
// to be deleted.
HFONT UiFont(const UiFontParams& font);
inline HFONT UiFont(int height, int width) {
  return UiFont(UiFontParams{.height = height, .width = width});
}

// Text in the interface font at a point (TextOut), transparent.
void DrawUiText(HDC dc, int x, int y, std::wstring_view text, COLORREF colour,
                const UiFontParams& font);
// Text in a rectangle with DrawText flags, transparent.
void DrawUiText(HDC dc, RECT rect, std::wstring_view text, COLORREF colour,
                const UiFontParams& font, UINT flags);

// The face a requested face is drawn with: the interface face itself when
// installed, else the shipped condensed face (registered on first use);
// any other face as requested.
std::wstring ResolveUiFace(const wchar_t* requested);

// What the resolution found, for tests and diagnostics.
struct UiFaceResolution {
  std::wstring face;  // the face the interface uses
  bool interfaceFaceInstalled = false;
  bool shippedFaceRegistered = false;  // registered for this process
  std::filesystem::path shippedFile;   // where it was looked for
};
const UiFaceResolution& UiFace();

// Whether GDI lists a face (installed or registered for this process).
bool FaceAvailable(const wchar_t* face);

}  // namespace mouse::skin
