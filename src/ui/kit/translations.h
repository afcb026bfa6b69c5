// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <QLocale>
#include <QString>

#include "rules/core/wording.h"
#include "ui/kit/app_paths.h"

class QCoreApplication;

namespace kv {

class Card;
class Character;
class Globals;
struct CardDefinition;

// Loads the game's translation for the player's language when one is installed, and Qt's own
// for that language (the standard dialogs' buttons) when it is there too. The languages are
// tried in the player's order of preference; English, the language the game is written in,
// needs no file and ends the search. Gives whether a translation of the game was loaded.
// The game's are looked for in `folder`; anything there in a translation's place that is not
// a file is passed over, and told of once.
bool load_translations(QCoreApplication& app, const QLocale& locale = QLocale::system(),
                       const QString& folder = translations_folder());

// The wording the rules write the player's texts with: each through Qt's translations, so it
// reads in the language loaded above, or in English when none was.
Wording translated_wording();

// Texts that the rules' catalogues hold, as the player reads them. The catalogues mark them
// under these contexts.
QString card_name(const CardDefinition& card);
QString card_name(const Card& card);
// An enemy's name or description, or a starting mage's.
QString character_text(const std::string& text);
QString upgrade_name(const std::string& name);
// A combatant's name as the player reads it (Character::shown_name).
QString shown_name(const Globals& g, const Character& character);

}  // namespace kv
