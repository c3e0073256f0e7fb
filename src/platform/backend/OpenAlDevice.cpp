/*
 * Plays sound clips through OpenAL. StartSoundDevice opens the default device and gives the mixer
 * an OpenAlDevice; Start then finds or makes the clip's buffer, generates a source and wraps both
 * in a voice, which its holder steers with Apply. Shared pointers run from voice to buffer to
 * connection, and the OpenAL calls rely on the context that Connection made current.
 */
#include "platform/backend/OpenAlDevice.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <span>

namespace Branwick {
namespace {

/// The open device. Buffers and voices share it, so it closes after the last of them.
class Connection {
public:
    Connection() : _device(alcOpenDevice(nullptr)), _context(_device ? alcCreateContext(_device, nullptr) : nullptr) {
        if (_context)
            alcMakeContextCurrent(_context);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // A context must not be current when it is destroyed, and a device cannot close while it
        // still has contexts, so the order is release, destroy, close.
        if (_context && alcGetCurrentContext() == _context)
            alcMakeContextCurrent(nullptr);
        if (_context)
            alcDestroyContext(_context);
        if (_device)
            alcCloseDevice(_device);
    }

    bool IsOpen() const { return _context != nullptr; }

private:
    // Declared before _context, whose initialiser reads it.
    ALCdevice* _device;
    ALCcontext* _context;
};

/// The device's copy of a clip.
class Buffer {
public:
    Buffer(std::shared_ptr<Connection> connection, const SoundClip& clip) : _connection(std::move(connection)) {
        alGenBuffers(1, &_name);
        // Anything but two channels is taken as mono. The size counts bytes: 1000 samples of 16
        // bits are 2000. OpenAL copies the data, so the clip need not outlive the buffer.
        alBufferData(_name, clip.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.Samples.data(),
                     static_cast<ALsizei>(std::span(clip.Samples).size_bytes()), clip.SampleRate);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &_name); }

    ALuint Name() const { return _name; }

private:
    std::shared_ptr<Connection> _connection;
    ALuint _name = 0;
};

class OpenAlVoice final : public Voice {
public:
    // The buffer goes in before the offset, which is a place within it. Apply comes last, since it
    // may start the source.
    OpenAlVoice(ALuint source, std::shared_ptr<Buffer> buffer, float time, const VoiceSettings& settings)
        : _source(source), _buffer(std::move(buffer)) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer->Name()));
        alSourcef(_source, AL_SEC_OFFSET, time);
        _startTime = time;
        Apply(settings);
    }
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    // This body runs before _buffer is released; OpenAL refuses to delete a buffer that a source
    // still holds.
    ~OpenAlVoice() override { alDeleteSources(1, &_source); }

    void Apply(const VoiceSettings& settings) override {
        alSourcef(_source, AL_GAIN, settings.Gain);
        alSourcei(_source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);

        // OpenAL has no pitch of 0: the source is paused instead.
        const ALint state = State();
        // Playing a source that already plays would start it over, so that state is left out. So
        // is the stopped one: new settings do not revive a finished voice.
        if (settings.Pitch > 0) {
            alSourcef(_source, AL_PITCH, settings.Pitch);
            if (state == AL_INITIAL || state == AL_PAUSED)
                alSourcePlay(_source);
        } else if (state == AL_PLAYING) {
            // A voice started with a pitch of 0 is still AL_INITIAL and waits untouched until its
            // pitch rises.
            alSourcePause(_source);
        }
    }

    float Time() const override {
        float seconds = _startTime;
        // Before the first play the answer is the start time that was asked for.
        if (State() != AL_INITIAL)
            alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

    bool IsFinished() const override { return State() == AL_STOPPED; }

private:
    ALint State() const {
        // If the query fails this value stands, and the voice counts as finished.
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state;
    }

    ALuint _source;
    std::shared_ptr<Buffer> _buffer;
    float _startTime = 0;
};

class OpenAlDevice final : public SoundDevice {
public:
    explicit OpenAlDevice(std::shared_ptr<Connection> connection) : _connection(std::move(connection)) {}

    std::unique_ptr<Voice> Start(const SoundRef& clip, float time, const VoiceSettings& settings) override {
        std::shared_ptr<Buffer> buffer = BufferOf(clip);
        ALuint source = 0;
        // Clears any older error, so that the check below speaks of alGenSources alone.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            return nullptr;
        return std::make_unique<OpenAlVoice>(source, std::move(buffer), time, settings);
    }

private:
    std::shared_ptr<Buffer> BufferOf(const SoundRef& clip) {
        // A voice still playing a dropped clip keeps the buffer alive through its own pointer.
        std::erase_if(_buffers, [](const auto& entry) { return entry.first.expired(); });
        std::shared_ptr<Buffer>& buffer = _buffers[clip];
        if (!buffer)
            buffer = std::make_shared<Buffer>(_connection, *clip);
        return buffer;
    }

    std::shared_ptr<Connection> _connection;
    // Weak keys let clips die while cached. Ordering by owner stays stable after a clip expires,
    // which the map needs.
    std::map<std::weak_ptr<const SoundClip>, std::shared_ptr<Buffer>, std::owner_less<>> _buffers;
};

}  // namespace

bool StartSoundDevice() {
    auto connection = std::make_shared<Connection>();
    if (!connection->IsOpen()) {
        Log::Info("There is no sound device; the game runs silent.");
        return false;
    }
    Mixer::SetDevice(std::make_unique<OpenAlDevice>(std::move(connection)));
    return true;
}

}  // namespace Branwick
