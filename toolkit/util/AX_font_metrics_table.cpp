// toolkit/util/AX_font_metrics_table.cpp - keys, chains, growth and the free list of AX.
#include "toolkit/util/AX_font_metrics_table.h"

#include "platform/lang/lang_rules.h"

namespace vexomir {

namespace {
constexpr int kPrimes[24] = {3, 5, 7, 11, 13, 19, 29, 41, 59, 67, 83, 101, 113, 127, 139, 149, 163, 179, 191, 199, 211, 227, 239, 251};
const char16_t* const kNames[8] = {u"SERIF", u"SANSSERIF", u"MONOSPACED", u"DIALOG", u"DIALOGINPUT", u"TIMESROMAN", u"HELVETICA", u"COURIER"};
}  // namespace

AX::AX(int size, float loadfactor) {
    slotcount_ = nextSize(size);
    slots_.assign(static_cast<size_t>(slotcount_), nullptr);
    loadfactor_ = loadfactor > 0.9f ? 0.9f : loadfactor < 0.1f ? 0.1f : loadfactor;
    capacity_ = static_cast<int>(static_cast<float>(slotcount_) * loadfactor_);
}

AX::~AX() {
    for (A* a : slots_) freeChain(a);
    freeChain(empty_);
}

void AX::freeChain(A* a) {
    while (a) {
        A* n = a->next;
        delete a;
        a = n;
    }
}

int AX::nextSize(int n) {
    for (int p : kPrimes)
        if (p >= n) return p;
    return (n & 1) ? n : n + 1;
}

int AX::deriveKey(const Font& font) {
    String name = font.getName();
    std::u16string up;
    up.reserve(static_cast<size_t>(name.length()));
    for (int i = 0; i < name.length(); ++i) {
        char16_t c = name.charAt(i);
        if (c < u'a') up.push_back(c);
        else if (c <= u'z') up.push_back(static_cast<char16_t>(c - 32));
        else up.push_back(lang::toUpper(c));
    }
    int index = 0;
    for (int i = 0; i < 8; ++i) {
        if (up == kNames[i]) {
            index = i + 1;
            break;
        }
    }
    return (10 * index + font.getStyle()) * 1000 + font.getSize();
}

FontMetrics AX::get(const Font& font) const {
    int key = deriveKey(font);
    if (slotcount_ == 0) return FontMetrics();
    for (A* a = slots_[static_cast<size_t>(key % slotcount_)]; a; a = a->next)
        if (a->hash == key) return a->value;
    return FontMetrics();
}

bool AX::put(const Font& font, const FontMetrics& fm) {
    int key = deriveKey(font);
    for (A* a = slots_[static_cast<size_t>(key % slotcount_)]; a; a = a->next) {
        if (a->hash == key) {
            a->value = fm;
            return true;
        }
    }
    A* e = getA(key, fm);
    A** p = &slots_[static_cast<size_t>(key % slotcount_)];
    while (*p) p = &(*p)->next;
    *p = e;
    ++count_;
    return true;
}

AX::A* AX::getA(int key, const FontMetrics& fm) {
    A* e;
    if (empty_) {
        e = empty_;
        empty_ = e->next;
    } else {
        if (count_ > capacity_) increaseSize();
        e = new A;
    }
    e->hash = key;
    e->value = fm;
    e->next = nullptr;
    return e;
}

void AX::increaseSize() {
    int n = slotcount_;
    if (n < 5003) n *= 2;
    else if (n <= 50020) n += n / 2;
    else n += n / 8;
    n = nextSize(n);
    std::vector<A*> fresh(static_cast<size_t>(n), nullptr);
    for (int i = slotcount_ - 1; i >= 0; --i) {
        A* a = slots_[static_cast<size_t>(i)];
        while (a) {
            A* next = a->next;
            A*& head = fresh[static_cast<size_t>(a->hash % n)];
            a->next = head;
            head = a;
            a = next;
        }
    }
    slots_.swap(fresh);
    slotcount_ = n;
    capacity_ = static_cast<int>(static_cast<float>(n) * loadfactor_);
}

void AX::remove(const Font& font) {
    int key = deriveKey(font);
    A** p = &slots_[static_cast<size_t>(key % slotcount_)];
    for (; *p; p = &(*p)->next) {
        A* a = *p;
        if (a->hash == key) {
            *p = a->next;
            --count_;
            a->value = FontMetrics();
            a->next = empty_;
            empty_ = a;
            return;
        }
    }
}

void AX::removeAll() {
    for (A*& head : slots_) {
        while (head) {
            A* a = head;
            head = a->next;
            a->value = FontMetrics();
            a->next = empty_;
            empty_ = a;
        }
    }
    count_ = 0;
}

void AX::dispose() {
    removeAll();
    freeChain(empty_);
    empty_ = nullptr;
    slots_.clear();
    slotcount_ = 0;
}

}  // namespace vexomir
