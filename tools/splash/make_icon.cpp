// Renders the game's icon from its vector source into a square PNG, for the desktop entry and icon themes. Run by
// the build: make_icon SOURCE.svg SIZE OUTPUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_icon SOURCE.svg SIZE OUTPUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size <= 0) {
        std::fprintf(stderr, "make_icon: the size must be a positive number of pixels\n");
        return 2;
    }
    SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
    if (!source) {
        std::fprintf(stderr, "make_icon: can't read %s\n", argv[1]);
        return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(source, size, size);
    SDL_RWclose(source);
    if (!picture) {
        std::fprintf(stderr, "make_icon: %s is not a picture: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(picture, argv[3]);
    SDL_FreeSurface(picture);
    if (saved != 0) {
        std::fprintf(stderr, "make_icon: can't write %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
