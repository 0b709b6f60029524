#include "option/skin/win32/skin_cache.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "option/skin/cache_entry.h"
#include "option/skin/picture_header.h"
#include "option/skin/win32/mask_region.h"
#include "option/skin/win32/skin_picture.h"
#include "option/skin/win32/startup_trace.h"
#include "settings/atomic_file.h"
#include "settings/shared_file.h"

namespace mouse::skin {

namespace {

namespace fs = std::filesystem;

struct KeyLess {
  bool operator()(const ContentKey& a, const ContentKey& b) const {
    return std::tie(a.size, a.hashes[0], a.hashes[1]) < std::tie(b.size, b.hashes[0], b.hashes[1]);
  }
};

struct Cache {
  fs::path folder;
  std::uintmax_t limit = kSkinCacheBytes;
  // Alive as long as a page holds the picture.
  std::map<ContentKey, std::weak_ptr<const DecodedPicture>, KeyLess> pictures;
  // Small: kept for the process.
  std::map<ContentKey, std::vector<SkinRect>, KeyLess> outlines;
};

Cache& State() {
  static Cache cache;
  return cache;
}

// One attempt: an entry another program holds is as good as missing.
std::optional<std::string> ReadEntry(const std::string& name) {
  const Cache& cache = State();
  if (cache.folder.empty()) {
    return std::nullopt;
  }
  const std::unique_ptr<SharedFileReader> reader = SharedFileReader::Open(cache.folder / name);
  std::string bytes;
  if (!reader || !reader->ReadAll(bytes)) {
    return std::nullopt;
  }
  return bytes;
}

// The oldest entries (but the one just written) go until the folder is well
// below its limit again.
void Prune(const fs::path& folder, std::uintmax_t limit, const fs::path& written) {
  RemoveStaleTemporaryFiles(folder);
  struct Entry {
    fs::path path;
    std::uintmax_t bytes;
    fs::file_time_type written;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const fs::directory_entry& file : fs::directory_iterator(folder, error)) {
    const std::string extension = file.path().extension().string();
    if ((extension != ".pic" && extension != ".rgn") || !file.is_regular_file(error)) {
      continue;
    }
    const Entry entry{file.path(), file.file_size(error), file.last_write_time(error)};
    total += entry.bytes;
    entries.push_back(entry);
  }
  if (total <= limit) {
    return;
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.written < b.written; });
  for (const Entry& entry : entries) {
    if (total <= limit / 4 * 3) {
      break;
    }
    if (entry.path != written && fs::remove(entry.path, error)) {
      total -= entry.bytes;
    }
  }
}

void WriteEntry(const std::string& name, std::string_view bytes) {
  const Cache& cache = State();
  if (cache.folder.empty() || bytes.empty()) {
    return;
  }
  std::error_code error;
  fs::create_directories(cache.folder, error);
  if (WriteFileAtomically(cache.folder / name, bytes)) {
    Prune(cache.folder, cache.limit, cache.folder / name);
  }
}

bool ReadAll(HANDLE file, void* into, std::uint64_t bytes) {
  DWORD read = 0;
  return bytes <= MAXDWORD && ReadFile(file, into, static_cast<DWORD>(bytes), &read, nullptr) &&
         read == bytes;
}

// The picture of an entry on disk, its pixels read straight into the
// bitmap; null when there is none for this content, or it is damaged.
SharedPicture ReadPictureEntry(const std::string& name, const ContentKey& key) {
  const Cache& cache = State();
  if (cache.folder.empty()) {
    return nullptr;
  }
  const framework::FileHandle file(
      CreateFileW((cache.folder / name).c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  LARGE_INTEGER fileBytes{};
  char header[kPictureEntryHeaderBytes];
  if (!file || !GetFileSizeEx(file.get(), &fileBytes) ||
      !ReadAll(file.get(), header, sizeof header)) {
    return nullptr;
  }
  const std::optional<PictureEntrySize> size =
      ParsePictureEntryHeader(std::string_view(header, sizeof header), key);
  if (!size ||
      static_cast<std::uint64_t>(fileBytes.QuadPart) != sizeof header + size->PixelBytes()) {
    return nullptr;
  }
  auto picture = std::make_shared<DecodedPicture>();
  void* pixels = nullptr;
  picture->bitmap = NewPictureBitmap(size->width, size->height, &pixels);
  if (!picture->bitmap || !ReadAll(file.get(), pixels, size->PixelBytes())) {
    return nullptr;
  }
  picture->size = {size->width, size->height};
  return picture;
}

SharedPicture PictureOfContent(std::string_view bytes, const ContentKey& key) {
  Cache& cache = State();
  if (const auto found = cache.pictures.find(key); found != cache.pictures.end()) {
    if (SharedPicture alive = found->second.lock()) {
      return alive;
    }
  }
  const std::string entryName = PictureEntryName(key);
  SharedPicture picture = ReadPictureEntry(entryName, key);
  if (!picture) {
    std::optional<PictureBitmap> decoded = DecodeSkinPicture(bytes);
    if (!decoded) {
      return nullptr;
    }
    WriteEntry(entryName,
               FormatPictureEntry(key, decoded->width, decoded->height, decoded->Pixels()));
    auto made = std::make_shared<DecodedPicture>();
    made->bitmap = std::move(decoded->bitmap);
    made->size = {decoded->width, decoded->height};
    picture = std::move(made);
  }
  cache.pictures[key] = picture;
  return picture;
}

// The outline of a mask's content: the region's rectangles, empty when no
// pixel is visible; nothing when the mask does not decode.
std::optional<std::vector<SkinRect>> OutlineOfContent(std::string_view bytes,
                                                      const ContentKey& key) {
  Cache& cache = State();
  if (const auto found = cache.outlines.find(key); found != cache.outlines.end()) {
    return found->second;
  }
  const std::string entryName = OutlineEntryName(key);
  std::optional<std::vector<SkinRect>> rects;
  if (const std::optional<std::string> file = ReadEntry(entryName)) {
    rects = ParseOutlineEntry(*file, key);
  }
  if (!rects) {
    // The outline is what is kept of a mask, not its pixels.
    const std::optional<PictureBitmap> decoded = DecodeSkinPicture(bytes);
    if (!decoded) {
      return std::nullopt;
    }
    const PixelRows rows{decoded->pixels, decoded->width, decoded->height,
                         static_cast<std::size_t>(decoded->width) * 4, true};
    const framework::GdiRegion region = RegionOfRuns(rows, kPureWhite);
    rects = RectsOfRegion(region.get());
    WriteEntry(entryName, FormatOutlineEntry(key, *rects));
  }
  cache.outlines[key] = *rects;
  return rects;
}

}  // namespace

void SetSkinCacheFolder(const std::filesystem::path& folder, std::uintmax_t limitBytes) {
  State().folder = folder;
  State().limit = limitBytes;
}

SharedPicture LoadSharedPicture(const std::filesystem::path& file) {
  const startup_trace::Phase phase(StartupPhase::kPictures);
  startup_trace::Count(StartupCount::kPictureFiles);
  // Content the decoder would refuse is refused before the cache is asked.
  const std::optional<std::string> bytes = ReadSkinFile(file);
  if (!bytes || !IsPictureWithinLimits(*bytes)) {
    return nullptr;
  }
  return PictureOfContent(*bytes, KeyOfContent(*bytes));
}

framework::GdiRegion LoadMaskOutline(const std::filesystem::path& maskFile) {
  const startup_trace::Phase phase(StartupPhase::kRegion);
  const std::optional<std::string> bytes = ReadSkinFile(maskFile);
  if (!bytes || !IsPictureWithinLimits(*bytes)) {
    return framework::GdiRegion();
  }
  const std::optional<std::vector<SkinRect>> rects = OutlineOfContent(*bytes, KeyOfContent(*bytes));
  return rects ? RegionOfRects(*rects) : framework::GdiRegion();
}

void ForgetSkinCacheInProcess() {
  State().pictures.clear();
  State().outlines.clear();
}

}  // namespace mouse::skin
