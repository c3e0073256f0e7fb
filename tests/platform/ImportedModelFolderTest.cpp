#include "platform/io/Files.h"
#include "platform/render/import/ModelImporter.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace Branwick {
namespace {

namespace fs = std::filesystem;

// A model from another player names its own textures, and a link may stand in for the model itself.
class ImportedModelFolder : public RuntimeTest {
protected:
    ImportedModelFolder() {
        Files::Write(Outside() / "secret.png", "not the model's");
        Files::Write(Model() / "own.png", "the model's");
    }

    fs::path Model() const { return TempFolder() / "model"; }
    fs::path Outside() const { return TempFolder() / "outside"; }

    /// A square whose material has this texture.
    static void WriteSquare(const fs::path& folder, const std::string& texture) {
        Files::Write(folder / "square.obj",
                     "mtllib square.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nusemtl look\n"
                     "f 1 2 3\nf 1 3 4\n");
        Files::Write(folder / "square.mtl", "newmtl look\nKd 1 1 1\nmap_Kd " + texture + "\n");
    }

    static ImportedModel Import(const fs::path& file) {
        return ModelImporter::Load(file, [](const std::string&, bool) { return MakeMaterial(); });
    }
};

TEST_F(ImportedModelFolder, TexturesAreReadFromTheModelsFolderOnly) {
    const struct {
        std::string Texture;
        std::vector<std::string> Used;
    } cases[] = {
        {"own.png", {"square.mtl", "own.png"}},
        {"../outside/secret.png", {"square.mtl"}},
        {(Outside() / "secret.png").string(), {"square.mtl"}},
        {"..\\outside\\secret.png", {"square.mtl"}},
    };
    for (const auto& [texture, used] : cases) {
        WriteSquare(Model(), texture);
        EXPECT_EQ(Import(Model() / "square.obj").UsedFiles, used) << texture;
    }
}

// Files are opened one name at a time from the folder and no link is followed, even one that leads back inside:
// a link that is checked and then opened by its name could be swapped for another in between.
TEST_F(ImportedModelFolder, NoLinkIsFollowedForTheModelOrItsTextures) {
    WriteSquare(Outside(), "secret.png");
    fs::create_symlink(Outside() / "square.obj", Model() / "square.obj");
    EXPECT_THAT([&] { Import(Model() / "square.obj"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("leads out of its folder")));

    fs::remove(Model() / "square.obj");
    WriteSquare(Model(), "linked.png");
    fs::create_symlink(Model() / "square.obj", Model() / "alias.obj");
    EXPECT_THAT([&] { Import(Model() / "alias.obj"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("leads out of its folder")));

    fs::create_symlink(Outside() / "secret.png", Model() / "linked.png");
    fs::create_directories(Model() / "textures");
    fs::create_directory_symlink(Outside(), Model() / "textures" / "more");
    for (const char* texture : {"linked.png", "textures/more/secret.png", "textures/../own.png"}) {
        WriteSquare(Model(), texture);
        const auto used = Import(Model() / "square.obj").UsedFiles;
        EXPECT_EQ(used.size(), texture == std::string("textures/../own.png") ? 2U : 1U) << texture;
    }
}

// The reader opens nothing itself, so the folder is read for it first, as far as a reading's memory goes: when it
// holds more than that, the files that the model names come first, whatever their names.
TEST_F(ImportedModelFolder, TheFilesThatTheModelNamesAreReadFirst) {
    WriteSquare(Model(), "own.png");
    // Files that come first by name and take exactly what is left after the model.
    constexpr std::uintmax_t Largest = 64U << 20;
    const std::uintmax_t model = fs::file_size(Model() / "square.obj");
    int count = 0;
    for (const std::uintmax_t size : {Largest, Largest, Largest, Largest - model}) {
        const fs::path filler = Model() / fmt::format("a{}.bin", ++count);
        Files::Write(filler, "");
        fs::resize_file(filler, size);
    }
    EXPECT_EQ(Import(Model() / "square.obj").UsedFiles, (std::vector<std::string>{"square.mtl", "own.png"}));
}

}  // namespace
}  // namespace Branwick
