// COptionApp: Option as an application. One instance per user session (a
// second start ends at once, silently); the popup-menu frame hook for the
// thread; the main window run modally (it initialises COM when first
// needed); the process ends when it closes.
#pragma once

#include "framework/app.h"
#include "framework/handles.h"

namespace mouse::app {

class COptionApp final : public framework::App {
 protected:
  bool InitInstance() override;
  int ExitInstance(int exitCode) override;

 private:
  framework::KernelHandle instanceMutex_;
};

}  // namespace mouse::app
