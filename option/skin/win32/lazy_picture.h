// A skin picture read from its file the first time something shows it, then
// kept. A page on the screen shows its normal picture; the pictures of its
// other states (mouse-over, pressed, disabled) wait for the first control
// that shows one, so a start reads only what the first paint shows.
//
//   auto over = std::make_shared<LazyPicture>(skins / "main_over.JPG");
//   ... later, on the first hover:
//   HBITMAP bitmap = over->Bitmap();   // read now (skin_cache.h), then kept
//
// Windows' own thread only (the program's window thread).
#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>

#include "option/skin/win32/skin_cache.h"

namespace mouse::skin {

class LazyPicture {
 public:
  // Read from `file` when first asked for; an empty path names no picture.
  explicit LazyPicture(std::filesystem::path file);
  // At hand already (a bitmap of the page's own making, or one read before).
  explicit LazyPicture(SharedPicture picture);

  // The picture; the first call reads the file (null when it gives none).
  const SharedPicture& Get();
  // Its bitmap, or null.
  HBITMAP Bitmap();
  // Whether the file has been read.
  bool Read() const { return read_; }

 private:
  std::filesystem::path file_;
  SharedPicture picture_;
  bool read_ = false;
};

using LazyPictureRef = std::shared_ptr<LazyPicture>;

// A page's four state pictures (the same picture where the page names one
// file twice).
struct SkinPictures {
  LazyPictureRef normal;
  LazyPictureRef over;
  LazyPictureRef down;
  LazyPictureRef disabled;
};

// A picture part of a bitmap already made (a copy of the page's own making).
LazyPictureRef PictureOfBitmap(framework::GdiBitmap bitmap);

}  // namespace mouse::skin
