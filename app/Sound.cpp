/*
 * Builds short sound clips from sine notes and noise, plays them through SDL2_mixer and keeps a
 * live engine tone running on a reserved channel. The constructor opens the device, turns the
 * synthesized clips into chunks and starts the engine channel. play and stop then work through a
 * table that ties a source to its channel and chunk, because the mixer may hand a finished channel
 * to another sound. frame sets a target pitch and gain on the game thread, and engineEffect reads
 * them through atomics on the mixer's thread. When the device did not open, no sound is started.
 */
#include "app/Sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Text.hpp"
#include "engine/Vehicle.hpp"

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr int kEngineChannel = 0;  // reserved: the live engine tone

// Frequency in Hz, start and length in seconds, gain as a plain amplitude before toPcm scales the
// clip.
struct Tone {
    float freq, start, length, gain;
};

// Soft-edged notes, so jingles do not click.
void addNotes(std::vector<float>& buf, int rate, const std::vector<Tone>& notes) {
    for (const Tone& n : notes) {
        int s0 = static_cast<int>(n.start * rate), len = static_cast<int>(n.length * rate);
        // The buffer only grows and notes are added to what is there, so they can overlap and come
        // in whatever order.
        if (static_cast<int>(buf.size()) < s0 + len) buf.resize(s0 + len, 0.0f);
        for (int i = 0; i < len; ++i) {
            float t = static_cast<float>(i) / rate;
            // The note ramps up over 8 ms, about 353 samples at 44100 Hz. The decay is tied to the
            // note's length, so long and short notes alike end near 5 percent (e^-3).
            float attack = std::min(1.0f, i / (0.008f * rate));
            float decay = std::exp(-3.0f * t / n.length);
            float ph = kTwoPi * n.freq * t;
            float v = std::sin(ph) + 0.3f * std::sin(2 * ph) + 0.12f * std::sin(3 * ph);
            buf[s0 + i] += n.gain * attack * decay * v;
        }
    }
}

std::vector<int16_t> toPcm(const std::vector<float>& f) {
    // Scales only a clip whose peak passes 0.9, which keeps overlapping notes inside 16 bits: a
    // peak of 1.2 gives k = 0.75. Quieter clips keep their level.
    float peak = 0;
    for (float v : f) peak = std::max(peak, std::fabs(v));
    float k = peak > 0.9f ? 0.9f / peak : 1.0f;
    std::vector<int16_t> out(f.size());
    for (size_t i = 0; i < f.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(f[i] * k * 32767.0f));
    return out;
}

// The engine tone is written straight into the reserved channel's stream, so its pitch can glide
// with the speed. The mixer's thread reads these; the game thread writes them.
struct EngineVoice {
    std::atomic<float> targetFreq{55.0f};
    std::atomic<float> targetGain{0.0f};
    // Touched only by the mixer's callback, so these need no atomics; the game thread sets just
    // the two targets above.
    float freq = 55.0f, gain = 0.0f, phase = 0.0f;
    unsigned noise = 12345;
};

