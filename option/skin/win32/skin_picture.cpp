/*
 * Reads skin picture files into memory and decodes them with the system's WIC decoder into
 * bottom-up 32-bit DIB sections. ReadSkinFile caps the size and reads the whole file.
 * DecodeSkinPicture checks the header limits, starts COM for the call, and builds a WIC chain
 * (factory, memory stream over the bytes, decoder, first frame, converter to 32bppBGR). It then
 * copies rows into a bitmap made by NewPictureBitmap. LoadSkinPicture chains reading and decoding,
 * while LoadBitmapFile hands the file to LoadImageW after checking only its first 64 bytes.
 */
#include "option/skin/win32/skin_picture.h"

#include <wincodec.h>

#include <memory>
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

template <typename T>
struct ComRelease {
  // Releases exactly once when the owning ComRef drops, so every early return in PixelSource
  // releases the objects taken so far.
  void operator()(T* object) const { object->Release(); }
};
template <typename T>
using ComRef = std::unique_ptr<T, ComRelease<T>>;

// The object a COM call gives through its last parameter, owned; null when
// the call fails.
template <typename T, typename Call>
ComRef<T> Take(Call call) {
  T* object = nullptr;
  // Only the call's HRESULT decides: on failure any pointer it wrote is not owned or released.
  if (FAILED(call(&object))) {
    return ComRef<T>();
  }
  return ComRef<T>(object);
}

// The picture of the bytes as 32-bit pixels (blue, green, red, unused), top
// row first; null when they do not decode. Each object holds the one it
// reads from; the bytes must outlive the source.
ComRef<IWICBitmapSource> PixelSource(std::string_view bytes) {
  const auto factory = Take<IWICImagingFactory>([](IWICImagingFactory** out) {
    // A new factory is made on every decode; it needs COM started on this thread, which
    // DecodeSkinPicture does first.
    return CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                            IID_PPV_ARGS(out));
  });
  if (!factory) {
    return nullptr;
  }
  const auto stream =
      Take<IWICStream>([&](IWICStream** out) { return factory->CreateStream(out); });
  // The stream only reads the bytes.
  BYTE* const data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
  // The DWORD cast cannot truncate here, because DecodeSkinPicture refuses more than MAXDWORD
  // bytes before calling.
  if (!stream || FAILED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size())))) {
    return nullptr;
  }
  const auto decoder = Take<IWICBitmapDecoder>([&](IWICBitmapDecoder** out) {
    return factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                            out);
  });
  if (!decoder) {
    return nullptr;
  }
  // Only frame 0 is read, so a file with several frames yields its first.
  const auto frame = Take<IWICBitmapFrameDecode>(
      [&](IWICBitmapFrameDecode** out) { return decoder->GetFrame(0, out); });
  if (!frame) {
    return nullptr;
  }
  auto converter = Take<IWICFormatConverter>(
      [&](IWICFormatConverter** out) { return factory->CreateFormatConverter(out); });
  // Converting every source format to 32bppBGR makes each pixel 4 bytes, matching the DIB's layout
  // and the width * 4 stride used when copying.
  if (!converter || FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR,
                                                 WICBitmapDitherTypeNone, nullptr, 0.0,
                                                 WICBitmapPaletteTypeCustom))) {
    return nullptr;
  }
  // IWICFormatConverter derives from IWICBitmapSource, so ownership moves over without a
  // QueryInterface.
  return ComRef<IWICBitmapSource>(converter.release());
}

// The first `count` bytes of a file (fewer when it is shorter); empty when it
// cannot be read.
std::string ReadFileStart(const std::filesystem::path& path, DWORD count) {
  const framework::FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  // The buffer starts at `count` and is shrunk to what was read: asking 64 of a 10-byte file gives
  // 10 bytes.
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
  // The size is checked before opening, so an empty or over-32 MiB file is never read and the
  // DWORD cast below always fits.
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

std::optional<PictureBitmap> DecodeSkinPicture(std::string_view bytes) {
  const startup_trace::Phase phase(StartupPhase::kPictures);
  // Counted on every call, including bytes refused just below.
  startup_trace::Count(StartupCount::kPictureDecodes);
  // A header claiming a picture larger than any screen is refused before
  // the decoder sees it.
  if (bytes.empty() || bytes.size() > MAXDWORD || !IsPictureWithinLimits(bytes)) {
    return std::nullopt;
  }
  // The decoder's objects are COM objects.
  const framework::ComInitializer com;
  const ComRef<IWICBitmapSource> source = PixelSource(bytes);
  UINT width = 0;
  UINT height = 0;
  // The decoder's own size is checked again, since it can differ from what the header check saw.
  if (!source || FAILED(source->GetSize(&width, &height)) ||
      !IsPictureSizeWithinLimits(static_cast<std::int64_t>(width),
                                 static_cast<std::int64_t>(height))) {
    return std::nullopt;
  }
  PictureBitmap picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  void* bits = nullptr;
  picture.bitmap = NewPictureBitmap(picture.width, picture.height, &bits);
  if (!picture.bitmap) {
    return std::nullopt;
  }
  // Straight into the bitmap, whose rows run bottom-up: one row at a time.
  auto* const pixels = static_cast<std::uint8_t*>(bits);
  // No row padding is needed: 32-bit rows are already DWORD-aligned, e.g. width 100 gives 400
  // bytes per row.
  const UINT stride = width * 4;
  for (UINT y = 0; y < height; ++y) {
    const WICRect row{0, static_cast<INT>(y), static_cast<INT>(width), 1};
    // Source row y lands in DIB row height - 1 - y; with height 3, row 0 goes to offset 2 *
    // stride, as bottom-up storage needs.
    if (FAILED(source->CopyPixels(&row, stride, stride,
                                  pixels + static_cast<std::size_t>(height - 1 - y) * stride))) {
      return std::nullopt;
    }
  }
  // Set only after every row copied, so a returned picture always has its pixels filled.
  picture.pixels = pixels;
  return picture;
}

std::string_view PictureBitmap::Pixels() const {
  // Width is widened to size_t first, so the byte count is computed in size_t; a picture without
  // pixels gives an empty view.
  return pixels == nullptr ? std::string_view()
                           : std::string_view(reinterpret_cast<const char*>(pixels),
                                              static_cast<std::size_t>(width) * height * 4);
}

framework::GdiBitmap NewPictureBitmap(int width, int height, void** pixels) {
  *pixels = nullptr;
  if (width <= 0 || height <= 0) {
    return framework::GdiBitmap();
  }
  const BITMAPINFO info = framework::Pixels32Info(width, height);
  framework::GdiBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, pixels, nullptr, 0));
  // Both the handle and the bits pointer must be present for the bitmap to be usable as pixels.
  if (!bitmap || *pixels == nullptr) {
    *pixels = nullptr;
    return framework::GdiBitmap();
  }
  return bitmap;
}

bool LoadSkinPicture(const std::filesystem::path& path, framework::GdiBitmap& target, SIZE& size) {
  const std::optional<std::string> bytes = ReadSkinFile(path);
  if (!bytes) {
    return false;
  }
  std::optional<PictureBitmap> picture = DecodeSkinPicture(*bytes);
  if (!picture) {
    return false;
  }
  // The target and size change only here, after a full decode, so any failure leaves them as they
  // were.
  target = std::move(picture->bitmap);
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
  // LR_CREATEDIBSECTION keeps the file's own pixel format as a DIB section; no conversion to
  // 32-bit is done, unlike DecodeSkinPicture.
  return framework::GdiBitmap(static_cast<HBITMAP>(LoadImageW(
      nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

}  // namespace mouse::skin
