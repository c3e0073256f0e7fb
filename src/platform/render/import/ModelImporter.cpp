#include "platform/render/import/ModelImporter.h"

#include <IL/il.h>
#include <assimp/BaseImporter.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <assimp/IOSystem.hpp>

#include <unistd.h>

#include <algorithm>
#include <assimp/Importer.hpp>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <span>
#include <sstream>

#include "platform/core/AllocationLimit.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/Sandbox.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/import/ModelFolder.h"
#include "platform/render/import/RawModel.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extensions[] = {".obj", ".fbx", ".gltf", ".glb", ".dae", ".3ds", ".ply", ".stl"};

/// What one import may hold at once, the file's readers, its textures and its meshes together.
constexpr std::size_t MemoryLimit = 384U << 20;
/// The reader's copy of the process gets those and a little more, for what the libraries take without asking the
/// limit.
constexpr std::size_t ReaderMemory = MemoryLimit + ModelFolder::MostGatheredBytes + (128U << 20);
/// The processor time that a model's reader may take. A model at the limits, of two million vertices in 38 MB with a
/// texture of 4096 × 4096, takes some six seconds here; a machine of half the speed has five times what it needs.
constexpr std::chrono::milliseconds ReadingTimeAnyway{8000}, ReadingTimePerMegabyte{500};
/// Stands between a refusal in the game's words and what the reader library said of it.
constexpr std::string_view ReaderSays = "\nThe reader says: ";
constexpr unsigned MostMeshes = 1024, MostMaterials = 256, MostTextures = 64;
/// A file can describe more vertices than it has bytes, by sharing them between faces or placing one mesh many
/// times, but not without bound. Two million of either take about 100 MB in the game, and far more than a frame.
constexpr std::uintmax_t VerticesPerByte = 4, VerticesAnyway = 65536, MostVertices = 2'000'000;
/// All of a model's textures together, 64 MB as RGBA.
constexpr std::uint64_t MostTexturePixels = Bitmap::MaxPixels;

ILenum DecoderOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Png: return IL_PNG;
        case PictureFormat::Jpeg: return IL_JPG;
        case PictureFormat::Tga: return IL_TGA;
        case PictureFormat::Bmp: return IL_BMP;
    }
    return IL_TYPE_UNKNOWN;
}

void PrepareDecoder() {
    // Its allocator first, so that every block it ever takes is counted against an import's limit.
    [[maybe_unused]] static const bool ready =
        (ilSetMemory([](ILsizei bytes) { return AllocationLimit::Allocate(bytes); },
                     [](const void* block) { AllocationLimit::Free(block); }),
         ilInit(), ilEnable(IL_ORIGIN_SET), ilOriginFunc(IL_ORIGIN_LOWER_LEFT));
}

