// The main window's applies where they can go wrong: an apply whose block
// cannot reach Helper, the wait for Helper's answer (a late answer, a close
// while waiting, a restore kept across Helper's reloads), and what the pages
// hear of applying and leaving.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "framework/text.h"
#include "manual_clock.h"
#include "option/app/main_controls.h"
#include "option_window_fixture.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::app::testing {
namespace {

// The text of a message box.
constexpr int kMessageTextId = 0xFFFF;

// A block initialised and reset to factory defaults, the state Helper starts from in most of these
// tests.
SettingsBlock Defaults() {
  SettingsBlock block{};
  InitBlock(block);
  ResetAllDefaults(block);
  return block;
}

// How many log entries equal `entry` exactly, so tests can require once or never.
int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// Holds Helper's block mutex from another thread, as a Helper stuck in the
// middle of a copy would.
class BlockMutexHeld {
 public:
  // Two manual-reset events: `acquired` lets the constructor wait until the other thread owns the
  // mutex, and release_ keeps it held until destruction.
  BlockMutexHeld() : release_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    HANDLE acquired = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    holder_ = std::thread([this, acquired] {
      // Held on its own thread because a Win32 mutex can be re-entered by the thread that owns it;
      // owned by the test's thread, it would not block the window running there.
      HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, win32::WidePtr(kBlockMutex));
      WaitForSingleObject(mutex, INFINITE);
      SetEvent(acquired);
      WaitForSingleObject(release_, INFINITE);
      ReleaseMutex(mutex);
      CloseHandle(mutex);
    });
    // Waits at most 5 s; if the mutex is not taken by then, the test goes on without it held.
    WaitForSingleObject(acquired, 5000);
    CloseHandle(acquired);
  }
  // The holder waits on release_, so it must be set before join or join never returns.
  ~BlockMutexHeld() {
    SetEvent(release_);
    holder_.join();
    CloseHandle(release_);
  }

 private:
  HANDLE release_;
  std::thread holder_;
};

TEST_F(OptionWindowTest, AnApplyWhoseBlockCannotReachHelperTellsTheUserAndAppliesNothing) {
  // Shortens the wait for the shared block so the held mutex fails the apply within 100 ms.
  environment_.sharedBlockWaitMs = 100;
  StartHelper(Defaults());
  ASSERT_TRUE(OpenWindow());
  Click(kKeyColour0 + 3);
  {
    BlockMutexHeld stuck;
    // Apply and OK must fail alike: OK too keeps the window open when nothing could be applied.
    for (const int key : {kKeyApply, kKeyOk}) {
      std::wstring told;
      // Reads the message box's text and dismisses it with IDOK so the click's modal loop returns.
      OnNextDialog([&](HWND message) {
        told = framework::WindowText(GetDlgItem(message, kMessageTextId));
        PostMessageW(message, WM_COMMAND, IDOK, 0);
      });
      log_.clear();
      Click(key);
      ASSERT_TRUE(PumpUntil([&] { return !told.empty(); }, 5000)) << key << ": the user is told";
      EXPECT_EQ(told, Window().Text(kTextApplyFailed)) << key;
      ASSERT_NE(Window().hwnd(), nullptr) << key << ": the window stays, with the edits";
      EXPECT_FALSE(Window().Waiting()) << key;
      EXPECT_EQ(Count(log_, "system.Applied"), 0) << key << ": nothing went into effect";
    }
    EXPECT_TRUE(helper_->Of(kMsgApplySettings).empty()) << "Helper is asked for nothing";
    EXPECT_FALSE(std::filesystem::exists(Folder() / "config.ini")) << "the files get nothing";
    EXPECT_EQ(Working().Profiles[0].ColorOptions1, 2);
  }
  // Helper's block is free again: the same edits go through.
  Click(kKeyApply);
  ASSERT_EQ(AppliesReceived(1).size(), 1u);
  EXPECT_EQ(Shared().Profiles[0].ColorOptions1, 2);
  // The failed attempts did not clear the change mark.
  EXPECT_EQ(Shared().SettingsDirty[0], 1) << "still marked as changed";
  EXPECT_EQ(LoadFiles().Profiles[0].ColorOptions1, 2);
}

TEST_F(OptionWindowTest, ALateAnswerToAnApplyGivenUpOnDoesNotEndTheNextWait) {
  mouse::testing::ManualClock clock;
  environment_.clock = &clock;
  StartHelper(Defaults());
  ASSERT_TRUE(OpenWindow());
  Click(kKeyApply);
  ASSERT_EQ(AppliesReceived(1).size(), 1u);
  // Advances the manual clock by the longest wait so the window gives up without real waiting.
  clock.Advance(static_cast<int>(ApplyWait::kLongestWaitMs));
  ASSERT_TRUE(PumpUntil([&] { return !Window().Waiting(); }, 5000)) << "the wait gives up";

  Click(kKeyColour0 + 4);
  Click(kKeyApply);
  ASSERT_EQ(AppliesReceived(2).size(), 2u);
  ASSERT_TRUE(Window().Waiting());
  // This answer belongs to the abandoned apply; the window must not take it for the second, so
  // capture and the disabled Apply stay until the next answer.
  PostToMain(kMsgApplyDone);  // Helper's answer to the first apply
  EXPECT_TRUE(Window().Waiting()) << "the second apply is not done yet";
  EXPECT_EQ(GetCapture(), Main());
  EXPECT_FALSE(Enabled(kKeyApply));
  PostToMain(kMsgApplyDone);  // and to the second
  EXPECT_FALSE(Window().Waiting());
  EXPECT_NE(GetCapture(), Main());
  EXPECT_TRUE(Enabled(kKeyApply));
}

