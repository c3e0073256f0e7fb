/*
 * Builds small models in memory, unpacks them into a folder and imports them, to check what the
 * importer takes and what it refuses. A texture that cannot be used is left out and logged while
 * its model still loads; a model that cannot be used throws a FileError. The helpers write the
 * files byte by byte, so that one field of a header can disagree with the data after it. The last
 * test runs over an installed folder of models and bounds the memory that importing them takes.
 */
#include "platform/render/import/ModelImporter.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <string>

#include "platform/io/Files.h"
#include "support/CraftedPictures.h"
#include "support/ModelPack.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

using ModelImporterTest = RuntimeTest;

using namespace CraftedPictures;

// Taking numbers rather than a literal keeps the zero bytes, at which a plain C string would end.
std::string Bytes(std::initializer_list<std::uint8_t> values) {
    return {values.begin(), values.end()};
}

// Three bytes at a time make a group of 24 bits, which is written as four digits of 6 bits each.
std::string Base64(std::string_view bytes) {
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        std::uint32_t group = 0;
        // Bytes missing from the last group count as zero.
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (at + i < bytes.size() ? static_cast<std::uint8_t>(bytes[at + i]) : 0);
        // One byte left over gives two digits and two equals signs, two bytes give three and one.
        // For "M", 0x4D, the group is 0x4D0000 and its first two digits are 19 and 16, so the text
        // is "TQ==". The extra one for i = 0 changes nothing, as the loop runs only while a byte
        // is left.
        for (std::size_t i = 0; i < 4; ++i)
            text += at + i <= bytes.size() + (i == 0) ? Digits[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::string ObjWithTexture(std::string_view textureName, std::string_view texture) {
    // Each line that begins with @@ names a file of the pack and what follows is its content. The
    // texture comes last, so nothing has to be found after its raw bytes. The material must name
    // it just as the pack does.
    return fmt::format(
        "@@ model.obj\nmtllib model.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\n"
        "usemtl look\nf 1/1 2/2 3/3\n@@ model.mtl\nnewmtl look\nmap_Kd {}\n@@ {}\n{}",
        textureName, textureName, texture);
}

/// A glTF whose one triangle's texture lies in the file itself.
std::string GltfWithTexture(std::string_view texture) {
    // Three corners of three floats are 36 bytes, the length that the buffer and its view announce
    // below.
    std::string positions;
    for (const float value : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f})
        positions += std::string_view(reinterpret_cast<const char*>(&value), sizeof value);
    return fmt::format(
        R"(@@ model.gltf
{{"asset": {{"version": "2.0"}}, "scene": 0, "scenes": [{{"nodes": [0]}}], "nodes": [{{"mesh": 0}}],
"meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "material": 0}}]}}],
"materials": [{{"pbrMetallicRoughness": {{"baseColorTexture": {{"index": 0}}}}}}],
"textures": [{{"source": 0}}], "images": [{{"uri": "data:image/png;base64,{}"}}],
"accessors": [{{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]}}],
"bufferViews": [{{"buffer": 0, "byteLength": 36}}],
"buffers": [{{"byteLength": 36, "uri": "data:application/octet-stream;base64,{}"}}]}})",
        Base64(texture), Base64(positions));
}

/// A glTF triangle whose accessor has a sparse part that claims to patch this many of its three vertices, with the
/// indices and values of two.
std::string SparseGltf(std::uint64_t patched) {
    // Three parts lie in one buffer of 68 bytes: 36 of positions, then from byte 36 the 24 of two
    // replacement positions, then from byte 60 the 8 of two indices. The byte offsets in the text
    // below must follow any change here.
    std::string data;
    const auto add = [&](auto value) { data += std::string_view(reinterpret_cast<const char*>(&value), sizeof value); };
    // The last six numbers replace corners 1 and 2, moving them to (2, 0, 0) and (0, 2, 0), which
    // is why the accessor's maximum is (2, 2, 0).
    for (const float value : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 2.f, 0.f, 0.f, 0.f, 2.f, 0.f})
        add(value);
    for (const std::uint32_t index : {1U, 2U})
        add(index);
    // Only the sparse count comes from the caller; the data stays that of two patches whatever it
    // says.
    return fmt::format(
        R"({{"asset": {{"version": "2.0"}}, "scene": 0, "scenes": [{{"nodes": [0]}}], "nodes": [{{"mesh": 0}}],
"meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}}}]}}],
"accessors": [{{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [2, 2, 0],
  "sparse": {{"count": {}, "indices": {{"bufferView": 2, "componentType": 5125}}, "values": {{"bufferView": 1}}}}}}],
"bufferViews": [{{"buffer": 0, "byteLength": 36}}, {{"buffer": 0, "byteOffset": 36, "byteLength": 24}},
  {{"buffer": 0, "byteOffset": 60, "byteLength": 8}}],
"buffers": [{{"byteLength": 68, "uri": "data:application/octet-stream;base64,{}"}}]}})",
        patched, Base64(data));
}

