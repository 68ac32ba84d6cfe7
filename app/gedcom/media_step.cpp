// app/gedcom/media_step.cpp - MediaStep: temporary pictures moved into the media folder under new names before a save writes the records that name them.
#include "app/gedcom/media_step.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "app/edit/record_edits.h"
#include "app/model/PC_record_constants.h"
#include "app/model/media_moves.h"
#include "app/model/record_slots.h"
#include "app/model/run_log.h"
#include "app/services/frame_services.h"
#include "platform/io/file.h"
#include "platform/sys/random_seed.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace stirpola {

using namespace vexomir;

namespace {

int len(const CharArray& a) { return a.isNull() ? 0 : a.length(); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isAlnum(char16_t c) { return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

std::string utf8(const CharArray& name) { return String::fromChars(name).toUtf8(); }

void logFailure(const std::string& what, const std::string& path) {
    RunLog::error("Media copy failed: " + what + " " + path + ": " + std::strerror(errno));
}

// The plain file `name` of the open folder `dir` opened for reading, or -1 with the reason in the
// run log. A link, a folder, a fifo, a socket or a device is refused before it is opened, and the
// open itself never waits (a fifo put there meanwhile is opened without waiting for a writer, then
// refused as well).
int openPlainFile(int dir, const std::string& name, const std::string& path) {
    struct stat st;
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        logFailure("cannot open", path);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        RunLog::error("Media copy failed: " + path + " is not a plain file");
        return -1;
    }
    int in = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        logFailure("cannot open", path);
        return -1;
    }
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        RunLog::error("Media copy failed: " + path + " is not a plain file");
        ::close(in);
        return -1;
    }
    return in;
}

}  // namespace

MediaStep::MediaStep() {
    random_ = [] {
        static std::mt19937_64 gen{RandomSeed::next()};
        return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
    };
}

String MediaStep::mediaFolder() const {
    if (!mediaFolder_.isNull() && mediaFolder_.length() > 0) return mediaFolder_;
    return FrameSettings::userdir() + String("/MEDIA");
}

bool MediaStep::isTempFile(const CharArray& name) {
    return len(name) >= 5 && name[0] == u'T' && name[1] == u'E' && name[2] == u'M' && name[3] == u'P' &&
           (name[4] == u'/' || name[4] == u'\\');
}

CharArray MediaStep::getExistingName(const CharArray& name) const {
    auto at = moved_.find(utf8(name));
    return at == moved_.end() ? CharArray() : at->second;
}

OpenMediaFolder MediaStep::openMedia(bool temp) const {
    File media(mediaFolder());
    std::vector<std::string> steps{media.getName().toUtf8()};
    if (temp) steps.push_back("TEMP");
    String base = media.getParent().isNull() ? String(".") : media.getParent();
    return OpenMediaFolder(base, steps, false);
}

void MediaStep::refuse(const CharArray& name) {
    std::string n = utf8(name);
    if (refusedSet_.insert(n).second) refused_.push_back(std::move(n));
}

bool MediaStep::folderRefused(const OpenMediaFolder& folder, const CharArray& name) {
    if (folder.ok()) return false;
    std::string why = folder.refusal().empty() ? folder.path() + " cannot be opened" : folder.refusal();
    RunLog::line("Media copy refused: " + why + "; " + utf8(name) + " was not copied");
    refuse(name);
    return true;
}

void MediaStep::begin() {
    renamed_ = 0;
    refused_.clear();
    refusedSet_.clear();
    scanned_ = false;
    finish();
}

void MediaStep::scanMediaFolder() {
    scanned_ = true;
    taken_.assign(NUMBERS, false);
    takenCount_ = 0;
    OpenMediaFolder folder = openMedia(false);
    for (const std::string& name : folder.names()) {
        const String s = String::fromUtf8(name);
        // "MM" and six digits, then the end of the name or "." and an extension.
        if (s.length() < 8 || s.charAt(0) != u'M' || s.charAt(1) != u'M' || (s.length() > 8 && s.charAt(8) != u'.'))
            continue;
        int v = 0;
        bool ok = true;
        for (int k = 2; k < 8; ++k) {
            if (!isDigit(s.charAt(k))) ok = false;
            v = v * 10 + (s.charAt(k) - u'0');
        }
        if (ok && !taken_[v]) {
            taken_[v] = true;
            ++takenCount_;
        }
    }
}

