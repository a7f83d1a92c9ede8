<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="tr_TR">
<context>
    <name>korvalin::SysInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>A message box when there is no system-information program to start.</extracomment>
        <translation>System information is unavailable at this time.</translation>
    </message>
</context>
<context>
    <name>korvalin::frmAbout</name>
    <message>
        <source>Korvalin Hakkında</source>
        <extracomment>The about window&apos;s title, which screen readers say.</extracomment>
        <translation>About Korvalin</translation>
    </message>
    <message>
        <source> &amp;Sistem Bilgisi</source>
        <extracomment>Starts the system-information program; 83 pixels, with a mnemonic.</extracomment>
        <translation> &amp;System Info</translation>
    </message>
    <message>
        <source>TAMAM</source>
        <extracomment>Closes the about window; 84 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korvalin Yazılım web sitesi</source>
        <extracomment>The link to the maker&apos;s site, for screen readers; &quot;Korvalin Yazılım&quot; is a name.</extracomment>
        <translation>Korvalin Yazılım website</translation>
    </message>
    <message>
        <source>Korvalin web sitesi</source>
        <extracomment>The link to the program&apos;s site, for screen readers.</extracomment>
        <translation>Korvalin website</translation>
    </message>
    <message>
        <source>Versiyon %1</source>
        <extracomment>&quot;Versiyon 4.00&quot;: the version number follows.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>korvalin::frmPlaka</name>
    <message>
        <source>Versiyon %1</source>
        <extracomment>&quot;Versiyon 4.00&quot;: the version number follows.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Verilmedi</source>
        <extracomment>The answer for a series that was never allocated, under the city; 333 pixels.</extracomment>
        <translation>Not issued</translation>
    </message>
    <message>
        <source>Plaka (Örnek: 34KVR44 )</source>
        <extracomment>The caption over the plate box, one line of 189 pixels.</extracomment>
        <translation>Plate (example: 34KVR44)</translation>
    </message>
    <message>
        <source>Hazırlayan</source>
        <extracomment>Opens the about window; 87 pixels.</extracomment>
        <translation>About</translation>
    </message>
    <message>
        <source>Versiyon</source>
        <extracomment>Shown until the version number is written after it.</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kapat</source>
        <extracomment>Ends the program; 48 pixels.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>BUL</source>
        <extracomment>The button that looks the plate up; 65 pixels.</extracomment>
        <translation>Find</translation>
    </message>
    <message>
        <source>Plaka</source>
        <extracomment>The plate box&apos;s name for screen readers.</extracomment>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Online Plaka Sorgu</source>
        <extracomment>The link to the online query, for screen readers.</extracomment>
        <translation>Online plate lookup</translation>
    </message>
</context>
</TS>