// Overwrites the channel's stream, so the chunk looping there just keeps the callback coming. len
// is in bytes, four per stereo frame: 4096 bytes are 1024 frames.
void engineEffect(int /*chan*/, void* stream, int len, void* udata) {
    auto* v = static_cast<EngineVoice*>(udata);
    auto* s = static_cast<int16_t*>(stream);
    int frames = len / static_cast<int>(2 * sizeof(int16_t));
    float tf = v->targetFreq.load(std::memory_order_relaxed);
    float tg = v->targetGain.load(std::memory_order_relaxed);
    for (int i = 0; i < frames; ++i) {
        // Each sample closes a small part of the distance to the target, with time constants of
        // about 57 ms for pitch and 28 ms for gain. A sudden jump in gain would click.
        v->freq += (tf - v->freq) * 0.0004f;
        v->gain += (tg - v->gain) * 0.0008f;
        // Phase counts cycles from 0 to 1 and carries over between buffers, so a pitch change
        // bends the wave without a break. One subtraction is enough, as freq is far below the
        // sample rate.
        v->phase += v->freq / Sound::kRate;
        if (v->phase >= 1.0f) v->phase -= 1.0f;
        // A buzzy pulse with a little rumble: an engine, not a whistle.
        float p = v->phase;
        float saw = 2.0f * p - 1.0f;
        // High for 30 percent of the cycle and -0.43 for the rest averages about zero (0.3 -
        // 0.301), so the pulse adds next to no constant offset.
        float pulse = p < 0.3f ? 1.0f : -0.43f;
        v->noise = v->noise * 1664525u + 1013904223u;
        float rumble = ((v->noise >> 9) / 8388608.0f - 1.0f) * 0.08f;
        float x = (0.5f * saw + 0.4f * pulse + rumble) * v->gain;
        int16_t o = static_cast<int16_t>(std::clamp(x, -1.0f, 1.0f) * 20000.0f);
        s[2 * i] = o;
        s[2 * i + 1] = o;
    }
}
}  // namespace

struct Sound::Impl {
    bool open = false;
    // Kept apart from open: the subsystem can be up with no usable device, and the destructor must
    // still shut it down.
    bool audioInit = false;
    std::string problem;
    std::map<Clip, Mix_Chunk*> chunks;
    std::map<std::string, Mix_Chunk*> garage;
    std::vector<std::vector<int16_t>> pcm;  // stereo data the chunks point into
    Mix_Chunk* silence = nullptr;
    std::map<AudioSource*, std::pair<int, Mix_Chunk*>> playing;  // looping or long sounds
    EngineVoice engine;
    bool engineRunning = false;
    float master = 1.0f;
    std::map<std::string, bool> unknownClips;

    Mix_Chunk* makeChunk(const std::vector<int16_t>& mono) {
        std::vector<int16_t> st(mono.size() * 2);
        for (size_t i = 0; i < mono.size(); ++i) st[2 * i] = st[2 * i + 1] = mono[i];
        // Mix_QuickLoad_RAW does not copy the samples, so pcm must outlive the chunks. Growing pcm
        // moves the inner vectors, but their heap buffers stay where they are.
        pcm.push_back(std::move(st));
        auto& d = pcm.back();
        return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(d.data()),
                                 static_cast<Uint32>(d.size() * sizeof(int16_t)));
    }
};

Sound::Sound() : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m.problem = std::string("no audio: ") + SDL_GetError();
    } else {
        m.audioInit = true;
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0)
            m.problem = std::string("no audio device: ") + Mix_GetError();
        else
            m.open = true;
    }
    if (!m.open) {
        spdlog::warn("[sound] {}; the game plays silent", m.problem);
        return;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    if (freq != kRate || format != AUDIO_S16SYS || channels != 2) {
        // The mixer converts nothing for raw chunks: better silent than noise.
        m.problem = "the audio device refused 44.1 kHz 16-bit stereo";
        spdlog::warn("[sound] {}; the game plays silent", m.problem);
        Mix_CloseAudio();
        m.open = false;
        return;
    }
    Mix_AllocateChannels(16);
    // Keeps channel 0 out of the search that play does with -1, leaving 15 channels for clips.
    Mix_ReserveChannels(1);
    for (Clip c : {Clip::Click, Clip::Hit, Clip::Checkpoint, Clip::Win, Clip::Lose, Clip::Beep})
        m.chunks[c] = m.makeChunk(synthesize(c, kRate));
    for (const std::string& name : garageClipNames())
        m.garage[name] = m.makeChunk(synthesizeGarage(name, kRate));
    // A tenth of a second of silence, looped without end to keep the engine channel alive. If
    // registering the effect or starting the loop fails, engineRunning stays false and frame
    // returns early.
    m.silence = m.makeChunk(std::vector<int16_t>(kRate / 10, 0));
    if (m.silence && Mix_RegisterEffect(kEngineChannel, engineEffect, nullptr, &m.engine))
        m.engineRunning = Mix_PlayChannel(kEngineChannel, m.silence, -1) == kEngineChannel;
}

