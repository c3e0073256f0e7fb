/*
 * Shrinks a shadow map to a small image of tiles on the device and copies that to memory later.
 * Read draws the tiles and leaves a fence behind them. DepthsOf, asked for the same key, polls the
 * fence, and once it has passed decodes the pixels into _depths, which it hands out until the next
 * Read drops them.
 */
#include "platform/backend/gl/ShadowDepthReader.h"

#include "platform/backend/gl/Shaders.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace Branwick {
namespace {

constexpr std::array WholeImageAttributes = {GlGeometry::Attribute{0, 2, GL_FLOAT, 0}};
// One triangle larger than the image covers it whole: its long edge, from (-1, 3) to (3, -1),
// passes through the corner (1, 1).
constexpr std::array WholeImage = {glm::vec2(-1, -1), glm::vec2(-1, 3), glm::vec2(3, -1)};

}  // namespace

ShadowDepthReader::ShadowDepthReader() : _wholeImage(WholeImageAttributes, sizeof(glm::vec2)) {
    _wholeImage.Upload(std::as_bytes(std::span(WholeImage)), {});
}

ShadowDepthReader::~ShadowDepthReader() {
    if (!_wholeImage.IsStale())
        Forget();
}

void ShadowDepthReader::Forget() {
    if (_done)
        glDeleteSync(_done);
    _done = nullptr;
    _depths.reset();
}

void ShadowDepthReader::Read(const GlTarget& map, std::uint64_t key, ShaderVariants& shaders) {
    Forget();
    _key = key;
    _mapSide = map.Width();
    // Rounds up, so that texels left over get a tile too: a side of 10 gives (10 + 3) / 4 = 3
    // tiles.
    const int tiles = (_mapSide + TileSide - 1) / TileSide;
    if (!_tiles || _tiles->Width() != tiles)
        _tiles.emplace(tiles, tiles, GlTarget::Use::Image);

    _tiles->BindColorOnly();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_SCISSOR_TEST, GL_CULL_FACE})
        glDisable(capability);
    // The map is read as it is, not compared.
    glBindTexture(GL_TEXTURE_2D, map.DepthTexture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    const GlProgram& program = shaders.Use(Shaders::ShadowTiles);
    program.Set("uMapSide", _mapSide);
    program.Set("uTileSide", TileSide);
    _wholeImage.Bind();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(WholeImage.size()));
    // The mode is kept in the texture, so without this a later comparing look-up would be
    // undefined.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Reading the tiles now would wait for the device to draw them.
    _done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

const ShadowDepths* ShadowDepthReader::DepthsOf(std::uint64_t key) {
    // Before the first Read a key of 0 matches, but with neither fence nor depths the answer is
    // still null.
    if (key != _key)
        return nullptr;
    if (_done) {
        // A timeout of zero only asks, and returns at once.
        const GLenum state = glClientWaitSync(_done, 0, 0);
        if (state != GL_ALREADY_SIGNALED && state != GL_CONDITION_SATISFIED)
            return nullptr;
        glDeleteSync(_done);
        _done = nullptr;

        const int tiles = _tiles->Width();
        const std::size_t count = static_cast<std::size_t>(tiles) * tiles;
        std::vector<std::uint8_t> bytes(count * 4);
        _tiles->BindColorOnly();
        glReadPixels(0, 0, tiles, tiles, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Each tile brings its nearest depth in its first two bytes and its farthest in the other two, high first.
        std::vector<std::uint16_t> nearest(count), farthest(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Bytes 1 and 2 give 1 * 256 + 2 = 258.
            nearest[i] = static_cast<std::uint16_t>(bytes[4 * i] << 8 | bytes[4 * i + 1]);
            farthest[i] = static_cast<std::uint16_t>(bytes[4 * i + 2] << 8 | bytes[4 * i + 3]);
        }
        _depths.emplace(_mapSide, TileSide, std::move(nearest), std::move(farthest));
    }
    return _depths ? &*_depths : nullptr;
}

}  // namespace Branwick