TEST_F(OptionWindowTest, ClosingDuringTheWaitReleasesTheMouseAndDropsTheKeptApply) {
  StartHelper(Defaults());
  for (const bool byHelper : {false, true}) {
    SCOPED_TRACE(byHelper ? "Helper's WM_CLOSE" : "Cancel");
    // Each pass opens a new window on the same Helper, so counts are taken relative to the applies
    // already received.
    const std::size_t appliesBefore = helper_->Of(kMsgApplySettings).size();
    ASSERT_TRUE(OpenWindow());
    Click(kKeyColour0 + 3);
    Click(kKeyApply);
    ASSERT_EQ(AppliesReceived(appliesBefore + 1).size(), appliesBefore + 1);
    ASSERT_EQ(GetCapture(), Main());
    Click(kKeyColour0 + 5);
    // Sent during the wait, this apply is held back until Helper answers the first.
    Click(kKeyApply);  // kept until Helper answers
    if (byHelper) {
      PostToMain(WM_CLOSE);
    } else {
      Click(kKeyCancel);
    }
    ASSERT_EQ(Window().hwnd(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr) << "the mouse is free again";
    // Gives a late-sent kept apply time to reach Helper's count, so its absence means it was
    // dropped.
    Pump(300);
    EXPECT_EQ(helper_->Of(kMsgApplySettings).size(), appliesBefore + 1)
        << "the kept apply is dropped";
    // ColorOptions1 is 2 from the first apply; the second edit reached neither the shared block
    // nor the files.
    EXPECT_EQ(Shared().Profiles[0].ColorOptions1, 2);
    EXPECT_EQ(LoadFiles().Profiles[0].ColorOptions1, 2);
  }
}

TEST_F(OptionWindowTest, ThePagesHearOfEveryApplyAndOfLeavingWithoutOne) {
  // Key 0 marks the case driven by posting WM_CLOSE instead of a click.
  constexpr int kHelpersClose = 0;
  struct Case {
    const char* what;
    int key;  // the button pressed, or Helper's WM_CLOSE
    bool applied;
    bool closes;
  };
  const Case cases[] = {
      {"Apply", kKeyApply, true, false},
      {"OK", kKeyOk, true, true},
      {"Cancel", kKeyCancel, false, true},
      {"the close button", kKeyClose, false, true},
      {"Helper's WM_CLOSE", kHelpersClose, false, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenWindow()) << c.what;
    log_.clear();
    if (c.key == kHelpersClose) {
      PostToMain(WM_CLOSE);
    } else {
      Click(c.key);
    }
    EXPECT_EQ(Window().hwnd() == nullptr, c.closes) << c.what;
    for (const MainPage& row : kMainPages) {
      const std::string page = row.name;
      // Each page hears exactly one of Applied or Discarded per case, whether or not the window
      // closes.
      EXPECT_EQ(Count(log_, page + ".Applied"), c.applied ? 1 : 0) << c.what << " " << page;
      EXPECT_EQ(Count(log_, page + ".Discarded"), c.applied ? 0 : 1)
          << c.what << " " << page << ": told while its window is still there";
    }
  }
}

TEST_F(OptionWindowTest, ARestoreKeptDuringTheWaitHappensOnceWhateverHelperReloads) {
  // Runs once for each reload message Helper may send while the apply is in flight.
  for (const UINT reload : {UINT{kMsgReadBackDone}, UINT{kMsgProfileChanged}}) {
    SCOPED_TRACE(reload);
    SettingsBlock published = Defaults();
    // A non-default CpiStep in Helper's block, which the restore must bring back to its default.
    published.Profiles[1].CpiStep = 4;
    StartHelper(published);
    ASSERT_TRUE(OpenWindow());
    Click(kKeyColour0 + 3);
    Click(kKeyApply);
    ASSERT_EQ(AppliesReceived(1).size(), 1u);
    // Posted during the wait, so the restore is kept until Helper answers the first apply.
    PostToMain(kMsgAssignment, 0, 0);  // the settings page's confirmed restore

    // The mouse changes the profile before Helper answers.
    published = Shared();
    published.CurrentProfile = 3;
    SetFixedText(published.Profiles[3].ProFileName, u"Mine");
    Publish(published);
    PostToMain(reload);
    EXPECT_EQ(Working().CurrentProfile, 0) << "the restore holds over the reload";

    PostToMain(kMsgApplyDone);
    const auto applies = AppliesReceived(2);
    ASSERT_EQ(applies.size(), 2u);
    EXPECT_EQ(applies[1].wParam, 1u) << "sent as a restore, with the data block";
    const SettingsBlock shared = Shared();
    EXPECT_EQ(shared.CurrentProfile, 0);
    EXPECT_EQ(FixedText(shared.Profiles[3].ProFileName), u"Profile");
    // The restore returns every profile to defaults, undoing the reload's profile change, profile
    // 3's name, the CpiStep and the colour edit, and marks every profile and the profile choice as
    // changed.
    EXPECT_EQ(shared.Profiles[1].CpiStep, Defaults().Profiles[1].CpiStep);
    EXPECT_EQ(shared.Profiles[0].ColorOptions1, Defaults().Profiles[0].ColorOptions1);
    for (int p = 0; p < kProfileCount; ++p) EXPECT_EQ(shared.SettingsDirty[p], 1) << p;
    EXPECT_EQ(shared.ProfileDirty, 1);

    // Answers the restore; pumping afterwards shows that no third apply follows.
    PostToMain(kMsgApplyDone);
    Pump(200);
    EXPECT_EQ(helper_->Of(kMsgApplySettings).size(), 2u) << "once";
    // Drops the window, Helper and shared block so the next reload case starts from a new Helper.
    window_.reset();
    helper_.reset();
    shared_.reset();
  }
}

}  // namespace
}  // namespace mouse::app::testing
