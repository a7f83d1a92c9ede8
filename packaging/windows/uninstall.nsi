; Korvalin's uninstaller, uninstall.exe beside the programs. It is a program
; of its own rather than the setup's built-in uninstaller: that one hands
; its work to a copy of itself and ends at once, so whoever started it (a
; silent "/S" run above all) never learns whether it worked. This one does
; the work itself and ends with 0 when Korvalin is gone, 3 while Korvalin
; runs (then nothing is removed). The server's service, where the setup
; installed one, is stopped and removed with it. A running program cannot
; delete its own file: a copy of it in the temporary folder
; ("/cleanup=FOLDER") waits for it to end, then removes it and the folder,
; and is itself deleted at the next start of the system.
;   Its texts are in Turkish and in English, in the user's display language.
;   makensis -INPUTCHARSET UTF8 -DVERSION=... -DICON=... -DPICTURES=...
;     -DPUBLISHER=... -DCOPYRIGHT=... -DOUT_FILE=... uninstall.nsi
!include "korvalin-common.nsh"
!include "FileFunc.nsh"

OutFile "${OUT_FILE}"

!insertmacro KORVALIN_CAPTION_FUNCTION "$(^SetupCaption)"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_WELCOMEPAGE_TITLE "$(KorvalinWelcomeTitle)"
!define MUI_WELCOMEPAGE_TEXT "$(KorvalinWelcomeText)"
!insertmacro MUI_PAGE_WELCOME

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_PAGE_HEADER_TEXT "$(KorvalinRemovingHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(KorvalinRemovingSubheader)"
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "$(KorvalinDoneHeader)"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(KorvalinDoneSubheader)"
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "$(KorvalinAbortHeader)"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "$(KorvalinAbortSubheader)"
!insertmacro MUI_PAGE_INSTFILES

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_FINISHPAGE_TITLE "$(KorvalinFinishTitle)"
!define MUI_FINISHPAGE_TEXT "$(KorvalinFinishText)"
!define MUI_FINISHPAGE_BUTTON "$(KorvalinFinishButton)"
!insertmacro MUI_PAGE_FINISH

!insertmacro KORVALIN_LANGUAGES
!insertmacro KORVALIN_TEXT ^SetupCaption "${PRODUCT} Kaldırma" "${PRODUCT} Uninstall"
!insertmacro KORVALIN_TEXT ^InstallBtn "&Kaldır" "&Uninstall"
!insertmacro KORVALIN_TEXT KorvalinWelcomeTitle "${PRODUCT}'i Kaldır" "Uninstall ${PRODUCT}"
!insertmacro KORVALIN_TEXT KorvalinWelcomeText \
  "${PRODUCT} ${VERSION} bilgisayarınızdan kaldırılacak:$\r$\n$INSTDIR$\r$\n$\r$\nKaldırmayı başlatmak için Kaldır düğmesine basın." \
  "${PRODUCT} ${VERSION} will be removed from your computer:$\r$\n$INSTDIR$\r$\n$\r$\nClick Uninstall to remove it."
!insertmacro KORVALIN_TEXT KorvalinRemovingHeader "Kaldırılıyor" "Uninstalling"
!insertmacro KORVALIN_TEXT KorvalinRemovingSubheader \
  "${PRODUCT} kaldırılırken bekleyin." \
  "Wait while ${PRODUCT} is removed."
!insertmacro KORVALIN_TEXT KorvalinDoneHeader "Kaldırma tamamlandı" "Uninstall complete"
!insertmacro KORVALIN_TEXT KorvalinDoneSubheader "${PRODUCT} kaldırıldı." "${PRODUCT} is removed."
!insertmacro KORVALIN_TEXT KorvalinAbortHeader "Kaldırma yarıda kaldı" "Uninstall stopped"
!insertmacro KORVALIN_TEXT KorvalinAbortSubheader "${PRODUCT} kaldırılamadı." "${PRODUCT} could not be removed."
!insertmacro KORVALIN_TEXT KorvalinFinishTitle "${PRODUCT} kaldırıldı" "${PRODUCT} is removed"
!insertmacro KORVALIN_TEXT KorvalinFinishText \
  "${PRODUCT} bilgisayarınızdan kaldırıldı.$\r$\n$\r$\nSihirbazı kapatmak için Bitir düğmesine basın." \
  "${PRODUCT} is removed from your computer.$\r$\n$\r$\nClick Finish to close the wizard."
