<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LangModuleInfo</name>
    <message>
        <source>en_US</source>
        <comment>Locale in form of language_COUNTRY, where language is a lowercase, two-letter ISO 639 language code, and country is an uppercase, two-letter ISO 3166 country code</comment>
        <translation>es_ES</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name in the locale language</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name in english</comment>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>enu</source>
        <comment>Language three characters abbreviation</comment>
        <translation>spa</translation>
    </message>
    <message>
        <source>7.0.0.0</source>
        <comment>Language file version</comment>
        <translation>8.0.0.0</translation>
    </message>
    <message>
        <source>qt_en.qm</source>
        <comment>Qt Translation file</comment>
        <translation>qt_es.qm</translation>
    </message>
</context>
</TS>
