#include "framework/subclass_chain.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace framework {

namespace {

struct Entry {
  SubclassProcedure procedure;
  UINT_PTR id;
  DWORD_PTR data;
  Entry* next;  // the one added before this one
  bool removed = false;
};

struct Chain {
  WNDPROC original = nullptr;
  Entry* first = nullptr;  // the newest
  // The entry the next CallNextSubclass calls (null: the original
  // procedure); saved and restored around every message, for messages sent
  // while another is handled.
  Entry* position = nullptr;
  int running = 0;
  // Entries removed while messages are being handled: a handler further
  // out may still hold them as its position, so they go when none runs.
  std::vector<Entry*> removed;
};

std::mutex& ChainsLock() {
  static std::mutex lock;
  return lock;
}

// Windows of every thread of the process; each chain is used by its
// window's thread only.
std::unordered_map<HWND, Chain*>& Chains() {
  static std::unordered_map<HWND, Chain*> chains;
  return chains;
}

Chain* Find(HWND window) {
  const std::lock_guard<std::mutex> lock(ChainsLock());
  const auto found = Chains().find(window);
  return found == Chains().end() ? nullptr : found->second;
}

LRESULT CALLBACK ChainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void DeleteRemoved(Chain& chain) {
  for (Entry* entry : chain.removed) {
    delete entry;
  }
  chain.removed.clear();
}

void DeleteEntries(Chain& chain) {
  while (chain.first != nullptr) {
    Entry* const next = chain.first->next;
    delete chain.first;
    chain.first = next;
  }
  chain.position = nullptr;
  DeleteRemoved(chain);
}

// The window gets its own procedure back, when nobody has subclassed it
// since (then the chain stays, empty, and passes every message on).
void ReleaseIfUnused(HWND window, Chain* chain) {
  if (chain->first != nullptr || chain->running > 0) {
    return;
  }
  if (GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&ChainProcedure)) {
    return;
  }
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain->original));
  {
    const std::lock_guard<std::mutex> lock(ChainsLock());
    Chains().erase(window);
  }
  delete chain;
}

LRESULT CALLBACK ChainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Chain* const chain = Find(window);
  if (chain == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  Entry* const outer = chain->position;
  chain->position = chain->first;
  ++chain->running;
  const LRESULT result = CallNextSubclass(window, message, wParam, lParam);
  --chain->running;
  chain->position = outer;
  if (chain->running == 0) {
    DeleteRemoved(*chain);
    if (message == WM_NCDESTROY) {
      // The window is gone: so are its subclasses.
      DeleteEntries(*chain);
    }
  }
  ReleaseIfUnused(window, chain);
  return result;
}

}  // namespace

bool AddSubclass(HWND window, SubclassProcedure procedure, UINT_PTR id, DWORD_PTR data) {
  DWORD process = 0;
  if (window == nullptr || procedure == nullptr ||
      GetWindowThreadProcessId(window, &process) == 0 || process != GetCurrentProcessId()) {
    return false;
  }
  Chain* chain = Find(window);
  if (chain == nullptr) {
    chain = new Chain;
    chain->original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChainProcedure)));
    if (chain->original == nullptr) {
      delete chain;
      return false;
    }
    const std::lock_guard<std::mutex> lock(ChainsLock());
    Chains()[window] = chain;
  }
  for (Entry* entry = chain->first; entry != nullptr; entry = entry->next) {
    if (entry->procedure == procedure && entry->id == id) {
      entry->data = data;
      return true;
    }
  }
  chain->first = new Entry{procedure, id, data, chain->first};
  return true;
}

bool RemoveSubclass(HWND window, SubclassProcedure procedure, UINT_PTR id) {
  Chain* const chain = Find(window);
  if (chain == nullptr) {
    return false;
  }
  for (Entry** link = &chain->first; *link != nullptr; link = &(*link)->next) {
    Entry* const entry = *link;
    if (entry->procedure != procedure || entry->id != id) {
      continue;
    }
    *link = entry->next;
    entry->removed = true;
    if (chain->running > 0) {
      chain->removed.push_back(entry);
    } else {
      delete entry;
    }
    ReleaseIfUnused(window, chain);
    return true;
  }
  return false;
}

LRESULT CallNextSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Chain* const chain = Find(window);
  if (chain == nullptr) {
    return 0;
  }
  Entry* entry = chain->position;
  while (entry != nullptr && entry->removed) {
    entry = entry->next;
  }
  if (entry == nullptr) {
    return CallWindowProcW(chain->original, window, message, wParam, lParam);
  }
  chain->position = entry->next;
  return entry->procedure(window, message, wParam, lParam, entry->id, entry->data);
}

}  // namespace framework