Sound::~Sound() {
    Impl& m = *impl_;
    if (m.open) {
        // Playback stops before the chunks are freed, and the device closes after them. The
        // samples in pcm go last, with impl_, once this body is done.
        Mix_HaltChannel(-1);
        Mix_UnregisterAllEffects(kEngineChannel);
        for (auto& [_, c] : m.chunks) Mix_FreeChunk(c);
        for (auto& [_, c] : m.garage) Mix_FreeChunk(c);
        if (m.silence) Mix_FreeChunk(m.silence);
        Mix_CloseAudio();
    }
    if (m.audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Sound::available() const {
    return impl_->open;
}
const std::string& Sound::problem() const {
    return impl_->problem;
}

Sound::Clip Sound::clipFor(const std::string& clipName) {
    std::string n = lowerAscii(clipName);
    auto has = [&](const char* w) { return n.find(w) != std::string::npos; };
    if (n.empty()) return Clip::None;
    // The first match wins, so the order decides mixed names: "WinButton" is a Click because
    // button is tested before win.
    if (has("engine") || has("motor")) return Clip::Engine;
    if (has("click") || has("btn") || has("button") || has("tap")) return Clip::Click;
    if (has("lose") || has("fail") || has("loss") || has("gameover")) return Clip::Lose;
    if (has("win") || has("complete") || has("success") || has("victory")) return Clip::Win;
    if (has("checkpoint") || has("coin") || has("reward") || has("point")) return Clip::Checkpoint;
    if (has("hit") || has("crash") || has("collision") || has("bump") || has("impact"))
        return Clip::Hit;
    if (has("beep") || has("sensor")) return Clip::Beep;
    return Clip::None;
}

std::vector<int16_t> Sound::synthesize(Clip clip, int rate) {
    std::vector<float> f;
    switch (clip) {
        case Clip::None:
        case Clip::Engine:
            return {};
        case Clip::Click:
            addNotes(f, rate, {{1600, 0, 0.035f, 0.6f}, {800, 0, 0.03f, 0.3f}});
            break;
        case Clip::Checkpoint:
            addNotes(f, rate, {{880, 0, 0.09f, 0.5f}, {1318.5f, 0.08f, 0.22f, 0.5f}});
            break;
        case Clip::Win:
            addNotes(f, rate,
                     {{523.3f, 0, 0.16f, 0.45f},
                      {659.3f, 0.13f, 0.16f, 0.45f},
                      {784.0f, 0.26f, 0.16f, 0.45f},
                      {1046.5f, 0.39f, 0.55f, 0.5f},
                      {784.0f, 0.39f, 0.55f, 0.2f}});
            break;
        case Clip::Lose:
            addNotes(f, rate,
                     {{392.0f, 0, 0.3f, 0.45f},
                      {329.6f, 0.28f, 0.3f, 0.45f},
                      {261.6f, 0.56f, 0.7f, 0.45f},
                      {246.9f, 0.56f, 0.7f, 0.2f}});
            break;
        case Clip::Beep:
            // Short and high, so a run of them reads as a rhythm, not a tone.
            addNotes(f, rate, {{2093.0f, 0, 0.06f, 0.35f}});
            break;
        case Clip::Hit: {
            // A thump under a burst of noise, both dying fast.
            int n = static_cast<int>(0.3f * rate);
            f.resize(n);
            unsigned seed = 99;
            for (int i = 0; i < n; ++i) {
                float t = static_cast<float>(i) / rate;
                seed = seed * 1664525u + 1013904223u;
                float noise = (seed >> 9) / 8388608.0f - 1.0f;
                // The phase (70 - 40t)t has the slope 70 - 80t, so the thump slides from 70 Hz
                // down to 46 Hz over its 0.3 s.
                float thump = std::sin(kTwoPi * (70.0f - 40.0f * t) * t);
                f[i] = 0.8f * thump * std::exp(-12.0f * t) + 0.5f * noise * std::exp(-25.0f * t);
            }
            break;
        }
    }
    return toPcm(f);
}

namespace {
// One figure per garage action: a base pitch, the steps above it (semitones) and how long each
// note rings. Upgrades climb, part changes swap, back falls, buying rings like coins.
struct GarageFigure {
    const char* name;
    float base;
    // Counted from base, not from the note before, and may be negative.
    std::vector<int> steps;
    // Seconds from one note's start to the next; each rings 1.6 times that, so neighbours overlap.
    float note;
};
const std::vector<GarageFigure>& garageFigures() {
    static const std::vector<GarageFigure> figures = {
        {"garage.spoilerChange", 660, {0, 5}, 0.07f},
        {"garage.frontBumperChange", 587, {0, 3}, 0.07f},
        {"garage.rearBumperChange", 523, {3, 0}, 0.07f},
        {"garage.neonChange", 880, {0, 7, 12}, 0.05f},
        {"garage.colorChange", 740, {0, 4}, 0.06f},
        {"garage.colorEquip", 740, {0, 4, 7}, 0.09f},
        {"garage.tyreChange", 392, {0, 2}, 0.08f},
        {"garage.scoofChange", 494, {0, 6}, 0.07f},
        {"garage.paintChange", 831, {4, 0}, 0.06f},
        {"garage.sidePanelChange", 440, {0, 5, 3}, 0.06f},
        {"garage.backButton", 660, {7, 0, -5}, 0.06f},
        {"garage.buyButton", 988, {0, 5, 12, 17}, 0.06f},
        {"garage.equipButton", 587, {0, 7}, 0.1f},
        {"garage.engineUpgrade", 220, {0, 4, 7, 12}, 0.08f},
        {"garage.turboUpgrade", 330, {0, 5, 10, 15}, 0.06f},
        {"garage.tyreUpgrade", 262, {0, 3, 7, 10}, 0.07f},
        {"garage.suspensionUpgrade", 294, {0, 7, 5, 12}, 0.07f},
        {"garage.nitroUpgrade", 440, {0, 12, 19, 24}, 0.05f},
        {"garage.transmissionUpgrade", 247, {0, 2, 4, 5, 7}, 0.05f},
        {"garage.brakeUpgrade", 349, {12, 7, 4, 0}, 0.07f},
    };
    return figures;
}
}  // namespace

const std::vector<std::string>& Sound::garageClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const GarageFigure& f : garageFigures()) n.push_back(f.name);
        return n;
    }();
    return names;
}

