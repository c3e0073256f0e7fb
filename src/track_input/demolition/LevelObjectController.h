// A click on a level object. In demolition mode it marks the object; the marks of one stroke form a batch, which is
// then accepted or cancelled as a whole. In other modes the click goes to the junction under the object.
#pragma once

#include <string>
#include <vector>

#include "game_state/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

class LevelObjectController final : public Component {
public:
    struct DestroyPoint {
        std::string RuntimeId;
        std::string PrefabId;
        Vector2I Cell;
        /// The first mark on a linked group carries the whole group's fee, and the others none.
        int Money = 0;
    };

    /// Raised for each object of an accepted batch, with its template's id and its cell.
    static inline Event<const std::string&, Vector2I> DestroyHandler;

    /// Of the level object that a collider's object belongs to, added when first needed; null for anything else.
    static LevelObjectController* Of(const SceneObject& part);

    /// Null for an object that is not in the model, such as a planned bridge's sections.
    LevelObjectModel* Record() const;
    void Click();
    /// The pointer has come over a level object: a line in the log, and nothing else.
    static void OnPointerEnter();

    /// In the order of marking.
    static const std::vector<DestroyPoint>& DestroyPoints();
    static int DestroyCount() { return static_cast<int>(DestroyPoints().size()); }
    static int TotalFee();
    /// The stroke has ended, and the batch waits for its answer.
    static bool IsBatchClosed();

    /// Ends the marking stroke.
    static void DestoryBatch();
    /// Demolishes everything that is marked or, short of money, nothing.
    static void DoDestroy();
    static void CancelDestroy();
    /// Unlike the others, lets marking go on at once.
    static void ForceCancelDestroy();
    /// Drops the batch without touching the level it belonged to.
    static void ForgetBatch();
};

}
