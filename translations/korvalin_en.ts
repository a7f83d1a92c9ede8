<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="tr_TR">
<context>
    <name>korvalin::Api</name>
    <message>
        <source>Bu adreste bir şey yok: %1</source>
        <translation>Nothing at this address: %1</translation>
    </message>
    <message>
        <source>Bu adres yalnız %1 kabul eder.</source>
        <translation>This address takes only %1.</translation>
    </message>
    <message>
        <source>Plakalar düz metin olarak gönderilir (text/plain), satır başına bir plaka.</source>
        <translation>Plates are sent as plain text (text/plain), one plate a line.</translation>
    </message>
    <message>
        <source>%1 isteği gövde taşımaz.</source>
        <translation>A %1 request carries no body.</translation>
    </message>
    <message>
        <source>q parametresi gerekli, örneğin /api/v1/plaka?q=34%20ABC%2012</source>
        <translation>The q parameter is required, e.g. /api/v1/plaka?q=34%20ABC%2012</translation>
    </message>
    <message>
        <source>ad parametresi gerekli, örneğin /api/v1/buro?ad=kadıköy</source>
        <translation>The ad parameter is required, e.g. /api/v1/buro?ad=kadıköy</translation>
    </message>
    <message>
        <source>ad geçerli bir metin değil: UTF-8 olmayan bayt var.</source>
        <translation>ad is not valid text: it holds bytes that are not UTF-8.</translation>
    </message>
    <message>
        <source>Böyle bir büro yok: %1.</source>
        <translation>No such office: %1.</translation>
    </message>
    <message>
        <source>Böyle bir büro yok: %1. En yakınları: %2.</source>
        <translation>No such office: %1. The closest: %2.</translation>
    </message>
</context>
<context>
    <name>korvalin::DataError</name>
    <message>
        <source> (SQLite kodu %1)</source>
        <translation> (SQLite code %1)</translation>
    </message>
    <message>
        <source>veritabanının boyu ölçülemedi</source>
        <translation>the size of the database could not be measured</translation>
    </message>
    <message>
        <source>veritabanının sayfa boyu okunamadı</source>
        <translation>the page size of the database could not be read</translation>
    </message>
    <message>
        <source>veritabanı eksik: %1 bayt, sayfa boyu %2</source>
        <translation>the database is cut short: %1 bytes, page size %2</translation>
    </message>
    <message>
        <source>satır %1, sütun %2 metin değil</source>
        <translation>row %1, column %2 is not text</translation>
    </message>
    <message>
        <source>plaka tablosu sorgulanamadı</source>
        <translation>the plate table could not be queried</translation>
    </message>
    <message>
        <source>plaka tablosu okunamadı</source>
        <translation>the plate table could not be read</translation>
    </message>
    <message>
        <source>veritabanı dosyası açılamadı</source>
        <translation>the database file could not be opened</translation>
    </message>
    <message>
        <source>gömülü veritabanı yok</source>
        <translation>there is no built-in database</translation>
    </message>
    <message>
        <source>bellekte veritabanı açılamadı</source>
        <translation>no database could be opened in memory</translation>
    </message>
    <message>
        <source>gömülü veritabanı yüklenemedi</source>
        <translation>the built-in database could not be loaded</translation>
    </message>
    <message>
        <source>gömülü tablo yok</source>
        <translation>there is no built-in table</translation>
    </message>
    <message>
        <source>tablo bozuk: %1</source>
        <translation>the table is damaged: %1</translation>
    </message>
