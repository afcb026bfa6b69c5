// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's sound: the player's volume and mute, the check of the sound files, and setting
// the sound up on a machine without an audio output or with files missing or damaged.
#include "ui/kit/sound_board.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include "support/recording_sound_board.h"
#include "support/world.h"
#include "ui/kit/settings.h"

namespace kv {
namespace {

using testing::RecordingSoundBoard;
using testing::TempFolder;

// Puts the player's settings back as they were when the test ends.
class SoundTest : public ::testing::Test {
  protected:
    SoundTest() { Settings::current().set(Preferences{}); }

    static void set_volume(int volume, bool muted) {
        Preferences p = Settings::current().get();
        p.volume = volume;
        p.muted = muted;
        Settings::current().set(p);
    }

  private:
    ScopedPreferences kept_preferences_;
};

struct Loudness {
    int volume;
    bool muted;
    bool heard;
    double level;  // the board's level once the settings hold this
};

TEST_F(SoundTest, VolumeAndMuteApplyAtOnce) {
    RecordingSoundBoard board;
    EXPECT_NEAR(board.level, sound_level(80), 1e-9) << "a new board takes the volume at once";
    const Loudness cases[] = {
        {100, false, true, 1.0},  {80, false, true, 0.398}, {50, false, true, 0.1},
        {1, false, true, 0.0105}, {0, false, false, 0.0},   {80, true, false, 0.398},
        {100, true, false, 1.0},
    };
    for (const Loudness& c : cases) {
        SCOPED_TRACE(::testing::Message() << "volume " << c.volume << (c.muted ? ", muted" : ""));
        set_volume(c.volume, c.muted);
        board.played.clear();
        play_sound(Sound::hit);
        EXPECT_EQ(board.played.size(), c.heard ? 1u : 0u);
        EXPECT_NEAR(board.level, c.level, 0.001);
    }
}

TEST_F(SoundTest, ABoardPutAsideHearsNothingMore) {
    auto* outer = new RecordingSoundBoard;
    {
        RecordingSoundBoard inner;
        play_sound(Sound::slide);
        EXPECT_EQ(inner.played, std::vector<Sound>{Sound::slide});
    }
    play_sound(Sound::refused);
    EXPECT_EQ(outer->played, std::vector<Sound>{Sound::refused}) << "the one before is back";
    delete outer;
    play_sound(Sound::hit);  // silence again, and nothing to crash on
}

// --- the sound files ---------------------------------------------------------------------

// A WAV file's bytes: a RIFF header and the chunks given.
QByteArray riff(const QByteArray& chunks) {
    QByteArray bytes("RIFF");
    const quint32 size = static_cast<quint32>(chunks.size() + 4);
    for (int i = 0; i < 4; ++i) {
        bytes.append(static_cast<char>((size >> (8 * i)) & 0xff));
    }
    return bytes + "WAVE" + chunks;
}

QByteArray chunk(const char* id, const QByteArray& body, int claimed = -1) {
    QByteArray bytes(id, 4);
    const quint32 size = static_cast<quint32>(claimed >= 0 ? claimed : body.size());
    for (int i = 0; i < 4; ++i) {
        bytes.append(static_cast<char>((size >> (8 * i)) & 0xff));
    }
    return bytes + body;
}

// A "fmt " body: encoding, 1 channel, 22050 Hz, 16 bits.
QByteArray format(quint16 encoding) {
    const unsigned char body[16] = {static_cast<unsigned char>(encoding & 0xff),
                                    static_cast<unsigned char>(encoding >> 8),
                                    1,
                                    0,
                                    0x22,
                                    0x56,
                                    0,
                                    0,
                                    0x44,
                                    0xac,
                                    0,
                                    0,
                                    2,
                                    0,
                                    16,
                                    0};
    return QByteArray(reinterpret_cast<const char*>(body), 16);
}

struct FileCase {
    const char* name;
    QByteArray bytes;  // written as the file; "-" for no file at all, "|" for a FIFO
    const char* problem;
};

TEST(SoundFiles, TheCheckTellsAPlayableFileFromABrokenOne) {
    const QByteArray samples(200, '\x10');
    const FileCase cases[] = {
        {"playable", riff(chunk("fmt ", format(1)) + chunk("data", samples)), ""},
        {"playable after a list chunk",
         riff(chunk("fmt ", format(1)) + chunk("LIST", "abc") + QByteArray(1, '\0') +
              chunk("data", samples)),
         ""},
        {"missing", "-", "missing"},
        {"empty", "", "not a WAV file"},
        {"noise", QByteArray(300, '\x7f'), "not a WAV file"},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(40, '\0'), "not a WAV file"},
        {"cut short", riff(chunk("fmt ", format(1)) + chunk("data", samples, 5000)), "cut short"},
        {"compressed", riff(chunk("fmt ", format(0x55)) + chunk("data", samples)),
         "not of PCM samples"},
        {"samples before their format", riff(chunk("data", samples) + chunk("fmt ", format(1))),
         "damaged"},
        {"no samples at all", riff(chunk("fmt ", format(1))), "without sound data"},
        {"no format", riff(chunk("LIST", "abcd")), "damaged"},
        {"empty samples", riff(chunk("fmt ", format(1)) + chunk("data", "")), "empty"},
        // Opened to be read, a FIFO would hold the game until something wrote to it.
        {"a FIFO", "|", "not a file"},
    };
    TempFolder folder;
    const QDir dir(QString::fromStdString(folder.path().string()));
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".wav"));
        if (c.bytes == "|") {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (c.bytes != "-") {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        EXPECT_EQ(sound_file_problem(path).toStdString(), c.problem);
    }
}

