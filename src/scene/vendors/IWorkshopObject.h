// One item of the user-content service, with its author, its picture and the player's vote and score.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"
#include "scene/persistence/HighScores.h"

namespace Branwick::inline Client {

/// The longest title and description that a level may have, in bytes of UTF-8: whoever reads them from elsewhere
/// cuts them to this.
inline constexpr std::size_t MaxWorkshopTitleBytes = 240;
inline constexpr std::size_t MaxWorkshopDescriptionBytes = 8000;

/// None means success.
using WorkshopError = std::optional<std::string>;
using ResultCallback = std::function<void(const WorkshopError& errorOrNull)>;

enum class Vote { None, Positive, Negative };

class IWorkshopAuthor {
public:
    virtual ~IWorkshopAuthor() = default;
    virtual std::uint64_t Id() const = 0;
    virtual void GetName(std::function<void(const std::string&)> callback) = 0;

    bool operator==(const IWorkshopAuthor& other) const { return Id() == other.Id(); }
};

class IWorkshopPreview {
public:
    virtual ~IWorkshopPreview() = default;
    virtual std::string Url() const = 0;
    /// For a picture drawn width × height pixels large, which the service may make of that size or near it.
    virtual void GetTexture(int width, int height, std::function<void(const TextureRef&)> callback) = 0;
};

class IWorkshopUserScore {
public:
    virtual ~IWorkshopUserScore() = default;
    /// Its time is HighScores::NoTime while the player has no result.
    virtual HighScores::LevelResult Result() const = 0;
    virtual int TimeStars() const = 0;
    virtual bool ChallengeA() const = 0;
    virtual bool ChallengeB() const = 0;
    virtual int TotalStars() const = 0;
    /// Merges a finished run into the score, and returns the best result.
    virtual HighScores::LevelResult Update(int timeStars, bool challengeA, bool challengeB,
                                           const HighScores::LevelResult& result) = 0;
};

/// Both callbacks get the vote that is now in force.
class IWorkshopVote {
public:
    virtual ~IWorkshopVote() = default;
    virtual void GetVote(std::function<void(Vote)> callback) = 0;
    virtual void SetVote(Vote vote, std::function<void(Vote)> callback) = 0;
};

class IWorkshopObject {
public:
    /// None when the ids could not be fetched.
    using ChildrenCallback = std::function<void(const std::optional<std::vector<std::uint64_t>>& ids)>;

    virtual ~IWorkshopObject() = default;

    virtual std::uint64_t Id() const = 0;
    virtual bool Installed() const = 0;
    /// The folder of the item's files; empty until they are on the device.
    virtual std::filesystem::path DataPath() const = 0;
    /// DataPath as a folder that others cannot redirect, and the way from it: files are read by following the way one
    /// name at a time without following links. A service whose files nobody else writes gives DataPath and no way.
    virtual std::pair<std::filesystem::path, std::filesystem::path> DataRoot() const { return {DataPath(), {}}; }

    /// The items this one depends on: for a level, the user-made objects it uses.
    virtual void GetChildren(ChildrenCallback callback) = 0;
    virtual void AddChild(std::uint64_t id, ResultCallback callback) = 0;
    virtual void RemoveChild(std::uint64_t id, ResultCallback callback) = 0;

    virtual bool IsSubscribed() const = 0;
    /// Subscribing starts the download. The callback may be empty.
    virtual void Subscribe(ResultCallback callback) = 0;
    virtual void Unsubscribe(ResultCallback callback) = 0;

    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    virtual std::shared_ptr<IWorkshopAuthor> Author() const = 0;
    virtual std::shared_ptr<IWorkshopPreview> Preview() const = 0;
    virtual std::shared_ptr<IWorkshopVote> UserVote() const = 0;
    /// From 0 to 1.
    virtual float Rating() const = 0;
    virtual std::shared_ptr<IWorkshopUserScore> UserScore() const = 0;
    virtual const std::vector<std::string>& Tags() const = 0;
    /// Larger is newer.
    virtual std::uint32_t TimeUpdated() const = 0;
    virtual void ShowObjectPage() = 0;

    bool HasTag(std::string_view tag) const { return std::find(Tags().begin(), Tags().end(), tag) != Tags().end(); }
};

using WorkshopObjectRef = std::shared_ptr<IWorkshopObject>;

}