</context>
<context>
    <name>korvalin::HttpExchange</name>
    <message>
        <source>İstek yarıda kesildi: bağlantı istek bitmeden kapandı.</source>
        <translation>The request was cut short: the connection closed before it ended.</translation>
    </message>
    <message>
        <source>Bu sunucu HTTP/1.1 konuşur: %1 desteklenmiyor.</source>
        <translation>This server speaks HTTP/1.1: %1 is not supported.</translation>
    </message>
    <message>
        <source>Çok satıra bölünmüş %1 alanı kabul edilmez.</source>
        <translation>A %1 field folded over several lines is not accepted.</translation>
    </message>
    <message>
        <source>HTTP/1.1 isteği Host alanı taşımalı.</source>
        <translation>An HTTP/1.1 request must carry a Host field.</translation>
    </message>
    <message>
        <source>Host alanı bir kez ve geçerli bir ad ya da adresle gelmeli.</source>
        <translation>The Host field must come once, with a valid name or address.</translation>
    </message>
    <message>
        <source>HTTP/1.0 isteği Transfer-Encoding taşıyamaz.</source>
        <translation>An HTTP/1.0 request cannot carry Transfer-Encoding.</translation>
    </message>
    <message>
        <source>Gövdenin sonu belirsiz: Transfer-Encoding&apos;in son kodlaması chunked olmalı.</source>
        <translation>The body&apos;s end is unclear: the last coding of Transfer-Encoding must be chunked.</translation>
    </message>
    <message>
        <source>Bu sunucu chunked dışında bir aktarım kodlamasını çözmez.</source>
        <translation>This server decodes no transfer coding but chunked.</translation>
    </message>
    <message>
        <source>Bu sunucu %1 yöntemini bilmez.</source>
        <translation>This server does not know the method %1.</translation>
    </message>
    <message>
        <source>İstenen adres bir yol değil: %1</source>
        <translation>The target asked for is not a path: %1</translation>
    </message>
    <message>
        <source>Gövdenin uzunluğu belirsiz: Content-Length ya bozuk, ya birden çok, ya da Transfer-Encoding ile birlikte.</source>
        <translation>The body&apos;s length is unclear: Content-Length is malformed, given more than once, or given with Transfer-Encoding.</translation>
    </message>
    <message>
        <source>Gövdenin parçaları (chunked) bozuk.</source>
        <translation>The body&apos;s chunks are malformed.</translation>
    </message>
    <message>
        <source>İstek anlaşılamadı: bir HTTP isteği değil.</source>
        <translation>The request was not understood: it is not an HTTP request.</translation>
    </message>
</context>
<context>
    <name>korvalin::HttpServer</name>
    <message>
        <source>adres kullanımda</source>
        <translation>the address is in use</translation>
    </message>
    <message>
        <source>izin yok (1024&apos;ten küçük kapılar yönetici ister)</source>
        <translation>permission denied (ports below 1024 need an administrator)</translation>
    </message>
    <message>
        <source>bu adres türü desteklenmiyor</source>
        <translation>this kind of address is not supported</translation>
    </message>
    <message>
        <source>bu adres bu makinede yok</source>
        <translation>this address is not on this machine</translation>
    </message>
    <message>
        <source>bir IP adresi değil</source>
        <translation>not an IP address</translation>
    </message>
    <message>
        <source>iş parçacığı başlatılamadı: %1</source>
        <translation>could not start a thread: %1</translation>
    </message>
</context>
<context>
    <name>korvalin::McpServer</name>
    <message>
        <source>çıktı kapalı</source>
        <translation>the output is closed</translation>
    </message>
</context>
<context>
    <name>korvalin::OpenApi</name>
    <message>
        <source> — başlıklar / headers</source>
        <translation> — headers</translation>
    </message>
    <message>
        <source>GET&apos;in başlıkları, gövdesiz. GET&apos;s headers, without its body.</source>
        <translation>GET&apos;s headers, without its body.</translation>
    </message>
    <message>
        <source>Bu adresin aldığı yöntemler / The methods this address takes</source>
        <translation>The methods this address takes</translation>
    </message>
    <message>
        <source> (--izinli-koken ile / with --izinli-koken)</source>
        <translation> (with --izinli-koken)</translation>
    </message>
    <message>
        <source>Başka kökenden çağrılabilen yöntemler / The methods another origin may call</source>
        <translation>The methods another origin may call</translation>
    </message>
    <message>
        <source>Çağrının taşıyabileceği başlıklar / The headers the call may carry</source>
        <translation>The headers the call may carry</translation>
    </message>
    <message>
        <source>Ön isteğin cevabı kaç saniye saklanır / How many seconds the preflight&apos;s answer is kept</source>
        <translation>How many seconds the preflight&apos;s answer is kept</translation>
    </message>
    <message>
        <source>Yöntemler; gövde yok / The methods; no body</source>
        <translation>The methods; no body</translation>
    </message>
    <message>
        <source> — yöntemler / methods</source>
        <translation> — methods</translation>
    </message>
    <message>
        <source>Allow ile adresin aldığı yöntemler; --izinli-koken ile tarayıcının ön isteğinin (CORS) cevabı. The methods the address takes, in Allow; with --izinli-koken, the answer to a browser&apos;s preflight (CORS).</source>
        <translation>The methods the address takes, in Allow; with --izinli-koken, the answer to a browser&apos;s preflight (CORS).</translation>
    </message>
