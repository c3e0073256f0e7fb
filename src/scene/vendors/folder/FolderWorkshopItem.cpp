#include "scene/vendors/folder/FolderWorkshopItem.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"
#include "scene/vendors/folder/FolderPreviews.h"

namespace Branwick::inline Client {
namespace {

namespace fs = std::filesystem;

constexpr int MostTimeStars = 3;

// What another player's files may hold. A record written by the game takes a few kilobytes at most.
constexpr std::size_t ItemLimit = 64U << 10;
constexpr std::size_t UserLimit = 4U << 10;
constexpr std::size_t PreviewLimit = 4U << 20;
constexpr std::size_t MostTags = 16;
constexpr std::size_t LongestTag = 64;
/// More objects than a level of the largest size could place.
constexpr std::size_t MostChildren = 1024;
/// The names of players' files looked at, at most, when the votes are sought among them.
constexpr std::size_t MostUserNames = 10 * FolderWorkshopItem::MostVoters;

std::vector<std::string> BoundedTags(std::vector<std::string> tags) {
    tags.resize(std::min(tags.size(), MostTags));
    for (std::string& tag : tags)
        tag = CutShort(tag, LongestTag);
    return tags;
}

/// Far more than a model and its textures need. An item's files are looked through in one step whenever the list is
/// read, and each folder deeper down holds a descriptor open meanwhile.
constexpr std::size_t MostFiles = 4096;
constexpr int MostDepth = 8;

/// A link anywhere among the files could lead their reader to a file of the player's.
void RefuseLinks(const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw FileError(fmt::format("{} is missing", folder.string()));
    std::size_t files = 0;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_symlink())
            throw FileError(fmt::format("{} is a link, which a workshop item may not hold", entry->path().string()));
        if (++files > MostFiles)
            throw FileError(fmt::format("{} holds more than {} files", folder.string(), MostFiles));
        if (entry.depth() >= MostDepth && entry->is_directory())
            throw FileError(fmt::format("{} has folders more than {} deep", folder.string(), MostDepth));
    }
}

fs::path RelativeOf(std::uint64_t id, const fs::path& name) {
    return fs::path(std::to_string(id)) / name;
}

std::string OwnFileName(std::uint64_t user) {
    return fmt::format("{}.json", user);
}

FolderWorkshopItem::UserRecord UserOf(const std::string& text, const fs::path& file) {
    const Json user = Json::Parse(text, file.string());
    return {user.Get<bool>("subscribed"),
            static_cast<Vote>(std::clamp(user.Get<int>("vote"), 0, static_cast<int>(Vote::Negative))),
            std::clamp(user.Get<int>("timeStars"), 0, MostTimeStars),
            user.Get<bool>("challengeA"),
            user.Get<bool>("challengeB"),
            {user.Get<int>("time"), user.Get<int>("funds"), user.Get<int>("realtime")}};
}

FolderWorkshopItem::UserRecord ReadUser(const fs::path& workshop, std::uint64_t id, const fs::path& name) {
    const fs::path file = RelativeOf(id, fs::path("users") / name);
    return UserOf(Files::ReadTextBelow(workshop, file, UserLimit), workshop / file);
}

/// The player's own writes, numbered. Only the main thread writes.
std::uint64_t writes = 0;

/// Like a real service, it answers in a later frame.
template <class Callback, class Answer>
void Later(Callback callback, Answer answer) {
    if (callback)
        Runtime::Post([callback = std::move(callback), answer = std::move(answer)] { callback(answer); });
}

class NumberedAuthor final : public IWorkshopAuthor {
public:
    explicit NumberedAuthor(std::uint64_t id) : _id(id) {}
    std::uint64_t Id() const override { return _id; }
    // The folder knows players only by number; the game is played in Chinese.
    void GetName(std::function<void(const std::string&)> callback) override {
        Later(std::move(callback), fmt::format("玩家{}", _id));
    }

private:
    std::uint64_t _id;
};

}

