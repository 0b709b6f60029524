#include "option/skin/win32/skin_cache.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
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
  // Decoded here, not on disk yet: stored when the program has time.
  std::vector<std::pair<ContentKey, std::weak_ptr<const DecodedPicture>>> unsaved;
  // Pictures a page may show later, to be on disk before it does.
  std::deque<fs::path> expected;
  std::set<fs::path> everExpected;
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
    auto made = std::make_shared<DecodedPicture>();
    made->bitmap = std::move(decoded->bitmap);
    made->size = {decoded->width, decoded->height};
    picture = std::move(made);
    // Writing waits: the decode is on the way to the screen.
    if (!cache.folder.empty()) {
      cache.unsaved.emplace_back(key, picture);
    }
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

// The entry of a picture decoded in this process, from its bitmap's pixels.
void StorePicture(const ContentKey& key, const DecodedPicture& picture) {
  DIBSECTION dib{};
  if (GetObjectW(picture.bitmap.get(), sizeof dib, &dib) != sizeof dib ||
      dib.dsBm.bmBits == nullptr) {
    return;
  }
  const std::string_view pixels(static_cast<const char*>(dib.dsBm.bmBits),
                                static_cast<std::size_t>(picture.size.cx) * picture.size.cy * 4);
  WriteEntry(PictureEntryName(key),
             FormatPictureEntry(key, picture.size.cx, picture.size.cy, pixels));
}

// Stores the next picture decoded and not stored yet; false when none is
// left (or none is alive any more).
bool StoreNextUnsaved() {
  Cache& cache = State();
  while (!cache.unsaved.empty()) {
    const auto [key, weak] = cache.unsaved.back();
    cache.unsaved.pop_back();
    if (const SharedPicture picture = weak.lock()) {
      StorePicture(key, *picture);
      return true;
    }
  }
  return false;
}

// Decodes and stores an expected picture the disk does not hold yet, without
// keeping it; false when there was nothing to do for it.
bool StoreExpected(const fs::path& file) {
  Cache& cache = State();
  const std::optional<std::string> bytes = ReadSkinFile(file);
  if (!bytes || !IsPictureWithinLimits(*bytes)) {
    return false;
  }
  const ContentKey key = KeyOfContent(*bytes);
  if (const auto found = cache.pictures.find(key);
      found != cache.pictures.end() && !found->second.expired()) {
    return false;
  }
  std::error_code error;
  if (fs::exists(cache.folder / PictureEntryName(key), error)) {
    return false;
  }
  const std::optional<PictureBitmap> decoded = DecodeSkinPicture(*bytes);
  if (!decoded) {
    return false;
  }
  WriteEntry(PictureEntryName(key),
             FormatPictureEntry(key, decoded->width, decoded->height, decoded->Pixels()));
  return true;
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

void ExpectSkinPicture(const std::filesystem::path& file) {
  Cache& cache = State();
  if (!cache.folder.empty() && !file.empty() && cache.everExpected.insert(file).second) {
    cache.expected.push_back(file);
  }
}

bool StoreNextSkinPictureOnDisk() {
  Cache& cache = State();
  if (StoreNextUnsaved()) {
    return true;
  }
  while (!cache.expected.empty()) {
    const fs::path file = std::move(cache.expected.front());
    cache.expected.pop_front();
    if (StoreExpected(file)) {
      return true;
    }
  }
  return false;
}

void StoreDecodedSkinPicturesOnDisk() {
  while (StoreNextUnsaved()) {
  }
}

void ForgetSkinCacheInProcess() {
  Cache& cache = State();
  cache.pictures.clear();
  cache.outlines.clear();
  cache.unsaved.clear();
  cache.expected.clear();
  cache.everExpected.clear();
}

}  // namespace mouse::skin
