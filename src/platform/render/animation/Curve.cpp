/*
 * Shapes the way between two keys: Step stays at 0, while the other blends run from 0 to 1.
 */
#include "platform/render/animation/Curve.h"

namespace Branwick {

float BlendShare(KeyBlend blend, float share) {
    switch (blend) {
        case KeyBlend::Linear: break;
        case KeyBlend::Smooth: return share * share * (3 - 2 * share);
        case KeyBlend::EaseIn: return share * share;
        case KeyBlend::EaseOut: return share * (2 - share);
        case KeyBlend::Step: return 0;
    }
    return share;
}

}  // namespace Branwick
