// veltrano: the desktop program, and the headless modes for scripts.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("veltrano %s\n", VELTRANO_VERSION);
        return 0;
    }
    std::fprintf(stderr, "usage: veltrano [--settings FILE] [SOURCE]\n");
    return 2;
}
