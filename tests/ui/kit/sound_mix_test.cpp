// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game's cues sound together and again: no two of the shipped cues clip at full
// volume, and a cue's voices overlap, start over and recover from an output that failed or
// hung, so that every cue plays every time.
#include "ui/kit/sound_voices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>

#include "ui/kit/app_paths.h"
#include "ui/kit/sound_board.h"

namespace kv {
namespace {

// The loudest sample of a 16-bit PCM WAV file, as a part of full scale (32768).
double peak_of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << path.toStdString() << " cannot be read";
        return 0;
    }
    const QByteArray bytes = file.readAll();
    auto u32 = [&bytes](qsizetype at) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
               std::uint32_t(b[3]) << 24;
    };
    int bits = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype length = u32(at + 4);
        if (id == "fmt ") {
            bits = static_cast<unsigned char>(bytes[at + 8 + 14]);
        } else if (id == "data") {
            EXPECT_EQ(bits, 16) << path.toStdString();
            int loudest = 0;
            for (qsizetype i = at + 8; i + 1 < at + 8 + length && i + 1 < bytes.size(); i += 2) {
                const auto sample =
                    static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                              static_cast<unsigned char>(bytes[i + 1]) << 8);
                loudest = std::max(loudest, std::abs(int(sample)));
            }
            return loudest / 32768.0;
        }
        at += 8 + length + (length % 2);
    }
    ADD_FAILURE() << path.toStdString() << " has no sound data";
    return 0;
}

TEST(SoundMix, NoTwoCuesTogetherClipAtFullVolume) {
    const QDir folder(sounds_folder());
    std::vector<double> peaks;
    for (Sound sound : kSounds) {
        peaks.push_back(peak_of(folder.filePath(sound_file(sound))));
    }
    EXPECT_DOUBLE_EQ(sound_level(100), 1.0) << "full volume plays the files as they are";
    // Each with every other, and with itself: a cue played again while it sounds.
    for (std::size_t a = 0; a < peaks.size(); ++a) {
        for (std::size_t b = a; b < peaks.size(); ++b) {
            SCOPED_TRACE(sound_file(kSounds[a]).toStdString() + " with " +
                         sound_file(kSounds[b]).toStdString());
            EXPECT_LT(peaks[a] + peaks[b], 1.0);
        }
    }
}

// --- a cue's voices ------------------------------------------------------------------------

// What was done with a voice, and what the test makes it do; kept by the test, since the cue
// lets go of a voice it replaces.
struct VoiceLog {
    int starts = 0;
    int stops = 0;
    bool sounding = false;
    bool broken = false;
    double level = -1;
};

struct FakeVoice : Voice {
    explicit FakeVoice(std::shared_ptr<VoiceLog> kept) : log(std::move(kept)) {}
    void start() override {
        ++log->starts;
        log->sounding = true;
    }
    void stop() override {
        ++log->stops;
        log->sounding = false;
    }
    bool playing() const override { return log->sounding; }
    bool failed() const override { return log->broken; }
    void set_level(double to) override { log->level = to; }

    std::shared_ptr<VoiceLog> log;
};

class CueVoicesTest : public ::testing::Test {
  protected:
    static constexpr int kHungAfterMs = 3000;

    std::unique_ptr<CueVoices> make_cue(int count = 2) {
        return std::make_unique<CueVoices>(
            [this]() -> std::unique_ptr<Voice> {
                voices.push_back(std::make_shared<VoiceLog>());
                return std::make_unique<FakeVoice>(voices.back());
            },
            kHungAfterMs, count);
    }
    // Every start of every voice made so far.
    int starts() const {
        int total = 0;
        for (const auto& v : voices) {
            total += v->starts;
        }
        return total;
    }

    std::vector<std::shared_ptr<VoiceLog>> voices;
};

TEST_F(CueVoicesTest, QuickPressesEachStartTheCue) {
    std::unique_ptr<CueVoices> cue = make_cue();
    ASSERT_EQ(voices.size(), 2u) << "the voices are made at once, to load before they play";
    // Sixteen quick presses, 40 ms apart: each one starts the cue, on a free voice while there
    // is one, else on the one that started first.
    for (int press = 0; press < 16; ++press) {
        cue->play(press * 40);
    }
    EXPECT_EQ(starts(), 16);
    EXPECT_EQ(voices[0]->starts, 8);
    EXPECT_EQ(voices[1]->starts, 8);
    EXPECT_EQ(cue->voices_made(), 2) << "nothing had failed or hung";
    // A voice started over is stopped first, so it begins from the start of its cue.
    EXPECT_EQ(voices[0]->stops + voices[1]->stops, 14);
}

TEST_F(CueVoicesTest, AVoiceThatHungOrFailedIsMadeAnew) {
    struct Case {
        const char* what;
        void (*trouble)(VoiceLog&);
    };
    const Case cases[] = {
        {"still playing long after it started", [](VoiceLog&) {}},
        {"failed after it had sounded",
         [](VoiceLog& v) {
             v.sounding = false;
             v.broken = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        voices.clear();
        std::unique_ptr<CueVoices> cue = make_cue(1);
        cue->set_level(0.4);
        cue->play(0);
        c.trouble(*voices[0]);
        // Six later tries, 5 s apart: each is heard, from a new voice once the old one is gone.
        for (int attempt = 1; attempt <= 6; ++attempt) {
            const int before = starts();
            cue->play(attempt * 5000);
            EXPECT_EQ(starts(), before + 1) << "attempt " << attempt;
            voices.back()->sounding = false;  // the new voice plays its cue to the end
        }
        EXPECT_EQ(voices.size(), 2u) << "one new voice, which went on playing";
        EXPECT_DOUBLE_EQ(voices.back()->level, 0.4) << "the new voice at the player's level";
    }
}

TEST_F(CueVoicesTest, AVoiceStillWithinItsCueIsNotTakenForHung) {
    std::unique_ptr<CueVoices> cue = make_cue(1);
    cue->play(0);
    cue->play(kHungAfterMs - 1);  // still sounding: started over, not replaced
    EXPECT_EQ(cue->voices_made(), 1);
    EXPECT_EQ(voices[0]->starts, 2);
}

TEST_F(CueVoicesTest, AFileThatNeverSoundedIsNotLoadedAgainAndAgain) {
    std::unique_ptr<CueVoices> cue = make_cue(1);
    voices[0]->broken = true;  // its file could not be decoded
    for (int attempt = 0; attempt < 5; ++attempt) {
        cue->play(attempt * 5000);
    }
    EXPECT_EQ(cue->voices_made(), 1);
    EXPECT_EQ(starts(), 0);
}

}  // namespace
}  // namespace kv