// The bytes this process has read from files and pipes so far.
long long bytes_read() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return -1;
    }
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("rchar:")) {
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return -1;
}

// The check of a sound file reads its headers, not its samples: reading the whole file made
// Qt set 16 MiB aside for every sound at the start.
TEST(SoundFiles, TheCheckReadsTheHeadersAlone) {
    if (bytes_read() < 0) {
        GTEST_SKIP() << "this system does not count the bytes a process reads";
    }
    TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "long.wav").string());
    const QByteArray samples(4 * 1024 * 1024, '\x10');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(riff(chunk("fmt ", format(1)) + chunk("LIST", "abcd") + chunk("data", samples)));
    }
    const long long before = bytes_read();
    EXPECT_EQ(sound_file_problem(path), QString());
    EXPECT_LT(bytes_read() - before, 64 * 1024) << "bytes read to check a 4 MiB file";
}

TEST(SoundFiles, EverySoundOfTheGameIsThereAndPlayable) {
    const QDir folder(sounds_folder());
    for (Sound sound : kSounds) {
        SCOPED_TRACE(sound_file(sound).toStdString());
        EXPECT_EQ(sound_file_problem(folder.filePath(sound_file(sound))).toStdString(), "");
    }
}

// --- setting the sound up ------------------------------------------------------------------

// Everything Qt is told to say while it lives.
class HeardMessages {
  public:
    HeardMessages() {
        heard_ = &lines;
        before_ = qInstallMessageHandler(&HeardMessages::hear);
    }
    ~HeardMessages() {
        qInstallMessageHandler(before_);
        heard_ = nullptr;
    }
    HeardMessages(const HeardMessages&) = delete;
    HeardMessages& operator=(const HeardMessages&) = delete;

    std::vector<std::string> lines;

  private:
    static void hear(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (heard_ != nullptr) {
            heard_->push_back(text.toStdString());
        }
    }
    static inline std::vector<std::string>* heard_ = nullptr;
    QtMessageHandler before_ = nullptr;
};

// The game's sound set up on a machine with no sound server: what it says, and whether a
// board took the place of the silent one.
class SoundSetUp : public SoundTest {
  protected:
    SoundSetUp() {
        // No sound server to be found, whatever the machine running the tests has.
        qputenv("PULSE_SERVER", "unix:/nonexistent/kestrelvaine-test");
    }
};

TEST_F(SoundSetUp, WithoutAnAudioOutputTheGameIsSilentAndSaysNothing) {
    HeardMessages messages;
    SoundBoard* before = &sound_board();
    start_sound();
    EXPECT_TRUE(messages.lines.empty()) << messages.lines.front();
    EXPECT_EQ(&sound_board(), before) << "no board was made";
    for (Sound sound : kSounds) {
        play_sound(sound);
    }
    EXPECT_TRUE(messages.lines.empty());
}

TEST_F(SoundSetUp, AMissingOrDamagedFileIsToldOfOnceAndTheGameGoesOn) {
    TempFolder folder;
    const QDir dir(QString::fromStdString(folder.path().string()));
    const QDir shipped(sounds_folder());
    for (Sound sound : kSounds) {
        if (sound == Sound::hit) {
            continue;  // missing
        }
        const QString target = dir.filePath(sound_file(sound));
        if (sound == Sound::victory) {
            QFile damaged(target);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(QByteArray(512, '\x42'));
        } else {
            ASSERT_TRUE(QFile::copy(shipped.filePath(sound_file(sound)), target));
        }
    }
    HeardMessages messages;
    start_sound(dir.path());
    ASSERT_EQ(messages.lines.size(), 2u);
    EXPECT_NE(messages.lines[0].find("hit.wav is missing"), std::string::npos) << messages.lines[0];
    EXPECT_NE(messages.lines[1].find("victory.wav is not a WAV file"), std::string::npos)
        << messages.lines[1];
    for (int round = 0; round < 2; ++round) {
        for (Sound sound : kSounds) {
            play_sound(sound);
        }
    }
    EXPECT_EQ(messages.lines.size(), 2u) << "told once, and never again as the game plays";
}

TEST_F(SoundSetUp, NoSoundsFolderIsToldOfAndLeavesTheGameSilent) {
    HeardMessages messages;
    SoundBoard* before = &sound_board();
    start_sound(QStringLiteral("/nonexistent/sounds"));
    ASSERT_EQ(messages.lines.size(), 1u);
    EXPECT_NE(messages.lines[0].find("no sounds folder"), std::string::npos) << messages.lines[0];
    EXPECT_EQ(&sound_board(), before);
}

}  // namespace
}  // namespace kv
