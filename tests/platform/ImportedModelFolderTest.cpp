#include "platform/io/Files.h"
#include "platform/render/Bitmap.h"
#include "platform/render/import/ModelFolder.h"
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

// The reader opens nothing itself, so the files it needs are read for it first. The whole folder was, 256 MB of it: now
// only what the model names, or what a file it names names, within what a model needs, and the log says what is left.
TEST_F(ImportedModelFolder, OnlyTheFilesThatTheModelNamesAreReadAndWithinBounds) {
    const auto sized = [&](const std::string& name, std::uintmax_t size) {
        Files::Write(Model() / name, "");
        fs::resize_file(Model() / name, size);
    };
    sized("unnamed.bin", ModelFolder::LargestFile);
    sized("huge.png", Bitmap::MaxFileBytes + 1);
    std::string materials = "newmtl look\nmap_Kd own.png\nnewmtl huge\nmap_Kd huge.png\n";
    // Four fill what the model's files may take together, all but a little; the fifth is one too many.
    constexpr std::uintmax_t Share = (ModelFolder::MostGatheredBytes >> 2) - (64U << 10);
    for (int k = 1; k <= 5; ++k) {
        sized(fmt::format("t{}.png", k), Share);
        materials += fmt::format("newmtl m{0}\nmap_Kd t{0}.png\n", k);
    }
    WriteSquare(Model(), "own.png");
    Files::Write(Model() / "square.mtl", materials);

    const GatheredFiles files = GatherFiles(Model(), "square.obj");
    std::vector<std::string> read;
    for (const auto& [name, bytes] : files.Bytes)
        read.push_back(name.string());
    EXPECT_THAT(read,
                testing::ElementsAre("own.png", "square.mtl", "square.obj", "t1.png", "t2.png", "t3.png", "t4.png"));
    EXPECT_THAT(files.Refusals,
                testing::ElementsAre(testing::HasSubstr("huge.png is left out: a texture may take 32 MB"),
                                     testing::HasSubstr("t5.png is left out: a model's files may take 128 MB")));

    EXPECT_EQ(Import(Model() / "square.obj").UsedFiles,
              (std::vector<std::string>{"square.mtl", "own.png", "t1.png", "t2.png", "t3.png", "t4.png"}))
        << "what is left out is not published with it";
    EXPECT_TRUE(WasLogged("square.obj: t5.png is left out"));
}

}  // namespace
}  // namespace Branwick
