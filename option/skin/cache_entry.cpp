/*
 * Serialises and parses the skin cache's binary entries: decoded pictures and outline rectangles
 * keyed by a content key of size plus two seeded 64-bit hashes. Writer and Reader handle the
 * little-endian integers and the shared header. Format functions build entry bytes, and Parse
 * functions accept them only if the magic, kind, version and key all match and the payload sizes
 * agree. PictureEntryName and OutlineEntryName give the file name derived from the same key.
 */
#include "option/skin/cache_entry.h"

#include <cstdio>

namespace mouse::skin {

namespace {

constexpr std::uint32_t kMagic = 0x4E494B53;  // "SKIN"
// Stored in every header. Entries with any other version fail Reader::Header.
constexpr std::uint32_t kVersion = 1;
enum class Kind : std::uint32_t { kPicture = 1, kOutline = 2 };
// magic, kind, version, size, two hashes
constexpr std::size_t kHeaderBytes = 4 + 4 + 4 + 8 + 8 + 8;
// The picture header is 36 bytes, plus width and height (8 bytes), for 44.
static_assert(kPictureEntryHeaderBytes == kHeaderBytes + 8, "the header, width and height");

// Reads eight bytes as a little-endian value, first byte lowest.
std::uint64_t Load64(const unsigned char* p) {
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// A 64-bit hash of the bytes (the MurmurHash64A construction), seeded.
std::uint64_t Hash64(std::string_view bytes, std::uint64_t seed) {
  constexpr std::uint64_t m = 0xC6A4A7935BD1E995ULL;
  constexpr int r = 47;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t length = bytes.size();
  std::uint64_t h = seed ^ (length * m);
  const std::size_t words = length / 8;
  for (std::size_t i = 0; i < words; ++i) {
    std::uint64_t k = Load64(data + 8 * i);
    k *= m;
    k ^= k >> r;
    k *= m;
    h ^= k;
    h *= m;
  }
  // The remaining 1..7 bytes are packed little-endian into last. For example, a 10-byte input
  // hashes one word, then folds bytes 8 and 9.
  const unsigned char* tail = data + 8 * words;
  std::uint64_t last = 0;
  for (std::size_t i = length % 8; i > 0; --i) last = (last << 8) | tail[i - 1];
  if (length % 8 != 0) {
    h ^= last;
    h *= m;
  }
  h ^= h >> r;
  h *= m;
  h ^= h >> r;
  return h;
}

// Appends little-endian integers to a growing string. Take moves the bytes out and leaves the
// writer empty.
class Writer {
 public:
  void U32(std::uint32_t v) { Bytes(v, 4); }
  void U64(std::uint64_t v) { Bytes(v, 8); }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void Raw(std::string_view bytes) { out_.append(bytes); }
  void Header(Kind kind, const ContentKey& key) {
    U32(kMagic);
    U32(static_cast<std::uint32_t>(kind));
    U32(kVersion);
    U64(key.size);
    U64(key.hashes[0]);
    U64(key.hashes[1]);
  }
  void Reserve(std::size_t bytes) { out_.reserve(bytes); }
  std::string Take() { return std::move(out_); }

 private:
  void Bytes(std::uint64_t v, int count) {
    for (int i = 0; i < count; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  std::string out_;
};

// Reads little-endian integers from the front of a view. Each read fails without consuming
// anything when fewer bytes are left than it needs.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool U32(std::uint32_t& v) { return Bytes(v, 4); }
  bool U64(std::uint64_t& v) { return Bytes(v, 8); }
  bool I32(std::int32_t& v) {
    std::uint32_t u = 0;
    if (!U32(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
  }
  std::size_t Left() const { return in_.size() - at_; }
  std::string_view Rest() const { return in_.substr(at_); }
  // All six fields are read before any is compared, so input shorter than the header fails on
  // reading. Exactly 36 bytes are consumed on success.
  bool Header(Kind kind, const ContentKey& key) {
    std::uint32_t magic = 0, storedKind = 0, version = 0;
    ContentKey stored;
    return U32(magic) && U32(storedKind) && U32(version) && U64(stored.size) &&
           U64(stored.hashes[0]) && U64(stored.hashes[1]) && magic == kMagic &&
           storedKind == static_cast<std::uint32_t>(kind) && version == kVersion && stored == key;
  }

 private:
  template <typename T>
  bool Bytes(T& v, int count) {
    if (Left() < static_cast<std::size_t>(count)) return false;
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
      value = (value << 8) | static_cast<unsigned char>(in_[at_ + static_cast<std::size_t>(i)]);
    }
    v = static_cast<T>(value);
    at_ += static_cast<std::size_t>(count);
    return true;
  }
  std::string_view in_;
  std::size_t at_ = 0;
};

// Widths and heights must be 1..kMaxEntryPictureSide. Zero and negative values are rejected.
bool SideInRange(std::int64_t side) { return side > 0 && side <= kMaxEntryPictureSide; }

bool RectInRange(const SkinRect& r) {
  return !r.Empty() && r.left >= 0 && r.top >= 0 && r.right <= kSkinCoordinateMax &&
         r.bottom <= kSkinCoordinateMax;
}

// Two 16-digit hashes and a 16-digit size plus a dot and a three-letter extension make 52
// characters, which fits in 64.
std::string EntryName(const ContentKey& key, const char* extension) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx%016llx%016llx.%s",
                static_cast<unsigned long long>(key.hashes[0]),
                static_cast<unsigned long long>(key.hashes[1]),
                static_cast<unsigned long long>(key.size), extension);
  return name;
}

}  // namespace

ContentKey KeyOfContent(std::string_view bytes) {
  ContentKey key;
  key.size = bytes.size();
  // Two different seeds give two independent hashes of the same bytes. Together with the size,
  // they form the key compared on every parse.
  key.hashes[0] = Hash64(bytes, 0x5EED5EED5EED5EEDULL);
  key.hashes[1] = Hash64(bytes, 0x0123456789ABCDEFULL);
  return key;
}

std::string PictureEntryName(const ContentKey& key) { return EntryName(key, "pic"); }
std::string OutlineEntryName(const ContentKey& key) { return EntryName(key, "rgn"); }

std::string FormatPictureEntry(const ContentKey& key, int width, int height,
                               std::string_view pixels) {
  // The width times height times 4 product is computed in size_t after the side checks, so it
  // cannot go negative. For example, 2 by 3 needs 24 pixel bytes, and the entry is 68 bytes.
  if (!SideInRange(width) || !SideInRange(height) ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    return {};
  }
  Writer out;
  out.Reserve(kHeaderBytes + 8 + pixels.size());
  out.Header(Kind::kPicture, key);
  out.I32(width);
  out.I32(height);
  out.Raw(pixels);
  return out.Take();
}

std::optional<PictureEntrySize> ParsePictureEntryHeader(std::string_view header,
                                                        const ContentKey& key) {
  // Only the first 44 bytes are looked at, so a whole file may be passed as well as a bare header.
  Reader in(header.substr(0, kPictureEntryHeaderBytes));
  std::int32_t width = 0, height = 0;
  if (!in.Header(Kind::kPicture, key) || !in.I32(width) || !in.I32(height) || !SideInRange(width) ||
      !SideInRange(height)) {
    return std::nullopt;
  }
  return PictureEntrySize{width, height};
}

std::optional<PictureEntry> ParsePictureEntry(std::string_view file, const ContentKey& key) {
  const std::optional<PictureEntrySize> size = ParsePictureEntryHeader(file, key);
  // The subtraction cannot underflow, because a successful header parse read all 44 bytes. The
  // pixels must then fill the rest exactly.
  if (!size || file.size() - kPictureEntryHeaderBytes != size->PixelBytes()) {
    return std::nullopt;
  }
  return PictureEntry{size->width, size->height, file.substr(kPictureEntryHeaderBytes)};
}

// The count is written as uint32, followed by 16 bytes per rectangle, with no range checks on
// writing.
std::string FormatOutlineEntry(const ContentKey& key, std::span<const SkinRect> rects) {
  Writer out;
  out.Reserve(kHeaderBytes + 4 + rects.size() * 16);
  out.Header(Kind::kOutline, key);
  out.U32(static_cast<std::uint32_t>(rects.size()));
  for (const SkinRect& r : rects) {
    out.I32(r.left);
    out.I32(r.top);
    out.I32(r.right);
    out.I32(r.bottom);
  }
  return out.Take();
}

std::optional<std::vector<SkinRect>> ParseOutlineEntry(std::string_view file,
                                                       const ContentKey& key) {
  Reader in(file);
  std::uint32_t count = 0;
  // The count is widened to 64 bits before multiplying, so a huge stored count cannot wrap. The
  // remaining bytes must match exactly, which is why the unchecked reads below cannot fail. A
  // count of 0 with no trailing bytes yields an empty vector.
  if (!in.Header(Kind::kOutline, key) || !in.U32(count) ||
      in.Left() != static_cast<std::uint64_t>(count) * 16) {
    return std::nullopt;
  }
  std::vector<SkinRect> rects(count);
  for (SkinRect& r : rects) {
    in.I32(r.left);
    in.I32(r.top);
    in.I32(r.right);
    in.I32(r.bottom);
    // One empty or out-of-range rectangle rejects the whole entry.
    if (!RectInRange(r)) {
      return std::nullopt;
    }
  }
  return rects;
}

}  // namespace mouse::skin
