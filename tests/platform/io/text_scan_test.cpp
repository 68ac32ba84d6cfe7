// tests/platform/io/text_scan_test.cpp - the bulk text scans agree with one element at a time, at every length and position.
#include "platform/io/text_scan.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexomir;

namespace {

// Each range is copied into a block of exactly its size, so that a read past its end shows
// under the address sanitizer.
template <class T>
std::unique_ptr<T[]> exact(const std::vector<T>& v) {
    auto p = std::make_unique<T[]>(v.size());
    std::copy(v.begin(), v.end(), p.get());
    return p;
}

}  // namespace

TEST(TextScan, LineEndAtEveryPositionOfEveryLength) {
    for (size_t n = 0; n <= 40; ++n) {
        for (size_t at = 0; at <= n; ++at) {
            for (char end : {'\r', '\n'}) {
                std::vector<char16_t> w(n, u'x');
                std::vector<uint8_t> b(n, 'x');
                if (at < n) w[at] = end, b[at] = end;
                if (at + 1 < n) w[at + 1] = u'\n', b[at + 1] = '\n';  // only the first counts
                auto pw = exact(w);
                auto pb = exact(b);
                EXPECT_EQ(text_scan::findLineEnd(pw.get(), pw.get() + n) - pw.get(),
                          static_cast<ptrdiff_t>(at))
                    << n << " " << at;
                EXPECT_EQ(text_scan::findLineEnd(pb.get(), pb.get() + n) - pb.get(),
                          static_cast<ptrdiff_t>(at))
                    << n << " " << at;
            }
        }
    }
    // Characters that share a byte with CR or LF are no line end.
    std::vector<char16_t> w = {0x0D0A, 0x0A00, 0x0D00, 0x010D, 'a', 'b', 'c', 'd', 'e', 0x0A0D, 'f'};
    EXPECT_EQ(text_scan::findLineEnd(w.data(), w.data() + w.size()), w.data() + w.size());
}

TEST(TextScan, PairsAtEveryPositionOfEveryLength) {
    for (size_t n = 0; n <= 40; ++n) {
        std::vector<char16_t> none(n, u'x');
        for (size_t i = 0; i < n; i += 2) none[i] = u'@';  // single ones only
        EXPECT_FALSE(text_scan::hasPair(exact(none).get(), n, u'@')) << n;
        for (size_t at = 0; at + 1 < n; ++at) {
            std::vector<char16_t> w(n, u'x');
            w[at] = w[at + 1] = u'@';
            EXPECT_TRUE(text_scan::hasPair(exact(w).get(), n, u'@')) << n << " " << at;
            w[at] = w[at + 1] = 0x4040;  // the same bytes in another character
            EXPECT_FALSE(text_scan::hasPair(exact(w).get(), n, u'@')) << n << " " << at;
        }
    }
}

TEST(TextScan, AsciiRunsWidenAndNarrowUpToTheFirstOtherCharacter) {
    for (size_t n = 0; n <= 40; ++n) {
        for (size_t at = 0; at <= n; ++at) {
            std::vector<uint8_t> b(n);
            for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(0x20 + (i * 7) % 0x5F);
            if (at < n) b[at] = static_cast<uint8_t>(0x80 + at);
            auto in = exact(b);
            auto out = std::make_unique<char16_t[]>(n);
            size_t k = text_scan::widenAscii(in.get(), n, out.get());
            ASSERT_EQ(k, at) << n;
            for (size_t i = 0; i < k; ++i) ASSERT_EQ(out[i], b[i]) << n << " " << i;

            // Back again, stopping at characters of every range above ASCII.
            for (char16_t stop : {u'\u0080', u'\u00FF', u'\u0100', u'\u2028', u'\uFFFD'}) {
                std::vector<char16_t> w(b.begin(), b.end());
                if (at < n) w[at] = stop;
                auto win = exact(w);
                auto narrow = std::make_unique<char[]>(n);
                ASSERT_EQ(text_scan::narrowAscii(win.get(), n, narrow.get()), at)
                    << n << " " << static_cast<int>(stop);
                for (size_t i = 0; i < at; ++i)
                    ASSERT_EQ(narrow[i], static_cast<char>(b[i])) << n << " " << i;
            }
        }
    }
}
