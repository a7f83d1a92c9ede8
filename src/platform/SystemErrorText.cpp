/*
 * One switch picks the phrase, and QCoreApplication::translate looks it up on each call, so an
 * installed translator can replace the Turkish source text.
 */
#include "platform/SystemErrorText.h"

#include <QCoreApplication>

#include <cerrno>

namespace korvalin {

// The number comes in as an argument and errno itself is not read here, so calls made since the
// failure cannot change the phrase.
QString SystemErrorText(int errorNumber) {
  switch (errorNumber) {
    case EISDIR: return QCoreApplication::translate("korvalin::SystemErrorText", "bu bir dizin, dosya değil");
    case EBADF: return QCoreApplication::translate("korvalin::SystemErrorText", "dosya tanımlayıcısı kapalı");
    case ENOSPC: return QCoreApplication::translate("korvalin::SystemErrorText", "aygıtta yer kalmadı");
    case EIO: return QCoreApplication::translate("korvalin::SystemErrorText", "giriş/çıkış hatası");
    case EPIPE: return QCoreApplication::translate("korvalin::SystemErrorText", "karşı taraf boruyu kapattı");
    case EACCES:
    case EPERM: return QCoreApplication::translate("korvalin::SystemErrorText", "erişim izni yok");
    case EFBIG: return QCoreApplication::translate("korvalin::SystemErrorText", "dosya boyu sınırı aşıldı");
    case EINVAL: return QCoreApplication::translate("korvalin::SystemErrorText", "bu kaynaktan okunamaz");
    // The number fills %1, so 9999 gives "sistem hata kodu 9999".
    default: return QCoreApplication::translate("korvalin::SystemErrorText", "sistem hata kodu %1").arg(errorNumber);
  }
}

}  // namespace korvalin
