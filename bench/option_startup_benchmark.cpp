// How long Option takes from its start to its first complete paint, against
// a minimal Win32 program that shows a window of the same size started the
// same way, where the time goes, how fast the pages hidden at start answer,
// and how much private memory Option and Helper keep.
//
//   option_startup_benchmark.exe [--runs N] [--compare NAME=FOLDER]...
//
// Both programs run from a fresh copy of the program folder (build/dist), in
// turn, N times (9 by default), after one start of each that is not
// counted. Option runs twice per round: with its picture cache (in the
// local application data the benchmark gives it) filled by the start
// before, and cold, with that cache emptied. Each --compare adds the
// Option.exe of another program folder (another build, shown as NAME) to
// every round, so builds are measured side by side under the same load.
//
// The yardstick counts as painted when the screen shows its colour. Option
// counts as painted when the screen shows chosen pixels of its own picture,
// of the start page and of the mouse picture, each in its place, and, when
// it keeps the start-up record (see option/skin/win32/startup_trace.h),
// when it has stamped the end of its first complete paint too: those pixels
// show before the last controls have painted. Right after the first paint
// the benchmark clicks a tab (another one each round) and times until the
// screen shows its page. Helper runs once, with the virtual mouse, for its
// memory. Prints figures; never fails on them.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/screen_probe.h"
#include "bench/started_program.h"
#include "option/page_contract/page_types.h"
#include "option/skin/startup_phases.h"
#include "option/skin/win32/startup_trace.h"
#include "settings/coordination.h"

namespace {

namespace fs = std::filesystem;
using bench::ClickAt;
using bench::NowMs;
using bench::PrivateMb;
using bench::ScopedVariable;
using bench::ScratchFolder;
using bench::Start;
using bench::Started;
using bench::Stop;
using bench::TraceChannel;
using mouse::skin::StartupCount;
using mouse::skin::StartupPhase;
using mouse::skin::StartupTraceRecord;

constexpr double kGiveUpMs = 30000;
constexpr double kClickGiveUpMs = 5000;
// Option's memory is read this long after its first paint, when the pages
// hidden at start have been built.
constexpr double kSettleMs = 2500;
constexpr wchar_t kOptionTitle[] = L"TALVO Gaming Mouse";
constexpr wchar_t kHelperTitle[] = L"PUXO-K4_Gaming_Mouse_Normal_Monitor";

// A tab clicked right after the first paint: where, and what shows then.
struct TabClick {
  const char* name;
  POINT client;           // in the main window
  const wchar_t* before;  // the picture the area shows at start
  const wchar_t* after;   // the picture of the page the click shows
  mouse::app::AreaRect area;
  bench::PictureChange change;
};

// One start of Option.
struct OptionRun {
  double seenMs = -1;   // the watched pixels show
  double paintMs = -1;  // those, and the program's own stamp when it keeps one
  std::optional<StartupTraceRecord> trace;
  double startMs = 0;    // the benchmark's clock at CreateProcess
  double frequency = 0;  // of the trace's ticks
  const TabClick* click = nullptr;
  double clickMs = -1;
  double privateMb = -1;
};

double Median(std::vector<double> values) {
  values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }),
               values.end());
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The visible window titled `title` once it shows every probe; the time
// from the start in ms, negative when it never did.
double WaitForPaint(const Started& started, const wchar_t* title,
                    const std::vector<bench::Probe>& probes, HWND* window = nullptr) {
  while (NowMs() - started.startMs < kGiveUpMs) {
    const HWND found = FindWindowW(nullptr, title);
    if (found != nullptr && IsWindowVisible(found) && bench::ShowsProbes(found, probes)) {
      if (window != nullptr) *window = found;
      return NowMs() - started.startMs;
    }
    if (WaitForSingleObject(started.process.get(), 0) == WAIT_OBJECT_0) break;
    Sleep(1);
  }
  return -1;
}

// Clicks the tab and times until its page shows; negative when it never did.
double TimeClick(HWND window, const TabClick& tab) {
  POINT screen = tab.client;
  ClientToScreen(window, &screen);
  const double clicked = NowMs();
  ClickAt(screen);
  while (NowMs() - clicked < kClickGiveUpMs) {
    if (tab.change.Shown(window)) return NowMs() - clicked;
    Sleep(1);
  }
  return -1;
}

double TimeMinimal(const fs::path& program) {
  static const std::vector<bench::Probe> probes = {{{385, 340}, RGB(200, 30, 30)}};
  Started started = Start(program);
  if (!started.process) return -1;
  const double painted = WaitForPaint(started, L"Minimal window", probes);
  Stop(started);
  return painted;
}

