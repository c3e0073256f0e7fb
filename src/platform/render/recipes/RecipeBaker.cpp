/*
 * Bakes a recipe by following its lines and, through "use" lines, the recipes inside it. A Context
 * carries the current node, transform, names and depth downwards by copy, so what a nested recipe
 * changes ends with it. The Baker itself gathers what all the levels share: the model, its clips
 * and the stretch of each node. Each line is first multiplied into placements, then may open a
 * node of its own, and at last adds triangles, an emitter or another recipe's lines.
 */
#include "platform/render/recipes/RecipeBaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/core/Strings.h"
#include "platform/render/recipes/RecipeBook.h"
#include "platform/render/recipes/RecipeClips.h"
#include "platform/render/recipes/RecipeLine.h"
#include "platform/render/recipes/Shapes.h"

namespace Branwick {
namespace {

// Sixteen levels of "use" are allowed, counting the outermost; the seventeenth throws.
constexpr int MaxDepth = 16;
// The share of the way to white for each "+": a channel of 0.5 becomes 0.6, and 0.68 with "++".
constexpr float Lightening = 0.2f;
// The factor for each "-": a channel of 0.5 becomes 0.4, and 0.32 with "--".
constexpr float Darkening = 0.8f;
/// Faces of still parts that point down more steeply than this are left out: the camera is always above.
constexpr float HiddenUnderside = -0.95f;

/// Where a line's shapes go, and what its names stand for.
struct Context {
    size_t Node = 0;
    Mat4 Transform{1};
    std::map<std::string, std::string, std::less<>> Names;
    int Depth = 0;

    /// Keeps a colour's shade marks: with A=red, "A+" is "red+".
    std::string Resolve(std::string_view name) const {
        // Without marks the search gives npos; the minimum turns it into the name's length, so
        // that the second substr yields an empty string instead of throwing.
        const size_t marks = std::min(name.find_first_of("+-"), name.size());
        const auto replacement = Names.find(name.substr(0, marks));
        return replacement == Names.end() ? std::string(name) : replacement->second + std::string(name.substr(marks));
    }

    /// All at once, so that "A=B B=A" swaps the two.
    void Substitute(const RecipeLine& line) {
        // Resolve goes on reading the old names while this copy is filled. With A=red and B=blue,
        // "A=B B=A" gives A=blue and B=red.
        auto names = Names;
        for (const auto& [name, replacement] : line.Substitutions)
            names[name] = Resolve(replacement);
        Names = std::move(names);
    }
};

Mat4 Shift(const Vec3& offset) {
    return ComposeMatrix(offset, Quat(1, 0, 0, 0), Vec3(1));
}

Mat4 Stretch(const Vec3& scale) {
    return ComposeMatrix({}, Quat(1, 0, 0, 0), scale);
}

/// The moves that make an option's further copies; none for an option that copies nothing.
std::vector<Mat4> CopyMoves(const RecipeOption& option, const Vec3& position) {
    // Moves are applied on the left of a placement, so they work in the space round the line, not
    // in the shape's own. With "mx", a shape at 2,0,1 gets its copy at -2,0,1.
    if (option.Name == "mx" || option.Name == "mz")
        return {Stretch(option.Name == "mx" ? Vec3(-1, 1, 1) : Vec3(1, 1, -1))};
    // The option gives a place, not a distance: for a line at 1,0,0 and "@" at 4,0,0 the shift is
    // 3,0,0.
    if (option.Name == "@")
        return {Shift(option.Vector(0) - position)};

    std::vector<Mat4> moves;
    if (option.Name == "*") {
        // The count includes the original: 3 copies with an offset of 2 make moves of 2 and 4.
        for (int i = 1; i < option.Count(0, 1); ++i)
            moves.push_back(Shift(option.Vector(1) * static_cast<float>(i)));
    } else if (option.Name.starts_with('o')) {
        const int count = option.Count(0, 1);
        // By default the copies share out a full circle: a count of 4 adds turns of 90, 180 and
        // 270 degrees. They turn about the axis through the origin, so the line's distance from it
        // is the radius of the ring.
        const float step = option.Number(1, 360.f / static_cast<float>(count));
        const Vec3 axis = option.Name == "ox" ? Axis::Right : option.Name == "oz" ? Axis::Forward : Axis::Up;
        for (int i = 1; i < count; ++i)
            moves.push_back(glm::mat4_cast(AroundAxis(axis, step * static_cast<float>(i))));
    }
    return moves;
}

/// One transform for each copy of the line. Every option but "@" copies all that the options before it have made.
std::vector<Mat4> Placements(const RecipeLine& line) {
    const Vec3 position = PositionOf(line);
    const Vec3 angles(line.OptionOr("rx", 0), line.OptionOr("ry", 0), line.OptionOr("rz", 0));
    std::vector placements{ComposeMatrix(position, FromEuler(angles), Vec3(1))};
    for (const RecipeOption& option : line.Options) {
        // Fixed before the loop, because the list grows inside it. "mx" followed by a count of 3
        // makes 1, then 2, then 6 placements, while "@" adds just one, made from the first.
        const size_t originals = option.Name == "@" ? 1 : placements.size();
        for (const Mat4& move : CopyMoves(option, position))
            for (size_t i = 0; i < originals; ++i)
                placements.push_back(move * placements[i]);
    }
    return placements;
}

// Good for one model only, as Bake moves the result out.
class Baker {
public:
    explicit Baker(const RecipeBook& book) : _book(book) {}

