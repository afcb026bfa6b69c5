// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/help_pages.h"

#include <algorithm>

#include <QCoreApplication>

#include "ui/kit/key_table.h"
#include "ui/kit/theme.h"

namespace kv {

namespace {

// The pages' words, translated under the context "HelpPages".
class HelpPages {
    Q_DECLARE_TR_FUNCTIONS(HelpPages)
};

QString gold() {
    return QString::fromLatin1(theme::hex(theme::accent).data());
}
QString muted() {
    return QString::fromLatin1(theme::hex(theme::text_muted).data());
}

// A picture of the game, `px` pixels square, standing in the text line.
QString img(const char* key, int px) {
    return QStringLiteral("<img src=\"kv:%1@%2\" width=\"%2\" height=\"%2\" align=\"middle\">")
        .arg(QLatin1String(key))
        .arg(px);
}

// The three mana symbols at text size, as the pages use them inline.
QString mana(const char* colour, int px) {
    return img(colour, std::max(16, px / 4));
}

QString heading(const QString& text) {
    return QStringLiteral("<h2 style=\"color:%1; margin-bottom:6px;\">%2</h2>").arg(gold(), text);
}

QString para(const QString& text) {
    return QStringLiteral("<p style=\"margin-top:4px; margin-bottom:10px;\">%1</p>").arg(text);
}

QString tip(const QString& text) {
    return QStringLiteral(
               "<table width=\"100%\" cellpadding=\"8\" style=\"margin-top:6px;\"><tr>"
               "<td style=\"background-color:%1; color:%2;\"><b>%3</b> %4</td></tr></table>")
        .arg(QString::fromLatin1(theme::hex(theme::background).data()), gold(),
             HelpPages::tr("Tip:"), text);
}

// A row of pictures with a caption under each.
QString picture_row(std::initializer_list<std::pair<const char*, const char*>> items, int px) {
    QString cells;
    for (const auto& [key, caption] : items) {
        cells += QStringLiteral(
                     "<td align=\"center\" style=\"padding:0 10px;\">%1<br>"
                     "<span style=\"color:%2;\">%3</span></td>")
                     .arg(img(key, px), muted(), HelpPages::tr(caption));
    }
    return QStringLiteral("<table align=\"center\" cellspacing=\"4\"><tr>%1</tr></table>")
        .arg(cells);
}

// A two-column table of keys and what they do, under its title.
QString key_table(const KeyGroup& group) {
    QString body;
    for (const KeyRow& row : group.rows) {
        body += QStringLiteral(
                    "<tr><td style=\"color:%1; padding-right:18px;\"><b>%2</b></td>"
                    "<td>%3</td></tr>")
                    .arg(gold(), HelpPages::tr(row.keys), HelpPages::tr(row.action));
    }
    return QStringLiteral(
               "<h3 style=\"margin-top:10px; margin-bottom:4px;\">%1</h3>"
               "<table cellspacing=\"0\" cellpadding=\"3\">%2</table>")
        .arg(HelpPages::tr(group.title), body);
}

QString page_welcome(int px) {
    return heading(HelpPages::tr("Welcome to Kestrelvaine")) +
           picture_row({{"mage_blue", QT_TRANSLATE_NOOP("HelpPages", "Blue Mage")},
                        {"mage_red", QT_TRANSLATE_NOOP("HelpPages", "Red Mage")},
                        {"mage_yellow", QT_TRANSLATE_NOOP("HelpPages", "Yellow Mage")},
                        {"wolf", QT_TRANSLATE_NOOP("HelpPages", "an enemy")}},
                       px) +
           para(HelpPages::tr(
               "You lead three mages &mdash; the <b>Blue Mage</b>, the <b>Red Mage</b> and the "
               "<b>Yellow Mage</b> &mdash; against one enemy at a time. Every card either pours "
               "mana into a pool that everyone shares, or spends it on an attack. Bring the "
               "enemy's hit points to 0 and you win; if all three of your mages fall, you "
               "lose.")) +
           para(HelpPages::tr(
               "There are two ways to play. In a <b>Single Fight</b> you pick any of the ten "
               "enemies and face it at once with the three starting mages; nothing is kept "
               "afterwards. In the <b>Story</b> you climb a ladder of ten enemies, earn gold, "
               "visit the shop, edit your decks and save your progress in one of three save "
               "slots.")) +
           para(HelpPages::tr("Turn the pages with <b>Next</b> and <b>Previous</b>, or pick a "
                              "page from the list on the left."));
}

QString page_turns(int px) {
    return heading(HelpPages::tr("Turns and Action Points")) +
           para(HelpPages::tr(
               "Your three mages and the enemy take turns, fastest first. The order is set by "
               "<b>Speed</b> once, when the battle begins, and never changes: the starting Blue "
               "Mage has speed 9, the Red Mage 7 and the Yellow Mage 5. A quick enemy may well "
               "move before all of them.")) +
           para(HelpPages::tr(
               "At the start of its turn a combatant draws <b>four cards</b> from its own deck "
               "and its <b>action points (AP)</b> are filled up. Every action costs 1 AP: "
               "playing a card, or taking a bonus action. Mages have <b>2 AP</b> a turn; "
               "enemies have 4.")) +
           para(HelpPages::tr(
               "<b>End Turn</b> lights up once the mage has spent every AP, and not before. The "
               "cards left in hand are then discarded; when a draw pile runs dry, its discard "
               "pile is shuffled back in.")) +
           para(HelpPages::tr("A mage at 0 hit points or less has fallen and sits out its "
                              "turns until the battle ends.")) +
           tip(HelpPages::tr("Watch the turn order before you spend: who moves next decides "
                             "what you should leave behind. ") +
               img("sword", std::max(16, px / 4)));
}

QString page_pool(int px) {
    return heading(HelpPages::tr("The Shared Mana Pool")) +
           picture_row({{"blue", QT_TRANSLATE_NOOP("HelpPages", "blue")},
                        {"red", QT_TRANSLATE_NOOP("HelpPages", "red")},
                        {"yellow", QT_TRANSLATE_NOOP("HelpPages", "yellow")}},
                       px / 2) +
           para(HelpPages::tr(
                    "There is <b>one</b> pool of mana for all four combatants. It holds blue %1, "
                    "red "
                    "%2 and yellow %3 mana. What one mage adds, the next can spend &mdash; and so "
                    "can the enemy!")
                    .arg(mana("blue", px), mana("red", px), mana("yellow", px))) +
           para(HelpPages::tr(
               "The pool is never emptied between turns. Whatever is left in it when you end a "
               "turn waits there for the next in line, friend or foe.")) +
           tip(HelpPages::tr("If the enemy moves next, don't leave it the mana for its big "
                             "attacks. If a friend moves next, fill the pool with the colour "
                             "its cards need."));
}

QString page_cards(int px) {
    return heading(HelpPages::tr("Add-Mana and Attack Cards")) +
           para(
               HelpPages::tr(
                   "<b>Add-mana cards</b> fill the pool. <i>Add 2 Red</i> adds 2 red %1. The "
                   "two-colour cards add to two colours at once: <b>green</b> adds blue %2 and "
                   "yellow %3, <b>orange</b> adds red and yellow, <b>purple</b> adds red and blue.")
                   .arg(mana("red", px), mana("blue", px), mana("yellow", px))) +
           para(HelpPages::tr(
                    "<b>Attack cards</b> spend mana from the pool and hurt their target. A card "
                    "shows what it costs in each colour and, beside the sword %1, its damage. "
                    "<i>Red Basic Attack</i> costs 2 red and does 4 damage; <i>Red Mega Attack</i> "
                    "costs 4 red and does 10.")
                    .arg(img("sword", std::max(16, px / 4)))) +
           para(HelpPages::tr(
               "A card can be played only while the pool covers its cost, the mage has AP "
               "left and the card has not been played this turn; otherwise it is greyed out. "
               "Click a card or press its key: <b>H</b>, <b>J</b>, <b>N</b> and <b>M</b> play "
               "the first to fourth card.")) +
           para(HelpPages::tr(
               "Your attacks always strike the enemy. The enemy's attacks strike one of your "
               "standing mages, picked at random."));
}

QString page_colour_points(int px) {
    const int small = std::max(16, px / 4);
    return heading(HelpPages::tr("Colour Points and Damage Reduction")) +
           para(HelpPages::tr(
               "Every mage has three colour points: <b>Blue Power</b> (bp), <b>Red Power</b> "
               "(rp) and <b>Yellow Power</b> (yp). They shield it from enemy attacks. For each "
               "colour an attack uses, the damage drops by the card's use of that colour or by "
               "the mage's points in it, <i>whichever is smaller</i>.")) +
           HelpPages::tr(
               "<p style=\"margin-bottom:2px;\"><b>The enemy plays Blue Mega Attack</b>: 10 "
               "damage %1, uses 4 blue %2.</p>"
               "<table cellpadding=\"6\" cellspacing=\"0\" style=\"margin:0 0 10px 0;\">"
               "<tr><td width=\"%7\" valign=\"middle\">%3</td>"
               "<td valign=\"middle\">Blue Mage, <b>bp 5</b></td>"
               "<td valign=\"middle\">blocks 4: &nbsp;10 &minus; 4 = "
               "<b style=\"color:%4;\">6 damage</b></td></tr>"
               "<tr><td valign=\"middle\">%5</td>"
               "<td valign=\"middle\">Yellow Mage after two <i>+1 Blue Power</i>, <b>bp 2</b>"
               "&nbsp;&nbsp;</td>"
               "<td valign=\"middle\">blocks 2: &nbsp;10 &minus; 2 = "
               "<b style=\"color:%4;\">8 damage</b></td></tr>"
               "<tr><td valign=\"middle\">%6</td><td valign=\"middle\">Red Mage, <b>bp 0</b></td>"
               "<td valign=\"middle\">blocks 0: &nbsp;10 &minus; 0 = "
               "<b style=\"color:%4;\">10 damage</b></td></tr>"
               "</table>")
               .arg(img("sword", small), img("blue", small), img("mage_blue", px / 2),
                    QString::fromLatin1(theme::hex(theme::danger).data()),
                    img("mage_yellow", px / 2), img("mage_red", px / 2))
               .arg(px / 2 + 12) +
           para(HelpPages::tr(
               "The starting mages each have 5 points in their own colour. Your mages' own "
               "attacks are never reduced. Colour points also decide what the shop will sell a "
               "mage: only cards whose mana amounts its points can carry.")) +
           tip(HelpPages::tr("Since every attack does at least 2 more damage than the mana it "
                             "uses, an enemy attack always does at least 2."));
}

QString page_bonus_undo(int px) {
    return heading(HelpPages::tr("Bonus Actions and Undo")) +
           para(HelpPages::tr(
                    "Short of a colour? A <b>bonus action</b> adds 1 mana of the colour you choose "
                    "to the pool, for 1 AP. Use the <b>+1</b> buttons or the keys <b>B</b> (blue "
                    "%1), "
                    "<b>R</b> (red %2) and <b>Y</b> (yellow %3).")
                    .arg(mana("blue", px), mana("red", px), mana("yellow", px))) +
           para(HelpPages::tr(
               "Changed your mind? <b>Undo</b> (<b>U</b>) takes back the last thing the active "
               "mage did this turn &mdash; a card or a bonus action &mdash; and gives its AP "
               "back. Undo again to go further back, as far as the start of the turn. The mana "
               "returns to the pool, an undone attack gives the enemy its hit points back, and "
               "the card can be played again.")) +
           para(HelpPages::tr("Undo never reaches into an earlier turn, and nothing the enemy "
                              "does can be undone.")) +
           tip(HelpPages::tr("Spending your last AP lights up End Turn; an undo at that point "
                             "puts it out again."));
}

QString page_enemy(int px) {
    return heading(HelpPages::tr("The Enemy's Turn")) +
           picture_row({{"red_bat", QT_TRANSLATE_NOOP("HelpPages", "Red Bat")},
                        {"dwarf", QT_TRANSLATE_NOOP("HelpPages", "Dwarf")},
                        {"devil", QT_TRANSLATE_NOOP("HelpPages", "Devil")}},
                       px * 3 / 4) +
           para(HelpPages::tr(
               "The enemy plays by itself, one action at a time, with a pause after each so "
               "you can follow it. Each time it plays the <b>first attack</b> in its hand that "
               "the pool can pay for. If it can pay for none, it plays one of its add-mana "
               "cards, picked at random; if it holds none of those either, it conjures 1 mana "
               "of each colour.")) +
           para(HelpPages::tr(
               "The card it has just played is shown in the middle of the battle screen, and "
               "the status log tells you what happened and how much damage your colour points "
               "held back.")) +
           para(HelpPages::tr(
               "Once the enemy is down to 0 hit points, the battle is won at the next "
               "<b>End Turn</b>. When all three of your mages have fallen, it is lost. The "
               "battle menu (<b>Esc</b>) can be opened at any time, also during the enemy's "
               "turn &mdash; the enemy keeps going behind it."));
}

QString page_story(int px) {
    return heading(HelpPages::tr("The Story Campaign")) +
           picture_row({{"red_bat", QT_TRANSLATE_NOOP("HelpPages", "first on the ladder")},
                        {"skull_wizard", QT_TRANSLATE_NOOP("HelpPages", "last of the ten")}},
                       px * 3 / 4) +
           para(HelpPages::tr(
               "Choose <b>New Game</b> in the main menu, pick one of the three save slots and "
               "name your mages. In town you see your party on the left and the enemy ladder on "
               "the right.")) +
           para(HelpPages::tr(
               "The <b>ladder</b> holds ten enemies, from the Red Bat to the Skull Wizard. Beat "
               "the enemy at the head of your ladder to unlock the next one. Beaten enemies stay "
               "open: fight them again whenever you like.")) +
           para(HelpPages::tr(
                    "Every victory pays <b>each</b> of your three mages the enemy's full "
                    "<b style=\"color:%1;\">gold</b>. A defeat costs nothing but pride: your mages "
                    "head back to town to heal up. <b>Return to Town</b> in the battle menu "
                    "retreats from a fight, and a retreat pays nothing.")
                    .arg(gold())) +
           para(HelpPages::tr(
               "Nothing is written to disk until you <b>Save</b> in town. Going back to the "
               "main menu or quitting, the town asks whether to save first. <b>Load Game</b> in "
               "the main menu picks up a saved story where you left it."));
}

QString page_shop(int px) {
    return heading(HelpPages::tr("The Shop")) +
           para(HelpPages::tr(
               "Every mage has a <b>Shop</b> button in town. The shop sells add-mana and attack "
               "cards &mdash; only those whose mana amounts the mage's colour points can carry "
               "&mdash; and five upgrades at 10 gold each:")) +
           HelpPages::tr(
               "<ul style=\"margin-top:0;\"><li><b>+10 Max HP</b></li>"
               "<li><b>+1 Speed</b></li>"
               "<li><b>+1 Blue Power</b> %1, <b>+1 Red Power</b> %2, "
               "<b>+1 Yellow Power</b> %3</li></ul>")
               .arg(mana("blue", px), mana("red", px), mana("yellow", px)) +
           para(HelpPages::tr(
               "A card you buy goes into the <b>main deck</b> or the <b>sideboard</b>, as you "
               "choose. Cards in the sideboard can be sold back for half their price, rounded "
               "down: a card bought for 5 gold sells for 2.")) +
           para(HelpPages::tr("Each mage pays with its own gold; whatever costs more than the "
                              "mage holds is greyed out.")) +
           tip(HelpPages::tr("Raising a colour point does two jobs: it blunts enemy attacks of "
                             "that colour and opens up stronger cards of it in the shop."));
}

QString page_deck_editor(int px) {
    Q_UNUSED(px)
    return heading(HelpPages::tr("The Deck Editor")) +
           para(HelpPages::tr(
               "<b>View Deck</b> on a mage opens its cards in the card library. In town and in "
               "the shop the library's <b>Edit Deck</b> button opens the deck editor: the deck "
               "on one side, the sideboard on the other.")) +
           para(HelpPages::tr(
               "Click a card to select it, then <b>Move to Sideboard</b> or <b>Move to Deck</b>, "
               "one card at a time. <b>Save</b> keeps the new decks; <b>Cancel</b> throws the "
               "changes away.")) +
           para(HelpPages::tr(
               "A deck needs at least <b>20 cards</b>. With fewer the editor warns you and will "
               "not save. The sideboard holds cards a mage owns but does not draw in battle "
               "&mdash; the only cards it can sell.")) +
           tip(HelpPages::tr("A lean deck draws your best cards more often; the sideboard "
                             "keeps the rest for later."));
}

QString page_keys(int px) {
    Q_UNUSED(px)
    // Two columns of tables, in the order of the key table: the battle and its menu side by
    // side, then the rest.
    const QString cell =
        QStringLiteral("<td valign=\"top\" width=\"50%\" style=\"padding-right:24px;\">");
    QString tables;
    const std::vector<KeyGroup>& groups = key_groups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i % 2 == 0) {
            tables += QStringLiteral("<tr>");
        }
        tables += cell + key_table(groups[i]) + QStringLiteral("</td>");
        if (i % 2 == 1 || i + 1 == groups.size()) {
            tables += QStringLiteral("</tr>");
        }
    }
    return heading(HelpPages::tr("Keys")) + QStringLiteral("<table width=\"100%\">") + tables +
           QStringLiteral("</table>") +
           para(HelpPages::tr("<span style=\"color:%1;\">A held battle key keeps acting while "
                              "its button is lit: hold U to undo several actions. Everywhere, "
                              "Tab moves between buttons and Space presses the one in "
                              "focus.</span>")
                    .arg(muted()));
}

}  // namespace

const std::vector<HelpPage>& help_pages() {
    static const std::vector<HelpPage> pages = {
        {HelpPages::tr("Welcome"), page_welcome},
        {HelpPages::tr("Turns and AP"), page_turns},
        {HelpPages::tr("The Mana Pool"), page_pool},
        {HelpPages::tr("Cards"), page_cards},
        {HelpPages::tr("Colour Points"), page_colour_points},
        {HelpPages::tr("Bonus and Undo"), page_bonus_undo},
        {HelpPages::tr("Enemy's Turn"), page_enemy},
        {HelpPages::tr("Story"), page_story},
        {HelpPages::tr("Shop"), page_shop},
        {HelpPages::tr("Deck Editor"), page_deck_editor},
        {HelpPages::tr("Keys"), page_keys},
    };
    return pages;
}

}  // namespace kv
