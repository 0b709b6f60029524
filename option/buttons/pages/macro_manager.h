// CMacroManager: the macro chooser of a selected button slot. The user
// creates and deletes the library's macros, records one from the keyboard
// (with or without the pauses), edits its events through the event list's
// popup menu, sets how often it plays, and assigns it to the slot by
// selecting it. The page draws what its MacroEditor holds and carries out
// what each of the editor's operations asks (EditorUpdate).
#pragma once

#include <windows.h>

#include "option/buttons/macro_editor.h"
#include "option/page_contract/win32/key_hook.h"
#include "option/page_contract/win32/option_page.h"
#include "option/skin/win32/bitmap_btn.h"
#include "option/skin/win32/bmp_edit.h"
#include "option/skin/win32/list_box_ex.h"

namespace mouse::buttons {

class CMacroManager final : public app::OptionPage {
 public:
  static constexpr UINT kMacroListId = 4096;
  static constexpr UINT kEventListId = 4097;
  static constexpr UINT kCountBoxId = 4010;

  explicit CMacroManager(app::PageHost& host);
  ~CMacroManager() override;

  void ShowRecord(int slot, const MacroKeyInfo& record) override;
  std::optional<app::AssignmentMessage> StopCapture() override;

  const MacroEditor& Editor() const { return editor_; }
  skin::CListBoxEx& MacroList() { return macroList_; }
  skin::CListBoxEx& EventList() { return eventList_; }
  skin::CBmpEdit& CountBox() { return countBox_; }
  skin::CBitmapBtn& NewButton() { return newButton_; }
  skin::CBitmapBtn& DeleteButton() { return deleteButton_; }
  skin::CBitmapBtn& RecordDelaysToggle() { return delaysToggle_; }
  skin::CBitmapBtn& RepeatToggle() { return repeatToggle_; }
  skin::CBitmapBtn& RecordButton() { return recordButton_; }
  skin::CBitmapBtn& DeleteEventButton() { return deleteEventButton_; }

  // A command of the event list's popup menu (or the delete-event button),
  // on the line selected now.
  void RunCommand(int command);
  // Shows the popup menu at a screen point (a right click in the event
  // list); the command chosen is carried out.
  void ShowEventMenu(POINT screen);

  bool PreTranslateMessage(MSG& message) override;

 protected:
  void CreateControls(app::SkinBuild& build) override;
  void LoadTexts() override;
  void PaintOver(HDC dc) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  void Apply(const EditorUpdate& requested);
  void FillMacroList();
  void FillEventList();
  void EnableLibraryControls(bool enable);
  void OnCountBox(WPARAM reason);
  void OnRightButton(LPARAM listId);
  void SetCountText();

  void ReleaseHook();

  MacroEditor editor_;
  // The hook of a running recording; held only while it runs.
  win32::KeyHookLease hook_;
  skin::CBitmapBtn newButton_;
  skin::CBitmapBtn deleteButton_;
  skin::CBitmapBtn delaysToggle_;
  skin::CBitmapBtn repeatToggle_;
  skin::CBitmapBtn recordButton_;
  skin::CBitmapBtn deleteEventButton_;
  skin::CListBoxEx macroList_;
  skin::CListBoxEx eventList_;
  skin::CBmpEdit countBox_;
};

}  // namespace mouse::buttons
