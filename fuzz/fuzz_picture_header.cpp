// The header reader that decides whether a skin picture may be decoded, on
// arbitrary bytes: it never reads outside them, a picture within the limits
// has a claimed size within them, and the decision depends on the header
// alone (bytes after the frame header or the BMP headers change nothing).
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "option/skin/picture_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mouse::skin;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<PictureSize> claimed = ClaimedPictureSize(bytes);
  const bool within = IsPictureWithinLimits(bytes);
  FUZZ_CHECK(!within || claimed);
  if (claimed && within) {
    FUZZ_CHECK(claimed->width >= 1 && claimed->width <= kMaxPictureSide);
    FUZZ_CHECK(claimed->height >= 1 && claimed->height <= kMaxPictureSide);
    FUZZ_CHECK(std::int64_t{claimed->width} * claimed->height <= kMaxPicturePixels);
  }
  if (claimed) {
    // Whatever follows a header that was read does not change its claim.
    const std::string longer = std::string(bytes) + std::string(64, '\xFF');
    FUZZ_CHECK(ClaimedPictureSize(longer) == claimed);
  }
  return 0;
}