</context>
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
    <name>korvalin::ServerLimits</name>
    <message>
        <source>%1 bayt</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 saniye</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 milisaniye</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Adres çok uzun: en çok %1.</source>
        <translation>The target is too long: %1 at most.</translation>
    </message>
    <message>
        <source>İstek başlıkları çok büyük: en çok %1 başlık ve %2.</source>
        <translation>The request&apos;s header fields are too large: %1 fields and %2 at most.</translation>
    </message>
    <message>
        <source>İstek gövdesi çok büyük: en çok %1.</source>
        <translation>The request&apos;s body is too large: %1 at most.</translation>
    </message>
    <message>
        <source>Gövdenin bir parça satırı ya da son başlıkları çok uzun: en çok %1.</source>
        <translation>A chunk line of the body, or its trailer fields, is too long: %1 at most.</translation>
    </message>
    <message>
        <source>Bir istekte en çok %1 plaka sorulabilir.</source>
        <translation>At most %1 plates can be asked in one request.</translation>
    </message>
    <message>
        <source>İstek başlıkları %1 içinde gelmedi; bağlantı kapatılıyor.</source>
        <translation>The request&apos;s header fields did not arrive within %1; closing the connection.</translation>
    </message>
    <message>
        <source>İstek gövdesi %1 içinde gelmedi; bağlantı kapatılıyor.</source>
        <translation>The request&apos;s body did not arrive within %1; closing the connection.</translation>
    </message>
    <message>
        <source>Bu adresten çok fazla bağlantı var: en çok %1. Biraz sonra yeniden deneyin.</source>
        <translation>Too many connections from this address: %1 at most. Try again shortly.</translation>
    </message>
    <message>
        <source>Sunucu şu an çok meşgul: en çok %1 bağlantı. Biraz sonra yeniden deneyin.</source>
        <translation>The server is too busy now: %1 connections at most. Try again shortly.</translation>
    </message>
</context>
<context>
    <name>korvalin::ServerOptions</name>
    <message>
        <source>Kullanım: korvalin-sunucu [--adres ADRES] [--port N] [--izinli-koken KÖKEN]
                         [--is-parcacigi N] [--adres-basina N]
                         [--kapanis-bekleme MS]
                         [--erisim-kaydi KAYIT] [--olcumler]
          korvalin-sunucu --mcp
          korvalin-sunucu --hizmet [seçenekler]   (Windows hizmeti)

İstanbul plakalarının tescil bürosunu HTTP üzerinden söyler: /api/v1/...
adreslerinde JSON, / adresinde bir web sayfası.

  --adres ADRES         dinlenecek adres (varsayılan 127.0.0.1;
                        ağa açmak için 0.0.0.0)
  --port N              dinlenecek kapı (varsayılan 8034)
  --izinli-koken KÖKEN  bu web kökeninden tarayıcı çağrılarına izin ver (CORS)
  --is-parcacigi N      bağlantıları yürüten iş parçacığı sayısı (varsayılan:
                        sürecin kullanabildiği işlemci sayısı)
  --adres-basina N      bir istemci adresinden açık bağlantı sınırı
                        (varsayılan 256; 0: sınırsız, bir vekil sunucunun
                        arkasında, her istemci vekilin adresinden gelirken)
  --kapanis-bekleme MS  SIGTERM&apos;den sonra bu kadar milisaniye daha bağlantı
                        al ve yanıtla, /saglik 503 desin: bir yük
                        dengeleyici sunucunun gittiğini görsün (varsayılan 0)
  --erisim-kaydi KAYIT  standart hataya her istek için bir JSON satırı:
                        yol (varsayılan: adres, yöntem, yol, durum, bayt,
                        süre; sorulan plaka yazılmaz), tam (istenen adresin
                        tamamıyla, plaka dahil) ya da kapali
  --olcumler            /metrics adresinde Prometheus ölçümleri (varsayılan
                        kapalı: ağa açık bir sunucuda herkes görürdü)
  --hizmet              Windows hizmeti olarak çalış (hizmet yöneticisi
                        başlatır; yalnız Windows&apos;ta): iletiler olay
                        günlüğüne, erişim kaydı yalnız --erisim-kaydi ile,
                        o da olay günlüğüne
  --mcp                 HTTP yerine standart girdi/çıktıda MCP araç sunucusu
  --help                bu yardım
  --version             sürüm ve tablo tarihi

