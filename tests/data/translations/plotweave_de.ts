<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Plotweave</name>
    <message>
        <source>Localization.kCantExport</source>
        <translation>Ihre Image-Map kann nicht exportiert werden</translation>
    </message>
</context>
</TS>
