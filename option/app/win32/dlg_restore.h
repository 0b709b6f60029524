// CDlgRestore: the confirmation before settings are put back to their
// defaults (one button, or all profiles). IDOK means "restore".
#pragma once

#include "option/app/win32/small_dialog.h"

namespace mouse::app {

// Escape cancels; Enter does not confirm a restore nobody clicked.
class CDlgRestore final : public SmallDialog {
 public:
  explicit CDlgRestore(PageHost& host);

 protected:
  void CreateControls(SkinBuild& build) override;
  void PaintOver(HDC dc) override;
};

}  // namespace mouse::app
