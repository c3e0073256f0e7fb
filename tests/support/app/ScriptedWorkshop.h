// A workshop whose items a test writes, and which answers only when it is told to.
#pragma once

#include <array>

#include "scene/vendors/DummyWorkshop.h"

namespace Branwick {

class ScriptedItem final : public DummyWorkshopObject {
public:
    /// The item's author, picture, vote and score in one.
    struct Facets final : IWorkshopAuthor, IWorkshopPreview, IWorkshopVote, IWorkshopUserScore {
        std::uint64_t AuthorId = 0;
        int Stars = 0;
        std::vector<std::function<void(const std::string&)>> NameRequests;
        /// Once sent, it is known, and given at once.
        std::optional<std::string> Name;

        void SendName(const std::string& name) {
            Name = name;
            for (const auto& answer : std::exchange(NameRequests, {}))
                answer(name);
        }

        std::uint64_t Id() const override { return AuthorId; }
        void GetName(std::function<void(const std::string&)> callback) override {
            if (Name)
                callback(*Name);
            else
                NameRequests.push_back(callback);
        }
        std::string Url() const override { return {}; }
        /// The sizes asked for, which are never answered.
        std::vector<std::array<int, 2>> PictureRequests;
        void GetTexture(int width, int height, std::function<void(const TextureRef&)>) override {
            PictureRequests.push_back({width, height});
        }
        void GetVote(std::function<void(Vote)>) override {}
        /// Set, it answers a vote with the one in force before it, as a workshop that cannot be written does.
        bool RefusesVotes = false;
        void SetVote(Vote, std::function<void(Vote)> callback) override {
            if (RefusesVotes)
                callback(Vote::None);
        }
        HighScores::LevelResult Result() const override { return {Stars > 0 ? 75 : HighScores::NoTime}; }
        int TimeStars() const override { return std::min(Stars, 3); }
        bool ChallengeA() const override { return Stars > 3; }
        bool ChallengeB() const override { return Stars > 4; }
        int TotalStars() const override { return Stars; }
        HighScores::LevelResult Update(int, bool, bool, const HighScores::LevelResult& run) override { return run; }
    };

    const std::shared_ptr<Facets> Own = std::make_shared<Facets>();
    std::vector<std::uint64_t> Children;
    WorkshopError SubscribeError;

    void GetChildren(ChildrenCallback callback) override { callback(Children); }
    void Subscribe(ResultCallback callback) override {
        Fields.IsSubscribed = !SubscribeError;
        callback(SubscribeError);
    }
};

class ScriptedWorkshop final : public DummyWorkshop {
public:
    /// A level that is named after its id, by an author of the same id.
    ScriptedItem& Add(float rating = 0, std::vector<std::string> tags = {"level"}) {
        const auto item = std::make_shared<ScriptedItem>();
        _items.push_back(item);
        item->Own->AuthorId = _items.size();
        item->Fields = {.Id = _items.size(),
                        .Title = "Level " + std::to_string(_items.size()),
                        .Author = item->Own,
                        .Preview = item->Own,
                        .UserVote = item->Own,
                        .Rating = rating,
                        .UserScore = item->Own,
                        .Tags = std::move(tags)};
        return *item;
    }

    const WorkshopObjectList& WorkshopObjects() const override { return _items; }
    std::uint64_t CurrentUserId() const override { return 1; }
    bool Available() const override { return true; }

    /// What the browser last said that the player sees.
    std::vector<std::uint64_t> InView;
    void SetItemsInView(std::vector<std::uint64_t> ids) override { InView = std::move(ids); }
    /// What it hands over as its cache, whenever it is asked.
    std::string Cache;
    std::vector<std::uint8_t> GetObjectsCache() const override { return {Cache.begin(), Cache.end()}; }

private:
    WorkshopObjectList _items;
};

}
