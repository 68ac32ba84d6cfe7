// app/gedcom/RX_media.cpp - RX: media files of exported evidence, copied out of the temporary media folder under new names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/edit/record_edits.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "app/gedcom/RX_gedcom_writer.h"
#include "app/gedcom/media_file_writer.h"
#include "app/model/PJ_record_event.h"
#include "platform/io/file.h"

namespace stirpola {

using namespace vexomir;

namespace {

// Bounds the drawn numbers: getNewName uses 0 to 999990, so a number never needs more than the six
// digit places that scanMediaFolder reads back.
constexpr int MEDIA_NUMBERS = 999991;

// Null counts as length 0, so callers can measure a record's line without a null check of their
// own.
int len(const CharArray& a) { return a.isNull() ? 0 : a.length(); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isAlnum(char16_t c) { return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

/// The one name after "TEMP/" or "TEMP\", or null when the rest is not one plain name.
String tempComponent(const CharArray& name) {
    int n = len(name);
    // "TEMP/" is five characters, so a usable name has at least six. "TEMP/a.jpg" has ten and
    // leaves the five of "a.jpg".
    if (n < 6) return String();
    // A further separator would lead into a subfolder, and a zero character would cut the name
    // short once it is passed to openat as a C string.
    for (int i = 5; i < n; ++i)
        if (name[i] == u'/' || name[i] == u'\\' || name[i] == 0) return String();
    CharArray rest(n - 5);
    CharArray::copy(name, 5, rest, 0, n - 5);
    String s = String::fromChars(rest);
    // Both names stand for folders, not for a file in the temporary folder.
    if (s == String(".") || s == String("..")) return String();
    return s;
}

void logFailure(const std::string& what, const std::string& path) {
    // Reads errno, so it must be called straight after the system call that failed.
    std::fprintf(stderr, "Media copy failed: %s %s: %s\n", what.c_str(), path.c_str(), std::strerror(errno));
}

}  // namespace

String RX::mediaFolder() const {
    if (!mediaFolder_.isNull() && mediaFolder_.length() > 0) return mediaFolder_;
    return FrameSettings::userdir() + String("/MEDIA");
}

// Tests the five-character prefix alone, and in capitals only. A bare "TEMP/" passes here and is
// turned down later, when tempComponent finds nothing after it.
bool RX::isTempFile(const CharArray& name) {
    return len(name) >= 5 && name[0] == u'T' && name[1] == u'E' && name[2] == u'M' && name[3] == u'P' &&
           (name[4] == u'/' || name[4] == u'\\');
}

// bpold_ and bpnew_ are parallel lists: the new name stands at the same index as the old one, so
// both must grow together. Null means that the file has not been copied yet.
CharArray RX::getExistingName(const CharArray& name) const {
    int at = bpold_.index(name);
    return at < 0 ? CharArray() : bpnew_.get(at);
}

// The media folder's parent is the base, and the folder itself, then "TEMP" if asked for, are the
// steps opened below it. A media folder without a parent is taken relative to ".".
OpenMediaFolder RX::openMedia(bool temp) const {
    File media(mediaFolder());
    std::vector<std::string> steps{media.getName().toUtf8()};
    if (temp) steps.push_back("TEMP");
    String base = media.getParent().isNull() ? String(".") : media.getParent();
    return OpenMediaFolder(base, steps, false);
}

// Returns true when the folder could not be opened, after logging the reason and adding the name
// to refused_. Callers then stop without recording the refusal again.
bool RX::mediaFolderRefused(const OpenMediaFolder& folder, const CharArray& name) {
    if (folder.ok()) return false;
    std::string why = folder.refusal().empty() ? folder.path() + " cannot be opened" : folder.refusal();
    RunLog::line("Media copy refused: " + why + "; " + String::fromChars(name).toUtf8() + " was not copied");
    refused_.push_back(String::fromChars(name).toUtf8());
    return true;
}

void RX::scanMediaFolder() {
    mmids_ = make<BB>(100, 100);
    OpenMediaFolder folder = openMedia(false);
    for (const std::string& name : folder.names()) {
        const String s = String::fromUtf8(name);
        // Accepts names shaped like "MM012345.jpg": digits at positions 2 to 7 and a dot at 8. A
        // name without an extension is passed over here; if it is drawn again, copyMedia meets it
        // as Exists and takes another.
        if (s.length() < 9 || s.charAt(0) != u'M' || s.charAt(1) != u'M' || s.charAt(8) != u'.') continue;
        int v = 0;
        bool ok = true;
        for (int k = 2; k < 8; ++k) {
            if (!isDigit(s.charAt(k))) ok = false;
            v = v * 10 + (s.charAt(k) - u'0');
        }
        if (ok) mmids_->merge(v);
    }
}

// The extension comes from the file's own name only (never from a folder name), and only
// when it is a short run of letters and digits, so it can never add a path to the new name.
CharArray RX::getNewName(const CharArray& path) {
    // Null tells copyMedia and exportMediaName that no number is left.
    if (mmids_->size() >= MEDIA_NUMBERS) return CharArray();
    int n = -1;
    // Random draws find a free number quickly while few are taken. After 1000 misses the loop
    // below takes the lowest free one, so a nearly full range still gives a name.
    for (int tries = 0; tries < 1000 && n < 0; ++tries) {
        int v = static_cast<int>(random_() * MEDIA_NUMBERS);
        if (v < 0 || v >= MEDIA_NUMBERS) v = 0;
        if (mmids_->index(v) < 0) n = v;
    }
    for (int v = 0; n < 0 && v < MEDIA_NUMBERS; ++v)
        if (mmids_->index(v) < 0) n = v;
    // The number is taken before any file exists, so a retry within the same export draws a
    // different one, even if this copy fails.
    mmids_->merge(n);
    BJ b(32);
    b.append("MM").append(static_cast<int32_t>(n), 6);
    int plen = len(path);
    int start = 0;
    for (int i = 0; i < plen; ++i)
        if (path[i] == u'/' || path[i] == u'\\') start = i + 1;
    int dot = -1;
    // The last dot wins: "TEMP/scan.v2.JPG" has its name starting at 5 and its last dot at 12,
    // which leaves the three characters "JPG".
    for (int i = start; i < plen; ++i)
        if (path[i] == u'.') dot = i;
    if (dot >= 0) {
        int elen = plen - dot - 1;
        // An extension that is empty, longer than eight characters or not alphanumeric is dropped,
        // and the new name is then just "MM" and its number.
        bool ok = elen >= 1 && elen <= 8;
        for (int i = dot + 1; ok && i < plen; ++i) ok = isAlnum(path[i]);
        if (ok) b.append(u'.').append(path, dot + 1, elen);
    }
    return b.getChars();
}

// Copies into a new file written beside its name and given the name only once it is whole (never
// over an existing file); an unfinished copy is removed. The source is opened without following a
// link.
bool RX::copyMedia(const OpenMediaFolder& from, const String& source, const CharArray& tempName,
                   CharArray& newName) {
    // Both folders are real folders of the working folder, opened without following a link;
    // the copy is read and written only through them.
    OpenMediaFolder to = openMedia(false);
    if (mediaFolderRefused(to, tempName)) return false;
    std::string src = from.path() + "/" + source.toUtf8();
    int in = ::openat(from.fd(), source.toUtf8().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) {
        logFailure("cannot open", src);
        return false;
    }
    struct stat st;
    // Checks the opened descriptor rather than the path, so the file tested is the very one that
    // is read. A folder or a device ends here.
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "Media copy failed: %s is not a plain file\n", src.c_str());
        ::close(in);
        return false;
    }
    bool ok = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The first attempt uses the caller's name. Later ones follow a name that turned out to be
        // taken, and the replacement goes back to the caller through newName.
        if (attempt > 0 || newName.isNull()) newName = getNewName(tempName);
        if (newName.isNull()) {
            std::fprintf(stderr, "Media copy failed: no free name in %s\n", to.path().c_str());
            break;
        }
        std::string leaf = String::fromChars(newName).toUtf8();
        std::string dst = to.path() + "/" + leaf;
        MediaFileBeside out(to.fd(), leaf);
        if (out.status() == MediaWriteResult::Exists) continue;
        char buf[8192];
        bool read = true;
        // Reading by explicit offset lets each attempt start again at 0 on the same descriptor. A
        // file of 10000 bytes gives 8192, then 1808, then 0, which ends the loop; a failed write
        // ends it through the status.
        for (off_t at = 0; read && out.status() == MediaWriteResult::Written;) {
            ssize_t r = ::pread(in, buf, sizeof buf, at);
            if (r == 0) break;
            if (r < 0) {
                // An interrupted read is repeated at the same offset, since `at` has not moved.
                if (errno == EINTR) continue;
                logFailure("cannot read", src);
                read = false;
                break;
            }
            out.write(buf, static_cast<size_t>(r));
            at += r;
        }
        // Leaves before commit, so a partly read file never gets the final name.
        if (!read) break;
        MediaWriteResult done = out.commit(true);
        // The name can become taken while the bytes are being copied; the next attempt then copies
        // the whole file again under a new one.
        if (done == MediaWriteResult::Exists) continue;
        if (done != MediaWriteResult::Written)
            std::fprintf(stderr, "Media copy failed: %s: %s\n", dst.c_str(), out.failure().c_str());
        ok = done == MediaWriteResult::Written;
        break;
    }
    ::close(in);
    return ok;
}

