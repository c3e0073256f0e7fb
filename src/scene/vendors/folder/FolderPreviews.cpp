/*
 * Turns a picture file into a texture of the size asked for. Get answers from the kept pictures,
 * joins a request for the same picture, or queues a new one and starts a decoder if fewer than two
 * requests are being decoded. DecodeWaiting moves each request from waiting to decoding, keeps the
 * outcome and then calls everyone who asked. The lists are touched only outside the background
 * work, which gets copies of what it needs.
 */
#include "scene/vendors/folder/FolderPreviews.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/core/BackgroundTask.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace Branwick::inline Client {
namespace {

namespace fs = std::filesystem;

/// Halving averages each square of four pixels, which the last bilinear step alone would skip over.
Bitmap ShrunkTo(Bitmap picture, std::array<int, 2> size) {
    const int width = std::min(size[0], picture.Width()), height = std::min(size[1], picture.Height());
    // Stops while both sides still reach the target: 1000 × 1000 for 200 × 200 goes to 500, then
    // 250, and the last step scales that to 200.
    while (picture.Width() >= 2 * width && picture.Height() >= 2 * height)
        picture = picture.Scaled(picture.Width() / 2, picture.Height() / 2);
    if (picture.Width() != width || picture.Height() != height)
        picture = picture.Scaled(width, height);
    return picture;
}

std::size_t BytesOf(const TextureRef& picture) {
    return picture ? std::size_t(picture->Width()) * std::size_t(picture->Height()) * sizeof(Color32) : 0;
}

}

void FolderPreviews::Get(const fs::path& workshop, const fs::path& relative, std::array<int, 2> size,
                         std::function<void(const TextureRef&)> callback) {
    // Comes before the key is made, so sizes above the limit share one entry. It also keeps zeros
    // from ShrunkTo, whose loop would not end if both sides were 0.
    for (int& side : size)
        side = std::clamp(side, 1, LargestSide);
    struct stat status {};
    bool found = false;
    try {
        // lstat does not follow a link in the last place, so a link counts as no picture.
        found = ::lstat(Files::Below(workshop, relative).c_str(), &status) == 0 && S_ISREG(status.st_mode);
    } catch (const FileError& error) {
        Log::Warning("Workshop: {}", error.what());
    }
    // Posted even when the answer is known, so that no callback runs inside Get. It moves the
    // callback away and can be used only once.
    const auto answer = [&callback](const TextureRef& picture) {
        if (callback)
            Runtime::Post([callback = std::move(callback), picture] { callback(picture); });
    };
    if (!found)
        return answer(nullptr);

    const Key key{
        workshop / relative,
        {static_cast<std::int64_t>(status.st_ino), status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec},
        size};
    // A kept answer may be null: a file that failed to decode is not tried again while its entry
    // stays and its stamp is the same.
    if (const auto kept = std::ranges::find(_kept, key, &std::pair<Key, TextureRef>::first); kept != _kept.end()) {
        // Moving the entry to the front marks it as the last used. Splicing leaves the iterator
        // valid for the next line.
        _kept.splice(_kept.begin(), _kept, kept);
        return answer(kept->second);
    }
    for (std::list<Request>* requests : {&_waiting, &_decoding})
        if (const auto asked = std::ranges::find(*requests, key, &Request::Wanted); asked != requests->end())
            return asked->Callbacks.push_back(std::move(callback));
    _waiting.push_back({key, workshop, relative, {}});
    _waiting.back().Callbacks.push_back(std::move(callback));
    // Each decoder holds the request that it decodes while it waits.
    if (_decoding.size() < DecodedAtOnce)
        StartRoutine(*this, DecodeWaiting());
}

Routine FolderPreviews::DecodeWaiting() {
    while (!_waiting.empty()) {
        // A list node keeps its address when spliced, so the iterator below survives the wait
        // while Get and the other decoder change the lists.
        _decoding.splice(_decoding.end(), _waiting, std::prev(_waiting.end()));
        const auto request = std::prev(_decoding.end());
        BackgroundTask<std::optional<Bitmap>> decoding([workshop = request->Workshop, relative = request->Relative,
                                                        size = request->Wanted.Size]() -> std::optional<Bitmap> {
            GiveWayToTheFrame();
            auto picture =
                Bitmap::Decode(Files::ReadBytesBelow(workshop, relative, MostFileBytes), Bitmap::MaxPreviewPixels);
            return picture ? std::optional(ShrunkTo(std::move(*picture), size)) : std::nullopt;
        });
        co_await decoding;
        TextureRef picture;
        try {
            if (std::optional<Bitmap> decoded = decoding.Result())
                picture = MakeTexture(std::move(*decoded));
        } catch (const std::exception& error) {
            Log::Warning("Workshop: {}", error.what());
        }
        // Taken out of the list and kept before the callbacks run, since one of them may call Get
        // again and change the lists.
        Request done = std::move(*request);
        _decoding.erase(request);
        Keep(done.Wanted, picture);
        for (const auto& callback : done.Callbacks)
            if (callback)
                callback(picture);
    }
}

// Needs no search for the same key, because Get never queues one that is kept, waiting or being
// decoded.
void FolderPreviews::Keep(const Key& key, const TextureRef& picture) {
    _kept.emplace_front(key, picture);
    // Drops the least recently used from the back, but never the newest. Four pictures of 1024 ×
    // 1024 take 4 MiB each and just fit; a fifth pushes one out. Null answers take no bytes, so
    // only the count bounds them.
    while (_kept.size() > MostKept || (_kept.size() > 1 && KeptBytes() > MostKeptBytes))
        _kept.pop_back();
}

std::size_t FolderPreviews::KeptBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, picture] : _kept)
        bytes += BytesOf(picture);
    return bytes;
}

}