double TicksMs(const OptionRun& run, std::int64_t ticks) {
  return run.trace ? 1000.0 * static_cast<double>(ticks) / static_cast<double>(run.trace->frequency)
                   : -1;
}

// The benchmark's clock and the trace's are the same counter.
double EntryMs(const OptionRun& run) {
  if (!run.trace) return -1;
  return TicksMs(run, run.trace->entry) - run.startMs;
}

double FirstPaintDoneMs(const OptionRun& run) {
  if (!run.trace) return -1;
  return TicksMs(run, run.trace->firstPaintDone) - run.startMs;
}

// Option keeps its picture cache below the user's local application data,
// which the benchmark chooses for it.
OptionRun TimeOption(const fs::path& program, const fs::path& localAppData,
                     const std::vector<bench::Probe>& probes, const TabClick* click, int number) {
  OptionRun run;
  TraceChannel trace(number);
  Started started;
  {
    const ScopedVariable local(L"LOCALAPPDATA", localAppData.c_str());
    started = Start(program);
  }
  trace.Unset();
  if (!started.process) return run;
  run.startMs = started.startMs;
  HWND window = nullptr;
  run.seenMs = WaitForPaint(started, kOptionTitle, probes, &window);
  if (run.seenMs < 0) {
    Stop(started);
    return run;
  }
  // The pixels watched show before the last controls have painted: the
  // paint is complete when the program says so, too.
  run.trace = trace.Read(kGiveUpMs);
  run.paintMs = std::max(run.seenMs, FirstPaintDoneMs(run));
  if (click != nullptr) {
    run.click = click;
    run.clickMs = TimeClick(window, *click);
  }
  const double settleUntil = started.startMs + run.paintMs + kSettleMs;
  while (NowMs() < settleUntil) Sleep(20);
  run.privateMb = PrivateMb(started.process.get());
  Stop(started);
  return run;
}

// Helper with the virtual mouse, from the folder copy: its private memory
// once it has been up for a few seconds.
double HelperPrivateMb(const fs::path& folder) {
  Started virtualMouse = Start(folder / "VirtualMouse.exe");
  Sleep(2000);
  Started helper = Start(folder / "Helper.exe");
  double megabytes = -1;
  HWND window = nullptr;
  const double until = NowMs() + 15000;
  while (window == nullptr && NowMs() < until) {
    window = FindWindowW(nullptr, kHelperTitle);
    Sleep(50);
  }
  if (window != nullptr) {
    Sleep(5000);
    megabytes = PrivateMb(helper.process.get());
    // Helper's own way out ends the display program it started, too.
    PostMessageW(window, WM_COMMAND, mouse::kCommandExit, 0);
    WaitForSingleObject(helper.process.get(), 10000);
  }
  Stop(helper);
  Stop(virtualMouse);
  return megabytes;
}

template <typename Value>
double MedianOf(const std::vector<OptionRun>& runs, Value value) {
  std::vector<double> values;
  for (const OptionRun& run : runs) values.push_back(value(run));
  return Median(values);
}

void PrintRow(const char* label, const std::vector<double>& figures, int width) {
  std::printf("  %-42s", label);
  for (double figure : figures) {
    if (figure < 0) {
      std::printf("%*s", width, "-");
    } else {
      std::printf("%*.0f", width, figure);
    }
  }
  std::printf("\n");
}

void PrintList(const char* label, const std::vector<double>& values) {
  std::printf("  %-42s", label);
  for (double v : values) std::printf(" %.0f", v);
  std::printf("\n");
}

// An Option measured in every round: a build, and its picture cache kept
// from one start to the next (warm) or emptied before each (cold).
struct Build {
  std::string name;
  fs::path folder;
  std::unique_ptr<ScratchFolder> localAppData;
  bool cold = false;
  std::vector<OptionRun> runs;
};

int ColumnWidth(const std::vector<Build>& builds) {
  std::size_t width = 8;
  for (const Build& build : builds) width = std::max(width, build.name.size() + 2);
  return static_cast<int>(width);
}

