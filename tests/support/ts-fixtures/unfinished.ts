<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GameText</name>
    <message>
        <source>First</source>
        <translation type="unfinished">Erste</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>a note</comment>
        <translation>Zweite</translation>
    </message>
</context>
</TS>