std::vector<int> MediaStep::mediaNumbers() const {
    std::vector<int> v;
    for (int n = 0; n < static_cast<int>(taken_.size()); ++n)
        if (taken_[n]) v.push_back(n);
    return v;
}

// The extension comes from the file's own name only (never from a folder name), and only
// when it is a short run of letters and digits, so it can never add a path to the new name.
CharArray MediaStep::getNewName(const CharArray& path) {
    if (!scanned_) scanMediaFolder();
    if (takenCount_ >= NUMBERS) return CharArray();
    int n = -1;
    for (int tries = 0; tries < 1000 && n < 0; ++tries) {
        int v = static_cast<int>(random_() * NUMBERS);
        if (v < 0 || v >= NUMBERS) v = 0;
        if (!taken_[v]) n = v;
    }
    // A folder nearly full: the first free number.
    for (int v = 0; n < 0 && v < NUMBERS; ++v)
        if (!taken_[v]) n = v;
    taken_[n] = true;
    ++takenCount_;
    BJ b(32);
    b.append("MM").append(static_cast<int32_t>(n), 6);
    int plen = len(path);
    int start = 0;
    for (int i = 0; i < plen; ++i)
        if (path[i] == u'/' || path[i] == u'\\') start = i + 1;
    int dot = -1;
    for (int i = start; i < plen; ++i)
        if (path[i] == u'.') dot = i;
    if (dot >= 0) {
        int elen = plen - dot - 1;
        bool ok = elen >= 1 && elen <= 8;
        for (int i = dot + 1; ok && i < plen; ++i) ok = isAlnum(path[i]);
        if (ok) b.append(u'.').append(path, dot + 1, elen);
    }
    return b.getChars();
}

const OpenMediaFolder& MediaStep::folder(bool temp) {
    std::optional<OpenMediaFolder>& f = temp ? temp_ : media_;
    if (!f) f.emplace(openMedia(temp));
    return *f;
}

void MediaStep::finish() {
    temp_.reset();
    media_.reset();
}

// Copies into a new file written beside its name and given the name only once it is whole, on
// disk, and a copy of the source as it still is (never over an existing file); an unfinished copy
// is removed. The source's identity is that of the open file copied, with the digest of the bytes
// read: taken before the first read and again after the last, a change in between (a write in
// place, a file grown or cut) keeps the copy from being named.
MediaStep::Copy MediaStep::copyFile(int in, const std::string& src, const OpenMediaFolder& to,
                                    const CharArray& tempName, const std::string& component) {
    Copy copy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        CharArray newName = getNewName(tempName);
        if (newName.isNull()) {
            RunLog::error("Media copy failed: no free name in " + to.path());
            return copy;
        }
        std::string leaf = utf8(newName);
        MediaFileBeside out(to.fd(), leaf);
        if (out.status() == MediaWriteResult::Exists) continue;
        const OpenMediaFolder& from = folder(true);
        mediaMoment(MediaMoment::CopyOpened, from.fd(), component);
        MediaFileIdentity before;
        if (!mediaFileIdentity(in, 0, before)) {
            logFailure("cannot read", src);
            return copy;
        }
        MediaDigest digest;
        off_t at = 0;
        char buf[8192];
        while (out.status() == MediaWriteResult::Written) {
            ssize_t r = ::pread(in, buf, sizeof buf, at);
            if (r == 0) break;
            if (r < 0) {
                if (errno == EINTR) continue;
                logFailure("cannot read", src);
                return copy;
            }
            out.write(buf, static_cast<size_t>(r));
            digest.add(buf, static_cast<size_t>(r));
            if (at == 0) mediaMoment(MediaMoment::CopyRead, from.fd(), component);
            at += r;
        }
        // On disk first: the source is told again after the longest wait of the copy.
        out.flush();
        if (out.status() == MediaWriteResult::Written) {
            if (!mediaFileIdentity(in, digest.value(), copy.source) || !sameMediaFileStatus(before, copy.source) ||
                copy.source.size != at) {
                copy.changed = true;
                return copy;
            }
        }
        MediaWriteResult done = out.commit(true);
        if (done == MediaWriteResult::Exists) continue;
        if (done == MediaWriteResult::Written) {
            copy.name = newName;
            copy.copy = out.identity();
            return copy;
        }
        RunLog::error("Media copy failed: " + to.path() + "/" + leaf + ": " + out.failure());
        return copy;
    }
    return copy;
}

