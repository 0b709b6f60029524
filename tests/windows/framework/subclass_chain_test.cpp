// Stacked subclassing without the common controls library: the order of
// subclasses, new data for an existing one, the window's own procedure back
// when the last one goes, removal while messages are handled (also of a
// subclass an outer message still has to pass), and the end at
// WM_NCDESTROY.
#include "framework/subclass_chain.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace framework {
namespace {

constexpr UINT kPing = WM_APP + 41;
constexpr UINT kNested = WM_APP + 42;

struct Log {
  std::vector<std::string> calls;
};

// Each subclass notes its name (its data points to a Recorder) and passes
// the message on, adding its weight to the answer.
struct Recorder {
  Log* log;
  std::string name;
  LRESULT weight;
  // What to do once, while handling kNested, before passing it on.
  void (*during)(HWND, Recorder&) = nullptr;
};

LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                        DWORD_PTR data) {
  auto& self = *reinterpret_cast<Recorder*>(data);
  if (message == kPing || message == kNested) {
    self.log->calls.push_back(self.name);
    if (message == kNested && self.during != nullptr) {
      auto* const during = self.during;
      self.during = nullptr;
      during(window, self);
    }
    return CallNextSubclass(window, message, wParam, lParam) + self.weight;
  }
  if (message == WM_NCDESTROY) self.log->calls.push_back(self.name + " destroyed");
  return CallNextSubclass(window, message, wParam, lParam);
}

LRESULT CALLBACK Own(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPing || message == kNested) return 1;
  return DefWindowProcW(window, message, wParam, lParam);
}

class SubclassChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Own;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"SubclassChainTest";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, L"SubclassChainTest", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    if (IsWindow(window_)) DestroyWindow(window_);
  }
  LONG_PTR Procedure() const { return GetWindowLongPtrW(window_, GWLP_WNDPROC); }

  HWND window_ = nullptr;
  Log log_;
};

TEST_F(SubclassChainTest, TheNewestSeesMessagesFirstAndTheLastGoneGivesTheProcedureBack) {
  const LONG_PTR own = Procedure();
  Recorder a{&log_, "a", 10}, b{&log_, "b", 100}, other{&log_, "other", 1000};
  ASSERT_TRUE(AddSubclass(window_, Record, 1, reinterpret_cast<DWORD_PTR>(&a)));
  ASSERT_TRUE(AddSubclass(window_, Record, 2, reinterpret_cast<DWORD_PTR>(&other)));
  // The same procedure and id again: new data, not a second subclass.
  ASSERT_TRUE(AddSubclass(window_, Record, 2, reinterpret_cast<DWORD_PTR>(&b)));
  EXPECT_NE(Procedure(), own);
  EXPECT_EQ(SendMessageW(window_, kPing, 0, 0), 111);
  EXPECT_EQ(log_.calls, (std::vector<std::string>{"b", "a"}));

  EXPECT_TRUE(RemoveSubclass(window_, Record, 2));
  EXPECT_FALSE(RemoveSubclass(window_, Record, 2)) << "gone already";
  EXPECT_EQ(SendMessageW(window_, kPing, 0, 0), 11);
  EXPECT_TRUE(RemoveSubclass(window_, Record, 1));
  EXPECT_EQ(Procedure(), own) << "the window runs its own procedure again";
  EXPECT_EQ(SendMessageW(window_, kPing, 0, 0), 1);
  EXPECT_FALSE(AddSubclass(nullptr, Record, 1, 0));
}

TEST_F(SubclassChainTest, ASubclassRemovedDuringANestedMessageIsSkippedByTheOuterOne) {
  // Three subclasses: c (newest), b, a. While c handles kNested, a message
  // sent to the window removes b; the outer message then passes from c to
  // a, never to the removed b.
  Recorder a{&log_, "a", 10}, b{&log_, "b", 100}, c{&log_, "c", 1000};
  c.during = [](HWND window, Recorder&) {
    SendMessageW(window, kPing, 0, 0);  // nested: c, b, a
    RemoveSubclass(window, Record, 2);
  };
  ASSERT_TRUE(AddSubclass(window_, Record, 1, reinterpret_cast<DWORD_PTR>(&a)));
  ASSERT_TRUE(AddSubclass(window_, Record, 2, reinterpret_cast<DWORD_PTR>(&b)));
  ASSERT_TRUE(AddSubclass(window_, Record, 3, reinterpret_cast<DWORD_PTR>(&c)));
  EXPECT_EQ(SendMessageW(window_, kNested, 0, 0), 1011);
  EXPECT_EQ(log_.calls, (std::vector<std::string>{"c", "c", "b", "a", "a"}));

  // A subclass that removes itself while it runs still passes its message on.
  log_.calls.clear();
  a.during = [](HWND window, Recorder&) { RemoveSubclass(window, Record, 1); };
  EXPECT_EQ(SendMessageW(window_, kNested, 0, 0), 1011);
  EXPECT_EQ(SendMessageW(window_, kPing, 0, 0), 1001);
}

TEST_F(SubclassChainTest, EverySubclassSeesTheWindowGoAndEndsWithIt) {
  Recorder a{&log_, "a", 0}, b{&log_, "b", 0};
  ASSERT_TRUE(AddSubclass(window_, Record, 1, reinterpret_cast<DWORD_PTR>(&a)));
  ASSERT_TRUE(AddSubclass(window_, Record, 2, reinterpret_cast<DWORD_PTR>(&b)));
  DestroyWindow(window_);
  EXPECT_EQ(log_.calls, (std::vector<std::string>{"b destroyed", "a destroyed"}));
  EXPECT_FALSE(RemoveSubclass(window_, Record, 1)) << "nothing is left of the chain";
}

}  // namespace
}  // namespace framework
