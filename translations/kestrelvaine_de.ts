<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Advisor</name>
    <message>
        <source>+1 Blue</source>
        <translation>+1 Blau</translation>
    </message>
    <message>
        <source>+1 Red</source>
        <translation>+1 Rot</translation>
    </message>
    <message>
        <source>+1 Yellow</source>
        <translation>+1 Gelb</translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation>Zug beenden</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>bonus action undone - add red</source>
        <translation>Bonusaktion zurückgenommen – +1 Rot</translation>
    </message>
    <message>
        <source>bonus action undone - add yellow</source>
        <translation>Bonusaktion zurückgenommen – +1 Gelb</translation>
    </message>
    <message>
        <source>bonus action undone - add blue</source>
        <translation>Bonusaktion zurückgenommen – +1 Blau</translation>
    </message>
    <message>
        <source>Start Turn:</source>
        <translation>Zugbeginn:</translation>
    </message>
    <message>
        <source>Skipping Turn:</source>
        <translation>Zug übersprungen:</translation>
    </message>
    <message>
        <source>%1 is unconsious!</source>
        <translation>%1 ist bewusstlos!</translation>
    </message>
    <message>
        <source>You WIN!</source>
        <translation>GEWONNEN!</translation>
    </message>
    <message>
        <source>Your mages each earned %1 gold from defeating the %2.</source>
        <translation>Für den Sieg über den Gegner %2 erhält jeder deiner Magier %1 Gold.</translation>
    </message>
    <message>
        <source>You LOSE!</source>
        <translation>VERLOREN!</translation>
    </message>
    <message>
        <source>Your mages fell in battle to the %1. They head back to town to heal up.</source>
        <translation>Deine Magier sind im Kampf gegen den Gegner %1 gefallen. Sie kehren zur Heilung in die Stadt zurück.</translation>
    </message>
    <message>
        <source>%1 plays card: %2</source>
        <translation>%1 spielt die Karte %2</translation>
    </message>
    <message>
        <source>%1 - %2 = %3 done to %4</source>
        <translation>%1 - %2 = %3 an %4</translation>
    </message>
    <message>
        <source>%1 damage</source>
        <translation>%1 Schaden</translation>
    </message>
    <message>
        <source>+ UNDO +</source>
        <translation>+ ZURÜCK +</translation>
    </message>
    <message>
        <source>played card has been undone - %1</source>
        <translation>gespielte Karte zurückgenommen – %1</translation>
    </message>
    <message>
        <source>Kestrelvaine
Menu</source>
        <translation>Kestrelvaine
Menü</translation>
    </message>
    <message>
        <source> - Actions In Hand:</source>
        <translation> – Aktionen auf der Hand:</translation>
    </message>
    <message>
        <source>%1 can&apos;t play anything, so they generate %2</source>
        <translation>%1 kann nichts ausspielen und erzeugt daher %2</translation>
    </message>
    <message>
        <source>1 mana of each color!</source>
        <translation>1 Mana jeder Farbe!</translation>
    </message>
</context>
<context>
    <name>BattleQuitQuestion</name>
    <message>
        <source>Do you want to save before quitting?

This battle is lost either way: saving keeps the story as it stood when the battle began.</source>
        <translation>Möchtest du vor dem Beenden speichern?

Dieser Kampf ist so oder so verloren: Gespeichert wird die Geschichte so, wie sie zu Beginn des Kampfes stand.</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Beenden ohne Speichern</translation>
    </message>
    <message>
        <source>Save and Quit</source>
        <translation>Speichern und beenden</translation>
    </message>
    <message>
        <source>No save slot was chosen, so nothing was written.</source>
        <translation>Es wurde kein Speicherplatz gewählt, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Your story was not saved. The save file could not be written:
%1</source>
        <translation>Deine Geschichte wurde nicht gespeichert. Die Speicherdatei konnte nicht geschrieben werden:
%1</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>%1 gold</source>
        <translation>%1 Gold</translation>
    </message>
    <message>
        <source>%1, costs %2 red, %3 blue, %4 yellow, deals %5 damage</source>
        <translation>%1, kostet %2 Rot, %3 Blau, %4 Gelb, verursacht %5 Schaden</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 Rot</translation>
    </message>
    <message>
        <source>%1 blue</source>
        <translation>%1 Blau</translation>
    </message>
    <message>
        <source>%1 yellow</source>
        <translation>%1 Gelb</translation>
    </message>
    <message>
        <source>%1, adds</source>
        <translation>%1, erzeugt</translation>
    </message>
    <message>
        <source>%1, adds %2</source>
        <translation>%1, erzeugt %2</translation>
    </message>
    <message>
        <source>Add 1 Red</source>
        <translation>+1 Rot</translation>
    </message>
    <message>
        <source>Add 1 Blue</source>
        <translation>+1 Blau</translation>
    </message>
    <message>
        <source>Add 1 Yellow</source>
        <translation>+1 Gelb</translation>
    </message>
    <message>
        <source>Add 1 Green</source>
        <translation>+1 Grün</translation>
    </message>
    <message>
        <source>Add 1 Orange</source>
        <translation>+1 Orange</translation>
    </message>
    <message>
        <source>Add 1 Purple</source>
        <translation>+1 Lila</translation>
    </message>
    <message>
        <source>Add 2 Red</source>
        <translation>+2 Rot</translation>
    </message>
    <message>
        <source>Add 2 Blue</source>
        <translation>+2 Blau</translation>
    </message>
    <message>
        <source>Add 2 Yellow</source>
        <translation>+2 Gelb</translation>
    </message>
    <message>
        <source>Add 2 Green</source>
        <translation>+2 Grün</translation>
    </message>
    <message>
        <source>Add 2 Orange</source>
        <translation>+2 Orange</translation>
    </message>
    <message>
        <source>Add 2 Purple</source>
        <translation>+2 Lila</translation>
    </message>
    <message>
        <source>Add 3 Red</source>
        <translation>+3 Rot</translation>
    </message>
    <message>
        <source>Add 3 Blue</source>
        <translation>+3 Blau</translation>
    </message>
    <message>
        <source>Add 3 Yellow</source>
        <translation>+3 Gelb</translation>
    </message>
    <message>
        <source>Add 3 Green</source>
        <translation>+3 Grün</translation>
    </message>
    <message>
        <source>Add 3 Orange</source>
        <translation>+3 Orange</translation>
    </message>
    <message>
        <source>Add 3 Purple</source>
        <translation>+3 Lila</translation>
    </message>
    <message>
        <source>Add 4 Red</source>
        <translation>+4 Rot</translation>
    </message>
    <message>
        <source>Add 4 Blue</source>
        <translation>+4 Blau</translation>
    </message>
    <message>
        <source>Add 4 Yellow</source>
        <translation>+4 Gelb</translation>
    </message>
    <message>
        <source>Add 4 Green</source>
        <translation>+4 Grün</translation>
    </message>
    <message>
        <source>Add 4 Orange</source>
        <translation>+4 Orange</translation>
    </message>
    <message>
        <source>Add 4 Purple</source>
        <translation>+4 Lila</translation>
    </message>
    <message>
        <source>Add 5 Red</source>
        <translation>+5 Rot</translation>
    </message>
    <message>
        <source>Add 5 Blue</source>
        <translation>+5 Blau</translation>
    </message>
    <message>
        <source>Add 5 Yellow</source>
        <translation>+5 Gelb</translation>
    </message>
    <message>
        <source>Add 5 Green</source>
        <translation>+5 Grün</translation>
    </message>
    <message>
        <source>Add 5 Orange</source>
        <translation>+5 Orange</translation>
    </message>
    <message>
        <source>Add 5 Purple</source>
        <translation>+5 Lila</translation>
    </message>
    <message>
        <source>Add 6 Red</source>
        <translation>+6 Rot</translation>
    </message>
    <message>
        <source>Add 6 Blue</source>
        <translation>+6 Blau</translation>
    </message>
    <message>
        <source>Add 6 Yellow</source>
        <translation>+6 Gelb</translation>
    </message>
    <message>
        <source>Add 6 Green</source>
        <translation>+6 Grün</translation>
    </message>
    <message>
        <source>Add 6 Orange</source>
        <translation>+6 Orange</translation>
    </message>
    <message>
        <source>Add 6 Purple</source>
        <translation>+6 Lila</translation>
    </message>
    <message>
        <source>Red Basic Attack</source>
        <translation>Roter Grundangriff</translation>
    </message>
    <message>
        <source>Blue Basic Attack</source>
        <translation>Blauer Grundangriff</translation>
    </message>
    <message>
        <source>Yellow Basic Attack</source>
        <translation>Gelber Grundangriff</translation>
    </message>
    <message>
        <source>Red Strong Attack</source>
        <translation>Roter Starkangriff</translation>
    </message>
    <message>
        <source>Blue Strong Attack</source>
        <translation>Blauer Starkangriff</translation>
    </message>
    <message>
        <source>Yellow Strong Attack</source>
        <translation>Gelber Starkangriff</translation>
    </message>
    <message>
        <source>Red Mega Attack</source>
        <translation>Roter Megaangriff</translation>
    </message>
    <message>
        <source>Blue Mega Attack</source>
        <translation>Blauer Megaangriff</translation>
    </message>
    <message>
        <source>Yellow Mega Attack</source>
        <translation>Gelber Megaangriff</translation>
    </message>
    <message>
        <source>Red GIGA Attack</source>
        <translation>Roter GIGA-Angriff</translation>
    </message>
    <message>
        <source>Blue GIGA Attack</source>
        <translation>Blauer GIGA-Angriff</translation>
    </message>
    <message>
        <source>Yellow GIGA Attack</source>
        <translation>Gelber GIGA-Angriff</translation>
    </message>
    <message>
        <source>Red EXTREME Attack</source>
        <translation>Roter EXTREM-Angriff</translation>
    </message>
    <message>
        <source>Blue EXTREME Attack</source>
        <translation>Blauer EXTREM-Angriff</translation>
    </message>
    <message>
        <source>Yellow EXTREME Attack</source>
        <translation>Gelber EXTREM-Angriff</translation>
    </message>
    <message>
        <source>Green Basic Attack</source>
        <translation>Grüner Grundangriff</translation>
    </message>
    <message>
        <source>Purple Basic Attack</source>
        <translation>Lila Grundangriff</translation>
    </message>
    <message>
        <source>Orange Basic Attack</source>
        <translation>Oranger Grundangriff</translation>
    </message>
    <message>
        <source>Green Strong Attack</source>
        <translation>Grüner Starkangriff</translation>
    </message>
    <message>
        <source>Purple Strong Attack</source>
        <translation>Lila Starkangriff</translation>
    </message>
    <message>
        <source>Orange Strong Attack</source>
        <translation>Oranger Starkangriff</translation>
    </message>
    <message>
        <source>Green Mega Attack</source>
        <translation>Grüner Megaangriff</translation>
    </message>
    <message>
        <source>Purple Mega Attack</source>
        <translation>Lila Megaangriff</translation>
    </message>
    <message>
        <source>Orange Mega Attack</source>
        <translation>Oranger Megaangriff</translation>
    </message>
    <message>
        <source>Green GIGA Attack</source>
        <translation>Grüner GIGA-Angriff</translation>
    </message>
    <message>
        <source>Purple GIGA Attack</source>
        <translation>Lila GIGA-Angriff</translation>
    </message>
    <message>
        <source>Orange GIGA Attack</source>
        <translation>Oranger GIGA-Angriff</translation>
    </message>
    <message>
        <source>Amber Basic Attack</source>
        <translation>Bernstein-Grundangriff</translation>
    </message>
    <message>
        <source>Vermilion Basic Attack</source>
        <translation>Zinnober-Grundangriff</translation>
    </message>
    <message>
        <source>Teal Basic Attack</source>
        <translation>Petrol-Grundangriff</translation>
    </message>
    <message>
        <source>Chartreuse Basic Attack</source>
        <translation>Gelbgrüner Grundangriff</translation>
    </message>
    <message>
        <source>Violet Basic Attack</source>
        <translation>Violetter Grundangriff</translation>
    </message>
    <message>
        <source>Magenta Basic Attack</source>
        <translation>Magenta-Grundangriff</translation>
    </message>
    <message>
        <source>Amber Strong Attack</source>
        <translation>Bernstein-Starkangriff</translation>
    </message>
    <message>
        <source>Vermilion Strong Attack</source>
        <translation>Zinnober-Starkangriff</translation>
    </message>
    <message>
        <source>Teal Strong Attack</source>
        <translation>Petrol-Starkangriff</translation>
    </message>
    <message>
        <source>Chartreuse Strong Attack</source>
        <translation>Gelbgrüner Starkangriff</translation>
    </message>
    <message>
        <source>Violet Strong Attack</source>
        <translation>Violetter Starkangriff</translation>
    </message>
    <message>
        <source>Magenta Strong Attack</source>
        <translation>Magenta-Starkangriff</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message numerus="yes">
        <source>%n more red</source>
        <translation>
            <numerusform>%n mehr Rot</numerusform>
            <numerusform>%n mehr Rot</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more blue</source>
        <translation>
            <numerusform>%n mehr Blau</numerusform>
            <numerusform>%n mehr Blau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more yellow</source>
        <translation>
            <numerusform>%n mehr Gelb</numerusform>
            <numerusform>%n mehr Gelb</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>braucht %1</translation>
    </message>
