<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Sheet</name>
    <message numerus="yes">
        <source>%n cell(s) (%1) painted in the file in a colour other than their thread&apos;s: the cord will have the thread&apos;s colour there.</source>
        <translation>
            <numerusform>%n cell (%1) is painted in the file in a colour other than their thread&apos;s: the cord will have the thread&apos;s colour there.</numerusform>
            <numerusform>%n cells (%1) are painted in the file in a colour other than their thread&apos;s: the cord will have the thread&apos;s colour there.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s)</source>
        <translation>
            <numerusform>%n thread</numerusform>
            <numerusform>%n threads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folded thread(s)</source>
        <translation>
            <numerusform>%n folded thread</numerusform>
            <numerusform>%n folded threads</numerusform>
        </translation>
    </message>
</context>
</TS>
