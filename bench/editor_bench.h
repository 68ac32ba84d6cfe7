// bench/editor_bench.h - what the editor benchmarks share: the headless frame of their scene and the
// data file an environment variable names, loaded once per run.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

#include "bench/big_gedcom.h"
#include "bench/headless_frame.h"
#include "platform/window/dialog.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/AD_dialog.h"

namespace stirpola::bench {

/// The file window with the data file the environment variable `var` names, loaded on first use (its
/// run-log lines dropped) and kept for the run; null when `var` is not set or the file did not load.
inline PF* namedFile(const char* var) {
    static std::map<std::string, PF*> files;
    const char* path = std::getenv(var);
    if (!path) return nullptr;
    PF*& f = files[path];
    if (!f) f = loadedFile(path);
    return f->persons ? f : nullptr;
}

/// The store of namedFile(var); null, with the benchmark skipped and the reason said, without one.
inline vexomir::Ref<PL> namedStore(benchmark::State& state, const char* var) {
    if (PF* f = namedFile(var)) return f->persons;
    static std::map<std::string, std::string> why;  // the texts live as long as the run
    std::string& text = why[var];
    text = std::string(var) + (std::getenv(var) ? " names a file that did not load" : " names no file");
    state.SkipWithError(text.c_str());
    return nullptr;
}

/// While it lives, every modal box is answered with its enabled button of the caption given
/// ("Yes" for a delete's confirmation), or closed when it has none.
class AnswerBoxes {
public:
    explicit AnswerBoxes(std::string caption) {
        vexomir::Dialog::setModalShowHook([caption](vexomir::Dialog& d) {
            auto* ad = dynamic_cast<vexomir::AD*>(&d);
            if (vexomir::CP* b = ad ? find(ad->getRootPane()->getContentPane(), caption) : nullptr)
                b->doClick();
            else
                d.nativeCloseRequested();
        });
    }
    ~AnswerBoxes() { vexomir::Dialog::setModalShowHook({}); }
    AnswerBoxes(const AnswerBoxes&) = delete;
    AnswerBoxes& operator=(const AnswerBoxes&) = delete;

private:
    static vexomir::CP* find(vexomir::AA* c, const std::string& caption) {
        if (!c || !c->isVisible()) return nullptr;
        if (auto* b = dynamic_cast<vexomir::CP*>(c); b && b->isEnabled() && b->getText().toUtf8() == caption) return b;
        for (int i = 0; i < c->getComponentCount(); ++i)
            if (vexomir::CP* b = find(c->childAt(i), caption)) return b;
        return nullptr;
    }
};

}  // namespace stirpola::bench
