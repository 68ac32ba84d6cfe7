// app/editors/record_picture.cpp - RecordPicture: the media name of a record's picture, resolved
// inside MEDIA, and its reading.
#include "app/editors/record_picture.h"

#include "app/editors/links/thumbnail_cache.h"

#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/gfx/image.h"
#include "platform/io/file.h"

namespace stirpola {

using namespace vexomir;

// Follows a record's imageid to a computer file (type Y), takes that record's FILE_NAME line,
// resolves it inside MEDIA and decodes the image. There are two ways to the pixels: load and
// loadFile read from disk and explain a failure in `reason`, while show and showName draw through
// the ThumbnailCache and empty the view when there is nothing to draw. No state is kept between
// calls. Here a user block too short to reach FILE_NAME gives a null name, so get is not called
// past its end.
CharArray RecordPicture::fileName(const PA& file) {
    if (!file.user || file.user->size() <= rec::computerfile::user::FILE_NAME) return CharArray();
    return file.user->get(rec::computerfile::user::FILE_NAME);
}

String RecordPicture::path(const CharArray& name) {
    if (name.isNull() || name.length() == 0) return String();
    return File::resolveInside(File(FrameSettings::userdir(), String("MEDIA")), String::fromChars(name));
}

Ref<PA> RecordPicture::file(PL* store, const PA* record) {
    if (!store || !record || record->imageid <= 0) return nullptr;
    Ref<PA> file = store->get(record->imageid);
    return file && file->type == u'Y' ? file : nullptr;
}

Ref<Image> RecordPicture::load(PL* store, const PA* record, std::string& reason) {
    reason.clear();
    // file() answers null both for a record without a picture and for an imageid that leads
    // nowhere. Testing the first case here keeps `reason` empty for it, so only a dangling id such
    // as 42 yields "computer file 42 not found".
    if (!store || !record || record->imageid <= 0) return nullptr;
    Ref<PA> f = file(store, record);
    if (!f) {
        reason = "computer file " + std::to_string(record->imageid) + " not found";
        return nullptr;
    }
    return loadFile(*f, reason);
}

Ref<Image> RecordPicture::loadFile(const PA& file, std::string& reason) {
    reason.clear();
    CharArray name = fileName(file);
    if (name.isNull() || name.length() == 0) {
        reason = "computer file " + std::to_string(file.iid) + " names no file";
        return nullptr;
    }
    String shown = String::fromChars(name);
    String where = path(name);
    if (where.isNull()) {
        reason = "the name " + shown.toUtf8() + " leads out of the media folder";
        return nullptr;
    }
    try {
        Ref<RasterImage> pic = RasterImage::read(where);
        // A read that does not throw can still give an unusable image, so null, broken and
        // zero-sized results are turned into a reason too; a caller that gets an image can count
        // on a positive width and height.
        if (!pic || pic->isBroken() || pic->getWidth() <= 0 || pic->getHeight() <= 0) {
            reason = shown.toUtf8() + " holds no picture";
            return nullptr;
        }
        return pic;
    } catch (const Error& e) {
        reason = "cannot show " + shown.toUtf8() + ": " + e.getMessage();
        return nullptr;
    }
}

void RecordPicture::show(CC& cc, PL* store, const PA* record, ThumbnailCache& cache) {
    Ref<PA> f = file(store, record);
    if (f)
        showName(cc, fileName(*f), cache);
    else
        cc.setImage();
    cc.repaintDirect();
}

bool RecordPicture::showName(CC& cc, const CharArray& name, ThumbnailCache& cache) {
    Ref<Image> pic = name.isNull() || name.length() == 0 ? Ref<Image>() : cache.getImage(name);
    if (pic)
        cc.setImage(pic);
    else
        cc.setImage();
    return static_cast<bool>(pic);
}

}  // namespace stirpola
