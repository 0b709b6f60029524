#include "option/skin/win32/skin_picture.h"

#include <ocidl.h>
#include <olectl.h>

#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "framework/blit.h"
#include "framework/com.h"
#include "framework/dc.h"
#include "option/skin/picture_header.h"
#include "option/skin/win32/startup_trace.h"

namespace mouse::skin {

namespace {

// A movable global memory block holding the bytes, for a stream over them.
HGLOBAL GlobalCopy(std::string_view bytes) {
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (memory == nullptr) {
    return nullptr;
  }
  void* const data = GlobalLock(memory);
  if (data == nullptr) {
    GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  GlobalUnlock(memory);
  return memory;
}

// The pixels of any bitmap, as 32-bit rows bottom-up.
std::optional<PicturePixels> PixelsOf(HBITMAP bitmap) {
  const SIZE size = framework::BitmapSize(bitmap);
  if (size.cx <= 0 || size.cy <= 0) {
    return std::nullopt;
  }
  PicturePixels picture{size.cx, size.cy, {}};
  picture.pixels.resize(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy) * 4);
  BITMAPINFO info = framework::Pixels32Info(size.cx, size.cy);
  const framework::MemoryDC dc;
  if (GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.cy), picture.pixels.data(), &info,
                DIB_RGB_COLORS) != size.cy) {
    return std::nullopt;
  }
  return picture;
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

std::optional<std::string> ReadSkinFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0 || size > kMaxSkinPictureBytes) {
    return std::nullopt;
  }
  const framework::FileHandle file(CreateFileW(
      path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  DWORD read = 0;
  if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(size), &read, nullptr) ||
      read != size) {
    return std::nullopt;
  }
  return bytes;
}

std::optional<PicturePixels> DecodeSkinPicture(std::string_view bytes) {
  const startup_trace::Phase phase(StartupPhase::kPictures);
  startup_trace::Count(StartupCount::kPictureDecodes);
  // A header claiming a picture larger than any screen is refused before
  // the decoder sees it.
  if (bytes.empty() || !IsPictureWithinLimits(bytes)) {
    return std::nullopt;
  }
  const HGLOBAL memory = GlobalCopy(bytes);
  if (memory == nullptr) {
    return std::nullopt;
  }
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return std::nullopt;
  }
  // The decoder may use COM objects of its own.
  const framework::ComInitializer com;
  IPicture* picture = nullptr;
  const HRESULT loaded = OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE,
                                        IID_IPicture, reinterpret_cast<void**>(&picture));
  stream->Release();
  if (FAILED(loaded) || picture == nullptr) {
    return std::nullopt;
  }
  std::optional<PicturePixels> pixels;
  SHORT type = PICTYPE_UNINITIALIZED;
  OLE_HANDLE handle = 0;
  if (SUCCEEDED(picture->get_Type(&type)) && type == PICTYPE_BITMAP &&
      SUCCEEDED(picture->get_Handle(&handle)) && handle != 0) {
    // The picture keeps its own bitmap: read its pixels.
    pixels = PixelsOf(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)));
  }
  picture->Release();
  return pixels;
}

framework::GdiBitmap NewPictureBitmap(int width, int height, void** pixels) {
  *pixels = nullptr;
  if (width <= 0 || height <= 0) {
    return framework::GdiBitmap();
  }
  const BITMAPINFO info = framework::Pixels32Info(width, height);
  framework::GdiBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, pixels, nullptr, 0));
  if (!bitmap || *pixels == nullptr) {
    *pixels = nullptr;
    return framework::GdiBitmap();
  }
  return bitmap;
}

framework::GdiBitmap BitmapOfPixels(int width, int height, std::string_view pixels) {
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    return framework::GdiBitmap();
  }
  void* bits = nullptr;
  framework::GdiBitmap bitmap = NewPictureBitmap(width, height, &bits);
  if (bitmap) {
    std::memcpy(bits, pixels.data(), pixels.size());
  }
  return bitmap;
}

bool LoadSkinPicture(const std::filesystem::path& path, framework::GdiBitmap& target, SIZE& size) {
  const std::optional<std::string> bytes = ReadSkinFile(path);
  if (!bytes) {
    return false;
  }
  const std::optional<PicturePixels> picture = DecodeSkinPicture(*bytes);
  if (!picture) {
    return false;
  }
  framework::GdiBitmap decoded = BitmapOfPixels(picture->width, picture->height, picture->pixels);
  if (!decoded) {
    return false;
  }
  target = std::move(decoded);
  size = {picture->width, picture->height};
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