/// A picture of colour indices is turned into colours by looking each index up in its palette, and the decoder does
/// that without asking whether the palette has so many entries: a file whose palette is shorter than its indices reach
/// would have it read whatever lies beyond. So each index is checked here first.
bool IndicesWithinPalette(int width, int height) {
    if (ilGetInteger(IL_IMAGE_FORMAT) != IL_COLOUR_INDEX)
        return true;
    const ILint colours = ilGetInteger(IL_PALETTE_NUM_COLS);
    const ILubyte* indices = ilGetData();
    if (ilGetInteger(IL_IMAGE_BYTES_PER_PIXEL) != 1 || ilGetInteger(IL_PALETTE_TYPE) == IL_PAL_NONE || !indices ||
        colours <= 0)
        return false;
    const std::span all(indices, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    return std::ranges::all_of(all, [colours](ILubyte index) { return index < colours; });
}

/// The decoder is told the format that the header shows, and never guesses: a texture is a PNG, JPEG, TGA or BMP file
/// whose header promises no more pixels than a Bitmap may have. The decoder computes sizes in 32 bits, which such a
/// promise cannot wrap.
std::optional<Bitmap> DecodeTexture(std::span<const std::uint8_t> bytes, std::string_view name, std::string_view kind,
                                    std::vector<std::string>& warnings) {
    const auto header = PictureHeader::Read(bytes, kind);
    if (!header) {
        warnings.push_back(fmt::format("The texture {} is not a whole PNG, JPEG, TGA or BMP picture", name));
        return std::nullopt;
    }
    if (!header->FitsLimits() || bytes.size() > Bitmap::MaxFileBytes) {
        warnings.push_back(fmt::format("The texture {} announces {} × {} pixels in {} bytes, which no texture may have",
                                       name, header->Width, header->Height, bytes.size()));
        return std::nullopt;
    }

    PrepareDecoder();
    const ILuint image = ilGenImage();
    ilBindImage(image);
    std::optional<Bitmap> picture;
    const auto width = static_cast<int>(header->Width), height = static_cast<int>(header->Height);
    if (ilLoadL(DecoderOf(header->Format), bytes.data(), static_cast<ILuint>(bytes.size())) &&
        ilGetInteger(IL_IMAGE_WIDTH) == width && ilGetInteger(IL_IMAGE_HEIGHT) == height &&
        ilGetInteger(IL_IMAGE_DEPTH) == 1 && IndicesWithinPalette(width, height) &&
        ilConvertImage(IL_RGBA, IL_UNSIGNED_BYTE)) {
        picture.emplace(width, height);
        ilCopyPixels(0, 0, 0, width, height, 1, IL_RGBA, IL_UNSIGNED_BYTE, picture->Pixels().data());
    } else {
        warnings.push_back(fmt::format("The texture {} cannot be decoded", name));
    }
    ilDeleteImage(image);
    return picture;
}

std::optional<Bitmap> ReadTexture(const aiScene& scene, const aiMaterial& material, ModelFolder& folder,
                                  std::vector<std::string>& warnings) {
    aiString name;
    if (material.GetTexture(aiTextureType_DIFFUSE, 0, &name) != AI_SUCCESS)
        return std::nullopt;
    // Without a height, an embedded texture is a whole picture file of that many bytes.
    if (const aiTexture* embedded = scene.GetEmbeddedTexture(name.C_Str()); embedded && embedded->mHeight == 0)
        return DecodeTexture({reinterpret_cast<const std::uint8_t*>(embedded->pcData), embedded->mWidth}, name.C_Str(),
                             embedded->achFormatHint, warnings);
    const auto file = folder.Use(name.C_Str());
    if (!file) {
        warnings.push_back(fmt::format("The texture {} is not in the model's folder", name.C_Str()));
        return std::nullopt;
    }
    std::span<const std::uint8_t> bytes;
    try {
        bytes = folder.Read(*file, Bitmap::MaxFileBytes);
    } catch (const FileError&) {
        warnings.push_back(
            fmt::format("The texture {} is larger than a picture may be, or cannot be read", name.C_Str()));
        return std::nullopt;
    }
    return DecodeTexture(bytes, name.C_Str(), file->extension().string(), warnings);
}

RawModel::Look ReadLook(const aiScene& scene, const aiMaterial& source, ModelFolder& folder,
                        std::vector<std::string>& warnings) {
    RawModel::Look look;
    aiString name;
    source.Get(AI_MATKEY_NAME, name);
    look.Name = name.C_Str();
    source.Get(AI_MATKEY_OPACITY, look.Opacity);
    look.Picture = ReadTexture(scene, source, folder, warnings);
    // A picture shows as it is, whatever colour the file names beside it; without one the colour is the look.
    aiColor3D diffuse;
    if (!look.Picture && source.Get(AI_MATKEY_COLOR_DIFFUSE, diffuse) == AI_SUCCESS) {
        const auto channel = [](float value) { return std::isfinite(value) ? Clamp01(value) : 1.f; };
        look.Colour = Vec3(channel(diffuse.r), channel(diffuse.g), channel(diffuse.b));
    }
    return look;
}

Vec3 Finite(const aiVector3D& vector, const std::string& name) {
    constexpr float Farthest = 1e6f;
    const Vec3 value(vector.x, vector.y, vector.z);
    if (!glm::all(glm::lessThan(glm::abs(value), Vec3(Farthest))))
        throw FileError(name + ": it has a vertex that lies nowhere");
    return value;
}

RawModel::Piece ReadPiece(const aiMesh& source, const std::string& name) {
    RawModel::Piece piece{.Look = source.mMaterialIndex};
    for (unsigned i = 0; i < source.mNumVertices; ++i) {
        piece.Positions.push_back(Finite(source.mVertices[i], name));
        if (source.HasNormals())
            piece.Normals.emplace_back(source.mNormals[i].x, source.mNormals[i].y, source.mNormals[i].z);
        if (source.HasTextureCoords(0))
            piece.Uvs.emplace_back(source.mTextureCoords[0][i].x, source.mTextureCoords[0][i].y);
    }
    for (const aiFace& face : std::span(source.mFaces, source.mNumFaces))
        if (face.mNumIndices == 3)
            piece.Indices.insert(piece.Indices.end(), face.mIndices, face.mIndices + 3);
    return piece;
}

/// Leaves the importer only the readers that claim the extension, so that a file is never read as whatever its content
/// resembles. Returns those it took away, which the importer no longer owns.
std::vector<std::unique_ptr<Assimp::BaseImporter>> KeepOnlyReadersOf(Assimp::Importer& importer,
                                                                     const std::string& extension) {
    std::vector<std::unique_ptr<Assimp::BaseImporter>> others;
    for (std::size_t i = importer.GetImporterCount(); i-- > 0;) {
        Assimp::BaseImporter* reader = importer.GetImporter(i);
        std::set<std::string> claimed;
        reader->GetExtensionList(claimed);
        if (!claimed.contains(extension) && importer.UnregisterLoader(reader) == AI_SUCCESS)
            others.emplace_back(reader);
    }
    return others;
}

std::string Without(std::string text, const std::string& part, const std::string& replacement) {
    for (std::size_t at = text.find(part); !part.empty() && at != std::string::npos; at = text.find(part, at))
        text.replace(at, part.size(), replacement), at += replacement.size();
    return text;
}

/// The library's PLY reader never returns from a header without its end, so that much is read here first.
void CheckHeader(const ModelFolder& folder, const std::string& extension, const std::string& name) {
    constexpr std::size_t MostHeaderBytes = 64U << 10;
    constexpr int MostHeaderLines = 1000;
    if (extension != ".ply" || !folder.TooLarge().empty())
        return;
    const auto bytes = folder.ModelBytes();
    std::istringstream stream(
        std::string(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), MostHeaderBytes)));
    std::string line;
    for (int lines = 0; lines < MostHeaderLines && std::getline(stream, line); ++lines) {
        if (line == "end_header" || line == "end_header\r")
            return;
    }
    throw FileError(name + ": its header has no end");
}