void PrintBreakdown(const std::vector<Build>& builds) {
  std::printf("where Option's start goes (medians, ms):\n");
  const int width = ColumnWidth(builds);
  std::printf("  %-42s", "");
  for (const Build& build : builds) std::printf("%*s", width, build.name.c_str());
  std::printf("\n");
  const auto row = [&](const char* label, auto value) {
    std::vector<double> figures;
    for (const Build& build : builds) figures.push_back(MedianOf(build.runs, value));
    PrintRow(label, figures, width);
  };
  row("process start to the program's entry", [](const OptionRun& r) { return EntryMs(r); });
  for (int i = 0; i < mouse::skin::kStartupPhaseCount; ++i) {
    const auto phase = static_cast<StartupPhase>(i);
    const std::string label(mouse::skin::StartupPhaseName(phase));
    row(label.c_str(),
        [i](const OptionRun& r) { return r.trace ? TicksMs(r, r.trace->phaseTicks[i]) : -1; });
  }
  row("start to first complete paint (its stamp)",
      [](const OptionRun& r) { return FirstPaintDoneMs(r); });
  row("start to first paint seen on the screen", [](const OptionRun& r) { return r.seenMs; });
  for (int i = 0; i < mouse::skin::kStartupCountCount; ++i) {
    const std::string label(mouse::skin::StartupCountName(static_cast<StartupCount>(i)));
    row(label.c_str(),
        [i](const OptionRun& r) { return r.trace ? static_cast<double>(r.trace->counts[i]) : -1; });
  }
  bool anyTrace = false;
  for (const Build& build : builds) {
    for (const OptionRun& run : build.runs) anyTrace = anyTrace || run.trace.has_value();
  }
  if (!anyTrace) std::printf("  (no build reported its phases)\n");
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 9;
  std::vector<std::pair<std::string, fs::path>> compare;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (argument == "--compare" && i + 1 < argc) {
      const std::string value = argv[++i];
      const std::size_t equals = value.find('=');
      if (equals == std::string::npos) {
        compare.emplace_back("compared", fs::path(value));
      } else {
        compare.emplace_back(value.substr(0, equals), fs::path(value.substr(equals + 1)));
      }
    } else {
      std::printf("usage: option_startup_benchmark [--runs N] [--compare NAME=FOLDER]...\n");
      return 2;
    }
  }

  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const fs::path benchFolder = fs::path(self).parent_path();
  const fs::path build = benchFolder.parent_path();
  const std::wstring suffix = std::to_wstring(GetCurrentProcessId());
  const auto scratch = [&](const std::wstring& name, std::size_t number) {
    return std::make_unique<ScratchFolder>(
        benchFolder / (L"startup-" + name + L"." + std::to_wstring(number) + L"." + suffix));
  };
  // Each program folder once; the builds measured in every round: this one
  // with its picture cache warm and cold, then those to compare with.
  std::vector<std::unique_ptr<ScratchFolder>> programFolders;
  std::vector<Build> builds;
  const auto addFolder = [&](const fs::path& from) {
    programFolders.push_back(scratch(L"folder", programFolders.size()));
    if (!programFolders.back()->CopyProgramFolder(from)) {
      std::printf("option startup: cannot copy the program folder %ls\n", from.c_str());
      return false;
    }
    return true;
  };
  const auto addBuild = [&](std::string name, bool cold) {
    builds.push_back({std::move(name),
                      programFolders.back()->path(),
                      scratch(L"local", builds.size()),
                      cold,
                      {}});
  };
  if (!addFolder(build / "dist")) return 1;
  addBuild("Option", false);
  addBuild("cold", true);
  for (const auto& [name, path] : compare) {
    if (!addFolder(path)) return 1;
    addBuild(name, false);
  }
  const fs::path folder = programFolders.front()->path();
  const fs::path skins = folder / "Skins";

  using mouse::app::kContentArea;
  using mouse::app::kLeftColumnArea;
  using mouse::app::kPictureArea;
  std::vector<bench::Probe> probes(3);
  if (!bench::BrightestOf(skins / "main_normal.JPG", {0, 0}, probes[0]) ||
      !bench::BrightestOf(skins / "start.JPG", {kContentArea.left, kContentArea.top}, probes[1]) ||
      !bench::BrightestOf(skins / "mouse_normal.JPG", {kPictureArea.left, kPictureArea.top},
                          probes[2])) {
    std::printf("option startup: the skin's pictures are missing in %ls\n", skins.c_str());
    return 1;
  }

  // The tabs of the left column at start, the settings button, and a button
  // of the mouse picture (which brings the button tabs).
  const auto tabPoint = [&](int tab) {
    return POINT{kLeftColumnArea.left + 90, kLeftColumnArea.top + 31 * tab + 14};
  };
  std::vector<TabClick> clicks = {
      {"speed tab", tabPoint(1), L"start.JPG", L"speed_normal.JPG", kContentArea, {}},
      {"system tab", tabPoint(2), L"start.JPG", L"system_normal.JPG", kContentArea, {}},
      {"settings button", {98, 34}, L"start.JPG", L"Settings_normal.JPG", kContentArea, {}},
      {"mouse button",
       {kPictureArea.left + 349, kPictureArea.top + 44},
       L"no_button_tab_normal.JPG",
       L"button_tab_normal.JPG",
       kLeftColumnArea,
       {}},
  };
  for (TabClick& click : clicks) {
    click.change = bench::PictureChange(bench::ReadPicture(skins / click.before),
                                        bench::ReadPicture(skins / click.after),
                                        {click.area.left, click.area.top});
  }

  std::vector<double> minimal;
  const fs::path minimalProgram = benchFolder / "minimal_window.exe";
  int number = 0;
  const auto timeBuild = [&](Build& b, const TabClick* click) {
    if (b.cold) b.localAppData->Empty();
    return TimeOption(b.folder / "Option.exe", b.localAppData->path(), probes, click, ++number);
  };

  // Not counted: the first start of each program in the session, which
  // finds the system's file cache and the Wine server cold (and fills the
  // picture cache of the warm builds).
  std::printf("first start in this session, not counted (ms):\n");
  std::printf("  %-42s%8.0f\n", "minimal window", TimeMinimal(minimalProgram));
  for (Build& b : builds) {
    std::printf("  %-42s%8.0f\n", b.name.c_str(), timeBuild(b, nullptr).paintMs);
  }
  std::fflush(stdout);

  for (int run = 0; run < runs; ++run) {
    const TabClick& click = clicks[static_cast<std::size_t>(run) % clicks.size()];
    // Each round starts with another program, so none profits from always
    // following the same one.
    const int programs = static_cast<int>(builds.size()) + 1;
    for (int k = 0; k < programs; ++k) {
      const int which = (run + k) % programs;
      if (which == 0) {
        minimal.push_back(TimeMinimal(minimalProgram));
      } else {
        Build& b = builds[static_cast<std::size_t>(which - 1)];
        b.runs.push_back(timeBuild(b, &click));
      }
    }
  }

  const double minimalMedian = Median(minimal);
  std::printf("start to first complete paint, %d rounds, programs in turn (ms):\n", runs);
  std::printf(
      "  (Option: its picture cache filled by an earlier start; cold: the same\n"
      "  program with its picture cache emptied before each start)\n");
  PrintList("minimal window", minimal);
  for (const Build& build : builds) {
    std::vector<double> paints;
    for (const OptionRun& run : build.runs) paints.push_back(run.paintMs);
    PrintList(build.name.c_str(), paints);
  }
  const auto ratio = [minimalMedian](double median) {
    return minimalMedian > 0 && median > 0 ? median / minimalMedian : 0;
  };
  for (const Build& build : builds) {
    const double median = MedianOf(build.runs, [](const OptionRun& r) { return r.paintMs; });
    const double seen = MedianOf(build.runs, [](const OptionRun& r) { return r.seenMs; });
    std::printf("median: %s %.0f ms, minimal window %.0f ms, ratio %.2f", build.name.c_str(),
                median, minimalMedian, ratio(median));
    std::printf(" (its watched pixels alone: %.0f ms, ratio %.2f)\n", seen, ratio(seen));
  }
  PrintBreakdown(builds);

  std::printf("a click right after the first paint until its page shows (ms, each run):\n");
  for (const Build& build : builds) {
    for (const TabClick& click : clicks) {
      std::vector<double> times;
      for (const OptionRun& run : build.runs) {
        if (run.click == &click) times.push_back(run.clickMs);
      }
      if (times.empty()) continue;
      const std::string label = build.name + ", " + click.name;
      PrintList(label.c_str(), times);
    }
    std::vector<double> answered;
    for (const OptionRun& run : build.runs) {
      if (run.clickMs >= 0) answered.push_back(run.clickMs);
    }
    std::printf("  %s: slowest %.0f ms, median %.0f ms, %zu of %zu not answered\n",
                build.name.c_str(),
                answered.empty() ? -1 : *std::max_element(answered.begin(), answered.end()),
                Median(answered), build.runs.size() - answered.size(), build.runs.size());
  }

  std::printf("private memory (MB):\n");
  for (const Build& build : builds) {
    const double mb = MedianOf(build.runs, [](const OptionRun& r) { return r.privateMb; });
    std::printf("  %-42s%8.1f\n", (build.name + ", settled after start").c_str(), mb);
  }
  std::printf("  %-42s%8.1f\n", "Helper with the virtual mouse", HelperPrivateMb(folder));
  return 0;
}
