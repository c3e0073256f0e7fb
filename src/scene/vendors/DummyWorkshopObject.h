// A workshop item that is nothing but its fields. Its operations never call back.
#pragma once

#include "scene/vendors/IWorkshopObject.h"

namespace Branwick::inline Client {

class DummyWorkshopObject : public IWorkshopObject {
public:
    // Whoever makes an item fills these in directly, and the getters read them afresh, so a change
    // shows at the next call. Until then the author, preview, vote and score are null, and callers
    // have to check for that.
    struct {
        std::uint64_t Id = 0;
        bool Installed = false;
        std::filesystem::path DataPath;
        bool IsSubscribed = false;
        std::string Title;
        std::string Description;
        std::shared_ptr<IWorkshopAuthor> Author;
        std::shared_ptr<IWorkshopPreview> Preview;
        std::shared_ptr<IWorkshopVote> UserVote;
        float Rating = 0;
        std::shared_ptr<IWorkshopUserScore> UserScore;
        std::vector<std::string> Tags;
        std::uint32_t TimeUpdated = 0;
    } Fields;

    std::uint64_t Id() const override { return Fields.Id; }
    bool Installed() const override { return Fields.Installed; }
    // The inherited DataRoot passes this on as its folder, with an empty way, so setting the field
    // serves both.
    std::filesystem::path DataPath() const override { return Fields.DataPath; }
    bool IsSubscribed() const override { return Fields.IsSubscribed; }
    std::string Title() const override { return Fields.Title; }
    std::string Description() const override { return Fields.Description; }
    std::shared_ptr<IWorkshopAuthor> Author() const override { return Fields.Author; }
    std::shared_ptr<IWorkshopPreview> Preview() const override { return Fields.Preview; }
    std::shared_ptr<IWorkshopVote> UserVote() const override { return Fields.UserVote; }
    float Rating() const override { return Fields.Rating; }
    std::shared_ptr<IWorkshopUserScore> UserScore() const override { return Fields.UserScore; }
    // Has to return the stored list itself: HasTag calls this twice and pairs the begin of one
    // call with the end of the other, which copies would break.
    const std::vector<std::string>& Tags() const override { return Fields.Tags; }
    std::uint32_t TimeUpdated() const override { return Fields.TimeUpdated; }

    void GetChildren(ChildrenCallback) override {}
    void AddChild(std::uint64_t, ResultCallback) override {}
    void RemoveChild(std::uint64_t, ResultCallback) override {}
    // Leaves the fields as they are: IsSubscribed and Installed change only when somebody sets
    // them.
    void Subscribe(ResultCallback) override {}
    void Unsubscribe(ResultCallback) override {}
    void ShowObjectPage() override {}
};

}
