#pragma once

#include "platform/backend/gl/GlObjects.h"
#include "platform/core/Math.h"

#include <string_view>

namespace Branwick {

/// A linked pair of shaders. Setting a uniform that this variant lacks does nothing.
class GlProgram {
public:
    /// `source` holds both stages, told apart by the macros VERTEX and FRAGMENT. Throws when it does not compile.
    GlProgram(std::string_view defines, std::string_view source);

    void Use() const { glUseProgram(_name); }
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec2& value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    void Attach(GLenum stage, std::string_view defines, std::string_view source);

    GlName _name{GlName::Kind::Program};
};

}  // namespace Branwick
