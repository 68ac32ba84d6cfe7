// app/main.cpp - program entry. Until the main frame exists only --version does anything.
#include <cstdio>
#include <cstring>

#include "app/version.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", stirpola::productTitle(), stirpola::productVersion());
        return 0;
    }
    std::fprintf(stderr, "%s: the window system is not built yet; only --version works.\n",
                 stirpola::productTitle());
    return 2;
}
