/*
 * Defers reading a skin picture until Get first asks for it, then keeps the result.
 * PictureOfBitmap wraps a bitmap that already exists as a picture that counts as read.
 */
#include "option/skin/win32/lazy_picture.h"

#include <utility>

#include "framework/blit.h"

namespace mouse::skin {

LazyPicture::LazyPicture(std::filesystem::path file) : file_(std::move(file)) {
  // Not read now: made ready on disk while the program is idle.
  ExpectSkinPicture(file_);
}

LazyPicture::LazyPicture(SharedPicture picture) : picture_(std::move(picture)), read_(true) {}

const SharedPicture& LazyPicture::Get() {
  // read_ is set before loading, so a file that gives no picture is not tried again. An empty path
  // leaves picture_ null.
  if (!read_) {
    read_ = true;
    if (!file_.empty()) {
      picture_ = LoadSharedPicture(file_);
    }
  }
  return picture_;
}

HBITMAP LazyPicture::Bitmap() {
  const SharedPicture& picture = Get();
  return picture ? picture->bitmap.get() : nullptr;
}

LazyPictureRef PictureOfBitmap(framework::GdiBitmap bitmap) {
  if (!bitmap) {
    return std::make_shared<LazyPicture>(SharedPicture());
  }
  auto picture = std::make_shared<DecodedPicture>();
  picture->size = framework::BitmapSize(bitmap.get());
  picture->bitmap = std::move(bitmap);
  return std::make_shared<LazyPicture>(SharedPicture(std::move(picture)));
}

}  // namespace mouse::skin