</context>
<context>
    <name>Character</name>
    <message>
        <source>Red Bat</source>
        <translation>Rote Fledermaus</translation>
    </message>
    <message>
        <source>Easy enemy with all red spells</source>
        <translation>Leichter Gegner, nur mit roten Zaubern</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Wolf</translation>
    </message>
    <message>
        <source>Easy enemy with all single-color spells</source>
        <translation>Leichter Gegner mit Zaubern in allen Grundfarben</translation>
    </message>
    <message>
        <source>Green Slime</source>
        <translation>Grüner Schleim</translation>
    </message>
    <message>
        <source>Easy enemy with all green spells</source>
        <translation>Leichter Gegner, nur mit grünen Zaubern</translation>
    </message>
    <message>
        <source>Purple Slime</source>
        <translation>Lila Schleim</translation>
    </message>
    <message>
        <source>Easy enemy with all purple spells</source>
        <translation>Leichter Gegner, nur mit lila Zaubern</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Zwerg</translation>
    </message>
    <message>
        <source>Medium enemy with orange spells</source>
        <translation>Mittelschwerer Gegner mit orangen Zaubern</translation>
    </message>
    <message>
        <source>Kobold</source>
        <translation>Kobold</translation>
    </message>
    <message>
        <source>Medium enemy with green spells</source>
        <translation>Mittelschwerer Gegner mit grünen Zaubern</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Teufel</translation>
    </message>
    <message>
        <source>Hard enemy with all multicolor spells</source>
        <translation>Schwerer Gegner mit Zaubern in allen Mischfarben</translation>
    </message>
    <message>
        <source>Purple Mage</source>
        <translation>Lila Magier</translation>
    </message>
    <message>
        <source>Hard enemy with all purple spells</source>
        <translation>Schwerer Gegner, nur mit lila Zaubern</translation>
    </message>
    <message>
        <source>Green Witch</source>
        <translation>Grüne Hexe</translation>
    </message>
    <message>
        <source>Green, teal, and chartreuse spells</source>
        <translation>Grüne, petrolfarbene und gelbgrüne Zauber</translation>
    </message>
    <message>
        <source>Skull Wizard</source>
        <translation>Schädelhexer</translation>
    </message>
    <message>
        <source>GOOD LUCK!</source>
        <translation>VIEL GLÜCK!</translation>
    </message>
    <message>
        <source>Blue Mage</source>
        <translation>Blauer Magier</translation>
    </message>
    <message>
        <source>Starting Blue Mage</source>
        <translation>Blauer Magier vom Start</translation>
    </message>
    <message>
        <source>Red Mage</source>
        <translation>Roter Magier</translation>
    </message>
    <message>
        <source>Starting Red Mage</source>
        <translation>Roter Magier vom Start</translation>
    </message>
    <message>
        <source>Yellow Mage</source>
        <translation>Gelber Magier</translation>
    </message>
    <message>
        <source>Starting Yellow Mage</source>
        <translation>Gelber Magier vom Start</translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>Deck: %1/%2</source>
        <translation>Deck: %1/%2</translation>
    </message>
    <message>
        <source>Sideboard: %1</source>
        <translation>Reserve: %1</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Tip:</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Welcome to Kestrelvaine</source>
        <translation>Willkommen in Kestrelvaine</translation>
    </message>
    <message>
        <source>Blue Mage</source>
        <translation>Blauer Magier</translation>
    </message>
    <message>
        <source>Red Mage</source>
        <translation>Roter Magier</translation>
    </message>
    <message>
        <source>Yellow Mage</source>
        <translation>Gelber Magier</translation>
    </message>
    <message>
        <source>an enemy</source>
        <translation>ein Gegner</translation>
    </message>
    <message>
        <source>You lead three mages &amp;mdash; the &lt;b&gt;Blue Mage&lt;/b&gt;, the &lt;b&gt;Red Mage&lt;/b&gt; and the &lt;b&gt;Yellow Mage&lt;/b&gt; &amp;mdash; against one enemy at a time. Every card either pours mana into a pool that everyone shares, or spends it on an attack. Bring the enemy&apos;s hit points to 0 and you win; if all three of your mages fall, you lose.</source>
        <translation>Du führst drei Magier &amp;mdash; den &lt;b&gt;Blauen Magier&lt;/b&gt;, den &lt;b&gt;Roten Magier&lt;/b&gt; und den &lt;b&gt;Gelben Magier&lt;/b&gt; &amp;mdash; gegen jeweils einen Gegner. Jede Karte füllt entweder Mana in einen Vorrat, den alle gemeinsam nutzen, oder gibt es für einen Angriff aus. Bringst du die Lebenspunkte des Gegners auf 0, gewinnst du; fallen alle drei deiner Magier, verlierst du.</translation>
    </message>
    <message>
        <source>There are two ways to play. In a &lt;b&gt;Single Fight&lt;/b&gt; you pick any of the ten enemies and face it at once with the three starting mages; nothing is kept afterwards. In the &lt;b&gt;Story&lt;/b&gt; you climb a ladder of ten enemies, earn gold, visit the shop, edit your decks and save your progress in one of three save slots.</source>
        <translation>Es gibt zwei Spielarten. Im &lt;b&gt;Einzelkampf&lt;/b&gt; wählst du einen der zehn Gegner und trittst sofort mit den drei Magiern vom Start gegen ihn an; danach bleibt nichts erhalten. In der &lt;b&gt;Geschichte&lt;/b&gt; erklimmst du eine Rangliste von zehn Gegnern, verdienst Gold, besuchst den Laden, bearbeitest deine Decks und speicherst deinen Fortschritt auf einem von drei Speicherplätzen.</translation>
    </message>
    <message>
        <source>Turn the pages with &lt;b&gt;Next&lt;/b&gt; and &lt;b&gt;Previous&lt;/b&gt;, or pick a page from the list on the left.</source>
        <translation>Blättere mit &lt;b&gt;Weiter&lt;/b&gt; und &lt;b&gt;Zurück&lt;/b&gt; oder wähle eine Seite aus der Liste links.</translation>
    </message>
    <message>
        <source>Turns and Action Points</source>
        <translation>Züge und Aktionspunkte</translation>
    </message>
    <message>
        <source>Your three mages and the enemy take turns, fastest first. The order is set by &lt;b&gt;Speed&lt;/b&gt; once, when the battle begins, and never changes: the starting Blue Mage has speed 9, the Red Mage 7 and the Yellow Mage 5. A quick enemy may well move before all of them.</source>
        <translation>Deine drei Magier und der Gegner ziehen abwechselnd, der Schnellste zuerst. Die Reihenfolge legt das &lt;b&gt;Tempo&lt;/b&gt; einmal zu Beginn des Kampfes fest, danach ändert sie sich nicht: Der Blaue Magier hat zu Beginn Tempo 9, der Rote Magier 7 und der Gelbe Magier 5. Ein flinker Gegner kann durchaus vor allen anderen ziehen.</translation>
    </message>
    <message>
        <source>At the start of its turn a combatant draws &lt;b&gt;four cards&lt;/b&gt; from its own deck and its &lt;b&gt;action points (AP)&lt;/b&gt; are filled up. Every action costs 1 AP: playing a card, or taking a bonus action. Mages have &lt;b&gt;2 AP&lt;/b&gt; a turn; enemies have 4.</source>
        <translation>Zu Beginn seines Zuges zieht jeder Kämpfer &lt;b&gt;vier Karten&lt;/b&gt; aus seinem eigenen Deck, und seine &lt;b&gt;Aktionspunkte (AP)&lt;/b&gt; werden aufgefüllt. Jede Aktion kostet 1 AP: eine Karte ausspielen oder eine Bonusaktion nutzen. Magier haben &lt;b&gt;2 AP&lt;/b&gt; pro Zug, Gegner 4.</translation>
    </message>
    <message>
        <source>&lt;b&gt;End Turn&lt;/b&gt; lights up once the mage has spent every AP, and not before. The cards left in hand are then discarded; when a draw pile runs dry, its discard pile is shuffled back in.</source>
        <translation>&lt;b&gt;Zug beenden&lt;/b&gt; leuchtet auf, sobald der Magier alle AP ausgegeben hat, vorher nicht. Die Karten, die noch auf der Hand sind, kommen dann auf den Ablagestapel; ist ein Nachziehstapel leer, wird sein Ablagestapel neu gemischt und wieder eingefügt.</translation>
    </message>
    <message>
        <source>A mage at 0 hit points or less has fallen and sits out its turns until the battle ends.</source>
        <translation>Ein Magier mit 0 Lebenspunkten oder weniger ist gefallen und setzt bis zum Ende des Kampfes aus.</translation>
    </message>
    <message>
        <source>Watch the turn order before you spend: who moves next decides what you should leave behind. </source>
        <translation>Achte auf die Zugreihenfolge, bevor du Mana ausgibst: Wer als Nächstes zieht, entscheidet, was du übrig lassen solltest. </translation>
    </message>
    <message>
        <source>The Shared Mana Pool</source>
        <translation>Der gemeinsame Manavorrat</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>There is &lt;b&gt;one&lt;/b&gt; pool of mana for all four combatants. It holds blue %1, red %2 and yellow %3 mana. What one mage adds, the next can spend &amp;mdash; and so can the enemy!</source>
        <translation>Es gibt &lt;b&gt;einen&lt;/b&gt; Manavorrat für alle vier Kämpfer. Er enthält blaues %1, rotes %2 und gelbes %3 Mana. Was ein Magier hinzufügt, kann der nächste ausgeben &amp;mdash; und der Gegner genauso!</translation>
    </message>
    <message>
        <source>The pool is never emptied between turns. Whatever is left in it when you end a turn waits there for the next in line, friend or foe.</source>
        <translation>Der Vorrat wird zwischen den Zügen nie geleert. Was am Ende deines Zuges darin übrig ist, wartet dort auf den Nächsten in der Reihe, ob Freund oder Feind.</translation>
    </message>
    <message>
        <source>If the enemy moves next, don&apos;t leave it the mana for its big attacks. If a friend moves next, fill the pool with the colour its cards need.</source>
        <translation>Zieht als Nächstes der Gegner, lass ihm nicht das Mana für seine großen Angriffe übrig. Zieht ein Verbündeter, fülle den Vorrat mit der Farbe, die seine Karten brauchen.</translation>
    </message>
    <message>
        <source>Add-Mana and Attack Cards</source>
        <translation>Mana- und Angriffskarten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add-mana cards&lt;/b&gt; fill the pool. &lt;i&gt;Add 2 Red&lt;/i&gt; adds 2 red %1. The two-colour cards add to two colours at once: &lt;b&gt;green&lt;/b&gt; adds blue %2 and yellow %3, &lt;b&gt;orange&lt;/b&gt; adds red and yellow, &lt;b&gt;purple&lt;/b&gt; adds red and blue.</source>
        <translation>&lt;b&gt;Manakarten&lt;/b&gt; füllen den Vorrat. &lt;i&gt;+2 Rot&lt;/i&gt; fügt 2 rotes %1 hinzu. Die zweifarbigen Karten füllen zwei Farben zugleich: &lt;b&gt;Grün&lt;/b&gt; fügt Blau %2 und Gelb %3 hinzu, &lt;b&gt;Orange&lt;/b&gt; Rot und Gelb, &lt;b&gt;Lila&lt;/b&gt; Rot und Blau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attack cards&lt;/b&gt; spend mana from the pool and hurt their target. A card shows what it costs in each colour and, beside the sword %1, its damage. &lt;i&gt;Red Basic Attack&lt;/i&gt; costs 2 red and does 4 damage; &lt;i&gt;Red Mega Attack&lt;/i&gt; costs 4 red and does 10.</source>
        <translation>&lt;b&gt;Angriffskarten&lt;/b&gt; geben Mana aus dem Vorrat aus und verletzen ihr Ziel. Eine Karte zeigt, was sie in jeder Farbe kostet, und neben dem Schwert %1 ihren Schaden. &lt;i&gt;Roter Grundangriff&lt;/i&gt; kostet 2 Rot und verursacht 4 Schaden; &lt;i&gt;Roter Megaangriff&lt;/i&gt; kostet 4 Rot und verursacht 10.</translation>
    </message>
    <message>
        <source>A card can be played only while the pool covers its cost, the mage has AP left and the card has not been played this turn; otherwise it is greyed out. Click a card or press its key: &lt;b&gt;H&lt;/b&gt;, &lt;b&gt;J&lt;/b&gt;, &lt;b&gt;N&lt;/b&gt; and &lt;b&gt;M&lt;/b&gt; play the first to fourth card.</source>
        <translation>Eine Karte lässt sich nur ausspielen, solange der Vorrat ihre Kosten deckt, der Magier noch AP hat und die Karte in diesem Zug noch nicht gespielt wurde; sonst ist sie ausgegraut. Klicke eine Karte an oder drücke ihre Taste: &lt;b&gt;H&lt;/b&gt;, &lt;b&gt;J&lt;/b&gt;, &lt;b&gt;N&lt;/b&gt; und &lt;b&gt;M&lt;/b&gt; spielen die erste bis vierte Karte.</translation>
    </message>
    <message>
        <source>Your attacks always strike the enemy. The enemy&apos;s attacks strike one of your standing mages, picked at random.</source>
        <translation>Deine Angriffe treffen immer den Gegner. Die Angriffe des Gegners treffen einen deiner noch stehenden Magier, zufällig gewählt.</translation>
    </message>
    <message>
        <source>Colour Points and Damage Reduction</source>
        <translation>Farbpunkte und Schadensminderung</translation>
    </message>
    <message>
        <source>Every mage has three colour points: &lt;b&gt;Blue Power&lt;/b&gt; (bp), &lt;b&gt;Red Power&lt;/b&gt; (rp) and &lt;b&gt;Yellow Power&lt;/b&gt; (yp). They shield it from enemy attacks. For each colour an attack uses, the damage drops by the card&apos;s use of that colour or by the mage&apos;s points in it, &lt;i&gt;whichever is smaller&lt;/i&gt;.</source>
        <translation>Jeder Magier hat drei Farbpunkte: &lt;b&gt;Blaukraft&lt;/b&gt; (BK), &lt;b&gt;Rotkraft&lt;/b&gt; (RK) und &lt;b&gt;Gelbkraft&lt;/b&gt; (GK). Sie schützen ihn vor gegnerischen Angriffen. Für jede Farbe, die ein Angriff verbraucht, sinkt der Schaden um den Verbrauch der Karte in dieser Farbe oder um die Punkte des Magiers in ihr, &lt;i&gt;je nachdem, was kleiner ist&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom:2px;&quot;&gt;&lt;b&gt;The enemy plays Blue Mega Attack&lt;/b&gt;: 10 damage %1, uses 4 blue %2.&lt;/p&gt;&lt;table cellpadding=&quot;6&quot; cellspacing=&quot;0&quot; style=&quot;margin:0 0 10px 0;&quot;&gt;&lt;tr&gt;&lt;td width=&quot;%7&quot; valign=&quot;middle&quot;&gt;%3&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;Blue Mage, &lt;b&gt;bp 5&lt;/b&gt;&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;blocks 4: &amp;nbsp;10 &amp;minus; 4 = &lt;b style=&quot;color:%4;&quot;&gt;6 damage&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td valign=&quot;middle&quot;&gt;%5&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;Yellow Mage after two &lt;i&gt;+1 Blue Power&lt;/i&gt;, &lt;b&gt;bp 2&lt;/b&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;blocks 2: &amp;nbsp;10 &amp;minus; 2 = &lt;b style=&quot;color:%4;&quot;&gt;8 damage&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td valign=&quot;middle&quot;&gt;%6&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;Red Mage, &lt;b&gt;bp 0&lt;/b&gt;&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;blocks 0: &amp;nbsp;10 &amp;minus; 0 = &lt;b style=&quot;color:%4;&quot;&gt;10 damage&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom:2px;&quot;&gt;&lt;b&gt;Der Gegner spielt Blauer Megaangriff&lt;/b&gt;: 10 Schaden %1, verbraucht 4 Blau %2.&lt;/p&gt;&lt;table cellpadding=&quot;6&quot; cellspacing=&quot;0&quot; style=&quot;margin:0 0 10px 0;&quot;&gt;&lt;tr&gt;&lt;td width=&quot;%7&quot; valign=&quot;middle&quot;&gt;%3&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;Blauer Magier, &lt;b&gt;BK 5&lt;/b&gt;&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;hält 4 ab: &amp;nbsp;10 &amp;minus; 4 = &lt;b style=&quot;color:%4;&quot;&gt;6 Schaden&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td valign=&quot;middle&quot;&gt;%5&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;Gelber Magier nach zweimal &lt;i&gt;+1 Blaukraft&lt;/i&gt;, &lt;b&gt;BK 2&lt;/b&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;hält 2 ab: &amp;nbsp;10 &amp;minus; 2 = &lt;b style=&quot;color:%4;&quot;&gt;8 Schaden&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td valign=&quot;middle&quot;&gt;%6&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;Roter Magier, &lt;b&gt;BK 0&lt;/b&gt;&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;hält 0 ab: &amp;nbsp;10 &amp;minus; 0 = &lt;b style=&quot;color:%4;&quot;&gt;10 Schaden&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>The starting mages each have 5 points in their own colour. Your mages&apos; own attacks are never reduced. Colour points also decide what the shop will sell a mage: only cards whose mana amounts its points can carry.</source>
        <translation>Die Magier haben zu Beginn je 5 Punkte in ihrer eigenen Farbe. Die Angriffe deiner eigenen Magier werden nie gemindert. Die Farbpunkte bestimmen außerdem, was der Laden einem Magier verkauft: nur Karten, deren Manamengen seine Punkte tragen können.</translation>
    </message>
    <message>
        <source>Since every attack does at least 2 more damage than the mana it uses, an enemy attack always does at least 2.</source>
        <translation>Da jeder Angriff mindestens 2 Schaden mehr verursacht, als er Mana verbraucht, richtet ein gegnerischer Angriff immer mindestens 2 Schaden an.</translation>
    </message>
    <message>
        <source>Bonus Actions and Undo</source>
        <translation>Bonusaktionen und Rückgängig</translation>
    </message>
    <message>
        <source>Short of a colour? A &lt;b&gt;bonus action&lt;/b&gt; adds 1 mana of the colour you choose to the pool, for 1 AP. Use the &lt;b&gt;+1&lt;/b&gt; buttons or the keys &lt;b&gt;B&lt;/b&gt; (blue %1), &lt;b&gt;R&lt;/b&gt; (red %2) and &lt;b&gt;Y&lt;/b&gt; (yellow %3).</source>
        <translation>Fehlt dir eine Farbe? Eine &lt;b&gt;Bonusaktion&lt;/b&gt; fügt dem Vorrat für 1 AP 1 Mana der gewählten Farbe hinzu. Nutze die Knöpfe &lt;b&gt;+1&lt;/b&gt; oder die Tasten &lt;b&gt;B&lt;/b&gt; (Blau %1), &lt;b&gt;R&lt;/b&gt; (Rot %2) und &lt;b&gt;Y&lt;/b&gt; (Gelb %3).</translation>
    </message>
    <message>
        <source>Changed your mind? &lt;b&gt;Undo&lt;/b&gt; (&lt;b&gt;U&lt;/b&gt;) takes back the last thing the active mage did this turn &amp;mdash; a card or a bonus action &amp;mdash; and gives its AP back. Undo again to go further back, as far as the start of the turn. The mana returns to the pool, an undone attack gives the enemy its hit points back, and the card can be played again.</source>
        <translation>Umentschieden? &lt;b&gt;Rückgängig&lt;/b&gt; (&lt;b&gt;U&lt;/b&gt;) nimmt die letzte Aktion des aktiven Magiers in diesem Zug zurück &amp;mdash; eine Karte oder eine Bonusaktion &amp;mdash; und gibt ihren AP zurück. Nimm weiter zurück, um noch weiter zurückzugehen, bis zum Beginn des Zuges. Das Mana kehrt in den Vorrat zurück, ein zurückgenommener Angriff gibt dem Gegner seine Lebenspunkte wieder, und die Karte kann erneut gespielt werden.</translation>
    </message>
    <message>
        <source>Undo never reaches into an earlier turn, and nothing the enemy does can be undone.</source>
        <translation>Rückgängig reicht nie in einen früheren Zug zurück, und nichts, was der Gegner tut, lässt sich zurücknehmen.</translation>
    </message>
    <message>
        <source>Spending your last AP lights up End Turn; an undo at that point puts it out again.</source>
        <translation>Gibst du deinen letzten AP aus, leuchtet Zug beenden auf; nimmst du dann etwas zurück, erlischt es wieder.</translation>
    </message>
    <message>
        <source>The Enemy&apos;s Turn</source>
        <translation>Der Zug des Gegners</translation>
    </message>
    <message>
        <source>Red Bat</source>
        <translation>Rote Fledermaus</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Zwerg</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Teufel</translation>
    </message>
    <message>
        <source>The enemy plays by itself, one action at a time, with a pause after each so you can follow it. Each time it plays the &lt;b&gt;first attack&lt;/b&gt; in its hand that the pool can pay for. If it can pay for none, it plays one of its add-mana cards, picked at random; if it holds none of those either, it conjures 1 mana of each colour.</source>
        <translation>Der Gegner spielt von selbst, eine Aktion nach der anderen, mit einer Pause nach jeder, damit du folgen kannst. Jedes Mal spielt er den &lt;b&gt;ersten Angriff&lt;/b&gt; auf seiner Hand, den der Vorrat bezahlen kann. Kann er keinen bezahlen, spielt er eine seiner Manakarten, zufällig gewählt; hat er auch davon keine, beschwört er 1 Mana jeder Farbe herbei.</translation>
    </message>
    <message>
        <source>The card it has just played is shown in the middle of the battle screen, and the status log tells you what happened and how much damage your colour points held back.</source>
        <translation>Die Karte, die er gerade gespielt hat, erscheint in der Mitte des Kampfbildschirms, und das Protokoll berichtet, was geschehen ist und wie viel Schaden deine Farbpunkte abgehalten haben.</translation>
    </message>
    <message>
        <source>Once the enemy is down to 0 hit points, the battle is won at the next &lt;b&gt;End Turn&lt;/b&gt;. When all three of your mages have fallen, it is lost. The battle menu (&lt;b&gt;Esc&lt;/b&gt;) can be opened at any time, also during the enemy&apos;s turn &amp;mdash; the enemy keeps going behind it.</source>
        <translation>Hat der Gegner 0 Lebenspunkte, ist der Kampf beim nächsten &lt;b&gt;Zug beenden&lt;/b&gt; gewonnen. Sind alle drei deiner Magier gefallen, ist er verloren. Das Kampfmenü (&lt;b&gt;Esc&lt;/b&gt;) lässt sich jederzeit öffnen, auch während des gegnerischen Zuges &amp;mdash; der Gegner macht dahinter weiter.</translation>
    </message>
    <message>
        <source>The Story Campaign</source>
        <translation>Die Geschichte</translation>
    </message>
    <message>
        <source>first on the ladder</source>
        <translation>der Erste der Rangliste</translation>
    </message>
    <message>
        <source>last of the ten</source>
        <translation>der Letzte der zehn</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;New Game&lt;/b&gt; in the main menu, pick one of the three save slots and name your mages. In town you see your party on the left and the enemy ladder on the right.</source>
        <translation>Wähle im Hauptmenü &lt;b&gt;Neues Spiel&lt;/b&gt;, such dir einen der drei Speicherplätze aus und benenne deine Magier. In der Stadt siehst du links deine Gruppe und rechts die Gegner-Rangliste.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;ladder&lt;/b&gt; holds ten enemies, from the Red Bat to the Skull Wizard. Beat the enemy at the head of your ladder to unlock the next one. Beaten enemies stay open: fight them again whenever you like.</source>
        <translation>Die &lt;b&gt;Rangliste&lt;/b&gt; umfasst zehn Gegner, von der Roten Fledermaus bis zum Schädelhexer. Besiege den obersten offenen Gegner, um den nächsten freizuschalten. Besiegte Gegner bleiben offen: Kämpfe gegen sie, sooft du willst.</translation>
    </message>
    <message>
        <source>Every victory pays &lt;b&gt;each&lt;/b&gt; of your three mages the enemy&apos;s full &lt;b style=&quot;color:%1;&quot;&gt;gold&lt;/b&gt;. A defeat costs nothing but pride: your mages head back to town to heal up. &lt;b&gt;Return to Town&lt;/b&gt; in the battle menu retreats from a fight, and a retreat pays nothing.</source>
        <translation>Jeder Sieg bringt &lt;b&gt;jedem&lt;/b&gt; deiner drei Magier das volle &lt;b style=&quot;color:%1;&quot;&gt;Gold&lt;/b&gt; des Gegners. Eine Niederlage kostet nur Stolz: Deine Magier kehren zur Heilung in die Stadt zurück. &lt;b&gt;Zurück in die Stadt&lt;/b&gt; im Kampfmenü bricht einen Kampf ab, und ein Rückzug bringt nichts ein.</translation>
    </message>
    <message>
        <source>Nothing is written to disk until you &lt;b&gt;Save&lt;/b&gt; in town. Going back to the main menu or quitting, the town asks whether to save first. &lt;b&gt;Load Game&lt;/b&gt; in the main menu picks up a saved story where you left it.</source>
        <translation>Nichts wird gespeichert, bevor du in der Stadt &lt;b&gt;Speichern&lt;/b&gt; wählst. Gehst du ins Hauptmenü zurück oder beendest das Spiel, fragt die Stadt, ob du vorher speichern willst. &lt;b&gt;Spiel laden&lt;/b&gt; im Hauptmenü setzt eine gespeicherte Geschichte dort fort, wo du aufgehört hast.</translation>
    </message>
    <message>
        <source>The Shop</source>
        <translation>Der Laden</translation>
    </message>
    <message>
        <source>Every mage has a &lt;b&gt;Shop&lt;/b&gt; button in town. The shop sells add-mana and attack cards &amp;mdash; only those whose mana amounts the mage&apos;s colour points can carry &amp;mdash; and five upgrades at 10 gold each:</source>
        <translation>Jeder Magier hat in der Stadt einen Knopf &lt;b&gt;Laden&lt;/b&gt;. Der Laden verkauft Mana- und Angriffskarten &amp;mdash; nur solche, deren Manamengen die Farbpunkte des Magiers tragen können &amp;mdash; und fünf Verbesserungen für je 10 Gold:</translation>
    </message>
    <message>
        <source>&lt;ul style=&quot;margin-top:0;&quot;&gt;&lt;li&gt;&lt;b&gt;+10 Max HP&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;+1 Speed&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;+1 Blue Power&lt;/b&gt; %1, &lt;b&gt;+1 Red Power&lt;/b&gt; %2, &lt;b&gt;+1 Yellow Power&lt;/b&gt; %3&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul style=&quot;margin-top:0;&quot;&gt;&lt;li&gt;&lt;b&gt;+10 max. LP&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;+1 Tempo&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;+1 Blaukraft&lt;/b&gt; %1, &lt;b&gt;+1 Rotkraft&lt;/b&gt; %2, &lt;b&gt;+1 Gelbkraft&lt;/b&gt; %3&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>A card you buy goes into the &lt;b&gt;main deck&lt;/b&gt; or the &lt;b&gt;sideboard&lt;/b&gt;, as you choose. Cards in the sideboard can be sold back for half their price, rounded down: a card bought for 5 gold sells for 2.</source>
        <translation>Eine gekaufte Karte kommt nach deiner Wahl ins &lt;b&gt;Hauptdeck&lt;/b&gt; oder in die &lt;b&gt;Reserve&lt;/b&gt;. Karten aus der Reserve lassen sich für den halben Preis zurückverkaufen, abgerundet: Eine Karte, die 5 Gold gekostet hat, bringt 2.</translation>
    </message>
    <message>
        <source>Each mage pays with its own gold; whatever costs more than the mage holds is greyed out.</source>
        <translation>Jeder Magier zahlt mit seinem eigenen Gold; was mehr kostet, als er besitzt, ist ausgegraut.</translation>
    </message>
    <message>
        <source>Raising a colour point does two jobs: it blunts enemy attacks of that colour and opens up stronger cards of it in the shop.</source>
        <translation>Ein zusätzlicher Farbpunkt hilft doppelt: Er schwächt gegnerische Angriffe dieser Farbe ab und schaltet im Laden stärkere Karten dieser Farbe frei.</translation>
    </message>
    <message>
        <source>The Deck Editor</source>
        <translation>Der Deck-Editor</translation>
    </message>
    <message>
        <source>&lt;b&gt;View Deck&lt;/b&gt; on a mage opens its cards in the card library. In town and in the shop the library&apos;s &lt;b&gt;Edit Deck&lt;/b&gt; button opens the deck editor: the deck on one side, the sideboard on the other.</source>
        <translation>&lt;b&gt;Deck ansehen&lt;/b&gt; an einem Magier öffnet seine Karten in der Kartensammlung. In der Stadt und im Laden öffnet der Knopf &lt;b&gt;Deck bearbeiten&lt;/b&gt; der Sammlung den Deck-Editor: auf der einen Seite das Deck, auf der anderen die Reserve.</translation>
    </message>
    <message>
        <source>Click a card to select it, then &lt;b&gt;Move to Sideboard&lt;/b&gt; or &lt;b&gt;Move to Deck&lt;/b&gt;, one card at a time. &lt;b&gt;Save&lt;/b&gt; keeps the new decks; &lt;b&gt;Cancel&lt;/b&gt; throws the changes away.</source>
        <translation>Klicke eine Karte an, um sie zu wählen, dann &lt;b&gt;In die Reserve&lt;/b&gt; oder &lt;b&gt;Ins Deck&lt;/b&gt;, eine Karte nach der anderen. &lt;b&gt;Speichern&lt;/b&gt; behält die neuen Decks; &lt;b&gt;Abbrechen&lt;/b&gt; verwirft die Änderungen.</translation>
    </message>
    <message>
        <source>A deck needs at least &lt;b&gt;20 cards&lt;/b&gt;. With fewer the editor warns you and will not save. The sideboard holds cards a mage owns but does not draw in battle &amp;mdash; the only cards it can sell.</source>
        <translation>Ein Deck braucht mindestens &lt;b&gt;20 Karten&lt;/b&gt;. Bei weniger warnt dich der Editor und speichert nicht. Die Reserve enthält Karten, die ein Magier besitzt, im Kampf aber nicht zieht &amp;mdash; die einzigen Karten, die er verkaufen kann.</translation>
    </message>
    <message>
        <source>A lean deck draws your best cards more often; the sideboard keeps the rest for later.</source>
        <translation>Aus einem schlanken Deck ziehst du deine besten Karten öfter; die Reserve hebt den Rest für später auf.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>In battle</source>
        <translation>Im Kampf</translation>
    </message>
    <message>
        <source>open the battle menu</source>
        <translation>Kampfmenü öffnen</translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>red bonus action</source>
        <translation>rote Bonusaktion</translation>
    </message>
    <message>
        <source>yellow bonus action</source>
        <translation>gelbe Bonusaktion</translation>
    </message>
    <message>
        <source>blue bonus action</source>
        <translation>blaue Bonusaktion</translation>
    </message>
    <message>
        <source>play the first, second, third or fourth card</source>
        <translation>erste, zweite, dritte oder vierte Karte spielen</translation>
    </message>
    <message>
        <source>In the battle menu</source>
        <translation>Im Kampfmenü</translation>
    </message>
    <message>
        <source>close the menu</source>
        <translation>Menü schließen</translation>
    </message>
    <message>
        <source>back to the battle</source>
        <translation>zurück zum Kampf</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>return to town (story)</source>
        <translation>zurück in die Stadt (Geschichte)</translation>
    </message>
    <message>
        <source>main menu (single fight)</source>
        <translation>Hauptmenü (Einzelkampf)</translation>
    </message>
    <message>
        <source>quit the game (single fight)</source>
        <translation>Spiel beenden (Einzelkampf)</translation>
    </message>
    <message>
        <source>Main menu and Single Fight</source>
        <translation>Hauptmenü und Einzelkampf</translation>
    </message>
    <message>
        <source>quit the game at once</source>
        <translation>Spiel sofort beenden</translation>
    </message>
    <message>
        <source>In town</source>
        <translation>In der Stadt</translation>
    </message>
    <message>
        <source>save a mage&apos;s new name</source>
        <translation>neuen Namen eines Magiers speichern</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;A held battle key keeps acting while its button is lit: hold U to undo several actions. Everywhere, Tab moves between buttons and Space presses the one in focus.&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Eine gehaltene Kampftaste wirkt weiter, solange ihr Knopf leuchtet: Halte U gedrückt, um mehrere Aktionen zurückzunehmen. Überall wechselt Tab zwischen den Knöpfen, und die Leertaste drückt den Knopf im Fokus.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Turns and AP</source>
        <translation>Züge und AP</translation>
    </message>
    <message>
        <source>The Mana Pool</source>
        <translation>Der Manavorrat</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Colour Points</source>
        <translation>Farbpunkte</translation>
    </message>
    <message>
        <source>Bonus and Undo</source>
        <translation>Bonus &amp; Zurück</translation>
    </message>
    <message>
        <source>Enemy&apos;s Turn</source>
        <translation>Zug des Gegners</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Deck Editor</source>
        <translation>Deck-Editor</translation>
    </message>
    <message>
        <source>Enter or E</source>
        <translation>Eingabe oder E</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>hint: light the best next action</source>
        <translation>Tipp: die beste nächste Aktion hervorheben</translation>
    </message>
    <message>
        <source>On every screen</source>
        <translation>Auf jedem Bildschirm</translation>
    </message>
    <message>
        <source>full screen on and off</source>
        <translation>Vollbild ein und aus</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>quit, asking first where a story would be lost</source>
        <translation>beenden, mit Rückfrage, wenn eine Geschichte verloren ginge</translation>
    </message>
    <message>
        <source>sound off, or on again</source>
        <translation>Ton aus oder wieder an</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Strg+,</translation>
    </message>
    <message>
        <source>open the settings (not in battle)</source>
        <translation>die Einstellungen öffnen (nicht im Kampf)</translation>
    </message>
