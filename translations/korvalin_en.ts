<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="tr_TR">
<context>
    <name>korvalin::OutcomeWords</name>
    <message>
        <source>bu seri %1 tarihli tabloda bu rakam sayısıyla yok</source>
        <translation>this series is not in the table dated %1 with this many digits</translation>
    </message>
    <message>
        <source>bu rakam sayısı için tescil bürosu yok</source>
        <translation>no registration office for this many digits</translation>
    </message>
    <message>
        <source>ilçe yalnız İstanbul plakaları için bilinir</source>
        <translation>the district is known only for Istanbul plates</translation>
    </message>
    <message>
        <source>geçerli bir plaka değil</source>
        <translation>not a valid plate</translation>
    </message>
    <message>
        <source>geçerli bir metin değil (UTF-8 olmayan bayt)</source>
        <translation>not valid text (a byte that is not UTF-8)</translation>
    </message>
    <message>
        <source>boş satır</source>
        <translation>empty line</translation>
    </message>
    <message>
        <source>plaka verisi okunamadı</source>
        <translation>the plate data could not be read</translation>
    </message>
    <message>
        <source>Verilmedi</source>
        <translation>Not issued</translation>
    </message>
</context>
<context>
    <name>korvalin::SysInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>A message box when there is no system-information program to start.</extracomment>
        <translation>System information is unavailable at this time.</translation>
    </message>
</context>
<context>
    <name>korvalin::WebPage</name>
    <message>
        <source>Korvalin – plakayı hangi büro verdi?</source>
        <extracomment>The page&apos;s title, in the browser&apos;s tab and in search results.</extracomment>
        <translation>Korvalin – which office issued the plate?</translation>
    </message>
    <message>
        <source>Korvalin, yazdığınız İstanbul plakasını hangi tescil bürosunun verdiğini gösterir.</source>
        <extracomment>The page&apos;s description for search engines.</extracomment>
        <translation>Korvalin shows which registration office issued the Istanbul plate you type.</translation>
    </message>
    <message>
        <source>Yazdığınız İstanbul plakasını hangi tescil bürosunun verdiğini gösterir.</source>
        <extracomment>The line under the page&apos;s heading; screen readers read it with the plate box.</extracomment>
        <translation>Shows which registration office issued the Istanbul plate you type.</translation>
    </message>
    <message>
        <source>Plaka (Örnek: 34KVR44 )</source>
        <extracomment>The caption over the plate box, as in the window.</extracomment>
        <translation>Plate (example: 34KVR44)</translation>
    </message>
    <message>
        <source>BUL</source>
        <extracomment>The button that looks the plate up, as in the window.</extracomment>
        <translation>Find</translation>
    </message>
    <message>
        <source>Cevap</source>
        <extracomment>The answer&apos;s name for screen readers.</extracomment>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Verilmedi</source>
        <extracomment>The answer for a series that was never allocated, under the city, as in the window.</extracomment>
        <translation>Not issued</translation>
    </message>
    <message>
        <source>Sorulamadı: </source>
        <extracomment>Before the reason when the page&apos;s script could not ask the server for an answer.</extracomment>
        <translation>Lookup failed: </translation>
    </message>
    <message>
        <source>Tablo tarihi: %1</source>
        <extracomment>The date of the allocation table the answers come from (&quot;04.04.2012&quot;).</extracomment>
        <translation>Table date: %1</translation>
    </message>
    <message>
        <source>Plaka geçerli bir metin değil (UTF-8 olmayan bayt).</source>
        <extracomment>Shown in the answer&apos;s place when the address&apos;s plate is not text.</extracomment>
        <translation>The plate is not valid text (a byte that is not UTF-8).</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The link to the page in the other language, named in that language: the Turkish page offers &quot;English&quot;, the English page &quot;Türkçe&quot;.</extracomment>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Versiyon %1</source>
        <extracomment>&quot;Versiyon 4.00&quot;: the version number follows, as in the window.</extracomment>
        <translation>Version %1</translation>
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
<context>
    <name>korvalin::sorgu</name>
    <message>
        <source>bilinmeyen tescil bürosu</source>
        <translation>unknown registration office</translation>
    </message>
    <message>
        <source>%1 (en yakınları: %2)</source>
        <translation>%1 (closest: %2)</translation>
    </message>
    <message>
        <source>(%1 rakam)</source>
        <translation>(%1 digits)</translation>
    </message>
    <message>
        <source>%1 rakam %2</source>
        <translation>%1 digits %2</translation>
    </message>
    <message>
        <source>standart girdi okunamadı</source>
        <translation>standard input could not be read</translation>
    </message>
    <message>
        <source>plaka verisi okunamadı</source>
        <translation>the plate data could not be read</translation>
    </message>
    <message>
        <source>Kullanım: korvalin-sorgu [--tsv|--json] [PLAKA...]
          korvalin-sorgu [--tsv|--json] --buro AD | --burolar | --liste
