// One item of the folder workshop, as one user sees it. In its folder, "item.json" names the folder of its present
// files, so replacing that one file publishes a whole update; "users/" holds each user's subscription, vote and score.
// Every player who shares the workshop can write there, so nothing in it is trusted: no link is followed, and what
// is read is bounded.
#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scene/vendors/IWorkshopObject.h"

namespace Branwick::inline Client {

class FolderPreviews;

class FolderWorkshopItem final : public IWorkshopObject,
                                 public IWorkshopPreview,
                                 public IWorkshopVote,
                                 public IWorkshopUserScore,
                                 public std::enable_shared_from_this<FolderWorkshopItem> {
public:
    struct Submission {
        std::filesystem::path Folder;
        std::vector<std::string> Files;
        std::string Title, Description;
        std::vector<std::string> Tags;
    };

    struct Record {
        std::uint64_t Author = 0;
        int Revision = 0;
        std::uint32_t TimeUpdated = 0;
        std::string Title, Description;
        std::vector<std::string> Tags;
        std::vector<std::uint64_t> Children;
    };
    struct UserRecord {
        bool IsSubscribed = false;
        Vote Verdict = Vote::None;
        int TimeStars = 0;
        bool ChallengeA = false, ChallengeB = false;
        HighScores::LevelResult Result{HighScores::NoTime, 0, HighScores::NoTime};
    };
    /// What the list needs of an item: its record and the player's own.
    struct Reading {
        Record Item;
        UserRecord Own;
        /// Why the player's own file could not be read, if it could not.
        std::string OwnProblem;
    };
    /// Tells whether the players' folder has changed: its inode and the time of its last change, all 0 without one.
    /// Each vote is written by renaming a file into it, which changes the folder's time.
    using FolderStamp = std::array<std::int64_t, 3>;
    /// Of a folder that changed while its votes were counted, which no folder matches.
    static constexpr FolderStamp ChangedMeanwhile{-1, -1, -1};
    /// Others' votes, as counted when the players' folder was as its stamp says.
    struct Votes {
        FolderStamp Stamp{};
        int For = 0, Against = 0;
        /// The files of others looked at, of which so many could not be read.
        std::size_t Others = 0, Unread = 0;
        std::string FirstProblem;
    };

    /// Others' files read for an item's rating, at most. Each is read whenever the list is, unless their folder is as
    /// it was.
    static constexpr std::size_t MostVoters = 1000;

    /// The item's folder is the one named after its id in the workshop's folder. The previews are shared by the
    /// workshop's items.
    FolderWorkshopItem(std::filesystem::path workshop, std::uint64_t id, std::uint64_t user,
                       std::shared_ptr<FolderPreviews> previews);

    // These read nothing but the folder, and so may run on any thread. Reading throws when the item cannot be listed.
    static Reading ReadFolder(const std::filesystem::path& workshop, std::uint64_t id, std::uint64_t user);
    static FolderStamp StampOfVotes(const std::filesystem::path& workshop, std::uint64_t id);
    /// Looks at a bounded number of files, and never throws. Told to stop, it gives up after the file at hand, and what
    /// it gives then is no count.
    static Votes CountVotes(const std::filesystem::path& workshop, std::uint64_t id, std::uint64_t user,
                            const std::atomic<bool>* stop = nullptr);

    void Take(Reading reading);
    /// Tells the log once of the files it could not read.
    void Take(const Votes& votes);
    /// None until the votes have been counted.
    const std::optional<FolderStamp>& VotesCountedAt() const { return _votesCountedAt; }
    /// For and against, not counting the player's own.
    std::pair<int, int> OthersVotes() const { return {_othersFor, _othersAgainst}; }
    /// The player's own writes to any item are numbered: a reading begun before this item's last one is out of date.
    static std::uint64_t WritesSoFar();
    std::uint64_t LastWrite() const { return _lastWrite; }

    // These three throw when the folder cannot be read or written, or the item is another user's. Read reads the
    // record, the player's own and the others' votes all at once.
    void Read();
    void Create();
    void Submit(const Submission& submission);

    std::uint64_t Id() const override { return _id; }
    /// The files are on this device from the start.
    bool Installed() const override { return _record.Revision > 0; }
    std::filesystem::path DataPath() const override { return Installed() ? FilesOf(_record.Revision) : ""; }
    /// Whoever shares the folder may swap a link in at any time, so the way leads down from the workshop's own folder.
    std::pair<std::filesystem::path, std::filesystem::path> DataRoot() const override {
        if (!Installed())
            return {};
        return {_workshop, Relative(FilesName(_record.Revision))};
    }
    void GetChildren(ChildrenCallback callback) override;
    void AddChild(std::uint64_t id, ResultCallback callback) override;
    void RemoveChild(std::uint64_t id, ResultCallback callback) override;
    bool IsSubscribed() const override { return _own.IsSubscribed; }
    void Subscribe(ResultCallback callback) override { SetSubscribed(true, std::move(callback)); }
    void Unsubscribe(ResultCallback callback) override { SetSubscribed(false, std::move(callback)); }
    std::string Title() const override { return _record.Title; }
    std::string Description() const override { return _record.Description; }
    std::shared_ptr<IWorkshopAuthor> Author() const override;
    std::shared_ptr<IWorkshopPreview> Preview() const override { return Self(); }
    std::shared_ptr<IWorkshopVote> UserVote() const override { return Self(); }
    float Rating() const override;
    std::shared_ptr<IWorkshopUserScore> UserScore() const override { return Self(); }
    const std::vector<std::string>& Tags() const override { return _record.Tags; }
    std::uint32_t TimeUpdated() const override { return _record.TimeUpdated; }
    /// A folder has no pages.
    void ShowObjectPage() override {}

    std::string Url() const override { return _folder / "preview.png"; }
    void GetTexture(int width, int height, std::function<void(const TextureRef&)> callback) override;

    void GetVote(std::function<void(Vote)> callback) override;
    void SetVote(Vote vote, std::function<void(Vote)> callback) override;

    HighScores::LevelResult Result() const override { return _own.Result; }
    int TimeStars() const override { return _own.TimeStars; }
    bool ChallengeA() const override { return _own.ChallengeA; }
    bool ChallengeB() const override { return _own.ChallengeB; }
    int TotalStars() const override { return TimeStars() + ChallengeA() + ChallengeB(); }
    HighScores::LevelResult Update(int timeStars, bool challengeA, bool challengeB,
                                   const HighScores::LevelResult& result) override;

private:
    std::shared_ptr<FolderWorkshopItem> Self() const {
        return std::const_pointer_cast<FolderWorkshopItem>(shared_from_this());
    }
    static std::string FilesName(int revision) { return "files" + std::to_string(revision); }
    std::filesystem::path FilesOf(int revision) const { return _folder / FilesName(revision); }
    /// The path of a name in the item's folder, relative to the workshop's.
    std::filesystem::path Relative(const std::filesystem::path& name) const;
    void Store(Record record);
    void Store(const UserRecord& own);
    void ChangeChildren(std::uint64_t child, bool isUsed, ResultCallback callback);
    void SetSubscribed(bool subscribed, ResultCallback callback);

    std::filesystem::path _workshop, _folder;
    std::uint64_t _id, _user;
    std::shared_ptr<FolderPreviews> _previews;
    Record _record;
    UserRecord _own;
    int _othersFor = 0, _othersAgainst = 0;
    std::optional<FolderStamp> _votesCountedAt;
    std::uint64_t _lastWrite = 0;
};

/// Runs the work, and gives the text of what it throws.
WorkshopError Refusal(const std::function<void()>& work);
/// The same, and tells the log: for a failure that nobody else hears of.
WorkshopError Attempt(const std::function<void()>& work);

}