</context>
<context>
    <name>JourneyPanel</name>
    <message>
        <source>The Road So Far</source>
        <translation>Der bisherige Weg</translation>
    </message>
    <message>
        <source>Every foe on the ladder beaten!</source>
        <translation>Jeder Gegner der Rangliste besiegt!</translation>
    </message>
    <message>
        <source>Foes beaten: %1 of %2</source>
        <translation>Besiegte Gegner: %1 von %2</translation>
    </message>
    <message>
        <source>Victories: %1    Battles started: %2    Party gold: %3</source>
        <translation>Siege: %1    Begonnene Kämpfe: %2    Gold der Gruppe: %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Chance to win: …</source>
        <translation>Siegchance: …</translation>
    </message>
    <message>
        <source>Chance to win: %1</source>
        <translation>Siegchance: %1</translation>
    </message>
</context>
<context>
    <name>SaveMessage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SaveSlot</name>
    <message>
        <source>Every enemy beaten</source>
        <translation>Alle Gegner besiegt</translation>
    </message>
    <message>
        <source>Save Slot %1: %2</source>
        <translation>Speicherplatz %1: %2</translation>
    </message>
    <message>
        <source>Date: %1 UTC</source>
        <translation>Datum: %1 UTC</translation>
    </message>
    <message>
        <source>No Save File</source>
        <translation>Keine Speicherdatei</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>%1 - %2 gold</source>
        <translation>%1 – %2 Gold</translation>
    </message>
    <message>
        <source>Are you sure you want to buy this upgrade from the shop?</source>
        <translation>Möchtest du diese Verbesserung wirklich im Laden kaufen?</translation>
    </message>
    <message>
        <source>Would you like to buy this card from the shop and put it into your main deck or your sideboard?</source>
        <translation>Möchtest du diese Karte im Laden kaufen? Soll sie in dein Hauptdeck oder in deine Reserve?</translation>
    </message>
    <message>
        <source>Are you sure you want to sell this card to the shop?</source>
        <translation>Möchtest du diese Karte wirklich an den Laden verkaufen?</translation>
    </message>
