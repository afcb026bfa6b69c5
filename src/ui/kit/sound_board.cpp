// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/sound_board.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ui/kit/app_paths.h"
#include "ui/kit/settings.h"

namespace kv {

namespace {

class Silence : public SoundBoard {
  public:
    void play(Sound) override {}
};

Silence& silence() {
    static Silence board;
    return board;
}

SoundBoard* in_use = nullptr;

// The board start_sound() made, deleted as the application object goes: it holds the audio
// output, which must be let go of while Qt still runs.
std::unique_ptr<SoundBoard>& made_board() {
    static std::unique_ptr<SoundBoard> board;
    return board;
}

void let_go_of_made_board() {
    if (in_use == made_board().get()) {
        in_use = nullptr;
    }
    made_board().reset();
}

void follow_the_volume() {
    static bool following = false;
    if (following || QCoreApplication::instance() == nullptr) {
        return;
    }
    following = true;
    QObject::connect(&Settings::current(), &Settings::changed, &Settings::current(), [] {
        sound_board().set_level(sound_level(Settings::current().get().volume));
    });
}

std::uint32_t le32(const QByteArray& bytes, qsizetype at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

std::uint16_t le16(const QByteArray& bytes, qsizetype at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

}  // namespace

QString sound_file(Sound sound) {
    switch (sound) {
        case Sound::card_played:
            return QStringLiteral("card-played.wav");
        case Sound::mana_gained:
            return QStringLiteral("mana-gained.wav");
        case Sound::hit:
            return QStringLiteral("hit.wav");
        case Sound::mage_falls:
            return QStringLiteral("mage-falls.wav");
        case Sound::victory:
            return QStringLiteral("victory.wav");
        case Sound::defeat:
            return QStringLiteral("defeat.wav");
        case Sound::slide:
            return QStringLiteral("slide.wav");
        case Sound::refused:
            return QStringLiteral("refused.wav");
    }
    return {};
}

SoundBoard& sound_board() {
    return in_use != nullptr ? *in_use : silence();
}

SoundBoard* set_sound_board(SoundBoard* board) {
    SoundBoard* was = in_use;
    in_use = board;
    follow_the_volume();
    if (board != nullptr && QCoreApplication::instance() != nullptr) {
        board->set_level(sound_level(Settings::current().get().volume));
    }
    return was;
}

void play_sound(Sound sound) {
    if (in_use == nullptr) {
        return;
    }
    const Preferences& p = Settings::current().get();
    if (!p.muted && p.volume > 0) {
        in_use->play(sound);
    }
}

double sound_level(int volume) {
    if (volume <= 0) {
        return 0.0;
    }
    const double decibels = (std::min(volume, 100) - 100) * 0.4;
    return std::pow(10.0, decibels / 20.0);
}

QString sound_file_problem(const QString& path) {
    // Looked at before it is opened: a FIFO would hold the game until something wrote to it.
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringLiteral("missing");
    }
    if (!info.isFile()) {
        return QStringLiteral("not a file");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return QStringLiteral("unreadable");
    }
    // The effects are short: a file many times their size is no sound of the game's.
    constexpr qint64 kMostBytes = 8 * 1024 * 1024;
    const qint64 size = file.size();
    if (size > kMostBytes) {
        return QStringLiteral("too large");
    }
    // Only the headers are read: the RIFF header, each chunk's id and length, and the format.
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        return QStringLiteral("not a WAV file");
    }
    bool format_ok = false;
    bool format_seen = false;
    // The chunks after the header, each an id, a length and its bytes (padded to even).
    for (qint64 at = 12; at + 8 <= size;) {
        const QByteArray head = file.seek(at) ? file.read(8) : QByteArray();
        if (head.size() < 8) {
            return QStringLiteral("unreadable");
        }
        const QByteArray id = head.left(4);
        const qint64 length = le32(head, 4);
        const qint64 body = at + 8;
        if (length > size - body) {
            return QStringLiteral("cut short");
        }
        if (id == "fmt ") {
            if (length < 16) {
                return QStringLiteral("damaged");
            }
            const QByteArray fmt = file.read(16);
            if (fmt.size() < 16) {
                return QStringLiteral("unreadable");
            }
            const std::uint16_t encoding = le16(fmt, 0);
            const std::uint16_t channels = le16(fmt, 2);
            const std::uint32_t rate = le32(fmt, 4);
            const std::uint16_t bits = le16(fmt, 14);
            format_seen = true;
            format_ok = (encoding == 1 || encoding == 0xFFFE) && channels >= 1 && channels <= 2 &&
                        rate >= 8000 && rate <= 192000 &&
                        (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            if (!format_ok) {
                return QStringLiteral("not of PCM samples");
            }
        } else if (id == "data") {
            if (!format_seen) {
                return QStringLiteral("damaged");
            }
            return length > 0 ? QString() : QStringLiteral("empty");
        }
        at = body + length + (length % 2);
    }
    return format_seen ? QStringLiteral("without sound data") : QStringLiteral("damaged");
}

void start_sound(const QString& folder_path) {
    const QDir folder(folder_path);
    if (folder_path.isEmpty() || !folder.exists()) {
        qWarning("Kestrelvaine: no sounds folder was found; the game plays no sound");
        return;
    }
    QStringList files;
    bool any = false;
    for (Sound sound : kSounds) {
        const QString path = folder.filePath(sound_file(sound));
        const QString problem = sound_file_problem(path);
        if (problem.isEmpty()) {
            files << path;
            any = true;
        } else {
            qWarning("Kestrelvaine: the sound file %s is %s; that sound stays silent",
                     qUtf8Printable(QDir::toNativeSeparators(path)), qUtf8Printable(problem));
            files << QString();
        }
    }
    if (!any) {
        return;
    }
    std::unique_ptr<SoundBoard> board = make_effects_board(files);
    if (board == nullptr) {
        return;  // no audio output: silence, and nothing is wrong
    }
    let_go_of_made_board();
    made_board() = std::move(board);
    set_sound_board(made_board().get());
    static bool let_go_at_the_end = false;
    if (!let_go_at_the_end) {
        let_go_at_the_end = true;
        qAddPostRoutine(let_go_of_made_board);
    }
}

}  // namespace kv
