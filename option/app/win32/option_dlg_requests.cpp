// COptionDlg: the pages' requests (11025, 11026, 11028), Helper's messages
// (1254 to 1257, WM_CLOSE), the apply with its wait, and closing.
#include "framework/text.h"
#include "option/app/win32/option_dlg.h"
#include "option/buttons/macro_sync.h"
#include "settings/coordination.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

namespace {

constexpr UINT_PTR kWaitTimer = 1;

}  // namespace

LRESULT COptionDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kMsgShowTab:
      OnShowTab(wParam);
      return 0;
    case kMsgAssignment:
      OnAssignment(wParam, lParam);
      return 0;
    case kMsgSlotSelected:
      OnSlotSelected(wParam, lParam);
      return 0;
    case kMsgReadBackDone:
      OnReadBack();
      return 0;
    case kMsgProfileChanged:
      OnProfileChanged();
      return 0;
    case kMsgApplyDone:
      OnApplyDone();
      return 0;
    case kMsgDeviceStateChanged:
      OnDeviceChanged();
      return 0;
    case WM_CLOSE:
      Close(IDCANCEL);
      return 0;
    case WM_ACTIVATEAPP:
      if (wParam == FALSE) {
        // Keys typed in another program are no shortcut for a button.
        StopCaptures();
      }
      return SkinPage::OnMessage(message, wParam, lParam);
    case WM_SETCURSOR:
      if (wait_.Waiting()) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      return SkinPage::OnMessage(message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (wait_.Waiting()) {
        return 0;  // the window holds the mouse while Helper applies: no drag
      }
      return SkinPage::OnMessage(message, wParam, lParam);
    default:
      return SkinPage::OnMessage(message, wParam, lParam);
  }
}

// --- The pages' requests ---

void COptionDlg::OnShowTab(WPARAM pageType) {
  ShowContentPage(ContentPageForType(static_cast<long long>(pageType)));
  Button<kKeySettings>().SetCheck(0);
}

void COptionDlg::OnSlotSelected(WPARAM wParam, LPARAM lParam) {
  if (wParam != kSlotSelectedCode || lParam < 0 || lParam >= kButtonCount) {
    return;
  }
  const int slot = static_cast<int>(lParam);
  // A recording still running belongs to the slot selected until now.
  StopCaptures();
  const std::optional<ChooserTab> tab = TabForSlot(Working(), slot);
  if (!tab) {
    return;
  }
  selectedSlot_ = slot;
  ShowLeftColumn(true);
  if (OptionPage* tabs = PageOf(MainPageId::kSetButtonPage)) tabs->ShowTab(*tab);
  ShowContentPage(ContentPageForType(*tab));
  Button<kKeySettings>().SetCheck(0);
  RefreshChoosers(kAllChoosers);
}

void COptionDlg::OnAssignment(WPARAM wParam, LPARAM lParam) {
  const AssignmentRequest request = DecodeAssignmentRequest(wParam, lParam);
  if (request == AssignmentRequest::kSettingsRestore) {
    RestoreAllDefaults();
    return;
  }
  SettingsBlock& block = Working();
  AssignResult result = AssignResult::kNoSlot;
  switch (request) {
    case AssignmentRequest::kResetSlot:
      result = ResetSlot(block, selectedSlot_);
      break;
    case AssignmentRequest::kCapturedKey:
      if (const OptionPage* shortcut = PageOf(MainPageId::kKeyCommand)) {
        if (const std::optional<CapturedKeyStroke> stroke = shortcut->CapturedKey()) {
          result = StoreCapturedKey(block, selectedSlot_, stroke->key, stroke->modifiers);
        }
      }
      break;
    case AssignmentRequest::kMouseFunction:
    case AssignmentRequest::kKeyFunction:
      // The chooser wrote the slot itself before it asked (it is the one
      // writer of its entries): the other choosers show what it wrote.
      result = SlotRecord(block, selectedSlot_) != nullptr ? AssignResult::kWritten
                                                           : AssignResult::kNoSlot;
      break;
    case AssignmentRequest::kLibraryMacro:
      result = AssignLibraryMacro(block, selectedSlot_, library_, lParam);
      break;
    case AssignmentRequest::kSettingsRestore:
    case AssignmentRequest::kUnknown:
      break;
  }
  RefreshChoosers(ChoosersToRefresh(result, request));
}

void COptionDlg::RestoreAllDefaults() {
  ResetAllDefaults(Working());
  MarkAllDirty(Working());
  Refresh();
  Apply(true);
}

// --- Helper's messages ---

void COptionDlg::OnReadBack() {
  RECT status{kStatusArea.left, kStatusArea.top, kStatusArea.left + kStatusArea.width,
              kStatusArea.top + kStatusArea.height};
  InvalidateRect(hwnd(), &status, FALSE);
  StopCaptures();
  if (!blocks_->TakeReadBack()) {
    return;
  }
  AfterReload();
  // The library learns the macros read back before the macro page shows
  // it, so the page's next save keeps them.
  SyncLibraryFromProfiles(library_, Working());
  Refresh();
}

void COptionDlg::OnProfileChanged() {
  StopCaptures();
  if (!blocks_->TakeProfileChange()) {
    return;
  }
  AfterReload();
  Refresh();
}