</context>
<context>
    <name>ShopDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>To Main Deck</source>
        <translation>Ins Hauptdeck</translation>
    </message>
    <message>
        <source>To Sideboard</source>
        <translation>In die Reserve</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Total victories:</source>
        <translation>Siege insgesamt:</translation>
    </message>
    <message>
        <source>Battles started:</source>
        <translation>Begonnene Kämpfe:</translation>
    </message>
    <message>
        <source>Total damage dealt by all mages:</source>
        <translation>Schaden aller Magier insgesamt:</translation>
    </message>
    <message>
        <source>Total cards played:</source>
        <translation>Gespielte Karten insgesamt:</translation>
    </message>
    <message>
        <source>Total &apos;Add Mana&apos; cards played:</source>
        <translation>Gespielte Mana-Karten insgesamt:</translation>
    </message>
    <message>
        <source>Total &apos;Basic Attack&apos; cards played:</source>
        <translation>Gespielte Angriffskarten insgesamt:</translation>
    </message>
    <message>
        <source>Total actions undone:</source>
        <translation>Zurückgenommene Aktionen insgesamt:</translation>
    </message>
    <message>
        <source>Total Deaths</source>
        <translation>Tode</translation>
    </message>
    <message>
        <source>Damage Taken</source>
        <translation>Schaden erlitten</translation>
    </message>
    <message>
        <source>Damage Dealt</source>
        <translation>Schaden verursacht</translation>
    </message>
    <message>
        <source>Damage Prevented</source>
        <translation>Schaden abgewehrt</translation>
    </message>
    <message>
        <source>Bonus Actions</source>
        <translation>Bonusaktionen</translation>
    </message>
    <message>
        <source>Mage Stats:</source>
        <translation>Magier-Statistik:</translation>
    </message>
    <message>
        <source>Enemy stats:</source>
        <translation>Gegner-Statistik:</translation>
    </message>
    <message>
        <source>Battles Started</source>
        <translation>Begonnene Kämpfe</translation>
    </message>
    <message>
        <source>Victories</source>
        <translation>Siege</translation>
    </message>
