<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>HelpDialog</name>
    <message>
        <source>Futam – súgó</source>
        <translation>Futam – Help</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>&lt;p&gt;1000 forint játékpénzzel kezdesz. Az ablak tetején álló szám az egyenleged. Alatta, a nyilak melletti mezőben a téted áll, kezdetben 0.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;A nyilakkal állítsd be a tétet: nullától ezerig, ötvenesével. Közben a felső szám azt mutatja, mennyi maradna, ha vesztenél. Amíg a tétet egyszer sem változtattad meg, állatot sem választhatsz; a New Game után viszont rögtön választhatsz.&lt;/li&gt;&lt;li&gt;Válassz állatot: Polip, Csiga vagy Jaguár, aztán nyomd meg a Start gombot. Verseny közben sem a tét, sem az állat nem változtatható.&lt;/li&gt;&lt;li&gt;Az az állat nyer, amelyik elsőként jut túl a fehér célvonalán; holtversenyben a felsőbb pályán futó. Ha a tiéd nyert, zölden megjelenik a „Nyertél” felirat, és a tét összegét megnyered; ha nem, pirosan a „Vesztettél”, és a tétet elveszíted. Ezután a felső szám az új egyenleged, mögötte a „Forintod maradt” felirattal.&lt;/li&gt;&lt;li&gt;A New Game gomb visszaállítja az állatokat a rajthoz, a tétet pedig nullára, és jöhet a következő fogadás. Az előző eredmény a következő verseny végéig látható marad.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Nulla forintra is lehet fogadni: az ilyen verseny is „Nyertél” vagy „Vesztettél” felirattal ér véget, de az egyenleged nem változik. Az egyenleg mínuszba is mehet. A játék csak addig tartja számon, amíg az ablak nyitva van: minden új indításkor 1000 forinttal kezdesz. Az ablak címsorában álló „Form1” csak az ablak neve.&lt;/p&gt;</source>
        <translation>&lt;p&gt;You start with 1000 forints of play money. The number at the top of the window is your balance. Below it, in the box beside the arrows, is your stake, 0 at first.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Set the stake with the arrows: from 0 to 1000, in steps of 50. Meanwhile the number at the top shows what you would have left if you lost. Until you have changed the stake once, you cannot choose an animal; after New Game you can choose one at once.&lt;/li&gt;&lt;li&gt;Choose an animal, Polip (the octopus), Csiga (the snail) or Jaguár (the jaguar), then press Start. While the race runs, neither the stake nor the animal can be changed.&lt;/li&gt;&lt;li&gt;The first animal past its white finish line wins; on a tie, the one in the upper lane. If yours won, “Nyertél” (“you won”) appears in green and you win as much as you staked; otherwise “Vesztettél” (“you lost”) appears in red and you lose your stake. Then the number at the top is your new balance, followed by “Forintod maradt” (“forints left”).&lt;/li&gt;&lt;li&gt;New Game brings the animals back to the start and the stake back to 0, ready for the next bet. The last result stays in sight until the next race ends.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;You may also bet 0 forints: such a race ends in “Nyertél” or “Vesztettél” like any other, but your balance stays as it was. The balance can go below zero. The game keeps it only while the window is open: every new start begins with 1000 forints. “Form1” in the title bar is only the window’s name.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a következő, illetve az előző vezérlőre lép&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fel&lt;/b&gt;, &lt;b&gt;Le&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a tétmezőn vagy a nyilakon: növeli, illetve csökkenti a tétet&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Nyílbillentyűk&lt;/b&gt;&lt;/td&gt;&lt;td&gt;az állatok között: a következőt, illetve az előzőt választja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Szóköz&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;megnyomja a kijelölt gombot&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;New Game, amikor a gomb elérhető&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;kilépés a játékból, a súgóból is&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;megnyitja a súgót; a súgóban bezárja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Esc&lt;/b&gt;&lt;/td&gt;&lt;td&gt;bezárja a súgót&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a súgó következő lapja&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;to the next or the previous control&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Up&lt;/b&gt;, &lt;b&gt;Down&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on the stake box or its arrows: raise or lower the stake&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Arrow keys&lt;/b&gt;&lt;/td&gt;&lt;td&gt;among the animals: choose the next or the previous one&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Return&lt;/b&gt;&lt;/td&gt;&lt;td&gt;press the button that has the focus&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;New Game, when it can be pressed&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;quit the game, from the help too&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;open the help; in the help, close it&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Esc&lt;/b&gt;&lt;/td&gt;&lt;td&gt;close the help&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the help’s next page&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Futam %1&lt;/b&gt;&lt;br&gt;Állatverseny, amelyre játékpénzben fogadhatsz: egy polip, egy csiga és egy jaguár versenyez egymással.&lt;/p&gt;&lt;p&gt;© 2026 %2&lt;/p&gt;&lt;p&gt;A Futam szabad szoftver: a GNU General Public License 2. vagy (tetszésed szerint) bármely későbbi változatának feltételei szerint terjesztheted és módosíthatod. A programhoz semmilyen garancia nem jár. A licencek teljes szövegét az alábbi gomb mutatja meg.&lt;/p&gt;&lt;p&gt;Betűtípusok: a Tahoma helyett a Wine projekt Tahoma betűtípusa áll (GNU LGPL 2.1 vagy újabb), a Harrington helyett Hirwen Harendal Mekanus ADF Std betűtípusa, az Arkandis Digital Foundry kiadásában (GNU GPL 2 vagy újabb, a betűtípusokra vonatkozó kivétellel). Mindkettőt a játék ablakának méreteihez igazítottuk.&lt;/p&gt;&lt;p&gt;Képek: a lelátót és a három állatot a Futam fejlesztői rajzolták a játékhoz. A színes képekben Kai‑Uwe Behrmann és társai szabad sRGB színprofilja van (zlib licenc).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Futam %1&lt;/b&gt;&lt;br&gt;An animal race to bet play money on: an octopus, a snail and a jaguar race each other.&lt;/p&gt;&lt;p&gt;© 2026 %2&lt;/p&gt;&lt;p&gt;Futam is free software: you may share and change it under the terms of the GNU General Public License, version 2 or (at your choice) any later version. It comes with no warranty whatsoever. The button below shows the licences in full.&lt;/p&gt;&lt;p&gt;Fonts: in place of Tahoma, the Wine project’s Tahoma (GNU LGPL 2.1 or later); in place of Harrington, Mekanus ADF Std by Hirwen Harendal, published by the Arkandis Digital Foundry (GNU GPL 2 or later, with the font exception). Both are adapted to the measures of the game’s window.&lt;/p&gt;&lt;p&gt;Pictures: the grandstand and the three animals were drawn for the game by the Futam developers. The colour pictures carry a free sRGB colour profile by Kai‑Uwe Behrmann and others (zlib licence).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Szabályok</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Billentyűk</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Névjegy</source>
        <translation>About</translation>
    </message>
    <message>
        <source>A licencek szövege</source>
        <translation>Licence texts</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>hu</source>
        <comment>the language code of the texts that only screen readers get</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>Futam – licencek</source>
        <translation>Futam – Licences</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 nyert.</source>
        <translation>%1 won.</translation>
    </message>
    <message>
        <source>A tét %1, az egyenleg %2.</source>
        <translation>Stake %1, balance %2.</translation>
    </message>
    <message>
        <source>Polipra fogadsz.</source>
        <translation>You bet on Polip.</translation>
    </message>
    <message>
        <source>Csigára fogadsz.</source>
        <translation>You bet on Csiga.</translation>
    </message>
    <message>
        <source>Jaguárra fogadsz.</source>
        <translation>You bet on Jaguár.</translation>
    </message>
    <message>
        <source>Új játék. Az állatok újra a rajtnál állnak.</source>
        <translation>New game. The animals are back at the start.</translation>
    </message>
    <message>
        <source>A futam után a New Game gomb nyitja meg újra.</source>
        <translation>After the race, New Game opens this again.</translation>
    </message>
    <message>
        <source>Előbb állítsd be a tétet.</source>
        <translation>Set your stake first.</translation>
    </message>
    <message>
        <source>A futam után nyomd meg a New Game gombot, és válassz állatot.</source>
        <translation>After the race, press New Game and choose an animal.</translation>
    </message>
    <message>
        <source>Előbb állítsd be a tétet, aztán válassz állatot.</source>
        <translation>Set your stake first, then choose an animal.</translation>
    </message>
    <message>
        <source>Előbb válassz állatot.</source>
        <translation>Choose an animal first.</translation>
    </message>
    <message>
        <source>A futam végén nyomható meg.</source>
        <translation>This can be pressed when the race ends.</translation>
    </message>
</context>
</TS>
