#include "helper/helper_mapping.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "settings/fixed_text.h"

namespace mouse {
namespace {

// The shared block as both programs see it.
class FakeView final : public SharedBlockView {
 public:
  FakeView() {
    InitBlock(*shared);
    ResetAllDefaults(*shared);
  }
  bool CopyOut(SettingsBlock& block) override {
    if (locked) return false;
    block = *shared;
    return true;
  }
  bool CopyIn(const SettingsBlock& block) override {
    if (locked) return false;
    *shared = block;
    return true;
  }
  std::unique_ptr<SettingsBlock> shared = std::make_unique<SettingsBlock>();
  bool locked = false;  // another program holds the block mutex
};

std::unique_ptr<SettingsBlock> Named(std::u16string_view name) {
  auto block = std::make_unique<SettingsBlock>();
  InitBlock(*block);
  ResetAllDefaults(*block);
  SetFixedText(block->Profiles[0].ProFileName, name);
  return block;
}

std::u16string NameIn(const SettingsBlock& block) {
  return std::u16string(FixedText(block.Profiles[0].ProFileName));
}

TEST(HelperMapping, NeverPublishesOverABlockAnotherProgramPutThere) {
  FakeView view;
  HelperMapping mapping(&view);
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 1")), HelperMapping::Published::Done);

  // Option copies its block in; its apply is on the way.
  view.CopyIn(*Named(u"Option"));
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 2")), HelperMapping::Published::OtherWriterWaiting);
  EXPECT_EQ(NameIn(*view.shared), u"Option") << "the user's changes wait to be taken";

  auto taken = std::make_unique<SettingsBlock>();
  ASSERT_TRUE(mapping.Take(*taken));
  EXPECT_EQ(NameIn(*taken), u"Option");
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 3")), HelperMapping::Published::Done);
  EXPECT_EQ(NameIn(*view.shared), u"Helper 3");
}

TEST(HelperMapping, ABlockNobodyAsksHelperToTakeIsPublishedOverInTheEnd) {
  FakeView view;
  HelperMapping mapping(&view, std::chrono::milliseconds(0));
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 1")), HelperMapping::Published::Done);
  view.CopyIn(*Named(u"stray writer"));
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 2")), HelperMapping::Published::Done);
  EXPECT_EQ(NameIn(*view.shared), u"Helper 2");
}

TEST(HelperMapping, ACopyThatCannotHappenIsSkipped) {
  FakeView view;
  HelperMapping mapping(&view);
  view.locked = true;
  auto block = Named(u"kept");
  EXPECT_FALSE(mapping.Take(*block));
  EXPECT_EQ(NameIn(*block), u"kept");
  EXPECT_EQ(mapping.Publish(*block), HelperMapping::Published::Skipped);

  HelperMapping none(nullptr);
  EXPECT_FALSE(none.Take(*block));
  EXPECT_EQ(none.Publish(*block), HelperMapping::Published::Skipped);
}

}  // namespace
}  // namespace mouse