</context>
<context>
    <name>StoreEntry</name>
    <message>
        <source>Kestrelvaine</source>
        <translation>Kestrelvaine</translation>
    </message>
    <message>
        <source>Card Battle Game</source>
        <translation>Kartenkampfspiel</translation>
    </message>
    <message>
        <source>Lead three mages against ten foes with one shared pool of mana</source>
        <translation>Führe drei Magier mit einem gemeinsamen Manavorrat gegen zehn Gegner</translation>
    </message>
    <message>
        <source>cards;deck;mages;mana;turn-based;campaign;</source>
        <translation>Karten;Deck;Magier;Mana;rundenbasiert;Kampagne;</translation>
    </message>
    <message>
        <source>A turn-based card battle for the desktop. You lead three mages, blue, red and yellow, against one enemy at a time. Every combatant draws four cards a turn; cards either pour mana into one pool that everyone shares, or spend it on attacks. Mana you leave behind is mana the enemy can use.</source>
        <translation>Ein rundenbasierter Kartenkampf für den Desktop. Du führst drei Magier, blau, rot und gelb, gegen jeweils einen Gegner. Jeder Kämpfer zieht vier Karten pro Zug; Karten füllen entweder einen Manavorrat, den sich alle teilen, oder geben ihn für Angriffe aus. Mana, das du übrig lässt, kann der Gegner nutzen.</translation>
    </message>
    <message>
        <source>Two ways to play:</source>
        <translation>Zwei Arten zu spielen:</translation>
    </message>
    <message>
        <source>A single fight against any of ten enemies</source>
        <translation>Ein Einzelkampf gegen einen von zehn Gegnern</translation>
    </message>
    <message>
        <source>A story campaign up a ladder of ten enemies: earn gold, buy cards and upgrades in the shop, edit your decks, rename your mages, keep statistics and save to three slots</source>
        <translation>Eine Geschichte, die eine Rangliste von zehn Gegnern hinaufführt: Gold verdienen, im Laden Karten und Verbesserungen kaufen, Decks bearbeiten, Magier umbenennen, Statistiken führen und auf drei Speicherplätzen speichern</translation>
    </message>
    <message>
        <source>Every control answers to the keyboard as well as to the mouse, and the battle has its own shortcuts for playing cards, bonus actions, undo and the end of a turn.</source>
        <translation>Jedes Bedienelement reagiert auf die Tastatur wie auf die Maus, und der Kampf hat eigene Tasten zum Ausspielen von Karten, für Bonusaktionen, zum Rückgängigmachen und zum Beenden eines Zuges.</translation>
    </message>
    <message>
        <source>cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>mages</source>
        <translation>Magier</translation>
    </message>
    <message>
        <source>mana</source>
        <translation>Mana</translation>
    </message>
    <message>
        <source>turn-based</source>
        <translation>rundenbasiert</translation>
    </message>
    <message>
        <source>A mage&apos;s turn against the Red Bat</source>
        <translation>Der Zug eines Magiers gegen die Rote Fledermaus</translation>
    </message>
    <message>
        <source>Choosing an enemy for a single fight</source>
        <translation>Die Wahl eines Gegners für einen Einzelkampf</translation>
    </message>
    <message>
        <source>The enemy&apos;s turn</source>
        <translation>Der Zug des Gegners</translation>
    </message>
    <message>
        <source>The town between battles, with the enemy ladder</source>
        <translation>Die Stadt zwischen den Kämpfen, mit der Gegner-Rangliste</translation>
    </message>
    <message>
        <source>The shop: cards and upgrades for gold</source>
        <translation>Der Laden: Karten und Verbesserungen für Gold</translation>
    </message>
    <message>
        <source>The deck editor</source>
        <translation>Der Deck-Editor</translation>
    </message>
    <message>
        <source>The card library</source>
        <translation>Die Kartensammlung</translation>
    </message>
    <message>
        <source>Statistics of a campaign</source>
        <translation>Statistiken einer Geschichte</translation>
    </message>
    <message>
        <source>The first release packaged for the desktop: a Debian package, a menu entry with an icon at every size, manual pages, and an installation that works under any prefix.</source>
        <translation>Die erste für den Desktop verpackte Ausgabe: ein Debian-Paket, ein Menüeintrag mit einem Symbol in jeder Größe, Handbuchseiten und eine Installation, die unter jedem Präfix funktioniert.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>+10 Max HP</source>
        <translation>+10 max. LP</translation>
    </message>
    <message>
        <source>+1 Speed</source>
        <translation>+1 Tempo</translation>
    </message>
    <message>
        <source>+1 Blue Power</source>
        <translation>+1 Blaukraft</translation>
    </message>
    <message>
        <source>+1 Red Power</source>
        <translation>+1 Rotkraft</translation>
    </message>
    <message>
        <source>+1 Yellow Power</source>
        <translation>+1 Gelbkraft</translation>
    </message>
