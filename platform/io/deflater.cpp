// platform/io/deflater.cpp - deflate and inflate over zlib.
#include "platform/io/deflater.h"

#include <zlib.h>

#include <cstring>

namespace vexomir {

struct Deflater::Impl {
    z_stream z{};
};

Deflater::Deflater(int level, bool raw) : impl_(std::make_unique<Impl>()) {
    if (level != kDefaultCompression && (level < 0 || level > 9)) throw ArgumentError("invalid compression level");
    if (deflateInit2(&impl_->z, level == kDefaultCompression ? Z_DEFAULT_COMPRESSION : level, Z_DEFLATED,
                     raw ? -15 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw OutOfMemoryError("cannot make a compressor");
}

Deflater::~Deflater() { end(); }

void Deflater::setInput(const ByteArray& b, int off, int len) {
    b.checkRange(off, len);
    setInput(len ? b.data() + off : nullptr, len);
}

void Deflater::setInput(const int8_t* data, int len) {
    if (!impl_) throw StateError("Deflater has been closed");
    input_.assign(reinterpret_cast<const uint8_t*>(data), reinterpret_cast<const uint8_t*>(data) + len);
    inputPos_ = 0;
}

bool Deflater::needsInput() const { return inputPos_ >= input_.size(); }

void Deflater::finish() { finishing_ = true; }

int Deflater::deflate(const ByteArray& b, int off, int len) {
    if (!impl_) throw StateError("Deflater has been closed");
    b.checkRange(off, len);
    if (len == 0 || finished_) return 0;
    z_stream& z = impl_->z;
    z.next_in = input_.data() + inputPos_;
    z.avail_in = static_cast<uInt>(input_.size() - inputPos_);
    z.next_out = reinterpret_cast<Bytef*>(b.data() + off);
    z.avail_out = static_cast<uInt>(len);
    int rc = ::deflate(&z, finishing_ ? Z_FINISH : Z_NO_FLUSH);
    inputPos_ = input_.size() - z.avail_in;
    if (rc == Z_STREAM_END) finished_ = true;
    else if (rc != Z_OK && rc != Z_BUF_ERROR) throw StateError("compressor failed");
    return len - static_cast<int>(z.avail_out);
}

void Deflater::reset() {
    if (!impl_) throw StateError("Deflater has been closed");
    deflateReset(&impl_->z);
    input_.clear();
    inputPos_ = 0;
    finishing_ = finished_ = false;
}

void Deflater::end() {
    if (impl_) deflateEnd(&impl_->z);
    impl_.reset();
    input_.clear();
    inputPos_ = 0;
}

int64_t Deflater::getTotalIn() const {
    if (!impl_) throw StateError("Deflater has been closed");
    return static_cast<int64_t>(impl_->z.total_in);
}

int64_t Deflater::getTotalOut() const {
    if (!impl_) throw StateError("Deflater has been closed");
    return static_cast<int64_t>(impl_->z.total_out);
}

struct Inflater::Impl {
    z_stream z{};
};

Inflater::Inflater(bool raw) : impl_(std::make_unique<Impl>()) {
    if (inflateInit2(&impl_->z, raw ? -15 : 15) != Z_OK) throw OutOfMemoryError("cannot make a decompressor");
}

Inflater::~Inflater() { end(); }

void Inflater::setInput(const ByteArray& b, int off, int len) {
    if (!impl_) throw StateError("Inflater has been closed");
    b.checkRange(off, len);
    const uint8_t* p = len ? reinterpret_cast<const uint8_t*>(b.data() + off) : nullptr;
    input_.assign(p, p + len);
    inputPos_ = 0;
}

bool Inflater::needsInput() const { return inputPos_ >= input_.size(); }

int Inflater::inflate(const ByteArray& b, int off, int len) {
    if (!impl_) throw StateError("Inflater has been closed");
    b.checkRange(off, len);
    if (len == 0 || finished_) return 0;
    z_stream& z = impl_->z;
    z.next_in = input_.data() + inputPos_;
    z.avail_in = static_cast<uInt>(input_.size() - inputPos_);
    z.next_out = reinterpret_cast<Bytef*>(b.data() + off);
    z.avail_out = static_cast<uInt>(len);
    int rc = ::inflate(&z, Z_NO_FLUSH);
    inputPos_ = input_.size() - z.avail_in;
    if (rc == Z_STREAM_END) finished_ = true;
    else if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT) throw ZipError(z.msg ? z.msg : "damaged deflate data");
    else if (rc != Z_OK && rc != Z_BUF_ERROR) throw ZipError("decompressor failed");
    return len - static_cast<int>(z.avail_out);
}

void Inflater::reset() {
    if (!impl_) throw StateError("Inflater has been closed");
    inflateReset(&impl_->z);
    input_.clear();
    inputPos_ = 0;
    finished_ = false;
}

void Inflater::end() {
    if (impl_) inflateEnd(&impl_->z);
    impl_.reset();
}

DeflaterOutputStream::DeflaterOutputStream(Ref<OutputStream> out, int level, bool raw)
    : out_(std::move(out)), deflater_(level, raw), buf_(8192) {
    if (!out_) throw NullError("output stream is null");
}

void DeflaterOutputStream::drain() {
    for (;;) {
        int n = deflater_.deflate(buf_);
        if (n > 0) out_->writeRaw(buf_.data(), n);
        if (n < buf_.length() && (deflater_.needsInput() || deflater_.finished())) break;
    }
}

void DeflaterOutputStream::writeRaw(const int8_t* src, int len) {
    if (finished_) throw IOError("write beyond end of stream");
    deflater_.setInput(src, len);
    drain();
}

void DeflaterOutputStream::finish() {
    if (finished_) return;
    finished_ = true;
    deflater_.finish();
    while (!deflater_.finished()) {
        int n = deflater_.deflate(buf_);
        if (n > 0) out_->writeRaw(buf_.data(), n);
    }
}

void DeflaterOutputStream::close() {
    if (closed_) return;
    closed_ = true;
    try {
        finish();
    } catch (...) {
        out_->close();
        throw;
    }
    out_->close();
}

}  // namespace vexomir
