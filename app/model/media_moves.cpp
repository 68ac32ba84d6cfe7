// app/model/media_moves.cpp - MediaMoves: the listeners of the media files' moves.
#include "app/model/media_moves.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace stirpola {

namespace {

struct Registered {
    int token;
    MediaMoves::Listener listener;
};

std::vector<Registered>& registered() {
    static std::vector<Registered> v;
    return v;
}

int& lastToken() {
    static int t = 0;
    return t;
}

}  // namespace

int MediaMoves::listen(Listener listener) {
    int token = ++lastToken();
    registered().push_back({token, std::move(listener)});
    return token;
}

void MediaMoves::unlisten(int token) {
    auto& v = registered();
    v.erase(std::remove_if(v.begin(), v.end(), [token](const Registered& r) { return r.token == token; }),
            v.end());
}

void MediaMoves::moved(const vexomir::CharArray& from, const vexomir::CharArray& to) {
    if (from.isNull() || to.isNull()) return;
    // The tokens now: a listener may add or remove listeners while it is told.
    std::vector<int> tokens;
    for (const Registered& r : registered()) tokens.push_back(r.token);
    for (int token : tokens) {
        auto& v = registered();
        auto it = std::find_if(v.begin(), v.end(), [token](const Registered& r) { return r.token == token; });
        if (it == v.end()) continue;
        Listener call = it->listener;  // a copy: the listener may remove itself
        call(from, to);
    }
}

int MediaMoves::listeners() {
    return static_cast<int>(registered().size());
}

}  // namespace stirpola