</context>
<context>
    <name>kv::BattleScreen</name>
    <message>
        <source>The enemy&apos;s card</source>
        <translation>Die Karte des Gegners</translation>
    </message>
    <message>
        <source>Shared mana</source>
        <translation>Gemeinsames Mana</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Cards in hand</source>
        <translation>Karten auf der Hand</translation>
    </message>
    <message>
        <source>+1  [B]</source>
        <translation>+1  [B]</translation>
    </message>
    <message>
        <source>Bonus action: add 1 blue</source>
        <translation>Bonusaktion: 1 Blau hinzufügen</translation>
    </message>
    <message>
        <source>+1  [R]</source>
        <translation>+1  [R]</translation>
    </message>
    <message>
        <source>Bonus action: add 1 red</source>
        <translation>Bonusaktion: 1 Rot hinzufügen</translation>
    </message>
    <message>
        <source>+1  [Y]</source>
        <translation>+1  [Y]</translation>
    </message>
    <message>
        <source>Bonus action: add 1 yellow</source>
        <translation>Bonusaktion: 1 Gelb hinzufügen</translation>
    </message>
    <message>
        <source>Undo [U]</source>
        <translation>Rückgängig [U]</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>End Turn [E]</source>
        <translation>Zug beenden [E]</translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>Menu [Esc]</source>
        <translation>Menü [Esc]</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Battle log</source>
        <translation>Kampfprotokoll</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>kv::CardFilterPanel</name>
    <message>
        <source>Card type</source>
        <translation>Kartenart</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>%1: all</source>
        <translation>%1: alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1: keine</translation>
    </message>
    <message>
        <source>Show or hide %1 cards</source>
        <translation>Karten „%1“ zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Add Mana</source>
        <translation>Mana</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>Zinnober</translation>
    </message>
