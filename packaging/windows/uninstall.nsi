; Korvalin's uninstaller, uninstall.exe beside the programs. It is a program
; of its own rather than the setup's built-in uninstaller: that one hands
; its work to a copy of itself and ends at once, so whoever started it (a
; silent "/S" run above all) never learns whether it worked. This one does
; the work itself and ends with 0 when Korvalin is gone, 3 while Korvalin
; runs (then nothing is removed). It removes itself by moving out of the
; folder (a running program may be moved, not deleted) into the temporary
; folder, where the system deletes it at the next start.
;   makensis -INPUTCHARSET UTF8 -DVERSION=... -DICON=... -DPICTURES=...
;     -DPUBLISHER=... -DCOPYRIGHT=... -DOUT_FILE=... uninstall.nsi
!include "korvalin-common.nsh"

OutFile "${OUT_FILE}"
Caption "${PRODUCT} Kaldırma"
InstallButtonText "&Kaldır"

!insertmacro KORVALIN_CAPTION_FUNCTION "${PRODUCT} Kaldırma"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_WELCOMEPAGE_TITLE "${PRODUCT}'i Kaldır"
!define MUI_WELCOMEPAGE_TEXT "${PRODUCT} ${VERSION} bilgisayarınızdan kaldırılacak:$\r$\n$INSTDIR$\r$\n$\r$\nKaldırmayı başlatmak için Kaldır düğmesine basın."
!insertmacro MUI_PAGE_WELCOME

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_PAGE_HEADER_TEXT "Kaldırılıyor"
!define MUI_PAGE_HEADER_SUBTEXT "${PRODUCT} kaldırılırken bekleyin."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Kaldırma tamamlandı"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "${PRODUCT} kaldırıldı."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Kaldırma yarıda kaldı"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "${PRODUCT} kaldırılamadı."
!insertmacro MUI_PAGE_INSTFILES

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_FINISHPAGE_TITLE "${PRODUCT} kaldırıldı"
!define MUI_FINISHPAGE_TEXT "${PRODUCT} bilgisayarınızdan kaldırıldı.$\r$\n$\r$\nSihirbazı kapatmak için Bitir düğmesine basın."
!define MUI_FINISHPAGE_BUTTON "&Bitir"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_LANGUAGE "Turkish"

VIAddVersionKey /LANG=${LANG_TURKISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_TURKISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_TURKISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_TURKISH} "FileDescription" "${PRODUCT} kaldırma"
VIAddVersionKey /LANG=${LANG_TURKISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_TURKISH} "LegalCopyright" "${COPYRIGHT}"

Function .onInit
  SetRegView 64
  SetShellVarContext all
  ; The uninstaller lives in the folder it removes.
  StrCpy $INSTDIR $EXEDIR
FunctionEnd

Section "Remove"
  SetDetailsPrint none
  !insertmacro KORVALIN_ENSURE_CLOSED "$INSTDIR" "kaldırılmaz"
  ; The programs go first: while one of them is still there, the entry and
  ; the shortcut stay, so the user can uninstall again.
  ClearErrors
  !insertmacro KORVALIN_REMOVE_FILES "$INSTDIR"
  ${If} ${FileExists} "$INSTDIR\korvalin.exe"
  ${OrIf} ${FileExists} "$INSTDIR\korvalin-sorgu.exe"
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} kaldırılamadı: programları silinemedi ($INSTDIR)." /SD IDOK
    SetErrorLevel 4
    Quit
  ${EndIf}
  ; The entry and the shortcut belong to this folder's copy only.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
  ${OrIf} $0 == ""
    Delete "${SHORTCUT}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}

  GetTempFileName $0
  Delete $0
  Rename "$EXEPATH" $0
  ${If} ${FileExists} "$EXEPATH"
    ; Another drive: the file stays until the next start.
    Delete /REBOOTOK "$EXEPATH"
  ${Else}
    Delete /REBOOTOK $0
  ${EndIf}
  RMDir /REBOOTOK "$INSTDIR"
  SetDetailsPrint both
SectionEnd
