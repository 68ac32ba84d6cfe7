// toolkit/core/AB_key_dispatch.cpp - the root pane's mnemonic and action-key tables and their press and release walks.
#include <algorithm>

#include "platform/event/events.h"
#include "platform/lang/lang_rules.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/IJ_mnemonic_receiver.h"
#include "toolkit/core/IK_action_key_receiver.h"

namespace vexomir {

namespace {
// Keeps the key bindings of a root pane and turns key presses and releases into signals to the
// bound components. The unlocked flag of each binding ties the two walks together: a press that
// signals clears it, and the release walk considers only bindings where it is cleared. Table order
// decides which binding wins when several match, so registration order matters. The walks run over
// copied tables, but the copies refer to the same binding objects, so the flag carries over from
// press to release.
constexpr int SHIFT = 1, CTRL = 2, META = 4, ALT = 8, KEYMODS = SHIFT | CTRL | META | ALT;

IJ* mnemonicReceiver(AA* c) {
    auto* r = dynamic_cast<IJ*>(c);
    // The type is checked only when a signal is sent; registration accepts a component of another
    // type.
    if (!r) throw TypeError(std::string(c->className()) + " is not a mnemonic receiver");
    return r;
}
IK* keyReceiver(AA* c) {
    auto* r = dynamic_cast<IK*>(c);
    if (!r) throw TypeError(std::string(c->className()) + " is not an action-key receiver");
    return r;
}
// The walks compare keys exactly, so a mnemonic given as a (97) is stored as A (65). Only the low
// 16 bits count.
int upperKey(int key) { return lang::toUpper(static_cast<char16_t>(key & 0xFFFF)); }

template <class T>
void eraseFirst(std::vector<Ref<T>>& v, AA* c) {
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i]->instance.refersTo(c)) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}
}  // namespace

// ---- bindings ----

void AM::performAction1() {
    // A held key repeats its press; until the release, the repeats stop here and the component is
    // signalled once.
    if (!unlocked) return;
    AA* c = instance.get();
    if (!c) return;
    // Cleared before the call, so a press that arrives while the receiver is still running is
    // ignored.
    unlocked = false;
    mnemonicReceiver(c)->mnemonicSignalled(key, true);
}

void AM::performAction2() {
    // Set even when the component is gone, and before the receiver runs.
    unlocked = true;
    if (AA* c = instance.get()) mnemonicReceiver(c)->mnemonicSignalled(key, false);
}

String AM::getString() const {
    AA* c = instance.get();
    return String("AM key=" + std::to_string(key) + ",instance=" + (c ? c->toString().toUtf8() : "null") +
                  ",unlocked=" + (unlocked ? "true" : "false"));
}

void AK::performAction1() {
    if (!unlocked) return;
    AA* c = instance.get();
    if (!c) return;
    unlocked = false;
    keyReceiver(c)->keySignalled(key, modifiers, true);
}

void AK::performAction2() {
    unlocked = true;
    if (AA* c = instance.get()) keyReceiver(c)->keySignalled(key, modifiers, false);
}

String AK::getString() const {
    AA* c = instance.get();
    return String("AK key=" + std::to_string(key) + ",instance=" + (c ? c->toString().toUtf8() : "null") +
                  ",modifiers=" + std::to_string(modifiers) + ",condition=" + std::to_string(condition) +
                  ",unlocked=" + (unlocked ? "true" : "false"));
}

// ---- registration ----

void AB::registerOn(std::vector<Ref<AM>>& table, AA* c, int key) {
    int ch = key & 0xFFFF;
    if (ch == 32) {
        eraseFirst(table, c);
        return;
    }
    for (auto& b : table) {
        if (b->instance.refersTo(c)) {
            // Changing the key in place keeps the binding's position, and with it its precedence
            // over later bindings for the same key.
            b->key = upperKey(ch);
            return;
        }
    }
    table.push_back(make<AM>(c, upperKey(ch)));
}

void AB::registerMenuMnemonic(AA* c, int key) { registerOn(mpressed_, c, key); }
void AB::registerMnemonic(AA* c, int key) { registerOn(opressed_, c, key); }
void AB::unregisterMenuMnemonic(AA* c) { eraseFirst(mpressed_, c); }
void AB::unregisterMnemonic(AA* c) { eraseFirst(opressed_, c); }

void AB::registerMnemonics(AA* c, const IntArray& keys) {
    // Clearing first means that an array of blanks alone leaves c without object mnemonics, and
    // that new bindings go behind those of other components.
    unregisterMnemonics(c);
    for (int i = 0; i < keys.length(); ++i)
        if ((keys[i] & 0xFFFF) != 32) opressed_.push_back(make<AM>(c, upperKey(keys[i])));
}

void AB::unregisterMnemonics(AA* c) {
    std::erase_if(opressed_, [c](const Ref<AM>& b) { return b->instance.refersTo(c); });
}