/// The library's glTF reader trusts an accessor's count: a sparse one of 2^30 elements wraps its size in 32 bits, and
/// the reader patches far past its buffer. No accessor of a model within the limits counts more than this, and a
/// sparse one never patches more elements than its accessor has.
void CheckAccessors(const ModelFolder& folder, const std::string& extension, const std::string& name) {
    constexpr double MostElements = 3. * MostVertices;
    if ((extension != ".gltf" && extension != ".glb") || !folder.TooLarge().empty())
        return;
    const auto bytes = folder.ModelBytes();
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (extension == ".glb") {
        // Magic, version and length, then the first chunk's length and kind: that chunk is the document.
        constexpr std::size_t Header = 20, LengthAt = 12;
        std::uint32_t length = 0;
        if (text.size() < Header)
            return;
        std::memcpy(&length, text.data() + LengthAt, sizeof length);
        text = text.substr(Header, length);
    }
    std::optional<Json> document;
    try {
        document = Json::Parse(text, name);
    } catch (const std::exception&) {
        return;  // The reader refuses it in its own words.
    }
    if (!document->IsObject() || !document->Has("accessors") || !(*document)["accessors"].IsArray())
        return;
    const auto count = [](const Json& owner) -> std::optional<double> {
        if (!owner.IsObject() || !owner.Has("count") || !owner["count"].IsNumber())
            return std::nullopt;
        return owner["count"].As<double>();
    };
    for (const Json& accessor : (*document)["accessors"].Items()) {
        const auto elements = count(accessor);
        const auto patched = accessor.IsObject() && accessor.Has("sparse") ? count(accessor["sparse"]) : std::nullopt;
        if ((elements && *elements > MostElements) || (patched && (!elements || *patched > *elements)))
            throw FileError(fmt::format("{}: an accessor counts more elements than the model has", name));
    }
}

