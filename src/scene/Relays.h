// Small components through which a layout or a clip sets something off without a class of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Branwick {

/// Makes the button of its object open a web page.
class URLButton final : public Component {
public:
    explicit URLButton(std::string url) : _uRL(std::move(url)) {}

    void OpenURL() const;

private:
    void OnStart() override;

    std::string _uRL;
};

/// Runs, when it wakes, what is meant for the region of this build, which is China.
class VersionSelector final : public Component {
public:
    VersionSelector(std::function<void()> worldEvent, std::function<void()> chinaEvent)
        : _worldEvent(std::move(worldEvent)), _chinaEvent(std::move(chinaEvent)) {}

private:
    void OnWake() override;

    std::function<void()> _worldEvent;
    std::function<void()> _chinaEvent;
};

/// Runs the entry that a cue of its object's clip names. Add it after the ClipPlayer.
class RunEventFromAnimation final : public Component {
public:
    std::vector<std::function<void()>> AnimationEvents;

    /// Throws for an index outside the list. An empty entry does nothing.
    void RunEvent(int index) const;

private:
    void OnWake() override;
};

}