</context>
<context>
    <name>kv::CardLibrary</name>
    <message>
        <source>This pile is empty.</source>
        <translation>Dieser Stapel ist leer.</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation>Kartensammlung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Edit Deck</source>
        <translation>Deck bearbeiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Piles</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>All cards</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>Cards in %1&apos;s Card Collection</source>
        <translation>Karten in der Sammlung von %1</translation>
    </message>
    <message>
        <source>Decks can be edited in town, not in battle</source>
        <translation>Decks lassen sich in der Stadt bearbeiten, nicht im Kampf</translation>
    </message>
    <message>
        <source>Move cards between deck and sideboard</source>
        <translation>Karten zwischen Deck und Reserve verschieben</translation>
    </message>
    <message>
        <source>Open a mage&apos;s cards in town to edit a deck</source>
        <translation>Öffne in der Stadt die Karten eines Magiers, um ein Deck zu bearbeiten</translation>
    </message>
    <message>
        <source>All Cards In Library</source>
        <translation>Alle Karten der Sammlung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>All %1 cards</source>
        <translation>Alle %1 Karten</translation>
    </message>
    <message>
        <source>Showing %1 of %2 cards</source>
        <translation>%1 von %2 Karten</translation>
    </message>
    <message>
        <source>Main Deck</source>
        <translation>Hauptdeck</translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>In Hand</source>
        <translation>Auf der Hand</translation>
    </message>
    <message>
        <source>Draw Pile</source>
        <translation>Nachziehstapel</translation>
    </message>
    <message>
        <source>Discard Pile</source>
        <translation>Ablagestapel</translation>
    </message>
</context>
<context>
    <name>kv::CardView</name>
    <message>
        <source>Price: %1</source>
        <translation>Preis: %1</translation>
    </message>
    <message>
        <source>Played this turn</source>
        <translation>In diesem Zug gespielt</translation>
    </message>
    <message>
        <source>In the enemy&apos;s hand</source>
        <translation>Auf der Hand des Gegners</translation>
    </message>
    <message>
        <source>No action points left this turn</source>
        <translation>In diesem Zug keine AP mehr übrig</translation>
    </message>
    <message>
        <source>Can&apos;t be played: %1</source>
        <translation>Nicht spielbar: %1</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, Taste %2</translation>
    </message>
</context>
<context>
    <name>kv::CharacterPanel</name>
    <message>
        <source>Hit points</source>
        <translation>Lebenspunkte</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>View Deck</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Sell Cards</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Draw: %1</source>
        <translation>Ziehen: %1</translation>
    </message>
    <message>
        <source>Discard: %1</source>
        <translation>Ablage: %1</translation>
    </message>
    <message>
        <source>Hand: %1</source>
        <translation>Hand: %1</translation>
    </message>
    <message>
        <source>Deck: %1</source>
        <translation>Deck: %1</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <translation>Gold: %1</translation>
    </message>
    <message>
        <source>HP: %1 / %2</source>
        <translation>LP: %1 / %2</translation>
    </message>
    <message>
        <source>AP: %1</source>
        <translation>AP: %1</translation>
    </message>
    <message>
        <source>BP: %1</source>
        <translation>BK: %1</translation>
    </message>
    <message>
        <source>RP: %1</source>
        <translation>RK: %1</translation>
    </message>
    <message>
        <source>YP: %1</source>
        <translation>GK: %1</translation>
    </message>
    <message>
        <source>The fastest character takes the first turn</source>
        <translation>Wer am schnellsten ist, zieht zuerst</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>The enemy&apos;s target</source>
        <translation>Ziel des Gegners</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>View Deck of %1</source>
        <translation>Karten von %1 ansehen</translation>
    </message>
    <message>
        <source>Shop for %1</source>
        <translation>Für %1 einkaufen</translation>
    </message>
    <message>
        <source>Sell Cards of %1</source>
        <translation>Karten von %1 verkaufen</translation>
    </message>
</context>
<context>
    <name>kv::ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kv::DeckEditorPanel</name>
    <message>
        <source>Deck editor</source>
        <translation>Deck-Editor</translation>
    </message>
    <message>
        <source>Pick a card, then move it across.</source>
        <translation>Wähle eine Karte und verschiebe sie dann.</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>No cards set aside.</source>
        <translation>Keine Karten beiseitegelegt.</translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>To Sideboard  →</source>
        <translation>In die Reserve  →</translation>
    </message>
    <message>
        <source>Move to sideboard</source>
        <translation>In die Reserve verschieben</translation>
    </message>
    <message>
        <source>Move the selected deck card to the sideboard</source>
        <translation>Die gewählte Deckkarte in die Reserve verschieben</translation>
    </message>
    <message>
        <source>←  To Deck</source>
        <translation>←  Ins Deck</translation>
    </message>
    <message>
        <source>Move to deck</source>
        <translation>Ins Deck verschieben</translation>
    </message>
    <message>
        <source>Move the selected sideboard card into the deck</source>
        <translation>Die gewählte Reservekarte ins Deck verschieben</translation>
    </message>
    <message>
        <source>A deck needs at least %1 cards. Move cards back from the sideboard to save it.</source>
        <translation>Ein Deck braucht mindestens %1 Karten. Hol Karten aus der Reserve zurück, um es zu speichern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Leave the deck as it was</source>
        <translation>Das Deck unverändert lassen</translation>
    </message>
    <message>
        <source>Save Deck</source>
        <translation>Deck speichern</translation>
    </message>
</context>
<context>
    <name>kv::EnemyLadder</name>
    <message>
        <source>Enemy Ladder</source>
        <translation>Gegner-Rangliste</translation>
    </message>
</context>
<context>
    <name>kv::EnemyPlayView</name>
    <message>
        <source>The enemy plays %1</source>
        <translation>Der Gegner spielt %1</translation>
    </message>
</context>
<context>
    <name>kv::HintControl</name>
    <message>
        <source>Hint… %1 %</source>
        <translation>Tipp… %1 %</translation>
    </message>
    <message>
        <source>Suggested turn: %1. Chance to win: %2</source>
        <translation>Vorschlag für diesen Zug: %1. Siegchance: %2</translation>
    </message>
    <message>
        <source>Hint [I]</source>
        <translation>Tipp [I]</translation>
    </message>
    <message>
        <source>Hint: light the best next action and its chance to win</source>
        <translation>Tipp: zeigt die beste nächste Aktion und ihre Siegchance</translation>
    </message>
</context>
<context>
    <name>kv::HintMarker</name>
    <message>
        <source>Hint: %1 to win</source>
        <translation>Tipp: %1 Siegchance</translation>
    </message>
</context>
<context>
    <name>kv::HowToPlayPopup</name>
    <message>
        <source>How To Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>‹  Previous</source>
        <translation>‹  Zurück</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next  ›</source>
        <translation>Weiter  ›</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>kv::LadderButton</name>
    <message>
        <source>Beaten – fight again</source>
        <translation>Besiegt – erneut kämpfen</translation>
    </message>
    <message>
        <source>Next foe</source>
        <translation>Nächster Gegner</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: beat the foe above</source>
        <translation>%1: Besiege erst den Gegner darüber</translation>
    </message>