/// A model pack, and whether the importer must keep its texture.
struct TextureCase {
    const char* Case;
    std::string Pack;
    bool Used;
};

/// The texture of the pack's single piece, unpacked into `folder`, or none when it has not just one.
TextureRef TextureOf(const std::string& pack, const fs::path& folder) {
    // A pack that cannot be unpacked throws at value(), so a broken test pack is not mistaken for
    // a refused texture.
    const ImportedModel model = ModelPack::Import(ModelPack::Unpack(pack, folder / "model").value());
    EXPECT_EQ(model.Pieces.size(), 1U);
    // The expectation above does not stop the function, so the count is tested again before the
    // first piece is used.
    return model.Pieces.size() == 1 ? model.Pieces[0].Look->MainTexture.V() : TextureRef{};
}

TEST_F(ModelImporterTest, DecodesATextureOnlyWhenItsHeaderIsSoundAndWithinTheLimits) {
    // The sizes are announced in the headers only; the pictures behind them stay tiny. At four
    // bytes a pixel, 65536 × 16385 takes 4295229440 bytes, which is 262144 more than 32 bits can
    // count, and 262144 is one row. The PNG cut to 30 bytes ends inside its first chunk, which
    // would reach to byte 33.
    const TextureCase cases[] = {
        {"PNG", ObjWithTexture("texture.png", Png(Pattern())), true},
        {"TGA", ObjWithTexture("texture.tga", Tga(Pattern())), true},
        {"BMP", ObjWithTexture("texture.bmp", Bmp(Pattern())), true},
        {"JPEG", ObjWithTexture("texture.jpg", Jpeg(Pattern())), true},
        {"embedded PNG", GltfWithTexture(Png(Pattern())), true},
        // Its size in bytes wraps 32 bits to a single row, and the decoder would write past it.
        {"PNG of 65536 × 16385",
         ObjWithTexture("texture.png", Announcing(Png(Pattern()), PictureFormat::Png, 65536, 16385)), false},
        {"embedded PNG of 65536 × 16385", GltfWithTexture(Announcing(Png(Pattern()), PictureFormat::Png, 65536, 16385)),
         false},
        {"JPEG of 65500 × 65500",
         ObjWithTexture("texture.jpg", Announcing(Jpeg(Pattern()), PictureFormat::Jpeg, 65500, 65500)), false},
        {"PNG of 4097 × 4097",
         ObjWithTexture("texture.png", Announcing(Png(Pattern()), PictureFormat::Png, 4097, 4097)), false},
        {"PNG of no width", ObjWithTexture("texture.png", Announcing(Png(Pattern()), PictureFormat::Png, 0, 2)), false},
        {"PNG cut short", ObjWithTexture("texture.png", Png(Pattern()).substr(0, 30)), false},
        {"BMP cut short", ObjWithTexture("texture.bmp", Bmp(Pattern()).substr(0, 60)), false},
        {"BMP of 70000 × 70000",
         ObjWithTexture("texture.bmp", Announcing(Bmp(Pattern()), PictureFormat::Bmp, 70000, 70000)), false},
        {"TGA of 65535 × 65535",
         ObjWithTexture("texture.tga", Announcing(Tga(Pattern()), PictureFormat::Tga, 65535, 65535)), false},
        {"TGA named otherwise", ObjWithTexture("texture.dat", Tga(Pattern())), false},
        {"PSD", ObjWithTexture("texture.psd", "8BPS" + Bytes({0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0,
                                                              0, 0, 2, 0, 0, 0, 2, 0, 8, 0, 3})),
         false},
        {"GIF", ObjWithTexture("texture.gif", "GIF89a" + Bytes({2, 0, 2, 0, 0, 0, 0, 0x3b})), false},
    };
    for (const auto& [name, pack, used] : cases) {
        SCOPED_TRACE(name);
        const TextureRef texture = TextureOf(pack, TempFolder());
        // This has to be an assertion that ends the test, because the texture is used through the
        // pointer right after it.
        ASSERT_EQ(texture != nullptr, used);
        if (used) {
            // A JPEG keeps the colours only near, and the corners of a tiny one nowhere near.
            EXPECT_EQ(texture->Width(), 2);
            // The name is a plain pointer, so it is compared as a string_view to compare the text
            // and not the address.
            if (name != std::string_view("JPEG")) {
                // Two opposite corners of different colours would show a picture that is turned
                // over or has red and blue exchanged.
                EXPECT_EQ(texture->Picture().At(0, 0), Color32(255, 0, 0));
                EXPECT_EQ(texture->Picture().At(1, 1), Color32(255, 255, 255));
            }
        } else {
            // No file name is expected here, since a texture embedded in a glTF has none.
            EXPECT_TRUE(WasLogged("The texture ")) << "a texture left out is named in the log";
        }
    }
}

