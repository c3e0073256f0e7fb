#pragma once

#include "platform/render/pipeline/SceneryBlock.h"

#include <cstdint>
#include <list>
#include <vector>

namespace Branwick {
class Camera;
class MeshRenderer;

/// Watches the live renderers and sorts them into scenery, which stands still and is merged once, and the loose rest,
/// which is merged anew for each frame. A change to the scenery costs a full redraw, so a renderer has to prove that it
/// stands still before it joins, and for much longer if it has been seen to move. It looks again only at renderers that
/// are marked as changed, and at all of them once any material has been edited.
class Stage {
public:
    struct Loose {
        DrawRecord* Record;
        int Order;
    };

    /// `settleAll` is for a single picture: everything that can be scenery is.
    void Update(const Camera& camera, bool settleAll);

    const std::list<SceneryBlock>& Blocks() const { return _blocks; }
    /// Valid until the scene changes.
    const std::vector<Loose>& LooseOnes() const { return _loose; }

private:
    static void Observe(MeshRenderer& renderer);
    void Settle(DrawRecord& record);
    void SettleWhatIsReady(bool settleAll);

    std::list<SceneryBlock> _blocks;
    std::vector<Loose> _loose;
    int _drawsSinceSettling = 0;
    std::uint64_t _materialEdits = 0;
};

}  // namespace Branwick