/// Refuses a scene that claims more than its files can hold, before any of it is copied.
void CheckCounts(const aiScene& scene, const std::string& name, std::uintmax_t bytes) {
    std::uintmax_t vertices = 0, faces = 0;
    for (const aiMesh* mesh : std::span(scene.mMeshes, scene.mNumMeshes)) {
        vertices += mesh->mNumVertices;
        faces += mesh->mNumFaces;
    }
    const std::uintmax_t most = std::min(VerticesAnyway + VerticesPerByte * bytes, MostVertices);
    const auto refuse = [&](const char* what, std::uintmax_t count, std::uintmax_t allowed) {
        if (count > allowed)
            throw FileError(fmt::format("{}: it has {} {}, more than a model of {} bytes may have ({})", name, count,
                                        what, bytes, allowed));
    };
    refuse("vertices", vertices, most);
    refuse("faces", faces, most);
    refuse("meshes", scene.mNumMeshes, MostMeshes);
    refuse("materials", scene.mNumMaterials, MostMaterials);
    refuse("embedded textures", scene.mNumTextures, MostTextures);
}

/// Runs in the reader's copy of the process, without its rights, so it writes no log and opens no file.
RawModel ReadRaw(const GatheredFiles& files, const fs::path& seenAs, const fs::path& way) {
    const std::string name = way.filename().string();
    const std::string extension = ToLower(way.extension().string());
    // Everything the reading keeps or sets aside counts, until its answer is written.
    const AllocationLimit limit(MemoryLimit);
    RawModel model;
    model.Warnings = files.Refusals;
    auto owned = std::make_unique<ModelFolder>(files, seenAs, way.filename(), model.UsedFiles);
    ModelFolder& folder = *owned;
    Assimp::Importer importer;
    importer.SetIOHandler(owned.release());
    const auto others = KeepOnlyReadersOf(importer, extension.substr(1));
    CheckHeader(folder, extension, name);
    CheckAccessors(folder, extension, name);

    constexpr unsigned Steps = aiProcess_ValidateDataStructure | aiProcess_Triangulate |
                               aiProcess_PreTransformVertices | aiProcess_GenNormals | aiProcess_MakeLeftHanded |
                               aiProcess_FlipWindingOrder;
    const aiScene* scene = importer.ReadFile(folder.Model().string(), Steps);
    if (limit.Exceeded())
        throw FileError(fmt::format("{}: reading it would take more than {} MB", name, MemoryLimit >> 20));
    if (!folder.TooLarge().empty())
        throw FileError(
            fmt::format("{}: {} is larger than {} MB", name, folder.TooLarge(), ModelFolder::LargestFile >> 20));
    if (!scene) {
        // The reader's own words, which may name the whole path, follow on a line of their own: they are for the log.
        const std::string reason = Without(importer.GetErrorString(), folder.Model().string(), name);
        throw FileError(fmt::format("{}: it cannot be read as a {} model{}{}", name, extension, ReaderSays, reason));
    }
    if ((scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) != 0 || !scene->HasMeshes())
        throw FileError(fmt::format("{}: it holds no shapes", name));
    CheckCounts(*scene, name, folder.BytesRead());

    std::uint64_t pixels = 0;
    for (const aiMaterial* source : std::span(scene->mMaterials, scene->mNumMaterials)) {
        RawModel::Look& look = model.Looks.emplace_back(ReadLook(*scene, *source, folder, model.Warnings));
        if (look.Picture && (pixels += look.Picture->Pixels().size()) > MostTexturePixels) {
            model.Warnings.push_back(
                fmt::format("The texture of {} is left out: the model's textures are larger "
                            "than {} pixels together",
                            look.Name, MostTexturePixels));
            look.Picture.reset();
        }
    }
    for (const aiMesh* source : std::span(scene->mMeshes, scene->mNumMeshes))
        model.Pieces.push_back(ReadPiece(*source, name));
    return model;
}

