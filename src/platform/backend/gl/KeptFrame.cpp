// What of the last frame is copied back, and what of it is kept, before the movers are drawn again.
#include "platform/backend/gl/GlDevice.h"

#include "platform/backend/gl/HeldBatch.h"
#include "platform/backend/gl/ViewMatrices.h"

#include <utility>

namespace Branwick {
namespace {

using namespace ViewMatrices;

/// Takes a mesh to where the instance places it.
Mat4 PlaceOf(const Instance& instance) {
    Mat4 place(1.0f);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            place[column][row] = instance.Place[row][column];
    return place;
}

}  // namespace

void GlDevice::CopyBack(const DrawList& list, const GlTarget& image) {
    const GlTarget& picture = *_images->Scenery;
    // What the overlay will hide is left as it is, but stays marked for the frames to come. An image drawn larger is
    // not the overlay's.
    if (!_images->Oversampled)
        for (DrawnOver* drawn : {&_images->Drawn, &_images->Deepened})
            drawn->SetAside(list.Hidden);
    if (_images->Drawn.All() && _images->Deepened.All()) {
        picture.CopyTo(image, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        for (auto [drawn, buffer] :
             {std::pair{&_images->Drawn, GL_COLOR_BUFFER_BIT}, std::pair{&_images->Deepened, GL_DEPTH_BUFFER_BIT}}) {
            if (drawn->All())
                picture.CopyTo(image, buffer);
            else
                drawn->ForEachArea(
                    [&](glm::ivec2 min, glm::ivec2 max) { picture.CopyAreaTo(image, min, max, buffer); });
        }
    }
    _images->Drawn.Restart(image.Width(), image.Height());
    _images->Deepened.Restart(image.Width(), image.Height());
    image.Bind();
}

void GlDevice::MarkWhatMoves(const DrawList& list, bool moversCast, const GlTarget& image) {
    _moving.Restart(image.Width(), image.Height());
    _movingDeep.Restart(image.Width(), image.Height());
    const auto& patches = list.Shadows.MoverPatches;
    for (std::size_t i = 0; moversCast && i + 2 < patches.size(); i += 3)
        _moving.Mark(glm::min(glm::min(patches[i], patches[i + 1]), patches[i + 2]),
                     glm::max(glm::max(patches[i], patches[i + 1]), patches[i + 2]), true);
    for (const MoverGroup* group : list.Movers) {
        const Mat4 toClip = ToClip(list, group->Origin);
        const Bounds& box = BoxOf(*group->Shape);
        for (const Instance& instance : group->Instances) {
            const Mat4 place = toClip * PlaceOf(instance);
            _moving.Mark(place, box);
            _movingDeep.Mark(place, box);
        }
    }
    for (const Batch* batch : list.Blended) {
        const Mat4 toClip = ToClip(list, batch->Origin);
        _moving.Mark(toClip, BoxOf(*batch));
        // What is blended leaves the depth as it was; an opaque batch among it would not.
        if (batch->Look.Blend == Blending::Opaque)
            _movingDeep.Mark(toClip, BoxOf(*batch));
    }
}

bool GlDevice::KeepsLastFrame(const DrawList& list) const {
    // Anything that redraws or refines the scenery's picture, or changes the image, has marked all of it.
    return list.FlatPartsKept && _images->Finished && !_images->Oversampled && list.OnTop.empty() &&
           !_images->Drawn.All() && !_images->Deepened.All();
}

bool GlDevice::UncoverWhatMoves(const GlTarget& image) {
    DrawnOver& uncovered = _images->Moved;
    uncovered.Include(_moving);
    if (uncovered.All())
        return false;
    const GlTarget& picture = *_images->Scenery;
    _keptAreas.emplace();
    uncovered.ForEachArea([&](glm::ivec2 min, glm::ivec2 max) {
        picture.CopyAreaTo(image, min, max, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        _keptAreas->push_back({min, max});
    });
    image.Bind();
    return true;
}

}  // namespace Branwick
