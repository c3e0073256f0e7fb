/*
 * Keeps textures, vertex buffers and framebuffers on the device and ties each GL name to the
 * context it was made in. `ContextLost` moves a shared count on, after which older names read as
 * stale and are no longer deleted. `BindTexture` replaces a stale texture by itself, while
 * geometry only reports through `IsStale` that it must be made again. Most calls here leave what
 * they bound in place, so the caller's bindings change.
 */
#include "platform/backend/gl/GlObjects.h"

#include "platform/render/Texture.h"

#include <vector>

namespace Branwick {
namespace {

// A count, not a handle. A name made at 0 is stale once `ContextLost` has made this 1.
int currentContext = 0;

void SetSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The storage is immutable, so another size takes a new texture. It stays bound on return, which
// the shadow map's setup relies on.
void Allocate(GLuint texture, GLenum format, int width, int height, GLint filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
}

// The device's copy of a `Texture`, held in that texture's slot. The constructor only reserves the
// pixels; `BindTexture` must fill them straight after, which also makes the smaller levels that a
// mipmapped filter needs.
struct GlTexture : DeviceResource {
    explicit GlTexture(const Texture& texture) : Width(texture.Width()), Height(texture.Height()) {
        const GLint magnify = texture.Filter() == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
        const GLint minify = texture.Filter() == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
        glBindTexture(GL_TEXTURE_2D, Name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width, Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(minify, magnify, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }

    GlName Name{GlName::Kind::Texture};
    int Width;
    int Height;
};

// Filtering straight alpha would let the colour of invisible texels bleed into the edges.
void UploadPremultiplied(const Texture& texture, int firstRow, int endRow) {
    const auto width = static_cast<std::size_t>(texture.Width());
    // With a width of 4, rows 2 up to 5 are the 12 pixels from index 8.
    const auto rows = texture.Picture().Pixels().subspan(firstRow * width, (endRow - firstRow) * width);
    std::vector<Color32> pixels(rows.begin(), rows.end());
    // Adding 127 rounds to the nearest value: a channel of 200 under an alpha of 128 gives 25727 /
    // 255, which is 100. Only the copy changes, so a later upload does not multiply twice.
    for (Color32& pixel : pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);

    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.Width(), endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    if (texture.Filter() == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GlName::GlName(Kind kind) : _kind(kind), _context(currentContext) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

GlName::~GlName() {
    // The new context may have given the same number to another object, which deleting would
    // destroy.
    if (IsStale())
        return;
    switch (_kind) {
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

bool GlName::IsStale() const {
    return _context != currentContext;
}

void GlName::ContextLost() {
    ++currentContext;
}

GlGeometry::GlGeometry(std::span<const Attribute> attributes, std::size_t stride) {
    Lay(attributes, stride, _vertices);
}

// The layout reads the buffer of `other`, so vertices uploaded there show here too. Fill this one
// with `UploadIndices` alone, as its layout does not read its own vertex buffer.
GlGeometry::GlGeometry(const GlGeometry& other, std::span<const Attribute> attributes, std::size_t stride) {
    Lay(attributes, stride, other._vertices);
}

void GlGeometry::Lay(std::span<const Attribute> attributes, std::size_t stride, GLuint vertices) {
    // The vertex array records the index buffer and the attributes, so it has to be bound before
    // either is set.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.Location);
        // Whatever is not a float is normalised: an unsigned byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(attribute.Location, attribute.Size, attribute.Type, attribute.Type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.Offset));
    }
}

void GlGeometry::Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_DYNAMIC_DRAW);
    UploadIndices(indices);
}

void GlGeometry::UploadIndices(std::span<const std::byte> indices) {
    // Without this, the indices would go into the buffer of whichever vertex array was bound last.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size()), indices.data(), GL_DYNAMIC_DRAW);
}

GlTarget::GlTarget(int width, int height, Use use) : _width(width), _height(height) {
    if (use == Use::ShadowMap) {
        Allocate(_depth, GL_DEPTH_COMPONENT16, width, height, GL_LINEAR);
        // Lookups then return the outcome of a depth comparison, which is also what allows linear
        // filtering of a depth texture in ES 3.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        Allocate(_depth, GL_DEPTH_COMPONENT24, width, height, GL_NEAREST);
        Allocate(_color, GL_RGBA8, width, height, GL_NEAREST);
        // Both framebuffers share the colour, but only `_framebuffer` gets the depth. Drawing
        // through the other can therefore sample the depth without reading an image that is
        // attached.
        for (const GLuint framebuffer : {GLuint{_colorFramebuffer}, GLuint{_framebuffer}}) {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
}

void GlTarget::BindColorOnly() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _colorFramebuffer);
    glViewport(0, 0, _width, _height);
}

void GlTarget::CopyTo(GLuint framebuffer, int width, int height, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Equal sizes copy texel for texel. GL refuses linear filtering for depth, so a scaled copy
    // may ask for colour only.
    const bool scaled = width != _width || height != _height;
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, width, height, buffers, scaled ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void GlTarget::CopyTo(const GlTarget& other, GLbitfield buffers) const {
    CopyTo(other._framebuffer, other._width, other._height, buffers);
}

// From (2, 3) to (5, 7) this copies 3 by 4 pixels. Unlike `CopyTo`, it leaves this target bound
// for reading and the viewport as it was.
void GlTarget::CopyAreaTo(const GlTarget& other, const glm::ivec2& min, const glm::ivec2& max,
                          GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._framebuffer);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, buffers, GL_NEAREST);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void BindTexture(const Texture& texture) {
    auto [firstRow, endRow] = texture.TakeChangedRows();
    auto* held = static_cast<GlTexture*>(texture.Slot().get());
    // The new texture starts without pixels, so the changed rows are widened to the full height.
    if (!held || held->Name.IsStale() || held->Width != texture.Width() || held->Height != texture.Height()) {
        texture.Slot() = std::make_unique<GlTexture>(texture);
        held = static_cast<GlTexture*>(texture.Slot().get());
        firstRow = 0;
        endRow = texture.Height();
    }
    glBindTexture(GL_TEXTURE_2D, held->Name);
    if (firstRow < endRow)
        UploadPremultiplied(texture, firstRow, endRow);
}

}  // namespace Branwick