/// The reader's answer, checked again: its copy of the process may have been led astray.
ImportedModel Build(RawModel raw, const std::vector<std::string>& usedFiles,
                    const ModelImporter::MaterialMaker& makeMaterial, const std::string& name) {
    ImportedModel model;
    model.UsedFiles = usedFiles;
    std::vector<MaterialRef> materials(raw.Looks.size());
    for (RawModel::Piece& piece : raw.Pieces) {
        if (piece.Look >= raw.Looks.size())
            throw FileError(name + ": a shape has no material");
        MaterialRef& material = materials[piece.Look];
        if (!material) {
            RawModel::Look& look = raw.Looks[piece.Look];
            const bool hasAlpha =
                look.Opacity < 1 || (look.Picture && std::ranges::any_of(look.Picture->Pixels(),
                                                                         [](Color32 pixel) { return pixel.a < 255; }));
            material = makeMaterial(look.Name, hasAlpha);
            const float opacity = Clamp01(look.Opacity);
            material->Tint = look.Colour ? Color{look.Colour->x, look.Colour->y, look.Colour->z, opacity}
                                         : material->Tint.V().WithAlpha(opacity);
            if (look.Picture)
                material->MainTexture = MakeTexture(std::move(*look.Picture), TextureFilter::Mipmapped, true);
        }
        auto mesh = std::make_shared<Mesh>();
        mesh->Positions = std::move(piece.Positions);
        mesh->Normals = std::move(piece.Normals);
        for (const Vec2& uv : piece.Uvs)
            mesh->Uvs[0].emplace_back(uv.x, uv.y, 0, 0);
        mesh->Indices = std::move(piece.Indices);
        const bool whole = (mesh->Normals.empty() || mesh->Normals.size() == mesh->Positions.size()) &&
                           (mesh->Uvs[0].empty() || mesh->Uvs[0].size() == mesh->Positions.size());
        if (!whole || !mesh->IsSound())
            throw FileError(name + ": a shape names vertices it does not have");
        if (model.Pieces.empty())
            model.Extent = mesh->LocalBounds();
        model.Extent.Include(mesh->LocalBounds());
        model.Pieces.push_back({mesh, material});
    }
    return model;
}

ModelSize SizeOf(const RawModel& raw) {
    ModelSize size;
    for (const RawModel::Piece& piece : raw.Pieces)
        size.Vertices += piece.Positions.size();
    for (const RawModel::Look& look : raw.Looks)
        size.TexturePixels += look.Picture ? look.Picture->Pixels().size() : 0;
    return size;
}

/// By the size of the model's file, which its reading time follows; the files that it names are bound on their own.
std::chrono::milliseconds ReadingTimeOf(const fs::path& file) {
    std::error_code unknown;
    const std::uintmax_t bytes = std::min(fs::file_size(file, unknown), ModelFolder::LargestFile);
    return ReadingTimeAnyway + ReadingTimePerMegabyte * static_cast<long>(unknown ? 0 : bytes >> 20);
}

}  // namespace

