/*
 * Tests the field table over SettingsBlock: BlockFields lists offset and size entries, and
 * BlockFieldAt returns the index of the field that starts at a byte offset, or nothing.
 */
#include "settings/block_fields.h"

#include <gtest/gtest.h>

namespace mouse {
namespace {

// Each field must start where the one before ended and have a nonzero size, and the sizes must add
// up to the whole block.
TEST(BlockFields, CoverEveryByteOnceInOrder) {
  std::size_t next = 0;
  for (const BlockField& field : BlockFields()) {
    ASSERT_EQ(field.offset, next) << "a gap or an overlap";
    ASSERT_GT(field.size, 0u);
    next += field.size;
  }
  EXPECT_EQ(next, sizeof(SettingsBlock));
}

struct FieldCase {
  const char* what;
  std::size_t offset;
  std::size_t size;
};

// Text and button records are single fields; number arrays give each element its own field.
// CpiLevel_X + 12 is element 3 of four-byte levels, and ButtonDirty[1][3] sits (15 + 3) * 4 bytes
// in because each profile row holds 15 four-byte flags.
TEST(BlockFields, NamesAndButtonRecordsAreWholeFieldsNumbersEachTheirOwn) {
  using P = ProfileRecord;
  const FieldCase cases[] = {
      {"CurrentProfile", 0, 4},
      {"name of profile 2", ProfileFieldOffset(2, offsetof(P, ProFileName)), 500},
      {"game file of profile 0", ProfileFieldOffset(0, offsetof(P, GameFile)), 1000},
      {"Sensitivity_X of profile 4", ProfileFieldOffset(4, offsetof(P, Sensitivity_X)), 4},
      {"CPI level 3 of profile 1", ProfileFieldOffset(1, offsetof(P, CpiLevel_X) + 12), 4},
      {"step flag 2 of profile 3", ProfileFieldOffset(3, offsetof(P, dpiStepFlag) + 2), 1},
      {"reserved byte", ProfileFieldOffset(0, offsetof(P, Reserved1)), 1},
      {"reserved bytes", ProfileFieldOffset(0, offsetof(P, Reserved2)), 3},
      {"button 7 of profile 2",
       ProfileFieldOffset(2, offsetof(P, MacroKeyInfo) + 7 * sizeof(MacroKeyInfo)),
       sizeof(MacroKeyInfo)},
      {"ButtonDirty[1][3]", offsetof(SettingsBlock, ButtonDirty) + (15 + 3) * 4, 4},
      {"ProfileDirty", offsetof(SettingsBlock, ProfileDirty), 4},
  };
  for (const FieldCase& c : cases) {
    const auto index = BlockFieldAt(c.offset);
    ASSERT_TRUE(index) << c.what;
    EXPECT_EQ(BlockFields()[*index].size, c.size) << c.what;
  }
  // An offset two bytes into a name starts no field, so the lookup returns an empty result.
  EXPECT_FALSE(BlockFieldAt(ProfileFieldOffset(0, offsetof(P, ProFileName)) + 2))
      << "no field starts inside a name";
}

}  // namespace
}  // namespace mouse
