#pragma once

#include "platform/render/DeviceResource.h"

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

#include <cstddef>
#include <span>

namespace Branwick {

/// Owns one GL name. Textures and batches may outlive the context their names came from, so a name is only deleted
/// while that context is still the current one.
class GlName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Program };

    explicit GlName(Kind kind);
    ~GlName();
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return _name; }
    bool IsStale() const;

    /// Makes every existing name stale.
    static void ContextLost();

private:
    Kind _kind;
    GLuint _name = 0;
    int _context;
};

/// Vertices and indices on the device.
class GlGeometry {
public:
    struct Attribute {
        GLuint Location;
        GLint Size;
        GLenum Type;
        std::size_t Offset;
    };

    GlGeometry(std::span<const Attribute> attributes, std::size_t stride);
    /// The vertices of `other`, laid out the same, with indices of its own. It must not outlive them.
    GlGeometry(const GlGeometry& other, std::span<const Attribute> attributes, std::size_t stride);

    void Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices);
    void UploadIndices(std::span<const std::byte> indices);
    void Bind() const { glBindVertexArray(_layout); }
    bool IsStale() const { return _layout.IsStale(); }

private:
    void Lay(std::span<const Attribute> attributes, std::size_t stride, GLuint vertices);

    GlName _layout{GlName::Kind::VertexArray};
    GlName _vertices{GlName::Kind::Buffer};
    GlName _indices{GlName::Kind::Buffer};
};

/// Something to draw into, whose colour and depth can be read as textures.
class GlTarget {
public:
    enum class Use { Image, ShadowMap };

    GlTarget(int width, int height, Use use);

    int Width() const { return _width; }
    int Height() const { return _height; }
    GLuint ColorTexture() const { return _color; }
    GLuint DepthTexture() const { return _depth; }

    void Bind() const;
    /// Leaves the depth free to be read meanwhile.
    void BindColorOnly() const;
    /// Copies the given buffers, scaled to fit, and leaves the destination bound. Framebuffer 0 is the window.
    void CopyTo(GLuint framebuffer, int width, int height, GLbitfield buffers) const;
    void CopyTo(const GlTarget& other, GLbitfield buffers) const;
    /// Copies the pixels from `min` up to `max`, which are not part of it, to the same place of a target of the same
    /// size.
    void CopyAreaTo(const GlTarget& other, const glm::ivec2& min, const glm::ivec2& max, GLbitfield buffers) const;

private:
    int _width;
    int _height;
    GlName _color{GlName::Kind::Texture};
    GlName _depth{GlName::Kind::Texture};
    GlName _framebuffer{GlName::Kind::Framebuffer};
    GlName _colorFramebuffer{GlName::Kind::Framebuffer};
};

/// Enables the capability, or disables it.
void Switch(GLenum capability, bool on);

class Texture;

/// Binds a texture to the active unit, first sending whatever the device lacks of it. Its alpha arrives premultiplied.
void BindTexture(const Texture& texture);

}  // namespace Branwick
