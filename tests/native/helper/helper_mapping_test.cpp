/*
 * Checks that HelperMapping will not publish over a block that another writer put in the shared
 * block until Helper has taken it and called Merged. The exception is when the wait, given as the
 * second constructor argument, runs out. A locked view or a null view makes every copy fail or be
 * skipped, and the caller's block stays as it was.
 */
#include "helper/helper_mapping.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "fake_shared_view.h"

namespace mouse {
namespace {

using testing::FakeSharedView;
using testing::Named;
using testing::NameIn;

// Publish backs off both before and after Take. Only Merged lets it write again, and then it
// replaces the taken block.
TEST(HelperMapping, NeverPublishesOverABlockAnotherProgramPutThere) {
  FakeSharedView view;
  HelperMapping mapping(&view);
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 1")), HelperMapping::Published::Done);

  // Option copies its block in; its apply is on the way.
  view.CopyIn(*Named(u"Option"));
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 2")), HelperMapping::Published::OtherWriterWaiting);
  EXPECT_EQ(view.Name(), u"Option") << "the user's changes wait to be taken";

  auto taken = std::make_unique<SettingsBlock>();
  ASSERT_TRUE(mapping.Take(*taken));
  EXPECT_EQ(NameIn(*taken), u"Option");
  // Until Helper's block holds what the take brought, publishing it would
  // take the user's changes out of the shared block again.
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 3")), HelperMapping::Published::OtherWriterWaiting);
  EXPECT_EQ(view.Name(), u"Option");
  mapping.Merged();
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 4")), HelperMapping::Published::Done);
  EXPECT_EQ(view.Name(), u"Helper 4");
}

// With a zero wait, the next Publish overwrites the foreign block.
TEST(HelperMapping, ABlockNobodyAsksHelperToTakeIsPublishedOverInTheEnd) {
  FakeSharedView view;
  HelperMapping mapping(&view, std::chrono::milliseconds(0));
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 1")), HelperMapping::Published::Done);
  view.CopyIn(*Named(u"stray writer"));
  EXPECT_EQ(mapping.Publish(*Named(u"Helper 2")), HelperMapping::Published::Done);
  EXPECT_EQ(view.Name(), u"Helper 2");
}

// A failed Take leaves the target block unchanged.
TEST(HelperMapping, ACopyThatCannotHappenIsSkipped) {
  FakeSharedView view;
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
