/*
 * Saves a file by writing it whole to a uniquely named temporary file beside it and handing that
 * to ReplaceWithFile, and reads files through ReadSharedFile. TemporaryPathFor and
 * IsTemporaryFileName share one naming pattern, so RemoveStaleTemporaryFiles can later find what
 * an interrupted save left behind.
 */
#include "settings/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <system_error>

#include "settings/shared_file.h"

namespace mouse {

namespace {

constexpr std::string_view kTemporaryMark = ".~";
constexpr std::string_view kTemporaryExtension = ".tmp";

// Errors are discarded because this only runs while cleaning up after a failure that is already
// being reported.
void RemoveQuietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  // Static and atomic, so each call adds its own change to the tag even when two calls fall in the
  // same clock tick.
  static std::atomic<unsigned> counter{0};
  const auto tick =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::random_device entropy;
  const unsigned long long tag =
      tick ^ (static_cast<unsigned long long>(entropy()) << 20) ^ counter.fetch_add(1);
  std::filesystem::path temporary = path;
  // The suffix is appended to the whole name, so settings.ini becomes settings.ini.~<decimal
  // tag>.tmp in the same folder.
  temporary += std::string(kTemporaryMark) + std::to_string(tag) + std::string(kTemporaryExtension);
  return temporary;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = TemporaryPathFor(path);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      ReportFileProblem("Could not save (no temporary file)", path);
      return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      // Closed before the removal so the stream no longer holds the temporary file.
      out.close();
      RemoveQuietly(temporary);
      ReportFileProblem("Could not save (writing failed)", path);
      return false;
    }
  }
  if (!ReplaceWithFile(temporary, path)) {
    RemoveQuietly(temporary);
    ReportFileProblem("Could not save (the file is held by another program)", path);
    return false;
  }
  return true;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  FileRead read = ReadSharedFile(path);
  if (read.status != FileReadStatus::Read) {
    return std::nullopt;
  }
  return std::move(read.bytes);
}

bool IsTemporaryFileName(const std::filesystem::path& fileName) {
  // The file name as the system stores it (UTF-16 on Windows, bytes
  // elsewhere): our part of it is plain ASCII either way.
  const auto name = fileName.filename().native();
  using Char = std::filesystem::path::value_type;
  const auto ascii = [](std::string_view text) {
    return std::basic_string<Char>(text.begin(), text.end());
  };
  const auto extension = ascii(kTemporaryExtension);
  if (!name.ends_with(extension)) {
    return false;
  }
  // The last mark is used; a mark at position 0 means there is no base name before it, as in
  // .~12.tmp, and is rejected.
  const std::size_t mark = name.rfind(ascii(kTemporaryMark));
  if (mark == decltype(name)::npos || mark == 0) {
    return false;
  }
  const std::size_t digitsFrom = mark + kTemporaryMark.size();
  const std::size_t digitsTo = name.size() - extension.size();
  // At least one digit and only digits between mark and extension: a.~12.tmp matches, while
  // a.~.tmp and a.~1x.tmp do not.
  return digitsTo > digitsFrom &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(digitsFrom),
                     name.begin() + static_cast<std::ptrdiff_t>(digitsTo),
                     [](Char c) { return c >= Char('0') && c <= Char('9'); });
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                              std::chrono::seconds minimumAge) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) {
    return 0;
  }
  const auto now = std::filesystem::file_time_type::clock::now();
  int removed = 0;
  for (const auto& entry : entries) {
    std::error_code entryError;
    if (!IsTemporaryFileName(entry.path()) || !entry.is_regular_file(entryError)) {
      continue;
    }
    const auto written = entry.last_write_time(entryError);
    // Entries whose time cannot be read are skipped, only files at least minimumAge old are
    // removed, and a failed removal is not counted.
    if (entryError || now - written < minimumAge) {
      continue;
    }
    if (std::filesystem::remove(entry.path(), entryError)) {
      ++removed;
    }
  }
  return removed;
}

}  // namespace mouse
