/*
 * Flattens a RawModel into one string of bytes and builds it again from them. ToBytes appends each
 * field through a Writer, and FromBytes takes them back through a Reader in the same order. The
 * bytes carry no field names or types, so a change to one of the two needs the same change in the
 * other. Numbers keep their layout in memory, so both ends must agree on type sizes and byte
 * order. Bytes that run short, or are left over, end in a FileError.
 */
#include "platform/render/import/RawModel.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/io/Files.h"

namespace Branwick {
namespace {

class Writer {
public:
    // The constraint sends strings to the overload below; their raw bytes would hold a pointer
    // that means nothing to the other process.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Put(const T& value) { _bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    // The count goes first, as eight bytes, then the elements as they lie in memory: three floats
    // take 8 + 12 = 20 bytes.
    template <class T>
    void PutAll(const std::vector<T>& values) {
        Put(static_cast<std::uint64_t>(values.size()));
        if (!values.empty())
            _bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }
    void Put(const std::string& text) {
        Put(static_cast<std::uint64_t>(text.size()));
        _bytes += text;
    }

    std::string Take() { return std::move(_bytes); }

private:
    std::string _bytes;
};

// Consumes a view from the front without owning it, so the bytes must outlive the reader. Each
// read goes through Next(), which checks the length first.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    template <class T>
    requires std::is_trivially_copyable_v<T> T Get() {
        T value;
        // Copied rather than cast, since a value may start at an address that does not suit its
        // type.
        std::memcpy(&value, Next(sizeof value).data(), sizeof value);
        return value;
    }
    template <class T>
    std::vector<T> GetAll() {
        const std::size_t count = Count(sizeof(T));
        std::vector<T> values(count);
        // Vectors of plain numbers, whatever their constructors say.
        if (count > 0)
            std::memcpy(static_cast<void*>(values.data()), Next(count * sizeof(T)).data(), count * sizeof(T));
        return values;
    }
    std::string GetText() {
        const std::size_t size = Count(1);
        return std::string(Next(size));
    }
    /// A count of things of that size that the rest of the bytes can hold.
    std::size_t Count(std::size_t size) {
        const auto count = Get<std::uint64_t>();
        // Dividing cannot overflow as count * size could. The count's own eight bytes are already
        // gone here: with 40 bytes left and a size of 12, a count of 3 passes and 4 throws.
        if (count > _bytes.size() / size)
            throw FileError("The model's reader gave a damaged answer");
        return static_cast<std::size_t>(count);
    }
    bool AtEnd() const { return _bytes.empty(); }

private:
    std::string_view Next(std::size_t size) {
        if (size > _bytes.size())
            throw FileError("The model's reader gave a damaged answer");
        const std::string_view part = _bytes.substr(0, size);
        _bytes.remove_prefix(size);
        return part;
    }

    std::string_view _bytes;
};

}  // namespace

std::string RawModel::ToBytes() const {
    Writer out;
    out.Put(static_cast<std::uint64_t>(Looks.size()));
    for (const Look& look : Looks) {
        out.Put(look.Name);
        out.Put(look.Opacity);
        // A one-byte flag tells FromBytes whether the value follows.
        out.Put(look.Colour.has_value());
        if (look.Colour)
            for (const float channel : {look.Colour->x, look.Colour->y, look.Colour->z})
                out.Put(channel);
        out.Put(look.Picture.has_value());
        if (look.Picture) {
            out.Put(look.Picture->Width());
            out.Put(look.Picture->Height());
            out.PutAll(std::vector<Color32>(look.Picture->Pixels().begin(), look.Picture->Pixels().end()));
        }
    }
    out.Put(static_cast<std::uint64_t>(Pieces.size()));
    for (const Piece& piece : Pieces) {
        out.Put(piece.Look);
        out.PutAll(piece.Positions);
        out.PutAll(piece.Normals);
        out.PutAll(piece.Uvs);
        out.PutAll(piece.Indices);
    }
    for (const auto* texts : {&UsedFiles, &Warnings}) {
        out.Put(static_cast<std::uint64_t>(texts->size()));
        for (const std::string& text : *texts)
            out.Put(text);
    }
    return out.Take();
}

RawModel RawModel::FromBytes(std::string_view bytes) {
    Reader in(bytes);
    RawModel model;
    // Each look takes at least one byte, so a damaged count throws before it can ask for a huge
    // allocation.
    model.Looks.resize(in.Count(1));
    for (Look& look : model.Looks) {
        look.Name = in.GetText();
        look.Opacity = in.Get<float>();
        if (in.Get<bool>()) {
            // Separate variables fix the order of the reads; as arguments of one constructor call
            // they could run in any order.
            const float r = in.Get<float>(), g = in.Get<float>(), b = in.Get<float>();
            look.Colour = glm::clamp(Vec3(r, g, b), Vec3(0), Vec3(1));
        }
        if (in.Get<bool>()) {
            const int width = in.Get<int>(), height = in.Get<int>();
            std::vector<Color32> pixels = in.GetAll<Color32>();
            // Checked before the bitmap is made and filled: a 4 by 3 picture must bring exactly 12
            // pixels, or the copy would not fit it.
            if (width <= 0 || height <= 0 || std::max(width, height) > Bitmap::MaxSide ||
                pixels.size() != std::size_t(width) * std::size_t(height))
                throw FileError("The model's reader gave a damaged answer");
            look.Picture.emplace(width, height);
            std::ranges::copy(pixels, look.Picture->Pixels().begin());
        }
    }
    model.Pieces.resize(in.Count(1));
    for (Piece& piece : model.Pieces) {
        piece.Look = in.Get<std::uint32_t>();
        piece.Positions = in.GetAll<Vec3>();
        piece.Normals = in.GetAll<Vec3>();
        piece.Uvs = in.GetAll<Vec2>();
        piece.Indices = in.GetAll<std::uint32_t>();
    }
    // The same order as in ToBytes: used files, then warnings.
    for (auto* texts : {&model.UsedFiles, &model.Warnings}) {
        texts->resize(in.Count(1));
        for (std::string& text : *texts)
            text = in.GetText();
    }
    if (!in.AtEnd())
        throw FileError("The model's reader gave a damaged answer");
    return model;
}

}  // namespace Branwick
