#include "helper/shared_block_sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "fake_shared_view.h"
#include "settings/coordination.h"

namespace mouse {
namespace {

using namespace std::chrono_literals;
using testing::FakeSharedView;
using testing::Named;
using testing::NameIn;

// What Option was told, with the name the shared block had at that moment.
using ToldList = std::vector<std::pair<unsigned, std::u16string>>;

// Helper's side: its block (named), the shared block, the job thread, and
// what Option was told, with the name the shared block had at that moment.
class SyncTest : public ::testing::Test {
 protected:
  explicit SyncTest(std::chrono::milliseconds patience = 10s)
      : mapping(&view, patience),
        sync(
            mapping, jobs,
            [this] {
              std::lock_guard lock(mutex);
              return Named(helperName);
            },
            [this](unsigned message) {
              std::lock_guard lock(mutex);
              told.emplace_back(message, view.Name());
              changed.notify_all();
              return true;
            },
            20ms) {}
  // The job thread ends before what its jobs use.
  ~SyncTest() override { jobs.Stop(); }

  void SetHelperName(std::u16string name) {
    std::lock_guard lock(mutex);
    helperName = std::move(name);
  }
  ToldList Told() {
    std::lock_guard lock(mutex);
    return told;
  }
  bool WaitUntilTold(std::size_t count, std::chrono::milliseconds timeout = 5s) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [&] { return told.size() >= count; });
  }
  // Whether the jobs posted so far have run (delayed ones aside).
  bool JobsCaughtUp() {
    auto done = std::make_shared<std::promise<void>>();
    jobs.Post([done] { done->set_value(); });
    return done->get_future().wait_for(5s) == std::future_status::ready;
  }
  // Whether `condition` holds within `timeout`, looked at every few ms.
  template <typename Condition>
  static bool Eventually(Condition condition, std::chrono::milliseconds timeout = 5s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  FakeSharedView view;
  HelperMapping mapping;
  std::mutex mutex;
  std::condition_variable changed;
  std::u16string helperName = u"Helper";
  ToldList told;
  JobQueue jobs;
  SharedBlockSync sync;
};

TEST_F(SyncTest, APublishWhileTheMutexIsHeldRunsOnceItIsFreeAndOptionHearsAfterIt) {
  view.locked = true;
  SetHelperName(u"profile changed");
  sync.PublishLater();
  sync.AnnounceLater(kMsgProfileChanged);
  ASSERT_TRUE(JobsCaughtUp());
  EXPECT_TRUE(Told().empty()) << "Option is not told of a block it cannot find";
  EXPECT_TRUE(sync.PublishOwed());

  // Meanwhile Helper's block changes again: the retry carries what it is.
  SetHelperName(u"changed again");
  view.locked = false;
  ASSERT_TRUE(WaitUntilTold(1));
  EXPECT_EQ(Told(), (ToldList{{kMsgProfileChanged, u"changed again"}}));
  EXPECT_FALSE(sync.PublishOwed());
}

TEST_F(SyncTest, AnnouncementsFromBothThreadsKeepTheirOrder) {
  view.locked = true;
  sync.PublishLater();
  sync.AnnounceLater(kMsgProfileChanged);
  sync.AnnounceLater(kMsgDeviceStateChanged);
  ASSERT_TRUE(JobsCaughtUp());
  EXPECT_TRUE(sync.PublishOwed());
  // From the device worker: its own publish fails as well; its news waits.
  EXPECT_EQ(sync.PublishNow(*Named(u"read back")), HelperMapping::Published::Skipped);
  EXPECT_TRUE(sync.Announce(kMsgReadBackDone));
  std::this_thread::sleep_for(60ms);
  EXPECT_TRUE(Told().empty());
  view.locked = false;
  ASSERT_TRUE(WaitUntilTold(3));
  EXPECT_EQ(Told(), (ToldList{{kMsgProfileChanged, u"Helper"},
                              {kMsgDeviceStateChanged, u"Helper"},
                              {kMsgReadBackDone, u"Helper"}}));
}

TEST_F(SyncTest, ATakeWaitsForTheMutexAndNoPublishUndoesItBeforeItIsMerged) {
  ASSERT_TRUE(view.CopyIn(*Named(u"Option's apply")));
  view.locked = true;
  std::mutex takenMutex;
  std::unique_ptr<SettingsBlock> taken;
  bool called = false;
  sync.TakeLater([&](std::unique_ptr<SettingsBlock> block) {
    std::lock_guard lock(takenMutex);
    taken = std::move(block);
    called = true;
  });
  auto wasCalled = [&] {
    std::lock_guard lock(takenMutex);
    return called;
  };
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(wasCalled()) << "the take waits as long as the mutex is held";
  view.locked = false;
  ASSERT_TRUE(Eventually(wasCalled));
  {
    std::lock_guard lock(takenMutex);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(NameIn(*taken), u"Option's apply");
  }

  // A publish asked for before Helper's block holds the taken one (Helper's
  // block is still the old one) must not write over it.
  sync.PublishLater();
  sync.AnnounceLater(kMsgProfileChanged);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(view.Name(), u"Option's apply");
  EXPECT_TRUE(Told().empty());
  SetHelperName(u"Helper with the apply");
  sync.TakeMerged();
  ASSERT_TRUE(WaitUntilTold(1));
  EXPECT_EQ(Told(), (ToldList{{kMsgProfileChanged, u"Helper with the apply"}}));
}

TEST_F(SyncTest, ATakeEndsWhenHelperEnds) {
  view.locked = true;
  std::atomic<bool> called{false};
  sync.TakeLater([&](std::unique_ptr<SettingsBlock>) { called = true; });
  std::this_thread::sleep_for(50ms);
  jobs.Stop();
  EXPECT_FALSE(called);
}

class PatientSyncTest : public SyncTest {
 protected:
  PatientSyncTest() : SyncTest(500ms) {}
};

TEST_F(PatientSyncTest, ABlockNobodyAsksHelperToTakeIsPublishedOverInTheEnd) {
  sync.PublishLater();
  ASSERT_TRUE(Eventually([&] { return view.Name() == u"Helper"; }));
  // A program writes the shared block and posts nothing.
  ASSERT_TRUE(view.CopyIn(*Named(u"stray writer")));
  SetHelperName(u"profile changed");
  sync.PublishLater();
  sync.AnnounceLater(kMsgProfileChanged);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(view.Name(), u"stray writer") << "left alone for a while, in case an apply follows";
  EXPECT_TRUE(Told().empty());
  ASSERT_TRUE(WaitUntilTold(1));
  EXPECT_EQ(Told(), (ToldList{{kMsgProfileChanged, u"profile changed"}}));
}

TEST(SharedBlockSync, WithoutASharedBlockNothingWaits) {
  HelperMapping mapping(nullptr);
  JobQueue jobs;
  std::mutex mutex;
  std::vector<unsigned> told;
  SharedBlockSync sync(
      mapping, jobs, [] { return Named(u"Helper"); },
      [&](unsigned message) {
        std::lock_guard lock(mutex);
        told.push_back(message);
        return true;
      });
  bool taken = true;
  sync.TakeLater([&](std::unique_ptr<SettingsBlock> block) { taken = block != nullptr; });
  sync.PublishLater();
  sync.AnnounceLater(kMsgProfileChanged);
  jobs.Drain();
  EXPECT_FALSE(taken) << "the take hands on nothing";
  EXPECT_FALSE(sync.PublishOwed());
  std::lock_guard lock(mutex);
  EXPECT_EQ(told, std::vector<unsigned>{kMsgProfileChanged});
}

}  // namespace
}  // namespace mouse