</context>
<context>
    <name>kv::LoadSavePopup</name>
    <message>
        <source>Save slots</source>
        <translation>Speicherplätze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Use This Slot?</source>
        <translation>Diesen Platz nehmen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Name Your Mages</source>
        <translation>Benenne deine Magier</translation>
    </message>
    <message>
        <source>Three mages set out from town. Leave a field empty to keep its name.</source>
        <translation>Drei Magier brechen aus der Stadt auf. Lass ein Feld leer, um seinen Namen zu behalten.</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Choose A Save Slot</source>
        <translation>Wähle einen Speicherplatz</translation>
    </message>
    <message>
        <source>Pick the slot your new story will be saved in.</source>
        <translation>Wähle den Platz, an dem deine neue Geschichte gespeichert wird.</translation>
    </message>
    <message>
        <source>Load A Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Pick a saved story to continue it.</source>
        <translation>Wähle eine gespeicherte Geschichte, um sie fortzusetzen.</translation>
    </message>
    <message>
        <source>Save Your Story</source>
        <translation>Geschichte speichern</translation>
    </message>
    <message>
        <source>This story has no save slot yet. Pick the slot to save it in.</source>
        <translation>Diese Geschichte hat noch keinen Speicherplatz. Wähle den Platz, an dem sie gespeichert wird.</translation>
    </message>
    <message>
        <source>This slot holds the story below. Saving here replaces it with the one in play.</source>
        <translation>Dieser Platz enthält die Geschichte unten. Speichern hier ersetzt sie durch die laufende.</translation>
    </message>
    <message>
        <source>This slot holds the story below. Your new story replaces it the first time you save in town.</source>
        <translation>Dieser Platz enthält die Geschichte unten. Deine neue Geschichte ersetzt sie, sobald du zum ersten Mal in der Stadt speicherst.</translation>
    </message>
    <message>
        <source>This slot&apos;s file is damaged and cannot be loaded. %1</source>
        <translation>Die Datei dieses Platzes ist beschädigt und kann nicht geladen werden. %1</translation>
    </message>
    <message>
        <source>Saving here replaces it.</source>
        <translation>Speichern hier ersetzt sie.</translation>
    </message>
    <message>
        <source>Your new story replaces it the first time you save in town.</source>
        <translation>Deine neue Geschichte ersetzt sie, sobald du zum ersten Mal in der Stadt speicherst.</translation>
    </message>
    <message>
        <source>Save your story in this slot?</source>
        <translation>Deine Geschichte auf diesem Platz speichern?</translation>
    </message>
    <message>
        <source>Begin your new story in this slot?</source>
        <translation>Deine neue Geschichte auf diesem Platz beginnen?</translation>
    </message>
    <message>
        <source>Blue mage</source>
        <translation>Blauer Magier</translation>
    </message>
    <message>
        <source>Red mage</source>
        <translation>Roter Magier</translation>
    </message>
    <message>
        <source>Yellow mage</source>
        <translation>Gelber Magier</translation>
    </message>
</context>
<context>
    <name>kv::MainMenu</name>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Three mages. One pool of mana. Ten foes.</source>
        <translation>Drei Magier. Ein Vorrat an Mana. Zehn Gegner.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation>Kartensammlung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>kv::ManaCounter</name>
    <message>
        <source>%1 mana: %2</source>
        <translation>%1 Mana: %2</translation>
    </message>
</context>
<context>
    <name>kv::MenuPopupView</name>
    <message>
        <source>Return to Town  [T]</source>
        <translation>Zurück in die Stadt  [T]</translation>
    </message>
    <message>
        <source>Main Menu  [M]</source>
        <translation>Hauptmenü  [M]</translation>
    </message>
    <message>
        <source>Back to Battle  [B]</source>
        <translation>Zurück zum Kampf  [B]</translation>
    </message>
    <message>
        <source>How to Play  [H]</source>
        <translation>Spielanleitung  [H]</translation>
    </message>
    <message>
        <source>Quit Game  [Q]</source>
        <translation>Spiel beenden  [Q]</translation>
    </message>
</context>
<context>
    <name>kv::RefusalNote</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>kv::RisingNumber</name>
    <message numerus="yes">
        <source>%n damage</source>
        <translation>
            <numerusform>%n Schaden</numerusform>
            <numerusform>%n Schaden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kv::SaleView</name>
    <message>
        <source>Sell Cards</source>
        <translation>Karten verkaufen</translation>
    </message>
    <message>
        <source>Cards in the sideboard sell for half their price. Pick one to sell.</source>
        <translation>Karten aus der Reserve bringen beim Verkauf den halben Preis. Wähle eine zum Verkaufen.</translation>
    </message>
    <message>
        <source>The sideboard is empty: there is nothing to sell.</source>
        <translation>Die Reserve ist leer: Es gibt nichts zu verkaufen.</translation>
    </message>
    <message>
        <source>Back to Shop</source>
        <translation>Zurück zum Laden</translation>
    </message>
</context>
<context>
    <name>kv::SaveSlot</name>
    <message>
        <source>Save Slot %1</source>
        <translation>Speicherplatz %1</translation>
    </message>
    <message>
        <source>Next Enemy:
%1 (%2)</source>
        <translation>Nächster Gegner:
%1 (%2)</translation>
    </message>
    <message>
        <source>This save file cannot be used: %1.</source>
        <translation>Diese Speicherdatei ist unbrauchbar: %1.</translation>
    </message>
</context>
<context>
    <name>kv::SettingsPopup</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Enemy pace</source>
        <translation>Zugtempo des Gegners</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Enemy pace: %1</source>
        <translation>Zugtempo des Gegners: %1</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Weniger Bewegung</translation>
    </message>
    <message>
        <source>Slides, shakes and flashes change at once.</source>
        <translation>Gleiten, Wackeln und Aufblitzen springen gleich ans Ende.</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Mute  [F8]</source>
        <translation>Stumm  [F8]</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Show chance to win</source>
        <translation>Siegchance zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The enemy waits 1.5 seconds after each of its actions.</source>
        <translation>Der Gegner wartet nach jeder seiner Aktionen 1,5 Sekunden.</translation>
    </message>
    <message>
        <source>The enemy waits half a second after each of its actions.</source>
        <translation>Der Gegner wartet nach jeder seiner Aktionen eine halbe Sekunde.</translation>
    </message>
    <message>
        <source>The enemy plays its whole turn at once.</source>
        <translation>Der Gegner spielt seinen ganzen Zug auf einmal.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Einstellungen (Strg+,)</translation>
    </message>
</context>
<context>
    <name>kv::ShopPanel</name>
    <message>
        <source>Shop</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Upgrades</source>
        <translation>Verbesserungen</translation>
    </message>
    <message>
        <source>‹  Back to Town</source>
        <translation>‹  Zurück in die Stadt</translation>
    </message>
    <message>
        <source>Nothing on this page suits this mage yet.</source>
        <translation>Auf dieser Seite passt noch nichts zu diesem Magier.</translation>
    </message>
    <message>
        <source>Add Mana</source>
        <translation>Mana</translation>
    </message>
    <message>
        <source>Basic Attacks</source>
        <translation>Angriffe</translation>
    </message>
</context>
<context>
    <name>kv::SingleFightScreen</name>
    <message>
        <source>Single fight</source>
        <translation>Einzelkampf</translation>
    </message>
    <message>
        <source>Single Fight</source>
        <translation>Einzelkampf</translation>
    </message>
    <message>
        <source>Choose a foe. Your three starting mages stand ready to face it.</source>
        <translation>Wähle einen Gegner. Deine drei Magier vom Start stehen bereit.</translation>
    </message>
    <message>
        <source>Your party</source>
        <translation>Deine Gruppe</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>New Story</source>
        <translation>Neue Geschichte</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Blue mage</source>
        <translation>Blauer Magier</translation>
    </message>
    <message>
        <source>Red mage</source>
        <translation>Roter Magier</translation>
    </message>
    <message>
        <source>Yellow mage</source>
        <translation>Gelber Magier</translation>
    </message>
</context>
<context>
    <name>kv::StatisticsPopup</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Rohdaten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kv::TownScreen</name>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Rest, shop and mend your decks, then pick your next foe.</source>
        <translation>Ausruhen, einkaufen, Decks pflegen – dann auf zum nächsten Gegner.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Verlassen ohne Speichern</translation>
    </message>
    <message>
        <source>Save and Leave</source>
        <translation>Speichern und verlassen</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Beenden ohne Speichern</translation>
    </message>
    <message>
        <source>Save and Quit</source>
        <translation>Speichern und beenden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Do you want to save before going back to the main menu?</source>
        <translation>Möchtest du speichern, bevor du ins Hauptmenü zurückkehrst?</translation>
    </message>
    <message>
        <source>Do you want to save before quitting?</source>
        <translation>Möchtest du vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Do you want to update the chosen save slot?</source>
        <translation>Möchtest du den gewählten Speicherplatz aktualisieren?</translation>
    </message>
    <message>
        <source>Your Story Was Not Saved</source>
        <translation>Deine Geschichte wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The save file could not be written:
%1

Your story is still here and nothing has been lost. Free some disk space or check the save folder, then save again.</source>
        <translation>Die Speicherdatei konnte nicht geschrieben werden:
%1

Deine Geschichte ist noch da, nichts ist verloren. Schaffe etwas Platz auf dem Datenträger oder prüfe den Speicherordner und speichere dann erneut.</translation>
    </message>
    <message>
        <source>Saved in Save Slot %1</source>
        <translation>Auf Platz %1 gespeichert</translation>
    </message>
    <message>
        <source>Your Story Is Not Saved</source>
        <translation>Deine Geschichte ist nicht gespeichert</translation>
    </message>
    <message>
        <source>No save slot was chosen, so nothing was written. Save again to choose a slot.</source>
        <translation>Es wurde kein Speicherplatz gewählt, daher wurde nichts gespeichert. Speichere erneut, um einen Platz zu wählen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
</TS>
