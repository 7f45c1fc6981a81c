// What the launcher loads in place of the game, to show what the VM, a window and GL cost by themselves.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <jni.h>

extern "C" JNIEXPORT jint JNICALL Java_velmora_host_Launcher_run(JNIEnv*, jclass, jobject, jobjectArray,
                                                                 jstring) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_DisplayMode display;
    SDL_GetDesktopDisplayMode(0, &display);
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, display.w, display.h, SDL_WINDOW_OPENGL);
    if (SDL_GL_CreateContext(window) == nullptr) {
        return EXIT_FAILURE;
    }
    glClearColor(0, 0.5f, 0, 1);
    while (!SDL_QuitRequested()) {
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        SDL_Delay(16);
    }
    return EXIT_SUCCESS;
}