// Returns the name to write in the export: unchanged for a file outside the temporary folder, the
// new one after a copy, null when the copy was refused or failed. Only a successful result changes
// the record.
CharArray RX::exportMediaName(PA& file) {
    CharArray name = line(file, rec::computerfile::user::FILE_NAME);
    if (!isTempFile(name)) return name;
    // Several records may name the same temporary file. The first one copies it, and the others
    // are pointed at that copy.
    CharArray given = getExistingName(name);
    if (given.isNull()) {
        String component = tempComponent(name);
        OpenMediaFolder temp = openMedia(true);
        // The folder is judged only for a usable name, so a name that is itself at fault gets one
        // entry in refused_, from the branch below.
        if (!component.isNull() && mediaFolderRefused(temp, name)) return CharArray();
        if (component.isNull()) {
            RunLog::line("Media copy refused: " + String::fromChars(name).toUtf8() +
                         " is not a file of the temporary media folder");
            refused_.push_back(String::fromChars(name).toUtf8());
            return CharArray();
        }
        CharArray fresh = getNewName(name);
        if (fresh.isNull() || !copyMedia(temp, component, name, fresh)) {
            // copyMedia may already have recorded this name when the media folder could not be
            // opened; the check on the last entry keeps it from being listed twice.
            if (refused_.empty() || refused_.back() != String::fromChars(name).toUtf8())
                refused_.push_back(String::fromChars(name).toUtf8());
            return CharArray();
        }
        // The temporary file stays: a native file saved before this export still names it.
        bpold_.add(name);
        // Both names are added only after a complete copy, so a failed file is tried again when
        // the next record names it.
        bpnew_.add(fresh);
        given = fresh;
    }
    while (file.user->size() <= rec::computerfile::user::FILE_NAME) file.user->add(PA::zerochar());
    file.user->set(rec::computerfile::user::FILE_NAME, given);
    // Counts changed records, not copied files: two records sharing one picture add two.
    ++renamed_;
    RecordEdits(*persons_, this).changed(file);
    return given;
}

}  // namespace stirpola