std::vector<int16_t> Sound::synthesizeGarage(const std::string& clipName, int rate) {
    for (const GarageFigure& f : garageFigures()) {
        if (clipName != f.name) continue;
        std::vector<Tone> notes;
        // Twelve steps double the pitch. "garage.spoilerChange" has base 660 and steps 0 and 5, so
        // it plays 660 Hz at 0 s and about 881 Hz at 0.07 s, each for 0.112 s.
        for (size_t i = 0; i < f.steps.size(); ++i)
            notes.push_back(
                {f.base * std::pow(2.0f, f.steps[i] / 12.0f), f.note * i, f.note * 1.6f, 0.45f});
        std::vector<float> buf;
        addNotes(buf, rate, notes);
        return toPcm(buf);
    }
    return {};
}

float Sound::engineFrequency(float speedKmh) {
    // 48 Hz at rest, 168 at 50 km/h and 336 from 120 km/h up. The absolute value gives reverse the
    // same pitch as forward.
    return 48.0f + std::min(std::fabs(speedKmh), 120.0f) * 2.4f;
}

void Sound::play(AudioSource& src) {
    Impl& m = *impl_;
    if (!m.open) return;
    Clip c = clipFor(src.clip);
    if (c == Clip::Engine) return;  // the live engine voice follows the vehicle instead
    Mix_Chunk* chunk = nullptr;
    // The exact garage name goes before the keyword match, as "garage.buyButton" would otherwise
    // sound as a plain Click.
    if (auto g = m.garage.find(src.clip); g != m.garage.end())
        chunk = g->second;
    else if (auto it = m.chunks.find(c); it != m.chunks.end())
        chunk = it->second;
    if (!chunk) {
        if (!m.unknownClips[src.clip]) {
            m.unknownClips[src.clip] = true;
            spdlog::debug("[sound] no sound made for clip \"{}\"", src.clip);
        }
        return;
    }
    // Ends what this source was already playing: its table entry is about to be replaced, and stop
    // could not find the old channel afterwards.
    stop(src);
    int ch = Mix_PlayChannel(-1, chunk, src.loop ? -1 : 0);
    if (ch < 0) return;  // every channel busy: drop it rather than cut another
    // A channel keeps the volume of its last sound, so it is set anew on each play. Volume 0.5
    // becomes 64 of MIX_MAX_VOLUME's 128.
    Mix_Volume(ch, static_cast<int>(std::lround(clamp01(src.volume) * MIX_MAX_VOLUME)));
    m.playing[&src] = {ch, chunk};
}

