<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>Held: dice %1.</source>
        <extracomment>The dice held, by their places: &quot;Held: dice 1 and 5.&quot; (one: &quot;Held: die 1.&quot;).</extracomment>
        <translation>
            <numerusform>Held: die %1.</numerusform>
            <numerusform>Held: dice %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 scored %n.</source>
        <extracomment>A category and the points it scored: &quot;Twos scored 6.&quot;</extracomment>
        <translation>
            <numerusform>%1 scored %n.</numerusform>
            <numerusform>%1 scored %n.</numerusform>
        </translation>
    </message>
</context>
</TS>
