/*
 * Turns a skin picture file into a top-down grid of Rgb values. DecodeSkinPicture copies the whole
 * file into movable global memory, wraps it in a stream that frees that memory on release, and
 * lets OleLoadPicture decode it. LoadBitmapFile loads a bitmap through LoadImage instead. Both
 * hand the resulting HBITMAP to PixelsOf, which asks GDI for a 32-bit copy and keeps three bytes
 * of each pixel; any failure on the way yields nullopt.
 */
#include "skin_picture.h"

#include <windows.h>

#include <objidl.h>
#include <olectl.h>

#include <fstream>
#include <iterator>

namespace mouse::testing {
namespace {

// Gives nothing when GDI cannot describe the bitmap, when its size is zero or negative, or when
// GetDIBits copies fewer rows than the bitmap has.
std::optional<SkinPicture> PixelsOf(HBITMAP bitmap) {
  BITMAP info{};
  if (!GetObjectW(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) {
    return std::nullopt;
  }
  SkinPicture picture;
  picture.width = info.bmWidth;
  picture.height = info.bmHeight;
  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof header.bmiHeader;
  header.bmiHeader.biWidth = info.bmWidth;
  header.bmiHeader.biHeight = -info.bmHeight;  // top row first
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 32;
  header.bmiHeader.biCompression = BI_RGB;
  // Four bytes per pixel, so a 3 x 2 bitmap needs 24 bytes, and 32-bit rows need no padding.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.bmWidth) * info.bmHeight * 4);
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), bytes.data(),
                             &header, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != info.bmHeight) return std::nullopt;
  picture.pixels.reserve(bytes.size() / 4);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    // A 32-bit BI_RGB DIB stores blue, green, red and then an unused byte, hence the reversed
    // indices.
    picture.pixels.push_back({bytes[i + 2], bytes[i + 1], bytes[i]});
  }
  return picture;
}

}  // namespace

std::optional<SkinPicture> DecodeSkinPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<char> data((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  if (data.empty()) return std::nullopt;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, data.size());
  if (!memory) return std::nullopt;
  std::copy(data.begin(), data.end(), static_cast<char*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return std::nullopt;
  }
  IPicture* decoded = nullptr;
  const HRESULT result = OleLoadPicture(stream, static_cast<LONG>(data.size()), FALSE, IID_IPicture,
                                        reinterpret_cast<void**>(&decoded));
  stream->Release();
  if (FAILED(result) || !decoded) return std::nullopt;
  OLE_HANDLE handle = 0;
  std::optional<SkinPicture> picture;
  if (SUCCEEDED(decoded->get_Handle(&handle))) {
    // The bitmap handle still belongs to the decoded picture, so its pixels are copied before
    // Release below.
    picture = PixelsOf(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)));
  }
  decoded->Release();
  return picture;
}

std::optional<SkinPicture> LoadBitmapFile(const std::filesystem::path& file) {
  HANDLE bitmap =
      LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  if (!bitmap) return std::nullopt;
  auto picture = PixelsOf(static_cast<HBITMAP>(bitmap));
  DeleteObject(bitmap);
  return picture;
}

}  // namespace mouse::testing