void Sound::stop(AudioSource& src) {
    Impl& m = *impl_;
    auto it = m.playing.find(&src);
    if (it == m.playing.end()) return;
    auto [ch, chunk] = it->second;
    // The channel may have finished and been reused by another sound since.
    if (m.open && Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
    m.playing.erase(it);
}

void Sound::update(AudioSource& src) {
    Impl& m = *impl_;
    auto it = m.playing.find(&src);
    if (it == m.playing.end() || !m.open) return;
    int v = src.mute ? 0 : static_cast<int>(std::lround(clamp01(src.volume) * MIX_MAX_VOLUME));
    Mix_Volume(it->second.first, v);
}

void Sound::setMasterVolume(float v) {
    impl_->master = clamp01(v);
    if (impl_->open)
        Mix_MasterVolume(static_cast<int>(std::lround(impl_->master * MIX_MAX_VOLUME)));
}

void Sound::haltAll() {
    Impl& m = *impl_;
    if (m.open)
        for (auto& [_, p] : m.playing)
            if (Mix_Playing(p.first) && Mix_GetChunk(p.first) == p.second) Mix_HaltChannel(p.first);
    // The keys are addresses of sources about to go away, so none may stay. The engine channel is
    // not in the table and keeps running; its gain target drops to 0 and the tone fades out.
    m.playing.clear();
    m.engine.targetGain = 0;
}

void Sound::frame(Runtime& rt) {
    Impl& m = *impl_;
    if (!m.open || !m.engineRunning) return;
    float gain = 0, speed = 0;
    Vehicle* v = Vehicle::active();
    if (v && v->engineOn && v->isActiveAndEnabled() && rt.clock.timeScale > 0) {
        speed = v->speedKmh;
        // Rises from 0.22 at rest to 0.34 at 60 km/h and above; 30 km/h gives 0.28.
        gain = 0.22f + 0.12f * std::min(std::fabs(speed), 60.0f) / 60.0f;
        if (AudioSource* src = v->engineSound) gain *= src->mute ? 0.0f : clamp01(src->volume);
        // The player's sound switch: only 1.0 lets sounds through.
        if (rt.prefs().getFloat("sound") != 1.0f) gain = 0;
    }
    m.engine.targetFreq = engineFrequency(speed);
    m.engine.targetGain = gain;
    // Forget finished one-shots so the table does not grow.
    for (auto it = m.playing.begin(); it != m.playing.end();) {
        // A finished channel, or one now playing another chunk, no longer belongs to this source.
        // Looping sounds stay listed, as their channel keeps playing.
        if (!Mix_Playing(it->second.first) || Mix_GetChunk(it->second.first) != it->second.second)
            it = m.playing.erase(it);
        else
            ++it;
    }
}
