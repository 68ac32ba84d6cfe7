// tests/app/services/media_identity.h - a media file's identity as the program's writer takes it.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "app/model/open_media_folder.h"

namespace stirpola::testing_support {

/// The file at `path` (behind a link, where it is one) as it is now, as the writer of the load's
/// pictures would have told it; the identity of no file for a folder or a missing name.
inline MediaFileIdentity identityOf(const std::string& path) {
    MediaFileIdentity identity;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        readMediaFileIdentity(fd, identity);
        ::close(fd);
    }
    return identity;
}

}  // namespace stirpola::testing_support
