/*
 * Decides once per process which face stands for the interface face, and caches one HFONT per set
 * of parameters. UiFace runs Resolve on first use: the installed interface face wins; otherwise
 * the shipped file's family name is read from its bytes and the file is registered privately.
 * ResolveUiFace maps requests for the interface face, or null, to that result. CreateUiFont builds
 * a font with it, UiFont keeps each font for the process, and the DrawUiText pair select the
 * cached font and restore the DC's mode and colour.
 */
#include "option/skin/win32/ui_font.h"

#include <cwchar>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "framework/dc.h"
#include "option/skin/font_name.h"
#include "option/skin/win32/startup_trace.h"
#include "settings/win32/program_folder_win.h"
#include "settings/win32/wide.h"

namespace mouse::skin {

namespace {

// Returning 0 ends the enumeration at the first match.
int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

// The whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

UiFaceResolution Resolve() {
  // Time spent resolving is charged to the fonts phase of the start-up trace.
  const startup_trace::Phase phase(StartupPhase::kFonts);
  UiFaceResolution resolution;
  resolution.face = kUiFontFace;
  resolution.shippedFile = win32::ProgramFolder() / kUiFontFile;
  if (FaceAvailable(kUiFontFace)) {
    resolution.interfaceFaceInstalled = true;
    return resolution;
  }
  // The face GDI will know the file by is the family name in its naming
  // table; registering makes it known to this process only.
  const auto family = FontFamilyName(ReadFile(resolution.shippedFile));
  // A family that does not fit LOGFONTW's face name with its terminator could not be requested, so
  // the interface face name is kept.
  if (!family || family->empty() || family->size() >= LF_FACESIZE) {
    return resolution;
  }
  if (AddFontResourceExW(resolution.shippedFile.c_str(), FR_PRIVATE, nullptr) > 0) {
    resolution.shippedFaceRegistered = true;
  }
  const std::wstring face(win32::Wide(*family));
  // The family is used when registration succeeded or GDI already knows a face of that name;
  // otherwise face stays the interface face name.
  if (resolution.shippedFaceRegistered || FaceAvailable(face.c_str())) {
    resolution.face = face;
  }
  return resolution;
}

}  // namespace

bool FaceAvailable(const wchar_t* face) {
  // lfFaceName holds LF_FACESIZE characters including the terminator, so longer names are rejected
  // before the copy.
  if (face == nullptr || std::wcslen(face) >= LF_FACESIZE) {
    return false;
  }
  LOGFONTW query{};
  // DEFAULT_CHARSET lists the face in any character set.
  query.lfCharSet = DEFAULT_CHARSET;
  std::wcscpy(query.lfFaceName, face);
  const framework::WindowDC screen(nullptr);
  bool found = false;
  EnumFontFamiliesExW(screen, &query, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

const UiFaceResolution& UiFace() {
  // Function-local static: Resolve runs once, on the first call, and its registration lasts for
  // the process.
  static const UiFaceResolution resolution = Resolve();
  return resolution;
}

std::wstring ResolveUiFace(const wchar_t* requested) {
  // A null request means the interface face.
  if (requested == nullptr || std::wcscmp(requested, kUiFontFace) == 0) {
    return UiFace().face;
  }
  return requested;
}

framework::GdiFont CreateUiFont(const UiFontParams& font) {
  const startup_trace::Phase phase(StartupPhase::kFonts);
  // Each font actually made is counted; UiFont cache hits are not.
  startup_trace::Count(StartupCount::kFontsCreated);
  const std::wstring face = ResolveUiFace(font.face);
  return framework::GdiFont(CreateFontW(font.height, font.width, 0, 0, font.weight, FALSE, FALSE,
                                        FALSE, font.charset, OUT_DEFAULT_PRECIS,
                                        CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, font.pitchAndFamily,
                                        face.c_str()));
}

HFONT UiFont(const UiFontParams& font) {
  using Key = std::tuple<int, int, int, BYTE, BYTE, std::wstring>;
  static std::map<Key, framework::GdiFont> fonts;
  Key key{font.height,  font.width,          font.weight,
          font.charset, font.pitchAndFamily, font.face != nullptr ? font.face : L""};
  auto found = fonts.find(key);
  if (found == fonts.end()) {
    found = fonts.emplace(std::move(key), CreateUiFont(font)).first;
  }
  return found->second.get();
}

void DrawUiText(HDC dc, int x, int y, std::wstring_view text, COLORREF colour,
                const UiFontParams& font) {
  framework::SelectObjectGuard select(dc, UiFont(font));
  // Mode and colour are restored after drawing, and the guard restores the font, so the DC is left
  // as it was found.
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc, colour);
  TextOutW(dc, x, y, text.data(), static_cast<int>(text.size()));
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
}

void DrawUiText(HDC dc, RECT rect, std::wstring_view text, COLORREF colour,
                const UiFontParams& font, UINT flags) {
  framework::SelectObjectGuard select(dc, UiFont(font));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc, colour);
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, flags);
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
}

}  // namespace mouse::skin
