// platform/io/deflater.h - deflate compression (zlib format or raw) and its inverse, and a compressing stream.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/io/byte_streams.h"

namespace vexomir {

/// A deflate compressor. With `raw` false it writes the zlib format (header and Adler-32 check
/// value, as PDF streams hold it); with `raw` true bare deflate data. Feed it with setInput, call
/// finish() after the last input, and call deflate until finished(). The input is copied, so the
/// caller's array may change after setInput. Used by one thread at a time; end() frees the
/// compressor early (the destructor does it otherwise), after which every call is a StateError.
class Deflater {
public:
    static constexpr int kDefaultCompression = -1;
    static constexpr int kBestSpeed = 1;
    static constexpr int kBestCompression = 9;

    explicit Deflater(int level = kDefaultCompression, bool raw = false);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void setInput(const ByteArray& b, int off, int len);
    void setInput(const ByteArray& b) { setInput(b, 0, b.length()); }
    void setInput(const int8_t* data, int len);
    /// True when the input given so far has been taken in.
    bool needsInput() const;
    /// No input follows: deflate will end the data.
    void finish();
    /// Compresses into b[off, off+len); the number of bytes written there (0 when it needs input).
    int deflate(const ByteArray& b, int off, int len);
    int deflate(const ByteArray& b) { return deflate(b, 0, b.length()); }
    /// True when the end of the compressed data has been written.
    bool finished() const { return finished_; }
    /// Ready for new data, with the same level and format.
    void reset();
    void end();
    int64_t getTotalIn() const;
    int64_t getTotalOut() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<uint8_t> input_;
    size_t inputPos_ = 0;
    bool finishing_ = false;
    bool finished_ = false;
};

/// A deflate decompressor for the same two formats. A damaged stream is a ZipError.
class Inflater {
public:
    explicit Inflater(bool raw = false);
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    void setInput(const ByteArray& b, int off, int len);
    void setInput(const ByteArray& b) { setInput(b, 0, b.length()); }
    bool needsInput() const;
    /// Decompresses into b[off, off+len); the number of bytes written there.
    int inflate(const ByteArray& b, int off, int len);
    int inflate(const ByteArray& b) { return inflate(b, 0, b.length()); }
    bool finished() const { return finished_; }
    void reset();
    void end();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<uint8_t> input_;
    size_t inputPos_ = 0;
    bool finished_ = false;
};

/// Compresses what is written onto a sink (zlib format unless `raw`). close() finishes the data and
/// closes the sink; finish() ends the data and leaves the sink open.
class DeflaterOutputStream : public OutputStream {
public:
    explicit DeflaterOutputStream(Ref<OutputStream> out, int level = Deflater::kDefaultCompression, bool raw = false);
    void writeRaw(const int8_t* src, int len) override;
    void finish();
    void flush() override { out_->flush(); }
    void close() override;

private:
    void drain();
    Ref<OutputStream> out_;
    Deflater deflater_;
    ByteArray buf_;
    bool finished_ = false;
    bool closed_ = false;
};

}  // namespace vexomir
