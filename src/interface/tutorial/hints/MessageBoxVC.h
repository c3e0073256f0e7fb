// The speech bubble of the hints. It follows what it points at, and opens towards the middle of the screen.
#pragma once

#include <array>

#include "platform/core/SceneObject.h"
#include "scene/canvas/Localized.h"

namespace Branwick::inline UI {

class MessageBoxVC final : public CachedComponentsBehaviour {
public:
    /// By the quarter of the screen that the target is in.
    enum Placement { LowerRight, LowerLeft, UpperRight, UpperLeft, NoTarget, PlacementCount };

    struct Parts {
        std::array<Handle<SceneObject>, PlacementCount> Panels;
        std::array<Handle<Localized>, PlacementCount> Labels;
        /// Moves into the panel that is shown.
        Handle<SceneObject> Buttons;
    };

    /// The builder of its template.
    static void Build(SceneObject& object);
    explicit MessageBoxVC(Parts parts) : _parts(std::move(parts)) {}

    /// The target is a widget or a thing of the world. Without one the bubble stands at pos, which is in shares of the
    /// screen from its centre.
    static void Show(SceneObject* target, Vec2 pos, const std::string& localizationKey,
                     const TextArguments& arguments = {});
    static void Close();
    static bool IsVisible() { return _instance && _isVisible; }
    static void SetIsVisible(bool visible) { _isVisible = visible; }
    static void ShowButtons(bool show);

    static void OnCloseButtonClick() { Close(); }
    static void OnSkipButtonClick();

private:
    void OnLateUpdate() override { Place(); }
    void Place();

    static inline Handle<MessageBoxVC> _instance;
    static inline bool _isVisible = false;

    Parts _parts;
    Handle<SceneObject> _targetTransform;
    Vec2 _pos;
};

}
