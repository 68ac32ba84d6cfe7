// app/gedcom/QX_place_deduplicator.h - reduces GEDCOM place texts to keys so equal places share one address record.
#pragma once
#include <string>
#include <string_view>

#include "app/gedcom/text_id_table.h"
#include "platform/lang/lang_array.h"

namespace stirpola {

/// Place de-duplicator of one GEDCOM load. Place texts that differ only in letter case,
/// punctuation, spacing, a few filler words and the common long and short forms of place words
/// ("Saint"/"St", "County"/"Co") give the same key; the table remembers the id of the global
/// address record made for each key. Keys are compared whole, however long. The place texts
/// once found with an id are kept beside the keys, so a place met again costs one lookup of its
/// text.
/// Owned by the GEDCOM record reader; one thread at a time.
class QX {
public:
    QX();

    /// The key of a place text: a new array, empty when the text holds no word or only one word
    /// that is dropped. A null text gives an empty key.
    vexomir::CharArray normalise(const vexomir::CharArray& text);
    /// The same key as a view into the work buffer, valid until the next call.
    std::u16string_view key(const vexomir::CharArray& text);
    /// The id stored for the key, or -1 when there is none or the key is empty or null.
    int get(const vexomir::CharArray& key) const;
    int get(std::u16string_view key) const;
    /// Stores the id under the key, replacing an earlier one (the place texts found through the
    /// earlier one are then forgotten); an empty key or a negative id is not stored.
    void put(const vexomir::CharArray& key, int id);
    void put(std::u16string_view key, int id);
    /// The id stored for the key of a place text, or -1 (as get(key(text))). A text found
    /// before is found again by its own characters, without building its key.
    int find(const vexomir::CharArray& place);
    /// Stores the id under the key of a place text (as put(key(text), id)); a text whose key is
    /// empty, or a negative id, is not stored.
    void add(const vexomir::CharArray& place, int id);
    /// Forgets every key (a new file is being loaded).
    void removeAll();
    /// Releases the work buffer and the keys; the object is not used afterwards.
    void dispose();

private:
    std::u16string bj_;    // room for the key being built: its size is the longest text seen
    TextIdTable dupplac_;  // key -> id
    TextIdTable texts_;    // place text, as written -> the id of its key (texts once found with an id)
};

}  // namespace stirpola
