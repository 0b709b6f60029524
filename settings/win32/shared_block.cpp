/*
 * Holds the named mutex, the paging-file mapping and its view, and copies whole SettingsBlocks
 * between the view and a caller's block while owning the mutex. Create and Open still build the
 * object when a later step fails, keeping null handles, and every copy checks the view and the
 * mutex first, so such an object skips each copy. Update hands the mapped block itself to the
 * change function, so the look and the change share one hold of the mutex.
 */
#include "settings/win32/shared_block.h"

#include <cstring>

#include "settings/coordination.h"
#include "settings/win32/current_user_security.h"
#include "settings/win32/wide.h"

namespace mouse::win32 {

bool AcquireMutex(HANDLE mutex, DWORD limit) {
  const DWORD result = WaitForSingleObject(mutex, limit);
  // An abandoned mutex is owned by the waiter: it must be released like any
  // other, or every later copy in both programs would block for ever. The
  // block may be half-copied then; whoever uses it validates it first.
  return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

SharedBlock::SharedBlock(HANDLE mutex, HANDLE mapping, void* view)
    : mutex_(mutex), mapping_(mapping), view_(view) {}

// Unmaps the view before closing the mapping. Any member may be null after a partial Create or
// Open, so each is checked.
SharedBlock::~SharedBlock() {
  if (view_ != nullptr) {
    UnmapViewOfFile(view_);
  }
  if (mapping_ != nullptr) {
    CloseHandle(mapping_);
  }
  if (mutex_ != nullptr) {
    CloseHandle(mutex_);
  }
}

std::unique_ptr<SharedBlock> SharedBlock::Create() {
  CurrentUserSecurity security;
  HANDLE mutex = CreateMutexW(security.attributes(), FALSE, WidePtr(kBlockMutex));
  if (mutex == nullptr) {
    return nullptr;
  }
  // CreateMutexW also hands back a handle to a mutex that already exists and reports
  // ERROR_ALREADY_EXISTS, so this handle is closed rather than kept.
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return nullptr;
  }
  // The mapping is made only after the mutex check passes, so a second Helper never touches the
  // block.
  HANDLE mapping =
      CreateFileMappingW(INVALID_HANDLE_VALUE, security.attributes(), PAGE_READWRITE, 0,
                         static_cast<DWORD>(sizeof(SettingsBlock)), WidePtr(kSharedBlockMapping));
  void* view = nullptr;
  if (mapping != nullptr) {
    view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(SettingsBlock));
  }
  return std::unique_ptr<SharedBlock>(new SharedBlock(mutex, mapping, view));
}

std::unique_ptr<SharedBlock> SharedBlock::Open(bool* viewFailed) {
  if (viewFailed != nullptr) {
    *viewFailed = false;
  }
  HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, WidePtr(kSharedBlockMapping));
  if (mapping == nullptr) {
    return nullptr;
  }
  // A mutex that cannot be opened leaves mutex_ null. The object is still returned, but every copy
  // is then skipped.
  HANDLE mutex = OpenMutexW(MUTEX_ALL_ACCESS, FALSE, WidePtr(kBlockMutex));
  void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(SettingsBlock));
  if (view == nullptr && viewFailed != nullptr) {
    *viewFailed = true;
  }
  return std::unique_ptr<SharedBlock>(new SharedBlock(mutex, mapping, view));
}

bool SharedBlock::CopyUnderMutex(void* destination, const void* source) {
  // Both copy directions go through here and wait at most waitLimit_, which is INFINITE unless
  // SetWaitLimit was called.
  if (view_ == nullptr || mutex_ == nullptr || !AcquireMutex(mutex_, waitLimit_)) {
    return false;
  }
  std::memcpy(destination, source, sizeof(SettingsBlock));
  ReleaseMutex(mutex_);
  return true;
}

bool SharedBlock::CopyOut(SettingsBlock& block) { return CopyUnderMutex(&block, view_); }

bool SharedBlock::CopyIn(const SettingsBlock& block) { return CopyUnderMutex(view_, &block); }

bool SharedBlock::Update(const std::function<bool(SettingsBlock& shared)>& change) {
  if (view_ == nullptr || mutex_ == nullptr || !AcquireMutex(mutex_, waitLimit_)) {
    return false;
  }
  // The result of change is ignored because the change writes the mapped block directly, so there
  // is nothing to copy back.
  change(*static_cast<SettingsBlock*>(view_));
  ReleaseMutex(mutex_);
  return true;
}

}  // namespace mouse::win32