SIGTERM ya da Ctrl+C (bir hizmette sc stop ya da net stop): /saglik hemen
503 der; --kapanis-bekleme süresi geçince yeni bağlantı alınmaz, gelmiş
isteklerin hepsi yanıtlanır, en geç 10 saniye sonra sunucu kapanır; ikinci
bir SIGTERM ya da Ctrl+C hemen kapatır.
SIGHUP yok sayılır.
</source>
        <translation>Usage: korvalin-sunucu [--adres ADDRESS] [--port N] [--izinli-koken ORIGIN]
                       [--is-parcacigi N] [--adres-basina N]
                       [--kapanis-bekleme MS]
                       [--erisim-kaydi LOG] [--olcumler]
       korvalin-sunucu --mcp
       korvalin-sunucu --hizmet [options]   (Windows service)

Tells over HTTP which Istanbul registration office issued a plate: JSON at
/api/v1/..., a web page at /.

  --adres ADDRESS       the address to listen on (default 127.0.0.1;
                        0.0.0.0 to open it to the network)
  --port N              the port to listen on (default 8034)
  --izinli-koken ORIGIN let browsers call from this web origin (CORS)
  --is-parcacigi N      threads that run the connections (default: the
                        processors the process may use)
  --adres-basina N      open connections allowed from one client address
                        (default 256; 0: no limit, behind a proxy, where
                        every client comes from the proxy&apos;s address)
  --kapanis-bekleme MS  after SIGTERM, keep taking and answering connections
                        for this many milliseconds while /saglik says 503,
                        so that a load balancer sees the server go (default 0)
  --erisim-kaydi LOG    one JSON line per request on standard error:
                        yol (default: address, method, path, status, bytes,
                        time; the plate asked is not written), tam (with the
                        whole target, plate included) or kapali
  --olcumler            Prometheus metrics at /metrics (off by default:
                        on a server open to the network anyone would see them)
  --hizmet              run as a Windows service (the service manager starts
                        it; Windows only): messages go to the event log, the
                        access log only with --erisim-kaydi, and there too
  --mcp                 an MCP tool server on standard input/output, not HTTP
  --help                this help
  --version             the version and the table&apos;s date