WorkshopError Refusal(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

WorkshopError Attempt(const std::function<void()>& work) {
    WorkshopError error = Refusal(work);
    if (error)
        Log::Warning("Workshop: {}", *error);
    return error;
}

FolderWorkshopItem::FolderWorkshopItem(fs::path workshop, std::uint64_t id, std::uint64_t user,
                                       std::shared_ptr<FolderPreviews> previews)
    : _workshop(std::move(workshop)),
      _folder(_workshop / std::to_string(id)),
      _id(id),
      _user(user),
      _previews(std::move(previews)) {}

FolderWorkshopItem::Reading FolderWorkshopItem::ReadFolder(const fs::path& workshop, std::uint64_t id,
                                                           std::uint64_t user) {
    const fs::path file = RelativeOf(id, "item.json");
    const Json item = Json::Parse(Files::ReadTextBelow(workshop, file, ItemLimit), (workshop / file).string());
    Reading reading{{item.Get<std::uint64_t>("author"), item.Get<int>("revision"),
                     static_cast<std::uint32_t>(item.Get<std::uint64_t>("updated")),
                     CutShort(item.Get("title", ""), MaxWorkshopTitleBytes),
                     CutShort(item.Get("description", ""), MaxWorkshopDescriptionBytes),
                     BoundedTags(item.GetList<std::string>("tags")), item.GetList<std::uint64_t>("children")},
                    {}};
    if (reading.Item.Children.size() > MostChildren)
        item["children"].Fail("too many objects");
    if (reading.Item.Revision > 0)
        RefuseLinks(Files::Below(workshop, RelativeOf(id, FilesName(reading.Item.Revision))));

    // The player's own file is read by its name, however many others lie beside it.
    const fs::path users = Files::Below(workshop, RelativeOf(id, "users"));
    if (const std::string own = OwnFileName(user); Files::Exists(users / own)) {
        try {
            reading.Own = ReadUser(workshop, id, own);
        } catch (const std::exception& error) {
            reading.OwnProblem = error.what();
        }
    }
    return reading;
}

FolderWorkshopItem::FolderStamp FolderWorkshopItem::StampOfVotes(const fs::path& workshop, std::uint64_t id) {
    struct stat status {};
    try {
        if (::lstat(Files::Below(workshop, RelativeOf(id, "users")).c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            return {};
    } catch (const FileError&) {
        return {};
    }
    return {static_cast<std::int64_t>(status.st_ino), status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

FolderWorkshopItem::Votes FolderWorkshopItem::CountVotes(const fs::path& workshop, std::uint64_t id, std::uint64_t user,
                                                         const std::atomic<bool>* stop) {
    // On a busy machine, at the low priority that counting has, a thousand files can take seconds, for which the
    // frame, or the game's end, would otherwise wait.
    const auto stopped = [stop] { return stop && *stop; };
    Votes votes{.Stamp = StampOfVotes(workshop, id)};
    if (votes.Stamp == FolderStamp{})
        return votes;
    // Anybody may put a great many files there: only so many names are gathered, and nothing more is asked of them
    // until one is read.
    const fs::path own = OwnFileName(user);
    std::vector<fs::path> names;
    std::error_code failed;
    for (fs::directory_iterator entry(workshop / RelativeOf(id, "users"), failed), end;
         !failed && entry != end && names.size() < MostUserNames && !stopped(); entry.increment(failed))
        if (entry->path().extension() == ".json" && entry->path().filename() != own)
            names.push_back(entry->path().filename());
    std::ranges::sort(names);
    // Each file is opened in the folder opened once, rather than by the whole way from the workshop's.
    std::optional<Files::FolderBelow> users;
    try {
        users.emplace(workshop, RelativeOf(id, "users"));
    } catch (const FileError& error) {
        votes.Unread = names.size();
        votes.FirstProblem = error.what();
        names.clear();
    }
    for (const fs::path& file : names) {
        if (stopped())
            break;
        if (++votes.Others > MostVoters)
            continue;
        try {
            const Vote verdict =
                UserOf(users->ReadText(file, UserLimit), workshop / RelativeOf(id, fs::path("users") / file)).Verdict;
            votes.For += verdict == Vote::Positive;
            votes.Against += verdict == Vote::Negative;
        } catch (const std::exception& error) {
            if (votes.Unread++ == 0)
                votes.FirstProblem = error.what();
        }
    }
    // A folder taken away while it was read, and put back as it was, would keep what little was read of it.
    if (StampOfVotes(workshop, id) != votes.Stamp)
        votes.Stamp = ChangedMeanwhile;
    return votes;
}

void FolderWorkshopItem::Take(Reading reading) {
    _record = std::move(reading.Item);
    _own = reading.Own;
    if (!reading.OwnProblem.empty())
        Log::Warning("Workshop: the player's own file of item {} cannot be read: {}", _id, reading.OwnProblem);
}

void FolderWorkshopItem::Take(const Votes& votes) {
    _othersFor = votes.For;
    _othersAgainst = votes.Against;
    _votesCountedAt = votes.Stamp;
    // Said once for each count, however many files there are.
    if (votes.Unread > 0)
        Log::Warning("Workshop: {} of the players' files of item {} cannot be read, such as {}", votes.Unread, _id,
                     votes.FirstProblem);
    if (votes.Others > MostVoters)
        Log::Warning("Workshop: only {} of the {} votes for item {} are counted", MostVoters, votes.Others, _id);
}

std::uint64_t FolderWorkshopItem::WritesSoFar() {
    return writes;
}

void FolderWorkshopItem::Read() {
    Take(ReadFolder(_workshop, _id, _user));
    Take(CountVotes(_workshop, _id, _user));
}

fs::path FolderWorkshopItem::Relative(const fs::path& name) const {
    return RelativeOf(_id, name);
}

void FolderWorkshopItem::Store(Record record) {
    if (record.Author != _user)
        throw std::runtime_error("The item belongs to another player.");
    JsonWriter json;
    json.BeginObject()
        .Member("author", record.Author)
        .Member("revision", record.Revision)
        .Member("updated", record.TimeUpdated);
    json.Member("title", record.Title)
        .Member("description", record.Description)
        .List("tags", record.Tags)
        .List("children", record.Children);
    Files::WriteBelow(_workshop, Relative("item.json"), json.EndObject().Text());
    _record = std::move(record);
    _lastWrite = ++writes;
}

void FolderWorkshopItem::Store(const UserRecord& own) {
    JsonWriter json;
    json.BeginObject().Member("subscribed", own.IsSubscribed).Member("vote", static_cast<int>(own.Verdict));
    json.Member("timeStars", own.TimeStars).Member("challengeA", own.ChallengeA).Member("challengeB", own.ChallengeB);
    json.Member("time", own.Result.Time).Member("funds", own.Result.Funds).Member("realtime", own.Result.Realtime);
    Files::WriteBelow(_workshop, Relative("users") / OwnFileName(_user), json.EndObject().Text());
    _own = own;
    _lastWrite = ++writes;
}

void FolderWorkshopItem::Create() {
    Store(Record{.Author = _user});
}

void FolderWorkshopItem::Submit(const Submission& submission) {
    if (_record.Author != _user)
        throw std::runtime_error("The item belongs to another player.");
    const int previous = _record.Revision;
    // The number is read from a file anyone can edit, and must not overflow.
    if (previous == std::numeric_limits<int>::max())
        throw std::runtime_error("The item cannot be revised any more.");
    const fs::path target = Relative(FilesName(previous + 1));
    // Removing does not follow links below the folder it is given.
    fs::remove_all(Files::Below(_workshop, target));
    for (const std::string& name : submission.Files) {
        const fs::path relative = fs::path(name).lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
            throw FileError(name + " lies outside the item's folder");
        Files::WriteBelow(_workshop, target / relative, Files::ReadBytes(submission.Folder / relative));
    }
    if (const fs::path picture = Folders::Cache() / "screenshot.png"; Files::Exists(picture))
        Files::WriteBelow(_workshop, Relative("preview.png"), Files::ReadBytes(picture, PreviewLimit));

    Store(Record{_user, previous + 1, static_cast<std::uint32_t>(Clock::UnixTime()),
                 CutShort(submission.Title, MaxWorkshopTitleBytes),
                 CutShort(submission.Description, MaxWorkshopDescriptionBytes), BoundedTags(submission.Tags),
                 _record.Children});
    Attempt([&] { fs::remove_all(Files::Below(_workshop, Relative(FilesName(previous)))); });
}

void FolderWorkshopItem::GetChildren(ChildrenCallback callback) {
    Later(std::move(callback), _record.Children);
}

void FolderWorkshopItem::AddChild(std::uint64_t id, ResultCallback callback) {
    ChangeChildren(id, true, std::move(callback));
}

void FolderWorkshopItem::RemoveChild(std::uint64_t id, ResultCallback callback) {
    ChangeChildren(id, false, std::move(callback));
}

void FolderWorkshopItem::ChangeChildren(std::uint64_t child, bool isUsed, ResultCallback callback) {
    Record record = _record;
    std::erase(record.Children, child);
    if (isUsed)
        record.Children.push_back(child);
    Later(std::move(callback), Attempt([&] { Store(record); }));
}

// The caller reports a failure it is told of; the log has it once.
void FolderWorkshopItem::SetSubscribed(bool subscribed, ResultCallback callback) {
    UserRecord own = _own;
    own.IsSubscribed = subscribed;
    const auto store = [&] { Store(own); };
    if (!callback)
        return static_cast<void>(Attempt(store));
    Later(std::move(callback), Refusal(store));
}

std::shared_ptr<IWorkshopAuthor> FolderWorkshopItem::Author() const {
    return std::make_shared<NumberedAuthor>(_record.Author);
}

float FolderWorkshopItem::Rating() const {
    const int votesFor = _othersFor + (_own.Verdict == Vote::Positive);
    const int votes = votesFor + _othersAgainst + (_own.Verdict == Vote::Negative);
    return votes == 0 ? 0 : static_cast<float>(votesFor) / static_cast<float>(votes);
}

void FolderWorkshopItem::GetTexture(int width, int height, std::function<void(const TextureRef&)> callback) {
    _previews->Get(_workshop, Relative("preview.png"), {width, height}, std::move(callback));
}

void FolderWorkshopItem::GetVote(std::function<void(Vote)> callback) {
    Later(std::move(callback), _own.Verdict);
}

void FolderWorkshopItem::SetVote(Vote vote, std::function<void(Vote)> callback) {
    UserRecord own = _own;
    own.Verdict = vote;
    Attempt([&] { Store(own); });
    GetVote(std::move(callback));
}

HighScores::LevelResult FolderWorkshopItem::Update(int timeStars, bool challengeA, bool challengeB,
                                                   const HighScores::LevelResult& result) {
    UserRecord own = _own;
    own.TimeStars = std::max(own.TimeStars, timeStars);
    own.ChallengeA |= challengeA;
    own.ChallengeB |= challengeB;
    own.Result = {std::min(own.Result.Time, result.Time), std::max(own.Result.Funds, result.Funds),
                  std::min(own.Result.Realtime, result.Realtime)};
    Attempt([&] { Store(own); });
    return own.Result;
}

}