// The lowest byte comes first: 0x1234 in two bytes is 34 12. The value has 64 bits, so up to eight
// bytes can be asked for.
std::string LittleEndian(std::uint64_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> (8 * i) & 0xff);
    return text;
}

/// Two by two, eight bits of index a pixel, every pixel `index`, with `colours` palette entries of blue-green-red, the
/// first of them grey. The BMP's entries have a fourth, unused byte, and its header may announce another count.
std::string IndexedBmp(std::uint32_t colours, std::uint8_t index, std::uint32_t announced = 0) {
    // There must be at least one colour, since the count less one is unsigned and would wrap.
    // Entries after the grey one are filled with 0x40, so that a lookup of the wrong entry shows.
    const std::string palette = Bytes({0x80, 0x80, 0x80, 0}) + std::string(4 * (colours - 1), '\x40');
    // A row of a BMP is padded to a multiple of four bytes, so two indices are followed by two
    // zeros.
    const std::string pixels = std::string(2, static_cast<char>(index)) + std::string(2, '\0');
    // Both rows are alike, so it does not matter that a BMP stores its lowest row first.
    const std::string rows = pixels + pixels;
    // The headers take 14 and 40 bytes and the palette follows them. With two colours the palette
    // is 8 bytes, so the pixels start at 62 and the file has 70.
    const auto pixelsAt = static_cast<std::uint32_t>(54 + palette.size());
    // The sizes and offsets are those of the data really written; only the count of colours may be
    // another, when `announced` is not zero.
    return "BM" + LittleEndian(pixelsAt + rows.size(), 4) + LittleEndian(0, 4) + LittleEndian(pixelsAt, 4) +
           LittleEndian(40, 4) + LittleEndian(2, 4) + LittleEndian(2, 4) + LittleEndian(1, 2) + LittleEndian(8, 2) +
           LittleEndian(0, 4) + LittleEndian(rows.size(), 4) + LittleEndian(0, 8) +
           LittleEndian(announced ? announced : colours, 4) + LittleEndian(0, 4) + palette + rows;
}

std::string IndexedTga(std::uint32_t colours, std::uint8_t index) {
    // The header is 18 bytes, then come palette entries of three bytes each and the four indices.
    // Unlike in the BMP, the rows have no padding.
    return Bytes({0, 1, 1, 0, 0}) + LittleEndian(colours, 2) + Bytes({24}) + LittleEndian(0, 4) + LittleEndian(2, 2) +
           LittleEndian(2, 2) + Bytes({8, 0}) + Bytes({0x80, 0x80, 0x80}) + std::string(3 * (colours - 1), '\x40') +
           std::string(4, static_cast<char>(index));
}

TEST_F(ModelImporterTest, DecodesAPictureOfColourIndicesOnlyWhenItsPaletteHoldsEveryIndex) {
    // In the last case 0x40000001 entries of four bytes are 0x100000004 bytes, of which 32 bits
    // keep 4. The file does hold one entry, so index 1 is past its end although well within the
    // count that is announced.
    const TextureCase cases[] = {
        {"BMP", ObjWithTexture("texture.bmp", IndexedBmp(2, 0)), true},
        {"TGA", ObjWithTexture("texture.tga", IndexedTga(2, 0)), true},
        // Each index beyond the palette's end would be looked up in whatever memory follows it.
        {"BMP of 2 colours and index 255", ObjWithTexture("texture.bmp", IndexedBmp(2, 255)), false},
        {"TGA of 2 colours and index 250", ObjWithTexture("texture.tga", IndexedTga(2, 250)), false},
        // Four bytes an entry, in 32 bits, makes this count a palette of a single entry.
        {"BMP whose count of colours wraps", ObjWithTexture("texture.bmp", IndexedBmp(1, 1, 0x40000001)), false},
    };
    for (const auto& [name, pack, used] : cases) {
        SCOPED_TRACE(name);
        const TextureRef texture = TextureOf(pack, TempFolder());
        // The texture may be missing only where the case says so, and the test ends here
        // otherwise, before the pointer is used.
        ASSERT_EQ(texture != nullptr, used);
        if (used)
            EXPECT_EQ(texture->Picture().At(1, 1), Color32(128, 128, 128));
        else
            EXPECT_TRUE(WasLogged("The texture texture.")) << "a texture left out is named in the log";
    }
}

