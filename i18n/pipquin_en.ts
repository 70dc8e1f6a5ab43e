<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>Held: dice %1.</source>
        <extracomment>The dice held, by their places: "Held: dice 1 and 5." (one: "Held: die 1.").</extracomment>
        <translation>
            <numerusform>Held: die %1.</numerusform>
            <numerusform>Held: dice %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 scored %n.</source>
        <extracomment>A category and the points it scored: "Twos scored 6."</extracomment>
        <translation>
            <numerusform>%1 scored %n.</numerusform>
            <numerusform>%1 scored %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 held.</source>
        <extracomment>The dice held, by their places: "Dice 1, 5 held." (one: "Die 1 held."). Spoken: no colon, a voice would say it.</extracomment>
        <translation>
            <numerusform>Die %1 held.</numerusform>
            <numerusform>Dice %1 held.</numerusform>
        </translation>
    </message>
</context>
</TS>
