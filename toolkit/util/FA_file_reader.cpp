// toolkit/util/FA_file_reader.cpp - the file helper's tests, signatures, line reading and writing and folder operations.
#include "toolkit/util/FA_file_reader.h"

#include <iostream>
#include <mutex>

#include "platform/io/byte_streams.h"
#include "platform/io/file_streams.h"
#include "platform/io/text_reader.h"
#include "platform/io/text_writer.h"
#include "toolkit/util/AY_zip_reader.h"
#include "toolkit/util/BD_text_document.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BP_line_list.h"

namespace vexomir {

namespace {

// Keeps each operation on the named file self-contained: it opens its own stream, uses it and
// closes it before returning. The read and write overloads go through two templates, readInto and
// writeFrom, which hand an IOError back as a value built by report and let other failures pass on
// after closing. The signature readers instead swallow library errors and give zeros. A name must
// be set first, since the instance operations reach the file through file(). The static folder
// operations touch no instance and share the one mutex here, made on first use.
std::mutex& folderLock() {
    static std::mutex m;
    return m;
}

// The failure as a value; not-found failures pass silently, other input/output failures leave
// their trace on the standard error stream.
std::shared_ptr<Error> report(const IOError& e) {
    // The returned object is built from the class found at run time, so a caller can still tell
    // these kinds apart. A subclass not tested for comes back as a plain IOError with its message
    // only.
    if (dynamic_cast<const FileNotFoundError*>(&e)) return std::make_shared<FileNotFoundError>(e.what());
    std::cerr << e.className() << ": " << e.what() << std::endl;
    if (dynamic_cast<const EncodingError*>(&e)) return std::make_shared<EncodingError>(e.what());
    if (dynamic_cast<const ZipError*>(&e)) return std::make_shared<ZipError>(e.what());
    return std::make_shared<IOError>(e.what());
}

template <class Closable>
void closeQuietly(const Ref<Closable>& c) {
    // The reference is still null when opening the stream failed, so there is nothing to close.
    if (!c) return;
    try {
        c->close();
    } catch (const Error&) {
        // Nothing more can be read or written either way.
    }
}

}  // namespace

FA::FA(const String& path) { setFileName(path); }

void FA::setFileName(const String& path) {
    // Tested before either field changes, so a refused name leaves the previous one in use.
    if (path.isNull()) throw NullError("file name is null");
    path_ = path;
    file_ = std::make_unique<File>(path);
}

const File& FA::file() const {
    if (!file_) throw StateError("no file name set");
    return *file_;
}

bool FA::exists() const { return file().exists(); }

bool FA::isImageFile() const {
    const File& f = file();
    return f.exists() && f.canRead() && !f.isDirectory();
}

ByteArray FA::readSignature() const {
    ByteArray sig(4);
    Ref<FileInputStream> in;
    try {
        in = make<FileInputStream>(file());
        // The count is not needed: a two-byte file gives its two bytes followed by two zeros.
        in->read(sig, 0, 4);
    } catch (const Error&) {
        // Whatever could not be read stays zero.
    }
    closeQuietly(in);
    return sig;
}

ByteArray FA::readZippedSignature() const {
    ByteArray sig(4);
    Ref<AY> zip;
    try {
        zip = make<AY>(make<FileInputStream>(file()));
        if (zip->getNextEntry()) zip->read(sig, 0, 4);
    } catch (const Error&) {
        // Not an archive, no entry or a damaged one: zeros where nothing was read.
    }
    closeQuietly(zip);
    return sig;
}

template <class List>
std::shared_ptr<Error> FA::readInto(List& list) {
    Ref<BufferedReader> reader;
    std::shared_ptr<Error> failure;
    try {
        auto in = make<FileInputStream>(file());
        reader = make<BufferedReader>(make<InputStreamReader>(in, String("UTF8")));
        // Null marks the end of the file; an empty line is not null and is added like the others.
        for (String line = reader->readLine(); !line.isNull(); line = reader->readLine()) list.add(line);
    } catch (const IOError& e) {
        failure = report(e);
    } catch (...) {
        // Reached for failures that are not an IOError, such as one raised by the list while
        // adding. The same exception goes on to the caller.
        closeQuietly(reader);
        throw;
    }
    closeQuietly(reader);
    return failure;
}

template <class List>
std::shared_ptr<Error> FA::writeFrom(const List& list, bool recordedLength) {
    Ref<BufferedWriter> writer;
    std::shared_ptr<Error> failure;
    try {
        // Opening empties an existing file before the first line is fetched, so a later failure
        // leaves only part of the new text.
        auto out = make<FileOutputStream>(file());
        writer = make<BufferedWriter>(make<OutputStreamWriter>(make<BufferedOutputStream>(out, 4096), String("UTF8")));
        for (int i = 0; i < list.size(); ++i) {
            CharArray line = list.get(i);
            // A null line still gets its separator, keeping line numbers aligned with the list.
            // With recordedLength, a ten-char array whose recorded length is 3 writes three chars;
            // otherwise the whole array is written.
            if (!line.isNull()) writer->write(line, 0, recordedLength ? list.getLength(i) : line.length());
            writer->newLine();
        }
    } catch (const IOError& e) {
        failure = report(e);
    } catch (...) {
        closeQuietly(writer);
        throw;
    }
    if (writer) {
        // Unlike reading, a failure to close counts here. The first failure wins: if one is
        // already held, a second from close is dropped without a trace.
        try {
            writer->close();
        } catch (const IOError& e) {
            // Closing flushes: a failure here means the file is incomplete.
            if (!failure) failure = report(e);
        }
    }
    return failure;
}

std::shared_ptr<Error> FA::read(BD& doc) { return readInto(doc); }
std::shared_ptr<Error> FA::read(BH& list) { return readInto(list); }
std::shared_ptr<Error> FA::read(BP& list) { return readInto(list); }
std::shared_ptr<Error> FA::write(const BD& doc) { return writeFrom(doc, true); }
std::shared_ptr<Error> FA::write(const BH& list) { return writeFrom(list, false); }
std::shared_ptr<Error> FA::write(const BP& list) { return writeFrom(list, false); }

bool FA::mkdir(const String& path) {
    // Held across both the test and the creation, so of two threads asking for the same new folder
    // through this helper, one gets true and the other false.
    std::lock_guard<std::mutex> g(folderLock());
    if (path.isNull()) return false;
    File f(path);
    if (f.exists()) return false;
    return f.mkdir();
}

int FA::create(const String& path) {
    std::lock_guard<std::mutex> g(folderLock());
    if (path.isNull()) return -1;
    File f(path);
    // Must precede the opening below, which would empty an existing file.
    if (f.exists()) return 0;
    int result = -1;
    try {
        auto out = make<FileOutputStream>(f);
        // Set as soon as the file is open, so a failure to close is traced but still returns 1.
        result = 1;
        try {
            out->close();
        } catch (const IOError& e) {
            std::cerr << e.className() << ": " << e.what() << std::endl;
        }
    } catch (const IOError&) {
        result = -1;
    }
    std::cout << "Stirpola Settings File not found, new empty one used" << std::endl;
    return result;
}

int FA::listdir(const String&, BP&) {
    std::lock_guard<std::mutex> g(folderLock());
    return 0;
}

}  // namespace vexomir
