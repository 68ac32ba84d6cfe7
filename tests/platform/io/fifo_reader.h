// tests/platform/io/fifo_reader.h - a reader of a fifo that is there before the writer under test opens it.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <string>

namespace vexomir::testing_support {

/// Reads a fifo on another thread from its making until finish(): a writer that opens the fifo
/// without waiting finds its reader at once. An end of its own for writing keeps the reader from
/// meeting the fifo's end before the writer under test has written and closed it.
class FifoReader {
public:
    explicit FifoReader(const std::string& fifo) {
        rd_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        wr_ = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        ::fcntl(rd_, F_SETFL, ::fcntl(rd_, F_GETFL) & ~O_NONBLOCK);
        got_ = std::async(std::launch::async, [fd = rd_] {
            std::string s;
            char buf[4096];
            for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) s.append(buf, static_cast<size_t>(n));
            return s;
        });
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    /// What came through, once the writer under test has closed the fifo too.
    std::string finish() {
        if (wr_ < 0) return std::string();
        ::close(wr_);
        wr_ = -1;
        std::string s = got_.get();
        ::close(rd_);
        return s;
    }
    ~FifoReader() { finish(); }

    static bool isFifo(const std::string& path) {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

private:
    int rd_ = -1, wr_ = -1;
    std::future<std::string> got_;
};

}  // namespace vexomir::testing_support
