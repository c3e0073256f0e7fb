// A floor for the frame benchmarks that shares no code with the game: it reads the triangles that the benchmark's
// floor drew, written there when FLOOR_TRIANGLES names a file, and draws them over and over in a window of the same
// size, the world's in one call with the depth test on and one diffuse light worked out at the corners, then the
// overlay's in another, into an image of colour and depth of its own that is then copied to the window, as a
// software rasteriser draws fastest; and it times each frame from its first call until the rasteriser has finished.
//
//     plain_floor TRIANGLES [FRAMES]
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

struct Triangles {
    std::int32_t Width = 0, Height = 0;
    float ToClip[16] = {};
    std::vector<float> World;  // place and normal, three floats each
    std::vector<std::uint32_t> WorldIndices;
    std::vector<float> Overlay;  // pixels
    std::vector<std::uint32_t> OverlayIndices;
};

template <class T>
bool ReadRow(std::ifstream& file, std::vector<T>& row, std::size_t valuesEach) {
    std::uint32_t count = 0;
    if (!file.read(reinterpret_cast<char*>(&count), sizeof count) || count > (1u << 26))
        return false;
    row.resize(std::size_t{count} * valuesEach);
    return bool(file.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(row.size() * sizeof(T))));
}

bool Read(const char* path, Triangles& triangles) {
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(&triangles.Width), sizeof triangles.Width);
    file.read(reinterpret_cast<char*>(&triangles.Height), sizeof triangles.Height);
    file.read(reinterpret_cast<char*>(triangles.ToClip), sizeof triangles.ToClip);
    return file && triangles.Width > 0 && triangles.Height > 0 && triangles.Width <= 8192 && triangles.Height <= 8192 &&
           ReadRow(file, triangles.World, 6) && ReadRow(file, triangles.WorldIndices, 1) &&
           ReadRow(file, triangles.Overlay, 2) && ReadRow(file, triangles.OverlayIndices, 1);
}

const char* const VertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uToClip;
out vec3 vColor;
void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = vec3(0.75, 0.7, 0.6) * (0.4 + 0.6 * max(dot(aNormal, vec3(0.36, 0.8, -0.48)), 0.0));
}
)";

const char* const FragmentShader = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 oColor;
void main() {
    oColor = vec4(vColor, 1.0);
}
)";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "shader: %s\n", log);
        std::exit(1);
    }
    return shader;
}

/// A vertex array of its own for a set of triangles, its vertices `floatsEach` floats of which the first `placeSize`
/// are the place and the rest, if any, the normal.
GLuint Send(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices, int placeSize,
            int floatsEach) {
    GLuint array = 0, buffers[2] = {};
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(floatsEach * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, placeSize, GL_FLOAT, GL_FALSE, stride, nullptr);
    if (floatsEach > placeSize) {
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(placeSize * sizeof(float)));
    } else {
        glVertexAttrib3f(1, 0, 0, 1);
    }
    return array;
}

}  // namespace

int main(int argc, char** argv) {
    Triangles triangles;
    if (argc < 2 || !Read(argv[1], triangles)) {
        std::fprintf(stderr, "usage: plain_floor TRIANGLES [FRAMES]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 200;

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("Floor", 0, 0, triangles.Width, triangles.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    glLinkProgram(program);
    glUseProgram(program);
    const GLint toClip = glGetUniformLocation(program, "uToClip");
    const GLuint world = Send(triangles.World, triangles.WorldIndices, 3, 6);
    const GLuint overlay = Send(triangles.Overlay, triangles.OverlayIndices, 2, 2);
    // Pixels to clip space, with y up as the overlay's.
    const float w = 2.0f / static_cast<float>(triangles.Width), h = 2.0f / static_cast<float>(triangles.Height);
    const float toScreen[16] = {w, 0, 0, 0, 0, h, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};

    GLuint image = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &image);
    glBindFramebuffer(GL_FRAMEBUFFER, image);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, triangles.Width, triangles.Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, triangles.Width, triangles.Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glViewport(0, 0, triangles.Width, triangles.Height);
    glClearColor(0.5f, 0.7f, 0.9f, 1);
    glDepthFunc(GL_LEQUAL);
    std::vector<double> times;
    const int warmUp = 10;
    for (int frame = 0; frame < warmUp + frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glUniformMatrix4fv(toClip, 1, GL_FALSE, triangles.ToClip);
        glBindVertexArray(world);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.WorldIndices.size()), GL_UNSIGNED_INT, nullptr);
        glDisable(GL_DEPTH_TEST);
        glUniformMatrix4fv(toClip, 1, GL_FALSE, toScreen);
        glBindVertexArray(overlay);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.OverlayIndices.size()), GL_UNSIGNED_INT, nullptr);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, triangles.Width, triangles.Height, 0, 0, triangles.Width, triangles.Height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, image);
        SDL_GL_SwapWindow(window);
        glFinish();
        if (frame >= warmUp)
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    double total = 0;
    for (const double time : times)
        total += time;
    std::printf("plain floor: %zu world triangles, %zu overlay triangles, %d frames: mean %.2f ms, median %.2f ms\n",
                triangles.WorldIndices.size() / 3, triangles.OverlayIndices.size() / 3, frames,
                total / static_cast<double>(times.size()), times[times.size() / 2]);
    return 0;
}
