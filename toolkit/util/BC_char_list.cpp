// toolkit/util/BC_char_list.cpp - growable list of chars.
#include "toolkit/util/BC_char_list.h"

#include "platform/lang/lang_rules.h"

namespace vexomir {

// Keeps chars in one array whose length is the capacity, with the first k_ entries in use. Both
// adding methods call growIfFull() before writing, which lengthens a full array by z_, at least 1.
// Slots freed by a removal are reset to blanks.
BC::BC(int initial, int increment) {
    int cap = initial > 0 ? initial : 1;
    list_ = CharArray(cap);
    z_ = increment > 0 ? increment : cap;
}

void BC::check(int i) const {
    if (i < 0 || i >= k_) throw IndexError(i);
}

void BC::growIfFull() {
    if (k_ == list_.length()) list_ = list_.copyOf(list_.length() + z_);
}

void BC::setMinimumSpace(int n) {
    if (n < 0) n = 0;
    long long cap = list_.length();
    if (static_cast<long long>(z_) + n >= cap) list_ = list_.copyOf(static_cast<int>(cap + z_ + n));
}

Ref<BC> BC::clone() const {
    auto c = make<BC>(k_);
    for (int i = 0; i < k_; ++i) c->add(list_[i]);
    return c;
}

int BC::index(char16_t c) const {
    for (int i = 0; i < k_; ++i)
        if (list_[i] == c) return i;
    return -1;
}

char16_t BC::get(int i) const {
    check(i);
    return list_[i];
}

void BC::set(int i, char16_t c) {
    check(i);
    list_[i] = c;
}

void BC::add(char16_t c) {
    growIfFull();
    list_[k_++] = c;
}

void BC::addAtFront(char16_t c) {
    growIfFull();
    CharArray::copy(list_, 0, list_, 1, k_);
    list_[0] = c;
    ++k_;
}

// The argument type picks the overload: a char16_t is searched for as a value, while the int found
// here goes to the remove() that takes a position.
void BC::remove(char16_t c) {
    int i = index(c);
    if (i >= 0) remove(i);
}

void BC::remove(int i) {
    check(i);
    // For the last char the count is 0, so nothing moves.
    CharArray::copy(list_, i + 1, list_, i, k_ - i - 1);
    list_[--k_] = u' ';
}

void BC::removeAll() {
    list_.fill(0, k_, u' ');
    k_ = 0;
}

CharArray BC::getChars() const { return list_.copyOf(k_); }

String BC::getString() const {
    std::u16string s = u"vexomir.BC ";
    s += lang::toString(list_.length()).str();
    s += u' ';
    s += lang::toString(k_).str();
    s += u" [";
    for (int i = 0; i < k_; ++i) {
        if (i > 0) s += u", ";
        s += list_[i];
    }
    s += u']';
    return String(std::move(s));
}

}  // namespace vexomir