SIGTERM or Ctrl+C (for a service, sc stop or net stop): /saglik says 503 at
once; once --kapanis-bekleme has passed no new connection is taken, every
request that has come is answered, and the server stops within 10 seconds;
a second SIGTERM or Ctrl+C stops it at once.
SIGHUP is ignored.
</translation>
    </message>
    <message>
        <source>bilinmeyen seçenek: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>%1 bir değer ister</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>bu seçenek değer almaz: %1</source>
        <translation>this option takes no value: %1</translation>
    </message>
    <message>
        <source>beklenmeyen değer: %1</source>
        <translation>unexpected value: %1</translation>
    </message>
    <message>
        <source>--mcp ile --hizmet birlikte olmaz: bir hizmetin standart girdisi ve çıktısı yok</source>
        <translation>--mcp and --hizmet cannot be used together: a service has no standard input and output</translation>
    </message>
    <message>
        <source>--adres boş olamaz</source>
        <translation>--adres cannot be empty</translation>
    </message>
    <message>
        <source>--port 0 ile 65535 arasında bir sayı ister: %1</source>
        <translation>--port needs a number from 0 to 65535: %1</translation>
    </message>
    <message>
        <source>--is-parcacigi 1 ile 1024 arasında bir sayı ister: %1</source>
        <translation>--is-parcacigi needs a number from 1 to 1024: %1</translation>
    </message>
    <message>
        <source>--adres-basina 0 ya da bir bağlantı sayısı ister: %1</source>
        <translation>--adres-basina needs 0 or a number of connections: %1</translation>
    </message>
    <message>
        <source>--kapanis-bekleme 0 ile 60000 arasında milisaniye ister: %1</source>
        <translation>--kapanis-bekleme needs milliseconds from 0 to 60000: %1</translation>
    </message>
    <message>
        <source>--erisim-kaydi kapali, yol ya da tam ister: %1</source>
        <translation>--erisim-kaydi needs kapali, yol or tam: %1</translation>
    </message>
    <message>
        <source>--izinli-koken bir köken ister, örneğin https://ornek.com.tr: %1</source>
        <translation>--izinli-koken needs an origin, e.g. https://ornek.com.tr: %1</translation>
    </message>
</context>
<context>
    <name>korvalin::ServiceManager</name>
    <message>
        <source>Dinliyor</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>Kapanıyor</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>--hizmet yalnız Windows&apos;ta: Linux&apos;ta sunucuyu systemd başlatır (korvalin-sunucu.service)</source>
        <translation>--hizmet is for Windows only: on Linux systemd starts the server (korvalin-sunucu.service)</translation>
    </message>
    <message>
        <source>--hizmet: bu programı Windows hizmet yöneticisi başlatmadı; hizmet olarak kurulduysa sc start ya da net start ile başlatın</source>
        <translation>--hizmet: this program was not started by the Windows service manager; if it is installed as a service, start it with sc start or net start</translation>
    </message>
    <message>
        <source>--hizmet: hizmet yöneticisine bağlanılamadı (Windows hata kodu %1)</source>
        <translation>--hizmet: could not connect to the service manager (Windows error code %1)</translation>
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
    <name>korvalin::SystemErrorText</name>
    <message>
        <source>bu bir dizin, dosya değil</source>
        <translation>this is a directory, not a file</translation>
    </message>
    <message>
        <source>dosya tanımlayıcısı kapalı</source>
        <translation>the file descriptor is closed</translation>
    </message>
    <message>
        <source>aygıtta yer kalmadı</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>giriş/çıkış hatası</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>karşı taraf boruyu kapattı</source>
        <translation>the other end closed the pipe</translation>
    </message>
    <message>
        <source>erişim izni yok</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>dosya boyu sınırı aşıldı</source>
        <translation>the file size limit was exceeded</translation>
    </message>
    <message>
        <source>bu kaynaktan okunamaz</source>
        <translation>this source cannot be read</translation>
    </message>
    <message>
        <source>sistem hata kodu %1</source>
        <translation>system error code %1</translation>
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
    <message>
        <source>Versiyon %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>korvalin::sunucu</name>
    <message>
        <source>açık dosya sınırı çok düşük (%1); en az %2 gerekir (ulimit -n, systemd&apos;de LimitNOFILE)</source>
        <translation>the open file limit is too low (%1); at least %2 are needed (ulimit -n, LimitNOFILE under systemd)</translation>
    </message>
    <message>
        <source>%1 dinlenemiyor: %2</source>
        <translation>cannot listen on %1: %2</translation>
    </message>
    <message>
        <source>%1 adresinde dinliyor</source>
        <translation>listening on %1</translation>
    </message>
    <message>
        <source>plaka verisi okunamadı: %1</source>
        <translation>could not read the plate data: %1</translation>
    </message>
    <message>
        <source>yanıt yazılamadı: %1</source>
        <translation>could not write an answer: %1</translation>
    </message>
    <message>
        <source>Versiyon %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>tablo tarihi %1</source>
        <translation>table dated %1</translation>
    </message>
</context>
</TS>
