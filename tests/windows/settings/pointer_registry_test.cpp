// The registry side of the pointer settings and ApplyPointerSettings,
// against Wine's real registry and system parameters.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settings/pointer_settings.h"
#include "settings/win32/apply_pointer_settings.h"
#include "settings/win32/registry_pointer_store.h"

namespace mouse::win32 {
namespace {

// Reads a value of any type from under HKEY_CURRENT_USER and returns "<missing>" when RegGetValueW
// fails, which includes an absent value or one that does not fit the buffer; `type` is written
// only on success.
std::wstring ReadText(const wchar_t* keyPath, const wchar_t* name, DWORD* type = nullptr) {
  wchar_t buffer[64] = {};
  // RegGetValueW takes the size in bytes, so the 64 wide characters allow 128 bytes, terminator
  // included.
  DWORD size = sizeof buffer;
  DWORD kind = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, keyPath, name, RRF_RT_ANY, &kind, buffer, &size) !=
      ERROR_SUCCESS) {
    return L"<missing>";
  }
  // A null `type` lets callers that only want the text skip it.
  if (type) *type = kind;
  return buffer;
}

// Stores `value` as REG_SZ, counting the terminator in bytes: L"612" takes (3 + 1) * 2 = 8 bytes.
// The result is not checked, so a failed write shows up only in the assertions that follow.
void SetText(const wchar_t* keyPath, const wchar_t* name, const wchar_t* value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, keyPath, name, REG_SZ, value,
                  static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
}

ProfileRecord DefaultProfile() {
  ProfileRecord profile;
  // Zeroing first means any field that ResetProfileDefaults leaves alone is 0 rather than
  // indeterminate.
  std::memset(&profile, 0, sizeof profile);
  ResetProfileDefaults(profile, 0);
  return profile;
}

constexpr const wchar_t* kMouse = L"Control Panel\\Mouse";
constexpr const wchar_t* kDesktop = L"Control Panel\\Desktop";

TEST(RegistryPointerStore, WritesTextValuesUnderTheCurrentUser) {
  RegistryPointerStore store;
  ProfileRecord profile = DefaultProfile();
  profile.DbleClickSpeed = 431;
  profile.MouseSpeed = 13;
  profile.AccelerationFlag = 1;
  profile.Acceleration = 25;
  profile.ScrollWheelFlag = 1;
  ASSERT_EQ(WritePointerSettings(store, profile), 1);
  DWORD type = 0;
  EXPECT_EQ(ReadText(kMouse, L"DoubleClickSpeed", &type), L"431");
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(ReadText(kMouse, L"MouseSensitivity"), L"13");
  // Acceleration 25 is not stored as itself: it comes out as the speed and threshold triple "2",
  // "4", "5". MouseSpeed 13 is stored under MouseSensitivity instead.
  EXPECT_EQ(ReadText(kMouse, L"MouseSpeed"), L"2");
  EXPECT_EQ(ReadText(kMouse, L"MouseThreshold1"), L"4");
  EXPECT_EQ(ReadText(kMouse, L"MouseThreshold2"), L"5");
  // With one screen on, the lines are stored as "-1".
  EXPECT_EQ(ReadText(kDesktop, L"WheelScrollLines"), L"-1");
}

TEST(RegistryPointerStore, ReadsTheLiveValuesBack) {
  // The leading spaces must not stop the text from being read as 612.
  SetText(kMouse, L"DoubleClickSpeed", L"  612");
  SetText(kMouse, L"MouseSensitivity", L"8");
  SetText(kMouse, L"MouseSpeed", L"1");
  SetText(kMouse, L"MouseThreshold1", L"5");
  SetText(kMouse, L"MouseThreshold2", L"0");
  SetText(kDesktop, L"WheelScrollLines", L"9");
  RegistryPointerStore store;
  ProfileRecord profile = DefaultProfile();
  ASSERT_EQ(ReadPointerSettings(store, profile), 1);
  EXPECT_EQ(profile.DbleClickSpeed, 612);
  EXPECT_EQ(profile.MouseSpeed, 8);
  // The stored triple (speed 1, thresholds 5 and 0) reads back as acceleration 9 with its flag
  // set.
  EXPECT_EQ(profile.Acceleration, 9);
  EXPECT_EQ(profile.AccelerationFlag, 1);
  EXPECT_EQ(profile.ScrollWheelSpeed, 9);
  // Nine lines rather than -1 reads back as one screen off.
  EXPECT_EQ(profile.ScrollWheelFlag, 0);
}

TEST(RegistryPointerStore, AMissingValueLeavesItsField) {
  // The value is deleted before reading, so its field must keep the 777 written below. The read's
  // result is left unchecked because a missing value may count as a failure.
  RegDeleteKeyValueW(HKEY_CURRENT_USER, kMouse, L"DoubleClickSpeed");
  RegistryPointerStore store;
  ProfileRecord profile = DefaultProfile();
  profile.DbleClickSpeed = 777;
  ReadPointerSettings(store, profile);
  EXPECT_EQ(profile.DbleClickSpeed, 777);
}

class ApplyPointerSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A throwaway popup window, passed to ApplyPointerSettings as its window argument.
    window_ = CreateWindowExW(0, L"STATIC", L"apply-test", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    // The open Mouse key is handed to ApplyPointerSettings, which may write through it.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kMouse, 0, KEY_ALL_ACCESS, &mouseKey_),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    RegCloseKey(mouseKey_);
    DestroyWindow(window_);
    // The button swap is system-wide, and one test sets Orientation 1; without this, later tests
    // would run with swapped buttons.
    SwapMouseButton(FALSE);
  }
  HWND window_ = nullptr;
  HKEY mouseKey_ = nullptr;
};

