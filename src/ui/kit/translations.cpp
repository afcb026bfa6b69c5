// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

#include "rules/core/card.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/data/card_catalogue.h"
#include "ui/kit/app_paths.h"
#include "ui/kit/plain_file.h"

namespace kv {

namespace {

// Off unless asked for: QT_LOGGING_RULES="kestrelvaine.translations.info=true" names the
// translation loaded.
Q_LOGGING_CATEGORY(translations_log, "kestrelvaine.translations", QtWarningMsg)

std::string qt_lookup(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

QString translated(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str());
}

// The files QTranslator looks for a language in, the most particular first (de_DE, then de).
// It passes over anything there that is not a file, a FIFO included; the player is told.
void tell_of_what_is_not_a_file(const QLocale& language, const QString& folder) {
    for (QString name : language.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (;;) {
            may_open(folder + QStringLiteral("/kestrelvaine_") + name + QStringLiteral(".qm"),
                     "translation file");
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            if (cut <= 0) {
                break;
            }
            name.truncate(cut);
        }
    }
}

}  // namespace

bool load_translations(QCoreApplication& app, const QLocale& locale, const QString& folder) {
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C) {
            return false;
        }
        tell_of_what_is_not_a_file(language, folder);
        auto* game = new QTranslator(&app);
        if (!game->load(language, QStringLiteral("kestrelvaine"), QStringLiteral("_"), folder)) {
            delete game;
            continue;
        }
        auto* qt = new QTranslator(&app);
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
        QCoreApplication::installTranslator(game);
        qCInfo(translations_log, "loaded %s", qUtf8Printable(game->filePath()));
        return true;
    }
    return false;
}

Wording translated_wording() {
    return Wording(qt_lookup);
}

QString card_name(const CardDefinition& card) {
    return translated("Card", card.card_name);
}

QString card_name(const Card& card) {
    return translated("Card", card.card_name);
}

QString character_text(const std::string& text) {
    return translated("Character", text);
}

QString upgrade_name(const std::string& name) {
    return translated("Upgrade", name);
}

QString shown_name(const Globals& g, const Character& character) {
    return QString::fromStdString(character.shown_name(g));
}

}  // namespace kv