bool ModelImporter::Supports(const fs::path& file) {
    return std::ranges::find(Extensions, ToLower(file.extension().string())) != std::end(Extensions);
}

namespace {
int unfinished = 0;
}

struct ModelReading::Reader {
    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { Ended(); }

    void Ended() {
        if (std::exchange(Counted, false))
            --unfinished;
    }

    /// Why it was refused before any reading.
    std::optional<std::string> Refusal;
    std::unique_ptr<Sandbox::Job> Job;
    bool Counted = false;
};

int ModelReading::Unfinished() {
    return unfinished;
}

ImportedModel ModelImporter::Load(const fs::path& file, const MaterialMaker& makeMaterial) {
    ModelReading reading(file);
    if (reading._reader->Job)
        reading._reader->Job->Wait();
    reading._reader->Ended();
    return reading.Take(makeMaterial);
}

ModelReading::ModelReading(fs::path file)
    : ModelReading(file.has_parent_path() ? file.parent_path() : ".", file.filename()) {}

ModelReading::ModelReading(fs::path root, fs::path way)
    : _root(std::move(root)), _way(std::move(way)), _file(_root / _way), _reader(std::make_unique<Reader>()) {
    if (!Files::Exists(_file))
        _reader->Refusal = _file.string() + ": no such file";
    else if (!ModelImporter::Supports(_file))
        _reader->Refusal = _file.filename().string() + ": the game reads no models of this kind";
    else
        _reader->Job = std::make_unique<Sandbox::Job>(
            Sandbox::Job::Preparation([root = _root, way = _way] {
                auto files = std::make_shared<const GatheredFiles>(GatherFiles(root, way));
                const fs::path seenAs = (fs::absolute(root) / way.parent_path()).lexically_normal();
                return Sandbox::Job::Work([files, seenAs, way] { return ReadRaw(*files, seenAs, way).ToBytes(); });
            }),
            ReadingTimeOf(_file), ReaderMemory);
    if (_reader->Job) {
        _reader->Counted = true;
        ++unfinished;
    }
}

ModelReading::ModelReading(ModelReading&&) noexcept = default;
ModelReading& ModelReading::operator=(ModelReading&&) noexcept = default;
ModelReading::~ModelReading() = default;

bool ModelReading::Poll() {
    if (!_reader || !_reader->Job)
        return true;
    if (!_reader->Job->Poll())
        return false;
    _reader->Ended();
    return true;
}

ImportedModel ModelReading::Take(const ModelImporter::MaterialMaker& makeMaterial, const Admission& admit) {
    if (!_reader)
        throw FileError(_file.string() + ": it is read elsewhere");
    if (_reader->Refusal)
        throw FileError(*_reader->Refusal);
    const std::string name = _file.filename().string();
    RawModel raw;
    try {
        raw = RawModel::FromBytes(_reader->Job->Take());
    } catch (const FileError& error) {
        // The reader's own refusals name the file already; what its library said is logged, not shown.
        std::string_view message = error.what();
        if (const auto detail = message.find(ReaderSays); detail != std::string_view::npos) {
            Log::Warning("{}: {}", message.substr(0, detail), message.substr(detail + ReaderSays.size()));
            message = message.substr(0, detail);
        }
        throw FileError(message.starts_with(name + ":") ? std::string(message) : fmt::format("{}: {}", name, message));
    }
    for (const std::string& warning : raw.Warnings)
        Log::Warning("{}", warning);
    if (admit)
        admit(SizeOf(raw));
    // What the answer says was used has to lie in the folder still.
    std::vector<std::string> usedFiles;
    for (const std::string& used : raw.UsedFiles) {
        try {
            if (fs::path(used) != _way.filename())
                close(Files::OpenBelow(_root, _way.parent_path() / used)), usedFiles.push_back(used);
        } catch (const FileError&) {
        }
    }
    return Build(std::move(raw), usedFiles, makeMaterial, name);
}

}  // namespace Branwick