TEST_F(ModelImporterTest, ReadsAFileOnlyAsWhatItsNameSaysAndRefusesWhatIsTooLargeForItsBytes) {
    // The count is passed as text and goes into the header alone; three vertices and one face
    // follow whatever it says.
    const auto ply = [](std::string_view vertices) {
        return fmt::format(
            "ply\nformat ascii 1.0\nelement vertex {}\nproperty float x\nproperty float y\n"
            "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n"
            "0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n",
            vertices);
    };
    // A case with no refusal must import as one piece; otherwise the error must begin with the
    // text given. In the sparse case, 2^30 indices of four bytes are 2^32 bytes and the positions
    // of twelve bytes are three times that, so both sizes come to zero in 32 bits.
    const struct {
        const char* Name;
        std::string Content;
        const char* Refusal;
    } cases[] = {
        {"model.ply", ply("3"), nullptr},
        {"MODEL.PLY", ply("3"), nullptr},
        {"model.gltf", ply("3"), "model.gltf: it cannot be read as a .gltf model"},
        {"model.obj", ply("3"), "model.obj: it cannot be read as a .obj model"},
        {"model.ply", ply("3000000000"), "model.ply: reading it would take more than 384 MB"},
        {"model.ply", ply("200000"), "model.ply: it has 200000 vertices, more than a model of 185 bytes may have"},
        {"model.stl", "", "model.stl: it cannot be read as a .stl model"},
        {"model.gltf", SparseGltf(2), nullptr},
        // Its size wraps 32 bits to nothing, and the reader would patch far past its buffers.
        {"model.gltf", SparseGltf(1U << 30), "model.gltf: an accessor counts more elements than the model has"},
        {"model.ifc", ply("3"), "model.ifc: the game reads no models of this kind"},
    };
    for (const auto& [name, content, refusal] : cases) {
        // Several cases share a file name, so the start of the content is added to tell them
        // apart.
        SCOPED_TRACE(fmt::format("{} {}", name, content.substr(0, 40)));
        const fs::path file = ModelPack::Unpack(fmt::format("@@ {}\n{}", name, content), TempFolder() / "m").value();
        if (!refusal) {
            EXPECT_EQ(ModelPack::Import(file).Pieces.size(), 1U);
            continue;
        }
        // Only a FileError counts as a refusal; an exception of another type would leave the loop
        // and fail the test.
        try {
            ModelPack::Import(file);
            ADD_FAILURE() << "imported";
        } catch (const FileError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(refusal)) << error.what();
            // The message may name the model's file but not the folder where it lies on this
            // machine.
            EXPECT_EQ(std::string_view(error.what()).find(TempFolder().string()), std::string_view::npos)
                << error.what();
        }
    }
}

// Debian's set of odd and broken models, of every kind that the reader library knows.
TEST_F(ModelImporterTest, ImportsOrRefusesEveryModelOfTheReaderLibrarysTestSetWithinItsMemory) {
    const fs::path folder = "/usr/share/assimp/models";
    // The models come from a system package, so without them the test is skipped rather than
    // failed.
    if (!fs::is_directory(folder))
        GTEST_SKIP() << "assimp-testmodels is not installed";
    // The readers run in copies of the process; the largest of them is in the children's figure.
    constexpr long MostKilobytes = 1 << 20;
    // On Linux this is the highest memory use so far, in kilobytes, and it never goes down. The
    // bound of 1 << 20 is therefore 1 GB.
    const auto largest = [](int who) {
        rusage usage{};
        getrusage(who, &usage);
        return usage.ru_maxrss;
    };
    // Earlier tests in the same process may have raised the peak already, so only what this test
    // adds to it is counted.
    const long before = largest(RUSAGE_SELF);

    int imported = 0, refused = 0;
    for (const fs::path& file : Files::ListRecursively(folder)) {
        SCOPED_TRACE(file.string());
        try {
            ModelPack::Import(file);
            ++imported;
        } catch (const FileError& error) {
            // The message must be longer than the file's name and two more characters, the colon
            // and the space, so that a reason follows them.
            EXPECT_GT(std::string_view(error.what()).size(), file.filename().string().size() + 2);
            ++refused;
        }
    }
    EXPECT_LT(largest(RUSAGE_SELF) - before, MostKilobytes);
    // For children the figure is that of the largest one that has been waited for, not their sum,
    // so the bound holds for each child and not for all together.
    EXPECT_LT(largest(RUSAGE_CHILDREN), MostKilobytes);
    // The two floors keep the test from passing when the folder is nearly empty, or when
    // everything is refused or everything let in.
    EXPECT_GT(imported, 100);
    EXPECT_GT(refused, 450);
}

}  // namespace
}  // namespace Branwick