    BakedModel Bake(const RecipeLine& line) {
        PlaceCopies(line, {});
        _model.Clips = _clips.Finish();
        return std::move(_model);
    }

private:
    // The context is taken by reference so that a "with" line holds for the lines after it in the
    // same recipe. The open clip, however, belongs to the baker and stays open across recipes. A
    // "key" line must come after the line that opened its node, or StretchOf throws.
    void Follow(const RecipeLine& line, Context& context) {
        if (line.Kind == "with")
            context.Substitute(line);
        else if (line.Kind == "loop" || line.Kind == "clip")
            _clips.Open(line);
        else if (line.Kind == "key")
            _clips.AddKeys(line, StretchOf(line.Word(0)));
        else
            PlaceCopies(line, context);
    }

    void PlaceCopies(const RecipeLine& line, const Context& outer) {
        for (const Mat4& placement : Placements(line)) {
            // A fresh copy for each placement, so that a node opened for one does not become the
            // parent of the next.
            Context context = outer;
            context.Transform *= placement;
            // A moving line without a name gets a node for each copy. One with "as" can have a
            // single placement only, since the second would repeat the name.
            if (line.Find("as") || std::ranges::any_of(line.Options, RecipeClips::IsMotion))
                OpenNode(line, context);

            if (line.Kind == "use")
                Use(line, outer, std::move(context));
            else if (line.Kind == "smoke")
                AddEmitter(line, context);
            else
                AddShape(line, context);
        }
    }

    /// The mount takes the position and the rotation; any stretching or mirroring stays in the vertices.
    void OpenNode(const RecipeLine& line, Context& context) {
        const RecipeOption* givenName = line.Find("as");
        BakedModel::Node node;
        node.Name = givenName ? givenName->Text(0) : fmt::format("part{}", _model.Nodes.size());
        node.Parent = context.Node;
        // The columns of the matrix are the images of the axes: the fourth is the position, the
        // third is forward and the second is up.
        node.Position = Vec3(context.Transform[3]);
        node.Rotation = Facing(Vec3(context.Transform[2]), Vec3(context.Transform[1]));

        // The index that the node will have once it is pushed at the end of this method.
        context.Node = _model.Nodes.size();
        // Takes the mount's pose out, so that what follows is relative to the new node. A
        // transform that scales by 2 at 3,0,0 leaves a mount at 3,0,0 and a plain scaling by 2 for
        // the vertices.
        context.Transform = glm::inverse(ComposeMatrix(node.Position, node.Rotation, Vec3(1))) * context.Transform;
        // Distances in clips are multiplied by this, as the vertices are. In a copy mirrored by
        // "mx", x is -1 and a slide of 0.5 along x becomes -0.5.
        const Vec3 stretch(context.Transform[0].x, context.Transform[1].y, context.Transform[2].z);
        if (!_stretches.emplace(node.Name, stretch).second)
            throw RecipeError(fmt::format("there are two nodes named \"{}\"", node.Name));

        for (const RecipeOption& option : line.Options)
            if (RecipeClips::IsMotion(option))
                _clips.AddMotion(node.Name, option, stretch);
        _model.Nodes.push_back(std::move(node));
    }