void COptionDlg::OnDeviceChanged() {
  // Only the CPI level, sensitivity and polling rate changed, no slot: a
  // capture or recording goes on, and the choosers keep what they show.
  if (blocks_->MergeDeviceChanges()) {
    RefreshPages();
  }
}

void COptionDlg::AfterReload() {
  rules_.Reloaded();
  if (wait_.RestorePending()) {
    // A confirmed restore of all defaults still waits for its apply: it
    // concerns no profile Helper's block could have replaced, so it happens
    // all the same, on the block just taken.
    ResetAllDefaults(Working());
    MarkAllDirty(Working());
  }
}

// --- Apply and its wait ---

bool COptionDlg::Apply(bool restoredDefaults) {
  if (wait_.Waiting()) {
    wait_.Defer(restoredDefaults);
    return true;
  }
  OptionBlocks::ApplySteps steps;
  steps.postApplyToHelper = [this](int wParam) {
    helperWindow_ = environment_.findHelper ? environment_.findHelper() : nullptr;
    return helperWindow_ != nullptr &&
           PostMessageW(helperWindow_, kMsgApplySettings, static_cast<WPARAM>(wParam), 0) != FALSE;
  };
  steps.saveConfiguration = [this](const SettingsBlock& block) {
    SaveConfiguration(block, Files());
  };
  steps.saveMacroLibrary = [this] { libraryStore_->SaveMacroLibrary(library_); };
  const OptionBlocks::ApplyResult result = blocks_->Apply(restoredDefaults, steps);
  if (result == OptionBlocks::ApplyResult::kNotHandedOver) {
    // Nothing reached Helper or the files: the edits stay, and so does
    // whatever the pages put into effect at once.
    ShowMessage(kTextApplyFailed);
    return false;
  }
  // What the pages put into effect at once (the double-click time) stays.
  for (OptionPage* page : AllPages()) {
    page->Applied();
  }
  if (result == OptionBlocks::ApplyResult::kSentToHelper) {
    BeginWait();
  }
  return true;
}

void COptionDlg::BeginWait() {
  wait_.Begin(clock_->NowMs(), reinterpret_cast<std::uintptr_t>(helperWindow_));
  holdingMouse_ = true;
  SetCapture(hwnd());
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  SetTimer(kWaitTimer, ApplyWait::kCheckIntervalMs);
  // Helper enables them again with its answer.
  EnableWindow(Button<kKeyOk>().hwnd(), FALSE);
  EnableWindow(Button<kKeyApply>().hwnd(), FALSE);
}

void COptionDlg::OnApplyDone() {
  // Only the answer to the apply being waited for ends the wait; a late
  // answer to one that was given up on does not.
  if (wait_.OnApplyDone()) {
    EndWait();
  }
}

void COptionDlg::EndWait() {
  if (holdingMouse_) {
    holdingMouse_ = false;
    KillTimer(kWaitTimer);
    if (hwnd() != nullptr && GetCapture() == hwnd()) {
      ReleaseCapture();
    }
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    EnableWindow(Button<kKeyOk>().hwnd(), TRUE);
    EnableWindow(Button<kKeyApply>().hwnd(), TRUE);
  }
  if (const std::optional<bool> deferred = wait_.TakeDeferred()) {
    Apply(*deferred);
  }
}

void COptionDlg::OnTimer(UINT_PTR id) {
  if (id == kIdleWorkTimer) {
    OnStartTimer();
    return;
  }
  if (id != kWaitTimer) {
    SkinPage::OnTimer(id);
    return;
  }
  const bool helperPresent = helperWindow_ != nullptr && IsWindow(helperWindow_);
  if (wait_.OnCheck(clock_->NowMs(), helperPresent) || !wait_.Waiting()) {
    EndWait();
  }
}

// --- Closing ---

void COptionDlg::Close(INT_PTR result) {
  if (!rules_.RequestClose(static_cast<int>(result))) {
    // A dialog runs its own loop inside one of ours: it ends first, and the
    // window closes once every dialog has returned.
    EndOpenDialogs();
    return;
  }
  result = rules_.CloseResult();
  // No apply waits or follows once the window closes.
  wait_.End();
  EndWait();
  StopCaptures();
  if (result != IDOK) {
    // Leaving without applying: the pages put back what they put into
    // effect at once.
    for (OptionPage* page : AllPages()) {
      page->Discarded();
    }
  }
  EndDialog(result);
}

void COptionDlg::EndOpenDialogs() {
  struct Search {
    HWND main;
    std::vector<HWND> dialogs;
  } search{hwnd(), {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (window == s->main || lstrcmpW(className, L"#32770") != 0) {
          return TRUE;
        }
        for (HWND owner = GetWindow(window, GW_OWNER); owner != nullptr;
             owner = GetWindow(owner, GW_OWNER)) {
          if (owner == s->main) {
            s->dialogs.push_back(window);
            break;
          }
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  for (HWND dialog : search.dialogs) {
    PostMessageW(dialog, WM_CLOSE, 0, 0);
  }
  // A page's popup menu ends too (only this thread's menu).
  EndMenu();
}

}  // namespace mouse::app
