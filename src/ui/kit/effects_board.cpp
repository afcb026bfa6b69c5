// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board that plays the game's sounds on the machine's audio output, through Qt
// Multimedia: the one part of the game that uses it.
#include <array>
#include <memory>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "ui/kit/sound_board.h"

namespace kv {
namespace {

// Plays each sound from its own effect, loaded once; a sound played again while it still
// sounds starts over.
class EffectsBoard : public SoundBoard {
  public:
    EffectsBoard(const QStringList& files, const QAudioDevice& output) {
        for (std::size_t i = 0; i < effects_.size() && i < std::size_t(files.size()); ++i) {
            const QString& file = files.at(static_cast<qsizetype>(i));
            if (file.isEmpty()) {
                continue;
            }
            auto effect = std::make_unique<QSoundEffect>(output);
            QSoundEffect* shown = effect.get();
            // A file that passed the game's check but still cannot be decoded is told of once,
            // and stays silent.
            QObject::connect(shown, &QSoundEffect::statusChanged, shown, [shown, file] {
                if (shown->status() == QSoundEffect::Error) {
                    qWarning(
                        "Kestrelvaine: the sound file %s could not be decoded; that sound "
                        "stays silent",
                        qUtf8Printable(file));
                }
            });
            effect->setSource(QUrl::fromLocalFile(file));
            effects_[i] = std::move(effect);
        }
    }

    void play(Sound sound) override {
        QSoundEffect* effect = effects_[static_cast<std::size_t>(sound)].get();
        if (effect != nullptr && effect->status() != QSoundEffect::Error) {
            effect->play();
        }
    }

    void set_level(double level) override {
        for (const auto& effect : effects_) {
            if (effect != nullptr) {
                effect->setVolume(static_cast<float>(level));
            }
        }
    }

  private:
    std::array<std::unique_ptr<QSoundEffect>, std::size(kSounds)> effects_;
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
