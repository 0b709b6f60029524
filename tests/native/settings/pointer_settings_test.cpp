/*
 * Checks how a mouse profile is written to and read back from a pointer store, using a fake store
 * indexed by PointerKeyId whose keys map value names to UTF-16 text. Each test starts from a
 * zeroed, defaulted profile, runs WritePointerSettings or ReadPointerSettings, and compares the
 * stored strings or the profile fields. Acceleration travels as a row of three values (speed and
 * two thresholds), and the wheel travels as WheelScrollLines under Desktop, with -1 for one
 * screen. The return codes tell which key could not be opened.
 */
#include "settings/pointer_settings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fake_pointer_store.h"
#include "settings/text_encoding.h"

namespace mouse {
namespace {

using testing::FakePointerStore;

// Zeroing first means any field ResetProfileDefaults leaves alone starts at 0. The tests below
// expect its defaults of DbleClickSpeed 500, Acceleration 10, AccelerationFlag 0 and
// ScrollWheelSpeed 3.
ProfileRecord DefaultProfile() {
  ProfileRecord profile;
  std::memset(&profile, 0, sizeof profile);
  ResetProfileDefaults(profile, 0);
  return profile;
}

// What WritePointerSettings stores for a profile.
FakePointerStore Written(const ProfileRecord& profile) {
  FakePointerStore store;
  // EXPECT rather than ASSERT, so a failed write is reported and the store is still returned for
  // the caller's checks.
  EXPECT_EQ(WritePointerSettings(store, profile), 1);
  return store;
}

struct WriteCase {
  int flag;
  int acceleration;
  const char16_t* speed;
  const char16_t* threshold1;
  const char16_t* threshold2;
};

TEST(PointerSettings, WritesTheAccelerationRowTheProfileChooses) {
  // Rows 1 and 16 pin two table entries, 1/13/0 and 2/4/8, as speed, first threshold and second
  // threshold.
  const WriteCase cases[] = {
      {1, 25, u"2", u"4", u"5"},  // limited to row 19
      {0, 12, u"0", u"0", u"0"},  // acceleration off: row 0
      {1, -3, u"0", u"0", u"0"},  // negative: row 0
      {1, 1, u"1", u"13", u"0"}, {1, 16, u"2", u"4", u"8"},
  };
  for (const auto& c : cases) {
    ProfileRecord profile = DefaultProfile();
    profile.AccelerationFlag = c.flag;
    profile.Acceleration = c.acceleration;
    FakePointerStore store = Written(profile);
    auto& mouse = store[PointerKeyId::Mouse];
    EXPECT_EQ(mouse[u"MouseSpeed"], c.speed) << c.flag << "/" << c.acceleration;
    EXPECT_EQ(mouse[u"MouseThreshold1"], c.threshold1) << c.flag << "/" << c.acceleration;
    EXPECT_EQ(mouse[u"MouseThreshold2"], c.threshold2) << c.flag << "/" << c.acceleration;
  }
}

// The profile's MouseSpeed is stored under MouseSensitivity, not under MouseSpeed, and each number
// is written as plain decimal text.
TEST(PointerSettings, WritesClickSpeedSensitivityAndWheel) {
  FakePointerStore store;
  ProfileRecord profile = DefaultProfile();
  profile.DbleClickSpeed = 420;
  profile.MouseSpeed = 14;
  profile.ScrollWheelSpeed = 7;
  ASSERT_EQ(WritePointerSettings(store, profile), 1);
  EXPECT_EQ(store[PointerKeyId::Mouse][u"DoubleClickSpeed"], u"420");
  EXPECT_EQ(store[PointerKeyId::Mouse][u"MouseSensitivity"], u"14");
  EXPECT_EQ(store[PointerKeyId::Desktop][u"WheelScrollLines"], u"7");
  profile.ScrollWheelFlag = 1;
  // The same store is written again, so the -1 replaces the 7 stored above.
  WritePointerSettings(store, profile);
  EXPECT_EQ(store[PointerKeyId::Desktop][u"WheelScrollLines"], u"-1");
}

// A set flag writes -1 whatever the speed. A speed above zero is kept even past the slider's
// range, and a zero or negative speed with the flag clear falls back to 3.
TEST(PointerSettings, TheWheelLinesWrittenNeverStopTheWheel) {
  struct Case {
    int flag;
    int speed;
    const char16_t* written;
  };
  const Case cases[] = {
      {0, 7, u"7"},  {0, 40, u"40"},  // more than the slider offers: kept
      {1, 7, u"-1"}, {2, 0, u"-1"},   // any flag scrolls one screen, as the page shows it
      {0, 0, u"3"},                   // one screen unticked after a read-back: the default
      {0, -5, u"3"},
  };
  for (const Case& c : cases) {
    ProfileRecord profile = DefaultProfile();
    profile.ScrollWheelFlag = c.flag;
    profile.ScrollWheelSpeed = c.speed;
    EXPECT_EQ(Written(profile)[PointerKeyId::Desktop][u"WheelScrollLines"], c.written)
        << c.flag << "/" << c.speed;
    // WheelScrollLinesOf must give the same number that ParsePointerValue reads from the stored
    // text, so the value applied and the value saved agree.
    EXPECT_EQ(WheelScrollLinesOf(profile), ParsePointerValue(c.written)) << "applied as written";
  }
}

struct ReadCase {
  const char16_t* speed;
  const char16_t* threshold1;
  const char16_t* threshold2;
  int acceleration;
  int flag;
};

TEST(PointerSettings, ReadsTheLastMatchingAccelerationRow) {
  // The level read is the last table row that matches the stored triple. Stored 1/13/0 reads as
  // level 1 with the flag still clear, and 0/0/0 clears both. The last case shows the parser
  // taking a leading space, a plus sign and trailing junk, reading 2, 4 and 5 as row 19.
  const ReadCase cases[] = {
      {u"1", u"13", u"0", 1, 0},    {u"2", u"4", u"8", 16, 1}, {u"0", u"0", u"0", 0, 0},
      {u"1", u"5", u"0", 9, 1},   // rows 1..9 match, row 10's threshold 4 is below 5
      {u"1", u"6", u"10", 7, 1},  // nothing matches: Acceleration keeps 7
      {u" 2x", u"+4", u"5", 19, 1},
  };
  for (const auto& c : cases) {
    FakePointerStore store;
    store[PointerKeyId::Mouse] = {{u"MouseSpeed", c.speed},
                                  {u"MouseThreshold1", c.threshold1},
                                  {u"MouseThreshold2", c.threshold2}};
    ProfileRecord profile = DefaultProfile();
    // Preset to 7 so the case that matches no row can show the field is left untouched.
    profile.Acceleration = 7;
    ASSERT_EQ(ReadPointerSettings(store, profile), 1);
    EXPECT_EQ(profile.Acceleration, c.acceleration)
        << ToUtf8(c.speed) << "," << ToUtf8(c.threshold1);
    EXPECT_EQ(profile.AccelerationFlag, c.flag) << ToUtf8(c.speed) << "," << ToUtf8(c.threshold1);
  }
}

// Reading -1 sets the one-screen flag and speed 0. Written back it stays -1, and once the flag is
// cleared the zero speed gives way to the default 3.
TEST(PointerSettings, WheelOneScreenRoundTrips) {
  FakePointerStore store;
  store[PointerKeyId::Desktop][u"WheelScrollLines"] = u"-1";
  ProfileRecord profile = DefaultProfile();
  ReadPointerSettings(store, profile);
  EXPECT_EQ(profile.ScrollWheelSpeed, 0);
  EXPECT_EQ(profile.ScrollWheelFlag, 1);
  // Emptying Desktop makes the next check see what this write stores, not the value set above.
  store[PointerKeyId::Desktop].clear();
  WritePointerSettings(store, profile);
  EXPECT_EQ(store[PointerKeyId::Desktop][u"WheelScrollLines"], u"-1");
  // One screen switched off again, the speed left as it was read.
  profile.ScrollWheelFlag = 0;
  WritePointerSettings(store, profile);
  EXPECT_EQ(store[PointerKeyId::Desktop][u"WheelScrollLines"], u"3");
}

// A value that is present sets its field, so MouseSensitivity 15 goes into MouseSpeed. A speed
// without its two thresholds selects no row, so Acceleration and its flag keep their defaults, as
// do the fields whose values are absent.
TEST(PointerSettings, MissingValuesLeaveTheirFieldsAlone) {
  FakePointerStore store;
  store[PointerKeyId::Mouse][u"MouseSensitivity"] = u"15";
  store[PointerKeyId::Mouse][u"MouseSpeed"] = u"2";  // thresholds missing
  ProfileRecord profile = DefaultProfile();
  ASSERT_EQ(ReadPointerSettings(store, profile), 1);
  EXPECT_EQ(profile.MouseSpeed, 15);
  EXPECT_EQ(profile.DbleClickSpeed, 500);
  EXPECT_EQ(profile.Acceleration, 10);
  EXPECT_EQ(profile.AccelerationFlag, 0);
  EXPECT_EQ(profile.ScrollWheelSpeed, 3);
}

// When the Mouse key fails, the read returns 0 and the write -1, with nothing stored under
// Desktop. When the Desktop key fails, both return -1, and the Mouse values already written
// remain.
TEST(PointerSettings, KeysThatCannotBeOpenedEndTheOperation) {
  ProfileRecord profile = DefaultProfile();
  FakePointerStore noMouse;
  noMouse.failMouse = true;
  EXPECT_EQ(ReadPointerSettings(noMouse, profile), 0);
  EXPECT_EQ(WritePointerSettings(noMouse, profile), -1);
  EXPECT_TRUE(noMouse[PointerKeyId::Desktop].empty());

  FakePointerStore noDesktop;
  noDesktop.failDesktop = true;
  EXPECT_EQ(ReadPointerSettings(noDesktop, profile), -1);
  EXPECT_EQ(WritePointerSettings(noDesktop, profile), -1);
  EXPECT_EQ(noDesktop[PointerKeyId::Mouse][u"DoubleClickSpeed"], u"500")
      << "values written before the failure stay written";
}

// A reset is asked for only when acceleration is off and at least one of the three given values is
// nonzero.
TEST(PointerSettings, ResetAccelerationOnlyWhenOffAndSomethingIsSet) {
  ProfileRecord profile = DefaultProfile();
  profile.AccelerationFlag = 0;
  EXPECT_TRUE(MustResetAcceleration(profile, {1, 6, 10}));
  EXPECT_TRUE(MustResetAcceleration(profile, {0, 0, 1}));
  EXPECT_FALSE(MustResetAcceleration(profile, {0, 0, 0}));
  profile.AccelerationFlag = 1;
  EXPECT_FALSE(MustResetAcceleration(profile, {1, 6, 10}));
}

}  // namespace
}  // namespace mouse
