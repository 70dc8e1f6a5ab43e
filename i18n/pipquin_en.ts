<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%1 scored %n.</source>
        <extracomment>A category and the points it scored: &quot;Twos scored 6.&quot;</extracomment>
        <translation>
            <numerusform>%1 scored %n.</numerusform>
            <numerusform>%1 scored %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 held.</source>
        <extracomment>The dice held, by their places: &quot;Dice 1 and 5 held.&quot; (one: &quot;Die 1 held.&quot;). Spoken: no colon, a voice would say it.</extracomment>
        <translation>
            <numerusform>Die %1 held.</numerusform>
            <numerusform>Dice %1 held.</numerusform>
        </translation>
    </message>
</context>
</TS>
