// app/editors/evidence/evidence_media.cpp - EvidenceMedia: media names, copying in, the viewer hook.
#include "app/editors/evidence/evidence_media.h"

#include <vector>

#include "app/editors/editor_support.h"
#include "app/editors/record_picture.h"
#include "app/gedcom/media_file_writer.h"
#include "app/model/record_slots.h"
#include "app/services/frame_services.h"
#include "platform/io/file.h"
#include "platform/io/file_streams.h"
#include "toolkit/util/FA_file_reader.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace stirpola {

using namespace vexomir;
namespace cf = rec::computerfile;

namespace {
EvidenceMedia::Viewer& viewer() {
    // Created on the first call, so the hook can be set or asked for at any point of the start-up.
    static EvidenceMedia::Viewer v;
    return v;
}
File mediaFolder() {
    return File(FrameSettings::userdir(), String("MEDIA"));
}
}  // namespace

bool EvidenceMedia::isPicture(const CharArray& name) {
    String p = RecordPicture::path(name);
    if (p.isNull()) return false;
    File f(p);
    if (!f.isFile() || !f.canRead()) return false;
    // The formats the image view decodes, by their first bytes: JPEG, PNG, GIF, BMP, TIFF.
    ByteArray s = FA(p).readSignature();
    // The unsigned cast lets 0xFF compare as 255 even where the array's bytes are signed. TIFF's
    // 42 is a two-byte number: it stands at index 2 after II, low byte first, and at index 3 after
    // MM.
    auto at = [&s](int i) { return static_cast<uint8_t>(s[i]); };
    return (at(0) == 0xFF && at(1) == 0xD8) || (at(0) == 0x89 && at(1) == 'P' && at(2) == 'N' && at(3) == 'G') ||
           (at(0) == 'G' && at(1) == 'I' && at(2) == 'F') || (at(0) == 'B' && at(1) == 'M') ||
           (at(0) == 'I' && at(1) == 'I' && at(2) == 42) || (at(0) == 'M' && at(1) == 'M' && at(3) == 42);
}

CharArray EvidenceMedia::fileLine(const PA& file) {
    BJ b(64);
    EditorLines::id(b, file.iid);
    b.append("  ");
    // With too few user lines the result is just the id and the two spaces.
    if (file.user && file.user->size() > cf::user::DESCRIPTION) b.append(file.user->get(cf::user::DESCRIPTION));
    return b.getChars();
}

EvidenceMedia::Copied EvidenceMedia::copyIn(const String& source) {
    Copied out;
    File src(source);
    if (source.isNull() || !src.isFile() || !src.canRead()) {
        out.refusal = "not a readable file";
        return out;
    }
    // A file already in the media folder keeps its place and its name.
    std::string media = mediaFolder().getAbsolutePath().toUtf8() + "/";
    std::string abs = src.getAbsolutePath().toUtf8();
    // The prefix ends in a slash, so a file in a sibling folder such as MEDIA2 does not match. For
    // MEDIA/a/b.png the rest is a/b.png.
    if (abs.compare(0, media.size(), media) == 0) {
        String rest(abs.substr(media.size()));
        // A matching prefix is only text, and the path could still lead out through "..". When
        // resolveInside gives null, the file is treated like one from elsewhere and copied.
        if (!File::resolveInside(mediaFolder(), rest).isNull()) {
            out.name = rest;
            return out;
        }
    }
    // The source is read completely before the media folder is opened, so a read error returns
    // with nothing written. The same chunks then serve each name tried.
    std::vector<ByteArray> chunks;
    try {
        FileInputStream in(src);
        for (;;) {
            ByteArray b(1 << 16);
            int n = in.read(b, 0, b.length());
            if (n <= 0) break;
            // A short read is cut to the bytes it delivered, or the unused end of the buffer would
            // be written into the copy. If reads fill the buffer where they can, 70000 bytes give
            // chunks of 65536 and 4464.
            if (n < b.length()) {
                ByteArray part(n);
                for (int i = 0; i < n; i++) part[i] = b[i];
                b = part;
            }
            chunks.push_back(b);
        }
    } catch (const Error& e) {
        out.refusal = e.what();
        return out;
    }
    OpenMediaFolder folder(FrameSettings::userdir(), {"MEDIA"}, true);
    if (!folder.ok()) {
        out.refusal = folder.refusal().empty() ? "the media folder cannot be opened" : folder.refusal();
        return out;
    }
    std::string name = src.getName().toUtf8();
    // Only the last dot splits the name, and a leading dot does not count: scan.jpg becomes
    // scan_2.jpg, a.tar.gz becomes a.tar_2.gz and .cfg becomes .cfg_2.
    size_t dot = name.rfind('.');
    std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    std::string suffix = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
    for (int k = 1; k < 100000; k++) {
        std::string candidate = k == 1 ? name : stem + "_" + std::to_string(k) + suffix;
        // The attempt to create the file is itself the test for a free name, with no separate
        // check beforehand. Failed ends the search; any result other than Written or Failed moves
        // on to the next number.
        MediaWriteResult r = writeNewMediaFileAt(folder.fd(), String(candidate), chunks);
        if (r == MediaWriteResult::Written) {
            out.name = String(candidate);
            return out;
        }
        if (r == MediaWriteResult::Failed) {
            out.refusal = "the file could not be written into the media folder";
            return out;
        }
    }
    out.refusal = "no free name in the media folder";
    return out;
}

void EvidenceMedia::setViewer(Viewer v) {
    viewer() = std::move(v);
}

bool EvidenceMedia::view(const CharArray& name) {
    // The hook is tested first because calling an empty std::function throws.
    return viewer() && !name.isNull() && viewer()(name);
}

bool EvidenceMedia::usedElsewhere(PL& store, const PA& file, int except) {
    // An id left in refby counts only while the store still yields its record.
    for (int i = 0; i < file.refby->size(); i++)
        if (file.refby->get(i) != except && store.get(file.refby->get(i))) return true;
    // The picture reference is stored in the other record, so the whole store is walked, after the
    // shorter refby list gave no answer. The file's own record is skipped.
    for (PL::Iterator it = store.getIterator(); it.hasNext();) {
        Ref<PA> r = it.next();
        if (r && r->iid != file.iid && r->imageid == file.iid) return true;
    }
    return false;
}

}  // namespace stirpola
