/*
 * Maps a C library error number to a fixed Turkish phrase; the number comes in as an argument, so
 * errno itself is not read here.
 */
#include "platform/SystemErrorText.h"

#include <cerrno>

namespace korvalin {

QString SystemErrorText(int errorNumber) {
  switch (errorNumber) {
    case EISDIR: return QStringLiteral(u"bu bir dizin, dosya değil");
    case EBADF: return QStringLiteral(u"dosya tanımlayıcısı kapalı");
    case ENOSPC: return QStringLiteral(u"aygıtta yer kalmadı");
    case EIO: return QStringLiteral(u"giriş/çıkış hatası");
    case EPIPE: return QStringLiteral(u"karşı taraf boruyu kapattı");
    case EACCES:
    case EPERM: return QStringLiteral(u"erişim izni yok");
    case EFBIG: return QStringLiteral(u"dosya boyu sınırı aşıldı");
    case EINVAL: return QStringLiteral(u"bu kaynaktan okunamaz");
    // Keeps the number visible: 9999, for example, gives "sistem hata kodu 9999".
    default: return QStringLiteral(u"sistem hata kodu %1").arg(errorNumber);
  }
}

}  // namespace korvalin
