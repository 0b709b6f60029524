/*
 * Builds the field list of SettingsBlock once, from the profile keys and the block's own members,
 * and serves it to lookups and to byte-wise compare and copy of single fields. The list is sorted
 * by offset and every gap becomes a field of its own, which lets BlockFieldAt search it by binary
 * search.
 */
#include "settings/block_fields.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "settings/profile_file.h"

namespace mouse {

namespace {

// One field per element: offset 100, size 4 and count 3 give fields at 100, 104 and 108.
void AddElements(std::vector<BlockField>& fields, std::size_t offset, std::size_t elementSize,
                 std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    fields.push_back({offset + i * elementSize, elementSize});
  }
}

std::vector<BlockField> BuildBlockFields() {
  std::vector<BlockField> fields;
  using B = SettingsBlock;
  fields.push_back({offsetof(B, CurrentProfile), sizeof(std::int32_t)});
  // A profile's fields are the keys of its file; what lies between them
  // (the reserved bytes) becomes fields of its own below.
  for (int p = 0; p < kProfileCount; ++p) {
    for (const ProfileKey& key : ProfileKeys()) {
      fields.push_back({ProfileFieldOffset(p, key.offset), key.size});
    }
  }
  fields.push_back({offsetof(B, MouseType), sizeof(std::int32_t)});
  fields.push_back({offsetof(B, MouseColor), sizeof(std::int32_t)});
  AddElements(fields, offsetof(B, ButtonDirty), sizeof(std::int32_t), kProfileCount * kButtonCount);
  AddElements(fields, offsetof(B, SettingsDirty), sizeof(std::int32_t), kProfileCount);
  AddElements(fields, offsetof(B, OtgDirty), sizeof(std::int32_t), kProfileCount);
  fields.push_back({offsetof(B, ProfileDirty), sizeof(std::int32_t)});

  // Sorting first lets the loop below find every gap by comparing each start with the end of the
  // previous field.
  std::sort(fields.begin(), fields.end(),
            [](const BlockField& a, const BlockField& b) { return a.offset < b.offset; });
  std::vector<BlockField> complete;
  std::size_t next = 0;
  for (const BlockField& field : fields) {
    // A 4-byte field at 0 followed by one at 8 leaves next at 4, so {4, 4} is inserted for the
    // bytes between.
    if (field.offset > next) {
      complete.push_back({next, field.offset - next});
    }
    complete.push_back(field);
    next = field.offset + field.size;
  }
  // Bytes after the last field, up to the end of the block, become a final field.
  if (next < sizeof(SettingsBlock)) {
    complete.push_back({next, sizeof(SettingsBlock) - next});
  }
  return complete;
}

const std::vector<BlockField>& Fields() {
  // Built on first use and shared afterwards; a function-local static is initialised once, even
  // with several threads.
  static const std::vector<BlockField> fields = BuildBlockFields();
  return fields;
}

}  // namespace

std::span<const BlockField> BlockFields() { return Fields(); }

std::optional<std::size_t> BlockFieldAt(std::size_t offset) {
  const auto& fields = Fields();
  const auto found = std::lower_bound(
      fields.begin(), fields.end(), offset,
      [](const BlockField& field, std::size_t value) { return field.offset < value; });
  // An offset inside a field, such as 2 within a field at 0 of size 4, finds the next field at 4
  // and so gives nothing.
  if (found == fields.end() || found->offset != offset) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(found - fields.begin());
}

bool SameField(const SettingsBlock& a, const SettingsBlock& b, const BlockField& field) {
  return std::memcmp(reinterpret_cast<const unsigned char*>(&a) + field.offset,
                     reinterpret_cast<const unsigned char*>(&b) + field.offset, field.size) == 0;
}

void CopyField(const SettingsBlock& from, SettingsBlock& to, const BlockField& field) {
  std::memcpy(reinterpret_cast<unsigned char*>(&to) + field.offset,
              reinterpret_cast<const unsigned char*>(&from) + field.offset, field.size);
}

}  // namespace mouse