CharArray MediaStep::moveToMedia(PA& file, PL& store, Object* source) {
    constexpr int NAME = rec::computerfile::user::FILE_NAME;
    CharArray name = file.user && file.user->size() > NAME ? file.user->get(NAME) : CharArray();
    if (!isTempFile(name)) return name;
    CharArray given = getExistingName(name);
    if (given.isNull()) {
        std::string why;
        std::string component = tempMediaComponent(name, &why);
        if (component.empty()) {
            RunLog::line("Media copy refused: " + utf8(name) + " " + why);
            refuse(name);
            return CharArray();
        }
        // Both folders are real folders of the working folder, opened without following a link;
        // the picture is read, written and removed only through them, and read only when it is
        // a plain file there (never through a link).
        const OpenMediaFolder& temp = folder(true);
        if (folderRefused(temp, name)) return CharArray();
        const OpenMediaFolder& to = folder(false);
        if (folderRefused(to, name)) return CharArray();
        std::string src = temp.path() + "/" + component;
        int in = openPlainFile(temp.fd(), component, src);
        Copy copy = in < 0 ? Copy() : copyFile(in, src, to, name, component);
        if (in >= 0) ::close(in);
        if (copy.changed) {
            // Whatever it holds now, the temporary file stays, and its record with it; the copy
            // made of it is not kept.
            RunLog::line("MEDIA FILE NOT DELETED: " + src + " changed while it was copied into the media folder;" +
                         " the copy was not kept and " + utf8(name) + " keeps its name.");
            refuse(name);
            return CharArray();
        }
        if (copy.name.isNull()) {
            refuse(name);
            return CharArray();
        }
        // The copy is whole and on disk: the temporary original goes (moved, not copied), so
        // nothing is left in MEDIA/TEMP that no record names, but only while it is the very file
        // copied, unchanged. Once it is gone the close has nothing of it left to delete (a file
        // that comes under its name later is not the load's); a failed removal leaves it to the
        // close.
        OpenMediaFolder::Removal removal = temp.removeFile(component, why, &copy.source);
        if (removal == OpenMediaFolder::Removal::Refused || removal == OpenMediaFolder::Removal::Kept) {
            // Another file (or the same one changed) has its name now: it stays, the record keeps
            // naming it, and the copy of what was there before goes again, since no record names
            // it. The save lists the name as not moved.
            RunLog::line("MEDIA FILE NOT DELETED: " + why + ".");
            std::string leaf = utf8(copy.name), gone;
            OpenMediaFolder::Removal undone = to.removeFile(leaf, gone, &copy.copy);
            const std::string since = utf8(name) + " was no longer the file copied when it was to be removed";
            if (undone == OpenMediaFolder::Removal::Removed || undone == OpenMediaFolder::Removal::Missing) {
                RunLog::line("Media copy undone: " + to.path() + "/" + leaf + " is removed again, since " + since +
                             "; its record keeps that name.");
            } else {
                if (!gone.empty()) RunLog::line("MEDIA FILE NOT DELETED: " + gone + ".");
                RunLog::line("Media copy undone: " + since + "; its record keeps that name, and " + to.path() + "/" +
                             leaf + " stays in the media folder.");
            }
            refuse(name);
            return CharArray();
        }
        if (removal == OpenMediaFolder::Removal::Removed || removal == OpenMediaFolder::Removal::Missing)
            store.keepLoadMedia(component);
        moved_.emplace(utf8(name), copy.name);
        given = copy.name;
        // What holds the picture by its old name (a viewer, the thumbnail caches) follows first,
        // then the record's change tells the windows that read the record.
        MediaMoves::moved(name, given);
    }
    file.user->set(NAME, given);
    ++renamed_;
    RecordEdits(store, source).changed(file);
    return given;
}

void MediaStep::moveAll(PL& store, Object* source) {
    IntArray ids = store.indexKeysToIntArray(PC::COMPUTERFILE);
    for (int i = 0; i < ids.length(); ++i)
        if (Ref<PA> f = store.get(ids[i])) moveToMedia(*f, store, source);
    finish();
}

}  // namespace stirpola
