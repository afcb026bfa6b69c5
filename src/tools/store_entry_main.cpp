// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kestrelvaine-store-entry: writes the menu entry and the AppStream description in every
// language the game ships. The English files hold each text a player reads on a line of its
// own; after each such line comes its translation in every language that has one, taken
// from the game's .qm files (context "StoreEntry"), so translators translate the store page
// with the rest of the game.
//
//   kestrelvaine-store-entry DESKTOP METAINFO DESKTOP_OUT METAINFO_OUT kestrelvaine_<lang>.qm...

#include <cstdio>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

namespace {

struct Language {
    QString code;  // "de", as the .qm file's name gives it
    QTranslator* translator;
};

QString translation(const Language& language, const QString& text) {
    return language.translator->translate("StoreEntry", text.toUtf8().constData());
}

QString xml_unescaped(QString text) {
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The desktop file: `Key[de]=...` after each translatable `Key=...`.
QStringList desktop_lines(const QStringList& lines, const std::vector<Language>& languages) {
    static const QRegularExpression translatable(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.+)$"));
    QStringList out;
    for (const QString& line : lines) {
        out << line;
        const auto match = translatable.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        for (const Language& language : languages) {
            const QString text = translation(language, match.captured(2));
            if (!text.isEmpty()) {
                out << QStringLiteral("%1[%2]=%3").arg(match.captured(1), language.code, text);
            }
        }
    }
    return out;
}

// The AppStream description: `<p xml:lang="de">...</p>` after each translatable element.
QStringList metainfo_lines(const QStringList& lines, const std::vector<Language>& languages) {
    static const QRegularExpression translatable(
        QStringLiteral("^(\\s*)<(summary|p|li|caption|keyword)>(.+)</\\2>\\s*$"));
    QStringList out;
    for (const QString& line : lines) {
        out << line;
        const auto match = translatable.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        const QString tag = match.captured(2);
        for (const Language& language : languages) {
            const QString text = translation(language, xml_unescaped(match.captured(3)));
            if (!text.isEmpty()) {
                out << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                           .arg(match.captured(1), tag, language.code, text.toHtmlEscaped());
            }
        }
    }
    return out;
}

bool read_lines(const QString& path, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qUtf8Printable(path));
        return false;
    }
    lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return true;
}

bool write_lines(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
        return false;
    }
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return file.flush();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 4) {
        std::fprintf(stderr,
                     "usage: kestrelvaine-store-entry DESKTOP METAINFO DESKTOP_OUT METAINFO_OUT "
                     "QM...\n");
        return 2;
    }
    static const QRegularExpression qm_name(QStringLiteral("^kestrelvaine_(.+)\\.qm$"));
    std::vector<Language> languages;
    for (const QString& qm : args.mid(4)) {
        const auto match = qm_name.match(QFileInfo(qm).fileName());
        auto* translator = new QTranslator(&app);
        if (!match.hasMatch() || !translator->load(qm)) {
            std::fprintf(stderr, "not a translation of the game: %s\n", qUtf8Printable(qm));
            return 1;
        }
        languages.push_back({match.captured(1), translator});
    }

    QStringList desktop;
    QStringList metainfo;
    if (!read_lines(args[0], desktop) || !read_lines(args[1], metainfo)) {
        return 1;
    }
    if (!write_lines(args[2], desktop_lines(desktop, languages)) ||
        !write_lines(args[3], metainfo_lines(metainfo, languages))) {
        return 1;
    }
    return 0;
}
