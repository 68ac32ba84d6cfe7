// toolkit/core/FA_file_reader.cpp - reading a UTF-8 text file line by line into a text document.
#include "toolkit/core/FA_file_reader.h"

#include "platform/io/file_streams.h"
#include "platform/io/text_reader.h"
#include "toolkit/util/BD_text_document.h"

namespace vexomir {

FA::FA(const String& path) : path_(path), file_(path) {}

std::shared_ptr<Error> FA::read(BD& doc) {
    Ref<BufferedReader> reader;
    std::shared_ptr<Error> failure;
    try {
        auto in = make<FileInputStream>(file_);
        reader = make<BufferedReader>(make<InputStreamReader>(in, String("UTF8")));
        for (String line = reader->readLine(); !line.isNull(); line = reader->readLine()) doc.add(line);
    } catch (const FileNotFoundError& e) {
        failure = std::make_shared<FileNotFoundError>(e);
    } catch (const EncodingError& e) {
        failure = std::make_shared<EncodingError>(e);
    } catch (const IOError& e) {
        failure = std::make_shared<IOError>(e);
    } catch (const Error& e) {
        failure = std::make_shared<Error>(e);
    }
    if (reader) {
        try {
            reader->close();
        } catch (const Error&) {
            // Nothing more can be read either way; the lines already read stay.
        }
    }
    return failure;
}

}  // namespace vexomir