void AB::registerActionKey(AA* c, int key, int modifiers, int condition) {
    // Registering the same four values again moves the binding to the end of the table, with a new
    // AK object. Unlike a mnemonic, the key is stored as given, without upper-casing.
    unregisterActionKey(c, key, modifiers, condition);
    kpressed_.push_back(make<AK>(c, key, modifiers, condition));
}

void AB::unregisterActionKey(AA* c, int key, int modifiers, int condition) {
    for (size_t i = 0; i < kpressed_.size(); ++i) {
        const AK& b = *kpressed_[i];
        if (b.instance.refersTo(c) && b.key == key && b.modifiers == modifiers && b.condition == condition) {
            kpressed_.erase(kpressed_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void AB::unregisterActionKeys(AA* c) {
    std::erase_if(kpressed_, [c](const Ref<AK>& b) { return b->instance.refersTo(c); });
}

// ---- the walks ----

bool AB::actionConditionHolds(AA* c, int condition) {
    // The bits may be combined, and one that holds is enough. Values outside 0 to 7 never hold.
    if (condition < 0 || condition > 7) return false;
    if (condition == AK::ANY) return true;
    if ((condition & AK::IS_FOCUS) && c->hasFocus()) return true;
    AA* focused = current_.get();
    if ((condition & AK::CONTAINS_FOCUS) && focused) {
        // The climb starts at the parent, so a component does not contain itself: with the focus
        // in a field, a binding on its panel holds, while one on the field needs IS_FOCUS.
        for (AA* p = focused->getAAParent(); p; p = p->getAAParent())
            if (p == c) return true;
    }
    if ((condition & AK::CONTAINED_BY_FOCUS) && focused) {
        // The reverse climb: c must lie somewhere below the focused component.
        for (AA* p = c->getAAParent(); p; p = p->getAAParent())
            if (p == focused) return true;
    }
    return false;
}

void AB::keyPressedAB(KeyEvent& e) {
    const int code = e.getKeyCode();
    const int mods = e.getModifiers() & KEYMODS;
    const bool noCsm = (mods & (CTRL | SHIFT | META)) == 0;
    // Copies: a receiver may change the tables while it is signalled.
    auto menus = mpressed_;
    for (auto& b : menus) {
        AA* c = b->instance.get();
        if (!c || b->key != code || !noCsm || !c->isShowing()) continue;
        bool fire;
        // A direct child of the menu bar needs Alt, or the plain key while it has the focus. Menu
        // mnemonics elsewhere answer to the plain key alone.
        if (menubar_ && c->getParent() == menubar_.get()) fire = mods == ALT || (c->hasFocus() && mods == 0);
        else fire = mods == 0;
        if (fire) {
            b->performAction1();
            // Consumed even when the binding was still locked and nothing was signalled, so
            // repeats of a held key do not fall through to later bindings.
            e.consume();
            return;
        }
    }
    auto objects = opressed_;
    for (auto& b : objects) {
        AA* c = b->instance.get();
        if (!c || b->key != code || !noCsm || !c->isShowing()) continue;
        if (mods == ALT || (c->hasFocus() && mods == 0)) {
            b->performAction1();
            e.consume();
            return;
        }
    }
    auto keys = kpressed_;
    for (auto& b : keys) {
        AA* c = b->instance.get();
        // Modifiers must match exactly: a binding for CTRL (2) does not answer to CTRL with SHIFT
        // (3). Bits outside KEYMODS are masked from the event only, so a binding registered with
        // one cannot match.
        if (!c || b->key != code || b->modifiers != mods || !c->isShowing()) continue;
        if (actionConditionHolds(c, b->condition)) {
            b->performAction1();
            e.consume();
            return;
        }
    }
}

void AB::keyReleasedAB(KeyEvent& e) {
    const int code = e.getKeyCode();
    const bool noCsm = (e.getModifiers() & (CTRL | SHIFT | META)) == 0;
    auto menus = mpressed_;
    auto objects = opressed_;
    for (auto* table : {&menus, &objects}) {
        for (auto& b : *table) {
            AA* c = b->instance.get();
            // Alt is not tested, so letting go of Alt before the letter still completes the
            // mnemonic.
            if (!c || b->key != code || b->unlocked || !noCsm || !c->isShowing()) continue;
            b->performAction2();
            e.consume();
            return;
        }
    }
    auto keys = kpressed_;
    for (auto& b : keys) {
        AA* c = b->instance.get();
        // Neither the modifiers nor the focus condition is compared again: Ctrl may come up before
        // the key, or the receiver may have moved the focus, and the release still arrives.
        if (!c || b->key != code || b->unlocked || b->condition < 0 || b->condition > 7 || !c->isShowing()) continue;
        b->performAction2();
        e.consume();
        return;
    }
}

void AB::processKeyEvent(KeyEvent& e) {
    if (e.getID() == KeyEvent::KEY_PRESSED) keyPressedAB(e);
    else if (e.getID() == KeyEvent::KEY_RELEASED) keyReleasedAB(e);
}

}  // namespace vexomir