    const Vec3& StretchOf(const std::string& node) const {
        const auto stretch = _stretches.find(node);
        if (stretch == _stretches.end())
            throw RecipeError(fmt::format("unknown node \"{}\"", node));
        return stretch->second;
    }

    void Use(const RecipeLine& line, const Context& outer, Context context) {
        // The context came by value, so this counts nesting, not how often recipes are used in
        // total.
        if (++context.Depth > MaxDepth)
            throw RecipeError("recipes use each other without end");
        // The node of this line, if it has one, is already open. This scale therefore reaches the
        // recipe's contents and the nodes inside it, but not the distances of the line's own
        // motion.
        if (line.Tuples.size() > 1)
            context.Transform *= Stretch(line.Triple(1));
        context.Substitute(line);

        // The name is looked up with the outer names, as the line's own substitutions are for the
        // inside of the recipe. The lookup stands outside the try, so an unknown recipe is
        // reported at the line that uses it, or as a RecipeError if that is the outermost one.
        for (const Json& text : _book.Recipe(outer.Resolve(line.Word(0))).Items()) {
            try {
                Follow(RecipeLine::Parse(text.As<std::string>()), context);
            } catch (const RecipeError& error) {
                text.Fail(error.what());
            }
        }
    }

    void AddEmitter(const RecipeLine& line, const Context& context) {
        _model.Emitters.push_back(
            {line.Words.empty() ? "smoke" : line.Word(0), context.Node, Vec3(context.Transform[3])});
    }

    Color ColorOf(std::string_view name, const Context& context) const {
        const std::string resolved = context.Resolve(name);
        Color color = _book.PaletteColor(Trim(resolved, "+-"));
        for (const char mark : resolved) {
            if (mark == '+')
                color = Lerp(color, Color::White(), Lightening);
            else if (mark == '-')
                color = (color * Darkening).WithAlpha(1);
        }
        return color;
    }

    void AddShape(const RecipeLine& line, const Context& context) {
        const std::vector<ShapeFace> faces = BuildShape(line);
        std::vector<Color> paints;
        for (const std::string& name : Split(line.Word(0), '/'))
            paints.push_back(ColorOf(name, context));
        // A third colour paints the windows, as in "red/white/blue"; with fewer, "win" brings in
        // the palette's "window", which a substitution can replace. The palette is asked only in
        // that case.
        const Color windows = paints.size() > 2 || !line.Find("win") ? paints.back() : ColorOf("window", context);

        // Mirroring reverses the order of the corners and would turn the faces inside out;
        // swapping two of them restores it.
        const bool isMirrored = glm::determinant(context.Transform) < 0;
        Mesh& mesh = *_model.Nodes[context.Node].Geometry;
        for (auto [corners, paint] : faces) {
            for (Vec3& corner : corners)
                corner = TransformPoint(context.Transform, corner);
            if (isMirrored)
                std::swap(corners[1], corners[2]);
            // Tested on the final corners, because the normal depends on both the transform and
            // the swap. Parts with a node of their own keep these faces, since a motion may turn
            // them into view.
            if (context.Node == 0 && FaceNormal(corners[0], corners[1], corners[2]).y < HiddenUnderside)
                continue;
            // A shape may ask for more paints than the line gives; the last colour then serves for
            // the rest.
            const size_t given = std::min(static_cast<size_t>(paint), paints.size() - 1);
            mesh.AddTriangle(corners[0], corners[1], corners[2],
                             paint == ShapeFace::WindowPaint ? windows : paints[given]);
        }
    }

    const RecipeBook& _book;
    BakedModel _model;
    RecipeClips _clips;
    /// By node: how much the recipes round it have scaled its distances.
    std::map<std::string, Vec3> _stretches;
};

}

// Put as a "use" line, so that a caller can give the same position, scale and substitutions as a
// recipe can.
BakedModel BakeRecipe(const RecipeBook& book, const std::string& model) {
    return Baker(book).Bake(RecipeLine::Parse("use " + model));
}

}
