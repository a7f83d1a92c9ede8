#include "lookup/Province.h"

#include <array>

namespace korvalin {

namespace {

// The position is the code less one: entry 33 is İSTANBUL, code 34. An entry moved or inserted
// would misname those after it.
constexpr std::array<const char16_t*, kProvinceCount> kNames = {
    u"ADANA",          u"ADIYAMAN",   u"AFYONKARAHİSAR", u"AĞRI",       u"AMASYA",     u"ANKARA",
    u"ANTALYA",        u"ARTVİN",     u"AYDIN",          u"BALIKESİR",  u"BİLECİK",    u"BİNGÖL",
    u"BİTLİS",         u"BOLU",       u"BURDUR",         u"BURSA",      u"ÇANAKKALE",  u"ÇANKIRI",
    u"ÇORUM",          u"DENİZLİ",    u"DİYARBAKIR",     u"EDİRNE",     u"ELAZIĞ",     u"ERZİNCAN",
    u"ERZURUM",        u"ESKİŞEHİR",  u"GAZİANTEP",      u"GİRESUN",    u"GÜMÜŞHANE",  u"HAKKARİ",
    u"HATAY",          u"ISPARTA",    u"MERSİN",         u"İSTANBUL",   u"İZMİR",      u"KARS",
    u"KASTAMONU",      u"KAYSERİ",    u"KIRKLARELİ",     u"KIRŞEHİR",   u"KOCAELİ",    u"KONYA",
    u"KÜTAHYA",        u"MALATYA",    u"MANİSA",         u"KAHRAMANMARAŞ", u"MARDİN",  u"MUĞLA",
    u"MUŞ",            u"NEVŞEHİR",   u"NİĞDE",          u"ORDU",       u"RİZE",       u"SAKARYA",
    u"SAMSUN",         u"SİİRT",      u"SİNOP",          u"SİVAS",      u"TEKİRDAĞ",   u"TOKAT",
    u"TRABZON",        u"TUNCELİ",    u"ŞANLIURFA",      u"UŞAK",       u"VAN",        u"YOZGAT",
    u"ZONGULDAK",      u"AKSARAY",    u"BAYBURT",        u"KARAMAN",    u"KIRIKKALE",  u"BATMAN",
    u"ŞIRNAK",         u"BARTIN",     u"ARDAHAN",        u"IĞDIR",      u"YALOVA",     u"KARABÜK",
    u"KİLİS",          u"OSMANİYE",   u"DÜZCE",
};

}  // namespace

QString ProvinceName(int code) {
  if (code < 1 || code > kProvinceCount) return {};
  // The names are literals: the string refers to them, nothing is copied.
  const char16_t* name = kNames[static_cast<size_t>(code - 1)];
  return QString::fromRawData(reinterpret_cast<const QChar*>(name), std::char_traits<char16_t>::length(name));
}

namespace {

char16_t Unit(QChar c) {
  return c.unicode();
}
char16_t Unit(char c) {
  return static_cast<unsigned char>(c);
}

template <typename Text>
int CodeOf(Text compact) {
  if (compact.size() < 2) return 0;
  const char16_t tens = Unit(compact[0]), ones = Unit(compact[1]);
  if (tens < u'0' || tens > u'9' || ones < u'0' || ones > u'9') return 0;
  const int code = (tens - u'0') * 10 + (ones - u'0');
  return code <= kProvinceCount ? code : 0;
}

}  // namespace

int ProvinceCode(QStringView compact) {
  return CodeOf(compact);
}

int ProvinceCode(std::string_view compact) {
  return CodeOf(compact);
}

}  // namespace korvalin
