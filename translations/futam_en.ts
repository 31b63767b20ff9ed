<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>HelpDialog</name>
    <message>
        <source>&lt;p&gt;1000 forinttal kezdesz. A fenti szám, az „1000”, az egyenleged; a nyilak melletti mezőben álló „0” a téted.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Előbb a tétet állítsd be a tétmező melletti nyilakkal: 0-tól 1000-ig, 50-esével. Csak ezután választhatsz állatot.&lt;/li&gt;&lt;li&gt;Válaszd a Polipot, a Csigát vagy a Jaguárt, és nyomd meg a Start gombot.&lt;/li&gt;&lt;li&gt;Ha a te állatod jut elsőként túl a fehér célvonalán, a tétedet egyszer megnyered; különben elveszíted. Holtversenyben a felső pálya nyer.&lt;/li&gt;&lt;li&gt;A New Game gomb visszahozza az állatokat a következő fogadáshoz.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Az egyenleg nulla alá is mehet. Csak addig él, amíg az ablak nyitva van: minden indítás újra 1000-ről kezdődik.&lt;/p&gt;</source>
        <translation>&lt;p&gt;You start with 1000 forints. The number at the top, “1000”, is your balance; the “0” in the box beside the arrows is your stake.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Set the stake first, with the arrows beside the stake box: 0 to 1000, in steps of 50. Only then can you choose an animal.&lt;/li&gt;&lt;li&gt;Choose Polip (the octopus), Csiga (the snail) or Jaguár (the jaguar), and press Start.&lt;/li&gt;&lt;li&gt;If yours is the first past its white finish line, you win your stake once; otherwise you lose it. On a tie the upper lane wins.&lt;/li&gt;&lt;li&gt;New Game brings the animals back for the next bet.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;The balance may go below zero. It lives only until the window closes: every start begins again at 1000.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a következő vagy az előző vezérlőre&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fel&lt;/b&gt;, &lt;b&gt;Le&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a tétmezőn vagy a nyilakon: a tét növelése vagy csökkentése&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Nyílbillentyűk&lt;/b&gt;&lt;/td&gt;&lt;td&gt;az állatok között: a következő vagy az előző választása&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Szóköz&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a kijelölt gomb megnyomása&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;New Game, amikor megnyomható&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;kilépés a játékból&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ez a súgó&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Esc&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a súgó bezárása&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;to the next or the previous control&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Up&lt;/b&gt;, &lt;b&gt;Down&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on the stake box or its arrows: raise or lower the stake&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Arrow keys&lt;/b&gt;&lt;/td&gt;&lt;td&gt;among the animals: choose the next or the previous one&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;press the button that has the focus&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;New Game, when it can be pressed&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;quit the game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Esc&lt;/b&gt;&lt;/td&gt;&lt;td&gt;close the help&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Futam %1&lt;/b&gt;&lt;br&gt;Fogadós játék egy polip, egy csiga és egy jaguár versenyére. A forint játékpénz.&lt;/p&gt;&lt;p&gt;A Futam szabad szoftver: a GNU General Public License 2-es vagy (választásod szerint) bármely későbbi változata szerint terjesztheted és módosíthatod (GPL-2.0-or-later); a licenc szövege a COPYING fájlban olvasható.&lt;/p&gt;&lt;p&gt;Betűk: a Tahoma helyett a Wine Tahoma (LGPL-2.1-or-later), a Harrington helyett a Mekanus ADF Std (GPL-2.0-or-later, betűkivétellel), mindkettő az ablak méreteihez igazítva.&lt;/p&gt;&lt;p&gt;Képek: a lelátót és a három állatot a játékhoz rajzoltuk; a játék saját generátora, a tools/make-pictures készítette őket az assets/ mappa forrásaiból: az állatokat SVG-rajzokból, a lelátót egy kis térbeli jelenetből, régi fényképpé öregítve. A színes képekben a Debian icc-profiles-free csomagjának szabad sRGB-profilja van (zlib-licenc).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Futam %1&lt;/b&gt;&lt;br&gt;A betting game on a race of an octopus, a snail and a jaguar. The forints are play money.&lt;/p&gt;&lt;p&gt;Futam is free software: you may share and change it under the GNU General Public License, version 2 or (at your choice) any later version (GPL-2.0-or-later); its text is in the file COPYING.&lt;/p&gt;&lt;p&gt;Fonts: Wine&apos;s Tahoma (LGPL-2.1-or-later) stands in for Tahoma, and Mekanus ADF Std (GPL-2.0-or-later with font exception) for Harrington, both adapted to the window&apos;s measures.&lt;/p&gt;&lt;p&gt;Pictures: the grandstand and the three animals were drawn for the game and made by its own generator, tools/make-pictures, from the sources in assets/: the animals from SVG drawings, the grandstand from a small 3-D scene, aged like an old photograph. The colour pictures carry the free sRGB profile of Debian&apos;s icc-profiles-free (zlib licence).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Futam – súgó</source>
        <translation>Futam – Help</translation>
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
        <source>Bezárás</source>
        <translation>Close</translation>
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
        <source>A futam végén nyílik meg.</source>
        <translation>This opens when the race ends.</translation>
    </message>
</context>
</TS>