Plakayı hangi İstanbul ilçe tescil bürosunun verdiğini yazar; başka
illerin plakaları için ilin adını. Plaka verilmezse standart girdiden her
satırda bir plaka okur. Plakayı ayıran yalnız boşluktur (34 ABC 12).
Yanıtlar %1 tarihli tabloya göredir; o günden sonra verilen
seriler tabloda yoktur.

  --tsv         her satır sekmeyle ayrılmış: girdi, başlık, ilçe, il
  --json        her satır bir JSON nesnesi
  --buro AD     bir tescil bürosunun serileri ve rakam sayıları
                (büyük/küçük harf, Türkçe imler ve &quot;İSTANBUL - &quot; önemsiz)
  --burolar     tescil bürolarının listesi
  --liste       bütün tablo: her seri ve rakam sayısına göre bürosu
  -h, --help    bu yardımı gösterir (Windows&apos;ta /? de)
  --version     sürümü ve tablonun tarihini gösterir
  --            ardından gelenlerin hepsi plakadır

Örnekler:
  korvalin-sorgu &quot;34 ABC 12&quot;
  korvalin-sorgu --json &quot;06 ABC 123&quot;
  korvalin-sorgu --buro kadıköy
  korvalin-sorgu --tsv &lt; plakalar.txt
</source>
        <translation>Usage: korvalin-sorgu [--tsv|--json] [PLATE...]
       korvalin-sorgu [--tsv|--json] --buro NAME | --burolar | --liste
Tells which Istanbul district registration office issued a plate; for
plates of other provinces, the province. With no plate given, reads one
plate a line from standard input. Only spaces separate a plate (34 ABC 12).
Answers follow the table dated %1; series issued after that day
are not in the table.

  --tsv         each line tab-separated: input, heading, district, province
  --json        each line a JSON object
  --buro NAME   the series of one registration office and their digit counts
                (case, Turkish accents and &quot;İSTANBUL - &quot; do not matter)
  --burolar     the list of registration offices
  --liste       the whole table: each series and its office by digit count
  -h, --help    shows this help (also /? on Windows)
  --version     shows the version and the table&apos;s date
  --            everything after it is a plate

Examples:
  korvalin-sorgu &quot;34 ABC 12&quot;
  korvalin-sorgu --json &quot;06 ABC 123&quot;
  korvalin-sorgu --buro kadıköy
  korvalin-sorgu --tsv &lt; plates.txt
</translation>
    </message>
    <message>
        <source>bilinmeyen seçenek: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>--buro bir tescil bürosunun adını ister</source>
        <translation>--buro needs the name of a registration office</translation>
    </message>
    <message>
        <source>bu seçenek değer almaz: %1</source>
        <translation>this option takes no value: %1</translation>
    </message>
    <message>
        <source>tablo tarihi %1</source>
        <translation>table dated %1</translation>
    </message>
    <message>
        <source>--tsv ve --json birlikte kullanılamaz</source>
        <translation>--tsv and --json cannot be used together</translation>
    </message>
    <message>
        <source>--buro, --burolar ve --liste birlikte kullanılamaz</source>
        <translation>--buro, --burolar and --liste cannot be used together</translation>
    </message>
    <message>
        <source>--buro, --burolar ve --liste plakayla birlikte kullanılamaz</source>
        <translation>--buro, --burolar and --liste cannot be used with a plate</translation>
    </message>
    <message>
        <source>--buro bir kez verilir</source>
        <translation>--buro is given once</translation>
    </message>
    <message>
        <source>çıktı yazılamadı</source>
        <translation>output could not be written</translation>
    </message>
    <message>
        <source>akış hatası</source>
        <translation>stream error</translation>
    </message>
    <message>
        <source>Yardım için: %1</source>
        <translation>For help: %1</translation>
    </message>
    <message>
        <source>standart çıktı kapalı</source>
        <translation>standard output is closed</translation>
    </message>
</context>
</TS>