!insertmacro KORVALIN_TEXT KorvalinFinishButton "&Bitir" "&Finish"
!insertmacro KORVALIN_TEXT KorvalinNotRemoved \
  "Korvalin'i kapatıp yeniden deneyin. Vazgeçerseniz Korvalin kaldırılmaz ve bilgisayarınızda hiçbir şey değişmez." \
  "Close Korvalin and try again. If you cancel, Korvalin is not removed and nothing on your computer changes."
!insertmacro KORVALIN_TEXT KorvalinNotDeleted \
  "${PRODUCT} kaldırılamadı: programları silinemedi ($INSTDIR)." \
  "${PRODUCT} could not be removed: its programs could not be deleted ($INSTDIR)."

VIAddVersionKey /LANG=${LANG_TURKISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_TURKISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_TURKISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_TURKISH} "FileDescription" "${PRODUCT} kaldırma"
VIAddVersionKey /LANG=${LANG_TURKISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_TURKISH} "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} uninstaller"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

; 1 when this folder is the installation the Apps entry names.
Var Owner

Function .onInit
  SetRegView 64
  SetShellVarContext all
  ClearErrors
  ${GetOptions} $CMDLINE "/cleanup=" $0
  ${IfNot} ${Errors}
    ; Up to half a minute for the uninstaller in FOLDER to end.
    ${For} $1 1 60
      Delete "$0\uninstall.exe"
      ${IfNot} ${FileExists} "$0\uninstall.exe"
        ${Break}
      ${EndIf}
      Sleep 500
    ${Next}
    RMDir "$0"
    Delete /REBOOTOK "$EXEPATH"
    Quit
  ${EndIf}
  ; The uninstaller lives in the folder it removes, however it was started.
  Push $EXEDIR
  Call FullLongPath
  Pop $INSTDIR
FunctionEnd

Section "Remove"
  SetDetailsPrint none
  ; The entry, the shortcut and the server's service belong to this
  ; folder's copy only, by whatever name this uninstaller was started (its
  ; 8.3 name, another case, another drive that leads there).
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  StrCpy $Owner 1
  ${If} $0 != ""
    !insertmacro KORVALIN_SAME_FOLDER $Owner "$0" "$INSTDIR"
  ${EndIf}
  ; The service runs this folder's server: it stops first, answering every
  ; request that has reached it.
  ${IfThen} $Owner = 1 ${|} Call StopService ${|}
  !insertmacro KORVALIN_ENSURE_CLOSED "$INSTDIR" "$(KorvalinNotRemoved)"
  ; The programs go first: while one of them is still there, the entry and
  ; the shortcut stay, so the user can uninstall again.
  ClearErrors
  !insertmacro KORVALIN_REMOVE_FILES "$INSTDIR"
  ${If} ${FileExists} "$INSTDIR\korvalin.exe"
  ${OrIf} ${FileExists} "$INSTDIR\korvalin-sorgu.exe"
  ${OrIf} ${FileExists} "$INSTDIR\korvalin-sunucu.exe"
    MessageBox MB_OK|MB_ICONSTOP "$(KorvalinNotDeleted)" /SD IDOK
    Call RestartStoppedService
    SetErrorLevel 4
    Quit
  ${EndIf}
  ${If} $Owner = 1
    Delete "${SHORTCUT}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    Call RemoveService
  ${EndIf}

  ; This file and the folder go once this program has ended.
  GetTempFileName $0
  Rename $0 "$0.exe"
  CopyFiles /SILENT "$EXEPATH" "$0.exe"
  Exec '"$0.exe" /cleanup="$INSTDIR"'
  SetDetailsPrint both
SectionEnd
