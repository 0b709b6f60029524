/*
 * Turns host events into plans: a window class into a tilt method, a tilt speed into a repeat
 * count, a media button press for the chosen player into the action to perform, and a player's
 * command line into its program path. The functions return plans and perform nothing; the only
 * state is the Winamp toggle, which the caller owns and passes in.
 */
#include "helper/host_actions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "settings/text_case.h"

namespace mouse {

namespace {

// The lookup skips the empty-named last entry, so a class with no exact, case-sensitive match gets
// Default from the return after the loop.
constexpr std::array<std::pair<std::u16string_view, TiltMethod>, 12> kTiltClasses = {{
    {u"_WwG", TiltMethod::ScrollBarParent},
    {u"AVL_AVView", TiltMethod::ScrollBarParent},
    {u"EXCEL7", TiltMethod::ClickScrollBar},
    {u"paneClassDC", TiltMethod::ScrollBarParent},
    {u"VISIOG", TiltMethod::ScrollBarParent},
    {u"PSViewC", TiltMethod::ScrollBarParent},
    {u"EditControl", TiltMethod::ScrollBarParent},
    {u"FrontPageEditorDocumentView", TiltMethod::ScrollBarParent},
    {u"OGrid", TiltMethod::ScrollBarParent},
    {u"OFormSub", TiltMethod::ScrollBarParent},
    {u"OPrtPrevPage", TiltMethod::ScrollBarParent},
    {u"", TiltMethod::Default},
}};

// WM_APPCOMMAND commands.
constexpr unsigned kAppCommandNextTrack = 11;
constexpr unsigned kAppCommandPreviousTrack = 12;
constexpr unsigned kAppCommandStop = 13;
constexpr unsigned kAppCommandPlayPause = 14;

using Kind = MediaAction::Kind;

MediaAction ForWindowsMediaPlayer(std::uint8_t code) {
  switch (code) {
    case 26:
      return {Kind::AppCommand, kAppCommandPreviousTrack};
    case 27:
      return {Kind::AppCommand, kAppCommandNextTrack};
    case 28:
      return {Kind::AppCommand, kAppCommandPlayPause};
    case 29:
      return {Kind::AppCommand, kAppCommandStop};
    default:
      return {};
  }
}

MediaAction ForITunes(std::uint8_t code) {
  switch (code) {
    case 26:
      // The parameter selects the arrow: 0 for previous track, 1 for next.
      return {Kind::SendCtrlArrow, 0};
    case 27:
      return {Kind::SendCtrlArrow, 1};
    case 28:
    case 29:
      return {Kind::PostSpace, 0};
    default:
      return {};
  }
}

MediaAction ForRealPlayer(std::uint8_t code) {
  switch (code) {
    case 26:
      return {Kind::SendCommand, 65740};
    case 27:
      return {Kind::SendCommand, 65739};
    case 28:
      return {Kind::SendCommand, 65736};
    case 29:
      return {Kind::SendCommand, 65737};
    default:
      return {};
  }
}

// Play/pause alternates between two commands: a toggle of 0 sends 40045 and becomes 1, and the
// next press sends 40046 and sets it back to 0. The caller must keep the toggle between calls.
MediaAction ForWinamp(std::uint8_t code, int& toggle) {
  switch (code) {
    case 26:
      return {Kind::SendCommand, 40044};
    case 27:
      return {Kind::SendCommand, 40048};
    case 28: {
      const unsigned command = toggle == 0 ? 40045 : 40046;
      toggle = toggle == 0 ? 1 : 0;
      return {Kind::SendCommand, command};
    }
    case 29:
      return {Kind::SendCommand, 40047};
    default:
      return {};
  }
}

}  // namespace

TiltMethod TiltMethodForClass(std::u16string_view windowClass) {
  for (const auto& [name, method] : kTiltClasses) {
    if (!name.empty() && name == windowClass) {
      return method;
    }
  }
  return TiltMethod::Default;
}

int TiltRepeatCount(std::int32_t tiltSpeed) {
  // A speed above kMaxTiltSpeed gives kMaxTiltSpeed, and one below kMinTiltSpeed gives
  // kMinTiltSpeed.
  return std::clamp(tiltSpeed, kMinTiltSpeed, kMaxTiltSpeed);
}

MediaAction PlanMediaCommand(int mediaOption, std::uint8_t code, std::uint8_t release,
                             int& winampToggle) {
  // Only presses (release 0) of codes 25 to 29 with a player option of 0 to 3 get a plan. Anything
  // else returns a value-initialised MediaAction.
  if (release != 0 || code < 25 || code > 29 || mediaOption < 0 || mediaOption > 3) {
    return {};
  }
  // Code 25 carries the player option as its parameter. Codes 26 to 29 are previous, next,
  // play/pause and stop.
  if (code == 25) {
    return {Kind::StartPlayer, static_cast<unsigned>(mediaOption)};
  }
  switch (static_cast<MediaPlayer>(mediaOption)) {
    case MediaPlayer::WindowsMediaPlayer:
      return ForWindowsMediaPlayer(code);
    case MediaPlayer::ITunes:
      return ForITunes(code);
    case MediaPlayer::RealPlayer:
      return ForRealPlayer(code);
    case MediaPlayer::Winamp:
      return ForWinamp(code, winampToggle);
  }
  return {};
}

bool ContainsIgnoringCase(std::u16string_view text, std::u16string_view part) {
  if (part.size() > text.size()) {
    return false;
  }
  // Tries each start position in turn. Example: in "abc", the part "BC" fails at 0 and matches at
  // 1.
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    if (EqualIgnoringCase(text.substr(i, part.size()), part)) {
      return true;
    }
  }
  return false;
}

std::optional<std::u16string> PlayerProgramFromCommand(std::u16string_view command,
                                                       std::u16string_view mustContain) {
  std::u16string_view path = command;
  // The path runs from the first quote to the next one, or to the end if no second quote follows.
  // Without any quote, the whole command, arguments included, is searched. Example:
  // "\"C:\\Apps\\player.exe\" /x" gives C:\Apps\player.exe.
  if (const std::size_t open = command.find(u'"'); open != std::u16string_view::npos) {
    path = command.substr(open + 1);
    if (const std::size_t close = path.find(u'"'); close != std::u16string_view::npos) {
      path = path.substr(0, close);
    }
  }
  // An empty path is rejected whatever mustContain holds.
  if (path.empty() || !ContainsIgnoringCase(path, mustContain)) {
    return std::nullopt;
  }
  return std::u16string(path);
}

}  // namespace mouse
