#include "scene/vendors/folder/FolderWorkshopItem.h"

#include <algorithm>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"

namespace Branwick::inline Client {
namespace {

namespace fs = std::filesystem;

constexpr int MostTimeStars = 3;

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

WorkshopError Attempt(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& error) {
        Log::Warning("Workshop: {}", error.what());
        return error.what();
    }
}

FolderWorkshopItem::FolderWorkshopItem(fs::path folder, std::uint64_t id, std::uint64_t user)
    : _folder(std::move(folder)), _id(id), _user(user) {}

void FolderWorkshopItem::Read() {
    const Json item = Json::Load(_folder / "item.json");
    _record = {item.Get<std::uint64_t>("author"),
               item.Get<int>("revision"),
               static_cast<std::uint32_t>(item.Get<std::uint64_t>("updated")),
               item.Get("title", ""),
               item.Get("description", ""),
               item.GetList<std::string>("tags"),
               item.GetList<std::uint64_t>("children")};

    _othersFor = _othersAgainst = 0;
    for (const fs::path& file : Files::List(_folder / "users", ".json")) {
        UserRecord user;
        Attempt([&] { user = ReadUser(file); });
        if (file.stem() == std::to_string(_user)) {
            _own = user;
        } else {
            _othersFor += user.Verdict == Vote::Positive;
            _othersAgainst += user.Verdict == Vote::Negative;
        }
    }
}

FolderWorkshopItem::UserRecord FolderWorkshopItem::ReadUser(const fs::path& file) {
    const Json user = Json::Load(file);
    return {user.Get<bool>("subscribed"),
            static_cast<Vote>(std::clamp(user.Get<int>("vote"), 0, static_cast<int>(Vote::Negative))),
            std::clamp(user.Get<int>("timeStars"), 0, MostTimeStars),
            user.Get<bool>("challengeA"),
            user.Get<bool>("challengeB"),
            {user.Get<int>("time"), user.Get<int>("funds"), user.Get<int>("realtime")}};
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
    Files::Write(_folder / "item.json", json.EndObject().Text());
    _record = std::move(record);
}

void FolderWorkshopItem::Store(const UserRecord& own) {
    JsonWriter json;
    json.BeginObject().Member("subscribed", own.IsSubscribed).Member("vote", static_cast<int>(own.Verdict));
    json.Member("timeStars", own.TimeStars).Member("challengeA", own.ChallengeA).Member("challengeB", own.ChallengeB);
    json.Member("time", own.Result.Time).Member("funds", own.Result.Funds).Member("realtime", own.Result.Realtime);
    Files::Write(_folder / "users" / fmt::format("{}.json", _user), json.EndObject().Text());
    _own = own;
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
    const fs::path target = FilesOf(previous + 1);
    fs::remove_all(target);
    for (const std::string& name : submission.Files) {
        const fs::path relative = fs::path(name).lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
            throw FileError(name + " lies outside the item's folder");
        Files::Write(target / relative, Files::ReadBytes(submission.Folder / relative));
    }
    if (const fs::path picture = Folders::Cache() / "screenshot.png"; Files::Exists(picture))
        Files::Write(Url(), Files::ReadBytes(picture));

    Store(Record{_user, previous + 1, static_cast<std::uint32_t>(Clock::UnixTime()), submission.Title,
                 submission.Description, submission.Tags, _record.Children});
    std::error_code ignored;
    fs::remove_all(FilesOf(previous), ignored);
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

void FolderWorkshopItem::SetSubscribed(bool subscribed, ResultCallback callback) {
    UserRecord own = _own;
    own.IsSubscribed = subscribed;
    Later(std::move(callback), Attempt([&] { Store(own); }));
}

std::shared_ptr<IWorkshopAuthor> FolderWorkshopItem::Author() const {
    return std::make_shared<NumberedAuthor>(_record.Author);
}

float FolderWorkshopItem::Rating() const {
    const int votesFor = _othersFor + (_own.Verdict == Vote::Positive);
    const int votes = votesFor + _othersAgainst + (_own.Verdict == Vote::Negative);
    return votes == 0 ? 0 : static_cast<float>(votesFor) / static_cast<float>(votes);
}

void FolderWorkshopItem::GetTexture(std::function<void(const TextureRef&)> callback) {
    std::optional<Bitmap> picture;
    if (Files::Exists(Url()))
        Attempt([&] { picture = Bitmap::Decode(Files::ReadBytes(Url())); });
    Later(std::move(callback), picture ? MakeTexture(std::move(*picture), TextureFilter::Mipmapped) : nullptr);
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