TEST_F(ApplyPointerSettingsTest, PutsTheProfileIntoEffect) {
  SetText(kMouse, L"MouseSpeed", L"2");
  SetText(kMouse, L"MouseThreshold1", L"4");
  SetText(kMouse, L"MouseThreshold2", L"8");
  ProfileRecord profile = DefaultProfile();
  profile.DbleClickSpeed = 345;
  profile.Orientation = 1;
  profile.MouseSpeed = 15;
  profile.AccelerationFlag = 1;
  profile.Acceleration = 16;
  profile.ScrollWheelSpeed = 6;
  ApplyPointerSettings(profile, mouseKey_, window_);

  EXPECT_EQ(GetDoubleClickTime(), 345u);
  EXPECT_NE(GetSystemMetrics(SM_SWAPBUTTON), 0);
  int mouse[3] = {};
  // SPI_GETMOUSE fills three ints: threshold 1, threshold 2, then speed. So 4, 8, 2 line up with
  // the values stored above.
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0));
  EXPECT_EQ(mouse[0], 4);
  EXPECT_EQ(mouse[1], 8);
  EXPECT_EQ(mouse[2], 2);
  int speed = 0;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &speed, 0));
  EXPECT_EQ(speed, 15);
  UINT lines = 0;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
  EXPECT_EQ(lines, 6u);
  EXPECT_EQ(profile.Acceleration, 16) << "acceleration on: the profile keeps its row";
}

TEST_F(ApplyPointerSettingsTest, TheProfileNotTheRegistryDecidesWhatTakesEffect) {
  // The registry still holds what was there before the program that applied
  // the profile saved it.
  struct Case {
    const char* name;
    const wchar_t* stored[3];  // "MouseSpeed", "MouseThreshold1", "MouseThreshold2"
    int acceleration;
    int wheelFlag, wheelSpeed;
    int mouse[3];  // SPI_GETMOUSE: threshold 1, threshold 2, speed
    UINT lines;
  };
  // In "another row" the registry holds 2, 4, 8, yet acceleration 3 puts 11, 0, 1 into effect. In
  // the last case a wheel speed of 0 with one screen off still scrolls 3 lines.
  const Case cases[] = {
      {"acceleration switched on", {L"0", L"0", L"0"}, 8, 0, 5, {6, 0, 1}, 5},
      {"another row", {L"2", L"4", L"8"}, 3, 0, 8, {11, 0, 1}, 8},
      {"one screen unticked after a read-back", {L"1", L"6", L"0"}, 8, 0, 0, {6, 0, 1}, 3},
  };
  for (const Case& c : cases) {
    SetText(kMouse, L"MouseSpeed", c.stored[0]);
    SetText(kMouse, L"MouseThreshold1", c.stored[1]);
    SetText(kMouse, L"MouseThreshold2", c.stored[2]);
    ProfileRecord profile = DefaultProfile();
    profile.AccelerationFlag = 1;
    profile.Acceleration = c.acceleration;
    profile.ScrollWheelFlag = c.wheelFlag;
    profile.ScrollWheelSpeed = c.wheelSpeed;
    ApplyPointerSettings(profile, mouseKey_, window_);

    // Starting at -1 makes an entry that SPI_GETMOUSE left unwritten fail the comparison.
    int mouse[3] = {-1, -1, -1};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0));
    EXPECT_EQ(mouse[0], c.mouse[0]) << c.name;
    EXPECT_EQ(mouse[1], c.mouse[1]) << c.name;
    EXPECT_EQ(mouse[2], c.mouse[2]) << c.name;
    UINT lines = 0;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_EQ(profile.Acceleration, c.acceleration) << c.name;
    // Applying with acceleration on leaves the registry's MouseSpeed as it was.
    EXPECT_EQ(ReadText(kMouse, L"MouseSpeed"), c.stored[0]) << c.name << ": its writer saves it";
  }
}

TEST_F(ApplyPointerSettingsTest, AccelerationOffClearsLeftoverRegistryValues) {
  SetText(kMouse, L"MouseSpeed", L"1");
  SetText(kMouse, L"MouseThreshold1", L"6");
  SetText(kMouse, L"MouseThreshold2", L"10");
  ProfileRecord profile = DefaultProfile();
  profile.AccelerationFlag = 0;
  profile.Acceleration = 12;
  profile.ScrollWheelFlag = 1;
  ApplyPointerSettings(profile, mouseKey_, window_);

  // Acceleration off clears the profile's row as well as the registry triple.
  EXPECT_EQ(profile.Acceleration, 0);
  EXPECT_EQ(ReadText(kMouse, L"MouseSpeed"), L"0");
  EXPECT_EQ(ReadText(kMouse, L"MouseThreshold1"), L"0");
  EXPECT_EQ(ReadText(kMouse, L"MouseThreshold2"), L"0");
  int mouse[3] = {-1, -1, -1};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0));
  // The OR is zero only when all three entries are zero.
  EXPECT_EQ(mouse[0] | mouse[1] | mouse[2], 0);
  UINT lines = 0;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
  // ScrollWheelFlag 1 puts page scrolling into effect rather than a line count.
  EXPECT_EQ(lines, WHEEL_PAGESCROLL);
  EXPECT_EQ(GetSystemMetrics(SM_SWAPBUTTON), 0);
}

}  // namespace
}  // namespace mouse::win32
