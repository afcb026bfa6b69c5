// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board that plays the game's sounds on the machine's audio output, through Qt
// Multimedia: the one part of the game that uses it.
#include <array>
#include <memory>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "ui/kit/sound_board.h"
#include "ui/kit/sound_voices.h"

namespace kv {
namespace {

// The game's cues last under a second and a half: one that still plays after three has hung.
constexpr int kHungAfterMs = 3000;

// A cue's voice on the audio output: a Qt sound effect, loaded once.
class EffectVoice : public Voice {
  public:
    // `told`: shared by the cue's voices, so a file is told of once however many load it.
    EffectVoice(const QString& file, const QAudioDevice& output, std::shared_ptr<bool> told)
        : effect_(output) {
        // A file that passed the game's check but still cannot be decoded is told of once,
        // and stays silent.
        QObject::connect(&effect_, &QSoundEffect::statusChanged, &effect_, [this, file, told] {
            if (effect_.status() == QSoundEffect::Error && !*told) {
                *told = true;
                qWarning(
                    "Kestrelvaine: the sound file %s could not be decoded; that sound "
                    "stays silent",
                    qUtf8Printable(file));
            }
        });
        effect_.setSource(QUrl::fromLocalFile(file));
    }

    void start() override { effect_.play(); }
    void stop() override { effect_.stop(); }
    bool playing() const override { return effect_.isPlaying(); }
    bool failed() const override { return effect_.status() == QSoundEffect::Error; }
    void set_level(double level) override { effect_.setVolume(static_cast<float>(level)); }

  private:
    QSoundEffect effect_;
};

// Plays each sound on its own voices (CueVoices): a cue played again while it still sounds
// overlaps or starts over cleanly, and a voice whose output failed or hung is made anew.
class EffectsBoard : public SoundBoard {
  public:
    EffectsBoard(const QStringList& files, const QAudioDevice& output) {
        clock_.start();
        for (std::size_t i = 0; i < cues_.size() && i < std::size_t(files.size()); ++i) {
            const QString file = files.at(static_cast<qsizetype>(i));
            if (file.isEmpty()) {
                continue;
            }
            auto told = std::make_shared<bool>(false);
            cues_[i] = std::make_unique<CueVoices>(
                [file, output, told]() -> std::unique_ptr<Voice> {
                    return std::make_unique<EffectVoice>(file, output, told);
                },
                kHungAfterMs);
        }
    }

    void play(Sound sound) override {
        if (CueVoices* cue = cues_[static_cast<std::size_t>(sound)].get()) {
            cue->play(clock_.elapsed());
        }
    }

    void set_level(double level) override {
        for (const auto& cue : cues_) {
            if (cue != nullptr) {
                cue->set_level(level);
            }
        }
    }

  private:
    QElapsedTimer clock_;
    std::array<std::unique_ptr<CueVoices>, std::size(kSounds)> cues_;
};

// Swallows what the sound system says while it looks for an output: on a machine without
// one (no sound server, a headless run) it complains, and silence is all that follows.
void hush(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

std::unique_ptr<SoundBoard> make_effects_board(const QStringList& files) {
    const QtMessageHandler before = qInstallMessageHandler(hush);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(before);
    if (output.isNull()) {
        return nullptr;
    }
    return std::make_unique<EffectsBoard>(files, output);
}

}  // namespace kv
