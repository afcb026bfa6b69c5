<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Advisor</name>
    <message>
        <source>+1 Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>bonus action undone - add red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonus action undone - add yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonus action undone - add blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Turn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipping Turn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is unconsious!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You WIN!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your mages each earned %1 gold from defeating the %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You LOSE!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your mages fell in battle to the %1. They head back to town to heal up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plays card: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 = %3 done to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ UNDO +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>played card has been undone - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrelvaine
Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Actions In Hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t play anything, so they generate %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 mana of each color!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BattleQuitQuestion</name>
    <message>
        <source>Do you want to save before quitting?

This battle is lost either way: saving keeps the story as it stood when the battle began.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No save slot was chosen, so nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your story was not saved. The save file could not be written:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>%1 gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, costs %2 red, %3 blue, %4 yellow, deals %5 damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, adds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, adds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 2 Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 2 Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 2 Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 2 Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 2 Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 2 Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 3 Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 3 Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 3 Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 3 Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 3 Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 3 Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 4 Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 4 Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 4 Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 4 Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 4 Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 4 Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 5 Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 5 Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 5 Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 5 Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 5 Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 5 Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 6 Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 6 Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 6 Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 6 Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 6 Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 6 Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Mega Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Mega Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Mega Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red GIGA Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue GIGA Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow GIGA Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red EXTREME Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue EXTREME Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow EXTREME Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Mega Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Mega Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange Mega Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green GIGA Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple GIGA Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange GIGA Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermilion Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chartreuse Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta Basic Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermilion Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chartreuse Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta Strong Attack</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message numerus="yes">
        <source>%n more red</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more blue</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more yellow</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Character</name>
    <message>
        <source>Red Bat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy enemy with all red spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy enemy with all single-color spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Slime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy enemy with all green spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Slime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy enemy with all purple spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium enemy with orange spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kobold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium enemy with green spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard enemy with all multicolor spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard enemy with all purple spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Witch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green, teal, and chartreuse spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skull Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOOD LUCK!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Blue Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Red Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Yellow Mage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>Deck: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideboard: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Tip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Kestrelvaine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an enemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You lead three mages &amp;mdash; the &lt;b&gt;Blue Mage&lt;/b&gt;, the &lt;b&gt;Red Mage&lt;/b&gt; and the &lt;b&gt;Yellow Mage&lt;/b&gt; &amp;mdash; against one enemy at a time. Every card either pours mana into a pool that everyone shares, or spends it on an attack. Bring the enemy&apos;s hit points to 0 and you win; if all three of your mages fall, you lose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two ways to play. In a &lt;b&gt;Single Fight&lt;/b&gt; you pick any of the ten enemies and face it at once with the three starting mages; nothing is kept afterwards. In the &lt;b&gt;Story&lt;/b&gt; you climb a ladder of ten enemies, earn gold, visit the shop, edit your decks and save your progress in one of three save slots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the pages with &lt;b&gt;Next&lt;/b&gt; and &lt;b&gt;Previous&lt;/b&gt;, or pick a page from the list on the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns and Action Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your three mages and the enemy take turns, fastest first. The order is set by &lt;b&gt;Speed&lt;/b&gt; once, when the battle begins, and never changes: the starting Blue Mage has speed 9, the Red Mage 7 and the Yellow Mage 5. A quick enemy may well move before all of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the start of its turn a combatant draws &lt;b&gt;four cards&lt;/b&gt; from its own deck and its &lt;b&gt;action points (AP)&lt;/b&gt; are filled up. Every action costs 1 AP: playing a card, or taking a bonus action. Mages have &lt;b&gt;2 AP&lt;/b&gt; a turn; enemies have 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;End Turn&lt;/b&gt; lights up once the mage has spent every AP, and not before. The cards left in hand are then discarded; when a draw pile runs dry, its discard pile is shuffled back in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mage at 0 hit points or less has fallen and sits out its turns until the battle ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch the turn order before you spend: who moves next decides what you should leave behind. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Shared Mana Pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is &lt;b&gt;one&lt;/b&gt; pool of mana for all four combatants. It holds blue %1, red %2 and yellow %3 mana. What one mage adds, the next can spend &amp;mdash; and so can the enemy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pool is never emptied between turns. Whatever is left in it when you end a turn waits there for the next in line, friend or foe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the enemy moves next, don&apos;t leave it the mana for its big attacks. If a friend moves next, fill the pool with the colour its cards need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add-Mana and Attack Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Add-mana cards&lt;/b&gt; fill the pool. &lt;i&gt;Add 2 Red&lt;/i&gt; adds 2 red %1. The two-colour cards add to two colours at once: &lt;b&gt;green&lt;/b&gt; adds blue %2 and yellow %3, &lt;b&gt;orange&lt;/b&gt; adds red and yellow, &lt;b&gt;purple&lt;/b&gt; adds red and blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Attack cards&lt;/b&gt; spend mana from the pool and hurt their target. A card shows what it costs in each colour and, beside the sword %1, its damage. &lt;i&gt;Red Basic Attack&lt;/i&gt; costs 2 red and does 4 damage; &lt;i&gt;Red Mega Attack&lt;/i&gt; costs 4 red and does 10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card can be played only while the pool covers its cost, the mage has AP left and the card has not been played this turn; otherwise it is greyed out. Click a card or press its key: &lt;b&gt;H&lt;/b&gt;, &lt;b&gt;J&lt;/b&gt;, &lt;b&gt;N&lt;/b&gt; and &lt;b&gt;M&lt;/b&gt; play the first to fourth card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your attacks always strike the enemy. The enemy&apos;s attacks strike one of your standing mages, picked at random.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Points and Damage Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every mage has three colour points: &lt;b&gt;Blue Power&lt;/b&gt; (bp), &lt;b&gt;Red Power&lt;/b&gt; (rp) and &lt;b&gt;Yellow Power&lt;/b&gt; (yp). They shield it from enemy attacks. For each colour an attack uses, the damage drops by the card&apos;s use of that colour or by the mage&apos;s points in it, &lt;i&gt;whichever is smaller&lt;/i&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom:2px;&quot;&gt;&lt;b&gt;The enemy plays Blue Mega Attack&lt;/b&gt;: 10 damage %1, uses 4 blue %2.&lt;/p&gt;&lt;table cellpadding=&quot;6&quot; cellspacing=&quot;0&quot; style=&quot;margin:0 0 10px 0;&quot;&gt;&lt;tr&gt;&lt;td width=&quot;%7&quot; valign=&quot;middle&quot;&gt;%3&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;Blue Mage, &lt;b&gt;bp 5&lt;/b&gt;&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;blocks 4: &amp;nbsp;10 &amp;minus; 4 = &lt;b style=&quot;color:%4;&quot;&gt;6 damage&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td valign=&quot;middle&quot;&gt;%5&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;Yellow Mage after two &lt;i&gt;+1 Blue Power&lt;/i&gt;, &lt;b&gt;bp 2&lt;/b&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;blocks 2: &amp;nbsp;10 &amp;minus; 2 = &lt;b style=&quot;color:%4;&quot;&gt;8 damage&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td valign=&quot;middle&quot;&gt;%6&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;Red Mage, &lt;b&gt;bp 0&lt;/b&gt;&lt;/td&gt;&lt;td valign=&quot;middle&quot;&gt;blocks 0: &amp;nbsp;10 &amp;minus; 0 = &lt;b style=&quot;color:%4;&quot;&gt;10 damage&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The starting mages each have 5 points in their own colour. Your mages&apos; own attacks are never reduced. Colour points also decide what the shop will sell a mage: only cards whose mana amounts its points can carry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since every attack does at least 2 more damage than the mana it uses, an enemy attack always does at least 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Actions and Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short of a colour? A &lt;b&gt;bonus action&lt;/b&gt; adds 1 mana of the colour you choose to the pool, for 1 AP. Use the &lt;b&gt;+1&lt;/b&gt; buttons or the keys &lt;b&gt;B&lt;/b&gt; (blue %1), &lt;b&gt;R&lt;/b&gt; (red %2) and &lt;b&gt;Y&lt;/b&gt; (yellow %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed your mind? &lt;b&gt;Undo&lt;/b&gt; (&lt;b&gt;U&lt;/b&gt;) takes back the last thing the active mage did this turn &amp;mdash; a card or a bonus action &amp;mdash; and gives its AP back. Undo again to go further back, as far as the start of the turn. The mana returns to the pool, an undone attack gives the enemy its hit points back, and the card can be played again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo never reaches into an earlier turn, and nothing the enemy does can be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending your last AP lights up End Turn; an undo at that point puts it out again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Enemy&apos;s Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Bat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The enemy plays by itself, one action at a time, with a pause after each so you can follow it. Each time it plays the &lt;b&gt;first attack&lt;/b&gt; in its hand that the pool can pay for. If it can pay for none, it plays one of its add-mana cards, picked at random; if it holds none of those either, it conjures 1 mana of each colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card it has just played is shown in the middle of the battle screen, and the status log tells you what happened and how much damage your colour points held back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once the enemy is down to 0 hit points, the battle is won at the next &lt;b&gt;End Turn&lt;/b&gt;. When all three of your mages have fallen, it is lost. The battle menu (&lt;b&gt;Esc&lt;/b&gt;) can be opened at any time, also during the enemy&apos;s turn &amp;mdash; the enemy keeps going behind it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Story Campaign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first on the ladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last of the ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;New Game&lt;/b&gt; in the main menu, pick one of the three save slots and name your mages. In town you see your party on the left and the enemy ladder on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &lt;b&gt;ladder&lt;/b&gt; holds ten enemies, from the Red Bat to the Skull Wizard. Beat the enemy at the head of your ladder to unlock the next one. Beaten enemies stay open: fight them again whenever you like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every victory pays &lt;b&gt;each&lt;/b&gt; of your three mages the enemy&apos;s full &lt;b style=&quot;color:%1;&quot;&gt;gold&lt;/b&gt;. A defeat costs nothing but pride: your mages head back to town to heal up. &lt;b&gt;Return to Town&lt;/b&gt; in the battle menu retreats from a fight, and a retreat pays nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is written to disk until you &lt;b&gt;Save&lt;/b&gt; in town. Going back to the main menu or quitting, the town asks whether to save first. &lt;b&gt;Load Game&lt;/b&gt; in the main menu picks up a saved story where you left it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every mage has a &lt;b&gt;Shop&lt;/b&gt; button in town. The shop sells add-mana and attack cards &amp;mdash; only those whose mana amounts the mage&apos;s colour points can carry &amp;mdash; and five upgrades at 10 gold each:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;ul style=&quot;margin-top:0;&quot;&gt;&lt;li&gt;&lt;b&gt;+10 Max HP&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;+1 Speed&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;+1 Blue Power&lt;/b&gt; %1, &lt;b&gt;+1 Red Power&lt;/b&gt; %2, &lt;b&gt;+1 Yellow Power&lt;/b&gt; %3&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card you buy goes into the &lt;b&gt;main deck&lt;/b&gt; or the &lt;b&gt;sideboard&lt;/b&gt;, as you choose. Cards in the sideboard can be sold back for half their price, rounded down: a card bought for 5 gold sells for 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each mage pays with its own gold; whatever costs more than the mage holds is greyed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raising a colour point does two jobs: it blunts enemy attacks of that colour and opens up stronger cards of it in the shop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Deck Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;View Deck&lt;/b&gt; on a mage opens its cards in the card library. In town and in the shop the library&apos;s &lt;b&gt;Edit Deck&lt;/b&gt; button opens the deck editor: the deck on one side, the sideboard on the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a card to select it, then &lt;b&gt;Move to Sideboard&lt;/b&gt; or &lt;b&gt;Move to Deck&lt;/b&gt;, one card at a time. &lt;b&gt;Save&lt;/b&gt; keeps the new decks; &lt;b&gt;Cancel&lt;/b&gt; throws the changes away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A deck needs at least &lt;b&gt;20 cards&lt;/b&gt;. With fewer the editor warns you and will not save. The sideboard holds cards a mage owns but does not draw in battle &amp;mdash; the only cards it can sell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lean deck draws your best cards more often; the sideboard keeps the rest for later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;A held battle key keeps acting while its button is lit: hold U to undo several actions. Everywhere, Tab moves between buttons and Space presses the one in focus.&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns and AP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Mana Pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus and Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy&apos;s Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open the battle menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red bonus action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow bonus action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue bonus action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play the first, second, third or fourth card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hint: light the best next action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the battle menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back to the battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>return to town (story)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main menu (single fight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit the game (single fight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On every screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full screen on and off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit, asking first where a story would be lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound off, or on again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open the settings (not in battle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu and Single Fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit the game at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In town</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save a mage&apos;s new name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JourneyPanel</name>
    <message>
        <source>The Road So Far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every foe on the ladder beaten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foes beaten: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victories: %1    Battles started: %2    Party gold: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance to win: …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance to win: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveMessage</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveSlot</name>
    <message>
        <source>Every enemy beaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Slot %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1 UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>%1 - %2 gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to buy this upgrade from the shop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to buy this card from the shop and put it into your main deck or your sideboard?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to sell this card to the shop?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShopDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Main Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Sideboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Total victories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battles started:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total damage dealt by all mages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total cards played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total &apos;Add Mana&apos; cards played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total &apos;Basic Attack&apos; cards played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total actions undone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Deaths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage Dealt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage Prevented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mage Stats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy stats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battles Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreEntry</name>
    <message>
        <source>Kestrelvaine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Battle Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead three mages against ten foes with one shared pool of mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cards;deck;mages;mana;turn-based;campaign;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A turn-based card battle for the desktop. You lead three mages, blue, red and yellow, against one enemy at a time. Every combatant draws four cards a turn; cards either pour mana into one pool that everyone shares, or spend it on attacks. Mana you leave behind is mana the enemy can use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two ways to play:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A single fight against any of ten enemies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A story campaign up a ladder of ten enemies: earn gold, buy cards and upgrades in the shop, edit your decks, rename your mages, keep statistics and save to three slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every control answers to the keyboard as well as to the mouse, and the battle has its own shortcuts for playing cards, bonus actions, undo and the end of a turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn-based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mage&apos;s turn against the Red Bat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choosing an enemy for a single fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The enemy&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The town between battles, with the enemy ladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shop: cards and upgrades for gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics of a campaign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first release packaged for the desktop: a Debian package, a menu entry with an icon at every size, manual pages, and an installation that works under any prefix.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>+10 Max HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 Blue Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 Red Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 Yellow Power</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::BattleScreen</name>
    <message>
        <source>The enemy&apos;s card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards in hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1  [B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus action: add 1 blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1  [R]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus action: add 1 red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1  [Y]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus action: add 1 yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo [U]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Turn [E]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu [Esc]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::CardFilterPanel</name>
    <message>
        <source>Add Mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide %1 cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::CardLibrary</name>
    <message>
        <source>Main Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard Pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This pile is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards in %1&apos;s Card Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks can be edited in town, not in battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move cards between deck and sideboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a mage&apos;s cards in town to edit a deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Cards In Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing %1 of %2 cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::CardView</name>
    <message>
        <source>Price: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played this turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the enemy&apos;s hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No action points left this turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t be played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::CharacterPanel</name>
    <message>
        <source>The fastest character takes the first turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP: %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Deck of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shop for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell Cards of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The enemy&apos;s target</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::DeckEditorPanel</name>
    <message>
        <source>Deck editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a card, then move it across.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cards set aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Sideboard  →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to sideboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected deck card to the sideboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>←  To Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected sideboard card into the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A deck needs at least %1 cards. Move cards back from the sideboard to save it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the deck as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Deck</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::EnemyLadder</name>
    <message>
        <source>Enemy Ladder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::EnemyPlayView</name>
    <message>
        <source>The enemy plays %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::HintControl</name>
    <message>
        <source>Hint… %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested turn: %1. Chance to win: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint [I]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: light the best next action and its chance to win</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::HintMarker</name>
    <message>
        <source>Hint: %1 to win</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::HowToPlayPopup</name>
    <message>
        <source>How To Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>‹  Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next  ›</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::LadderButton</name>
    <message>
        <source>Beaten – fight again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next foe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: beat the foe above</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::LoadSavePopup</name>
    <message>
        <source>Save slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use This Slot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Your Mages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three mages set out from town. Leave a field empty to keep its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose A Save Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the slot your new story will be saved in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load A Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a saved story to continue it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Your Story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This story has no save slot yet. Pick the slot to save it in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slot holds the story below. Saving here replaces it with the one in play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slot holds the story below. Your new story replaces it the first time you save in town.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slot&apos;s file is damaged and cannot be loaded. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving here replaces it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new story replaces it the first time you save in town.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your story in this slot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin your new story in this slot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow mage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::MainMenu</name>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three mages. One pool of mana. Ten foes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ManaCounter</name>
    <message>
        <source>%1 mana: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::MenuPopupView</name>
    <message>
        <source>Return to Town  [T]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Menu  [M]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Battle  [B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Play  [H]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Game  [Q]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::RefusalNote</name>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::RisingNumber</name>
    <message numerus="yes">
        <source>%n damage</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kv::SaleView</name>
    <message>
        <source>Sell Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards in the sideboard sell for half their price. Pick one to sell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sideboard is empty: there is nothing to sell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Shop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::SaveSlot</name>
    <message>
        <source>Save Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Enemy:
%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This save file cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::SettingsPopup</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy pace: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slides, shakes and flashes change at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute  [F8]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show chance to win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The enemy waits 1.5 seconds after each of its actions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The enemy waits half a second after each of its actions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The enemy plays its whole turn at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ShopPanel</name>
    <message>
        <source>Shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>‹  Back to Town</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing on this page suits this mage yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Attacks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::SingleFightScreen</name>
    <message>
        <source>Blue mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a foe. Your three starting mages stand ready to face it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::StatisticsPopup</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::TownScreen</name>
    <message>
        <source>Town</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest, shop and mend your decks, then pick your next foe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save before going back to the main menu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save before quitting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to update the chosen save slot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Story Was Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file could not be written:
%1

Your story is still here and nothing has been lost. Free some disk space or check the save folder, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved in Save Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Story Is Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No save slot was chosen, so nothing was written. Save again to choose a slot.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
