// tests/app/datafile/picture_gedcom.h - a small GEDCOM file carrying a picture as BLOB text.
#pragma once
#include <cstdint>
#include <string>

namespace stirpola::testing_support {

/// BLOB text of bytes, high byte first.
inline std::string blobText(const std::string& bytes) {
    static const char* alphabet = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t g = 0;
        for (size_t k = 0; k < 3; ++k) g = (g << 8) | (i + k < bytes.size() ? static_cast<uint8_t>(bytes[i + k]) : 0xFF);
        for (int k = 3; k >= 0; --k) out += alphabet[(g >> (6 * k)) & 63];
    }
    return out;
}

/// A GEDCOM file whose one source carries a JPEG picture of `bytes` bytes as BLOB text: its load
/// writes the picture to MEDIA/TEMP, its export copies it to MEDIA.
inline std::string gedcomWithPicture(size_t bytes) {
    std::string picture = "\xFF\xD8\xFF\xE0";
    while (picture.size() < bytes) picture += static_cast<char>('a' + picture.size() % 26);
    std::string blob = blobText(picture);
    std::string ged = "0 HEAD\n1 CHAR UTF-8\n0 @M1@ OBJE\n1 FORM JPG\n1 FILE c:\\pics\\baptism.jpg\n1 TITL Baptism\n1 BLOB\n";
    for (size_t at = 0; at < blob.size(); at += 72) ged += "2 CONT " + blob.substr(at, 72) + "\n";
    return ged + "0 @S1@ SOUR\n1 TITL Register\n1 OBJE @M1@\n0 TRLR\n";
}

}  // namespace stirpola::testing_support
