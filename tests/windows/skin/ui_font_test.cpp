// The interface font: the requested face where installed, else the shipped
// condensed face, registered for this process only.
#include "option/skin/win32/ui_font.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/dc.h"
#include "skin_test_support.h"

namespace mouse::skin {
namespace {

std::wstring FaceOf(HFONT font) {
  const framework::WindowDC screen(nullptr);
  framework::SelectObjectGuard select(screen, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(screen, LF_FACESIZE, face);
  return face;
}

TEST(UiFont, FallsBackToTheShippedCondensedFace) {
  ASSERT_TRUE(std::filesystem::exists(testing::TestProgramFolder() / kUiFontFile))
      << "the build copies the face beside the tests";
  const UiFaceResolution& resolution = UiFace();
  if (resolution.interfaceFaceInstalled) {
    GTEST_SKIP() << "the interface face is installed here";
  }
  EXPECT_TRUE(resolution.shippedFaceRegistered);
  EXPECT_EQ(resolution.face, L"Roboto Condensed Medium");
  EXPECT_TRUE(FaceAvailable(resolution.face.c_str()));
  // Every font of the interface asks for the interface face and gets the
  // stand-in, with the requested size.
  const framework::GdiFont font = CreateUiFont(18, 7);
  ASSERT_TRUE(font);
  EXPECT_EQ(FaceOf(font.get()), L"Roboto Condensed Medium");
  LOGFONTW logical{};
  GetObjectW(font.get(), sizeof logical, &logical);
  EXPECT_EQ(logical.lfHeight, 18);
  EXPECT_EQ(logical.lfWidth, 7);
  EXPECT_EQ(logical.lfQuality, CLEARTYPE_QUALITY);
  EXPECT_EQ(logical.lfPitchAndFamily, 0x30);
}

TEST(UiFont, OtherFacesAreTakenAsRequested) {
  EXPECT_EQ(ResolveUiFace(L"Tahoma"), L"Tahoma");
  EXPECT_EQ(ResolveUiFace(kUiFontFace), UiFace().face);
  EXPECT_FALSE(FaceAvailable(L"No Such Face At All 123"));
}

}  // namespace
}  // namespace mouse::skin
