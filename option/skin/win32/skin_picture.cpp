#include "option/skin/win32/skin_picture.h"

#include <ocidl.h>
#include <olectl.h>

#include <string>
#include <string_view>
#include <system_error>

#include "framework/blit.h"
#include "framework/com.h"
#include "option/skin/picture_header.h"
#include "option/skin/win32/startup_trace.h"

namespace mouse::skin {

namespace {

// A movable global memory block holding the whole file; null when the file
// is missing, empty, too large or unreadable.
HGLOBAL ReadWholeFile(const std::filesystem::path& path, DWORD& bytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0 || size > kMaxSkinPictureBytes) {
    return nullptr;
  }
  const framework::FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    return nullptr;
  }
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(size));
  if (memory == nullptr) {
    return nullptr;
  }
  void* const data = GlobalLock(memory);
  DWORD read = 0;
  const bool ok = data != nullptr &&
                  ReadFile(file.get(), data, static_cast<DWORD>(size), &read, nullptr) &&
                  read == size;
  if (data != nullptr) {
    GlobalUnlock(memory);
  }
  if (!ok) {
    GlobalFree(memory);
    return nullptr;
  }
  bytes = read;
  return memory;
}

// Whether the file's picture may be decoded (its header claims a size within
// the limits).
bool HoldsPictureWithinLimits(HGLOBAL memory, DWORD bytes) {
  const void* const data = GlobalLock(memory);
  const bool within = data != nullptr && IsPictureWithinLimits(std::string_view(
                                             static_cast<const char*>(data), bytes));
  GlobalUnlock(memory);
  return within;
}

// The first `count` bytes of a file (fewer when it is shorter); empty when it
// cannot be read.
std::string ReadFileStart(const std::filesystem::path& path, DWORD count) {
  const framework::FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  std::string bytes(count, '\0');
  DWORD read = 0;
  if (!file || !ReadFile(file.get(), bytes.data(), count, &read, nullptr)) {
    return std::string();
  }
  bytes.resize(read);
  return bytes;
}

}  // namespace

bool LoadSkinPicture(const std::filesystem::path& path, framework::GdiBitmap& target, SIZE& size) {
  const startup_trace::Phase phase(StartupPhase::kPictures);
  startup_trace::Count(StartupCount::kPictureFiles);
  startup_trace::Count(StartupCount::kPictureDecodes);
  DWORD bytes = 0;
  const HGLOBAL memory = ReadWholeFile(path, bytes);
  if (memory == nullptr) {
    return false;
  }
  if (!HoldsPictureWithinLimits(memory, bytes)) {
    GlobalFree(memory);
    return false;
  }
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return false;
  }
  // The decoder may use COM objects of its own.
  const framework::ComInitializer com;
  IPicture* picture = nullptr;
  const HRESULT loaded = OleLoadPicture(stream, static_cast<LONG>(bytes), FALSE, IID_IPicture,
                                        reinterpret_cast<void**>(&picture));
  stream->Release();
  if (FAILED(loaded) || picture == nullptr) {
    return false;
  }
  framework::GdiBitmap decoded;
  SHORT type = PICTYPE_UNINITIALIZED;
  OLE_HANDLE handle = 0;
  if (SUCCEEDED(picture->get_Type(&type)) && type == PICTYPE_BITMAP &&
      SUCCEEDED(picture->get_Handle(&handle)) && handle != 0) {
    // The picture keeps its own bitmap: take a readable copy of it.
    decoded.reset(
        static_cast<HBITMAP>(CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle)),
                                       IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  }
  picture->Release();
  const SIZE decodedSize = framework::BitmapSize(decoded.get());
  if (!decoded || decodedSize.cx <= 0 || decodedSize.cy <= 0) {
    return false;
  }
  target = std::move(decoded);
  size = decodedSize;
  return true;
}

framework::GdiBitmap LoadBitmapFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The headers of a BMP file hold its size within their first 26 bytes.
  if (error || size == 0 || size > kMaxSkinPictureBytes ||
      !IsPictureWithinLimits(ReadFileStart(path, 64))) {
    return framework::GdiBitmap();
  }
  return framework::GdiBitmap(static_cast<HBITMAP>(LoadImageW(
      nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

}  // namespace mouse::skin
