; The Windows setup program: installs the three programs (the window, the
; command line and the server) for every user of the machine into Program
; Files\Korvalin, adds a Start-menu entry for the window and registers the
; uninstaller (uninstall.nsi, made first) under Apps. The server is only
; copied: the setup neither starts it nor registers it as a service; an
; assistant's MCP client or the user starts it.
; A folder given with /D= is where it installs, whatever is installed
; where; without one, a second setup installs into the folder of the first
; (read back from the registry). Given another folder than the first copy's
; (compared as Windows compares folders: SameFolder), it removes that copy
; before it installs, so that one installation is left. It waits for Korvalin to be
; closed, and a silent run ("/S") ends with status 3 while Korvalin runs.
;   makensis -INPUTCHARSET UTF8 -DVERSION=4.0.0 -DBIN_DIR=... -DSORGU=... -DSUNUCU=... -DUNINSTALLER=...
;     -DICON=... -DPICTURES=... -DLICENSE=... -DPUBLISHER=... -DCOPYRIGHT=... -DHOMEPAGE=...
;     -DOUT_FILE=... korvalin.nsi
; (cmake/KorvalinSetup.cmake passes these).
!include "korvalin-common.nsh"
!include "FileFunc.nsh"

OutFile "${OUT_FILE}"
Caption "${PRODUCT} Kurulumu"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallButtonText "&Kur"

!insertmacro KORVALIN_CAPTION_FUNCTION "${PRODUCT} Kurulumu"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_WELCOMEPAGE_TITLE "${PRODUCT} Kurulum Sihirbazı"
!define MUI_WELCOMEPAGE_TEXT "Bu sihirbaz ${PRODUCT} ${VERSION} sürümünü bilgisayarınıza kuracak.$\r$\n$\r$\n${PRODUCT}, 34 ile başlayan bir plakanın hangi İstanbul ilçe tescil bürosunca verildiğini söyler.$\r$\n$\r$\nDevam etmek için İleri düğmesine basın."
!insertmacro MUI_PAGE_WELCOME

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_PAGE_HEADER_TEXT "Lisans Sözleşmesi"
!define MUI_PAGE_HEADER_SUBTEXT "${PRODUCT}'i kurmadan önce lisans koşullarını okuyun."
!define MUI_LICENSEPAGE_TEXT_TOP "Metnin devamını görmek için Page Down tuşuna basın."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Koşulları kabul ediyorsanız Kabul Ediyorum düğmesine basın. ${PRODUCT}'i kurmak için koşulları kabul etmeniz gerekir."
!define MUI_LICENSEPAGE_BUTTON "&Kabul Ediyorum"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_PAGE_HEADER_TEXT "Kurulum Klasörü"
!define MUI_PAGE_HEADER_SUBTEXT "${PRODUCT}'in kurulacağı klasörü seçin."
!define MUI_DIRECTORYPAGE_TEXT_TOP "${PRODUCT} aşağıdaki klasöre kurulacak. Başka bir klasöre kurmak için Gözat düğmesine basıp o klasörü seçin. Kurulumu başlatmak için Kur düğmesine basın."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Kurulum klasörü"
!insertmacro MUI_PAGE_DIRECTORY

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_PAGE_HEADER_TEXT "Kuruluyor"
!define MUI_PAGE_HEADER_SUBTEXT "${PRODUCT} kurulurken bekleyin."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Kurulum tamamlandı"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "${PRODUCT} kuruldu."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Kurulum yarıda kaldı"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "${PRODUCT} kurulamadı."
!insertmacro MUI_PAGE_INSTFILES

; The finish page starts nothing: the setup runs with administrator rights,
; and a program started from it would have them too.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_FINISHPAGE_TITLE "${PRODUCT} kuruldu"
!define MUI_FINISHPAGE_TEXT "${PRODUCT} bilgisayarınıza kuruldu. Başlat menüsündeki ${PRODUCT} kısayoluyla açabilirsiniz.$\r$\n$\r$\nSihirbazı kapatmak için Bitir düğmesine basın."
!define MUI_FINISHPAGE_BUTTON "&Bitir"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_LANGUAGE "Turkish"
; The folder dialog behind Gözat.
LangString ^DirBrowseText ${LANG_TURKISH} "${PRODUCT}'in kurulacağı klasörü seçin:"

VIAddVersionKey /LANG=${LANG_TURKISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_TURKISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_TURKISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_TURKISH} "FileDescription" "${PRODUCT} ${VERSION} kurulumu"
VIAddVersionKey /LANG=${LANG_TURKISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_TURKISH} "LegalCopyright" "${COPYRIGHT}"

; The folder of an installation already there, "" when there is none.
Var PreviousFolder

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} 64 bit Windows gerektirir." /SD IDOK
    SetErrorLevel 1
    Quit
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
  ReadRegStr $PreviousFolder HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ; A folder given with /D= wins, even where it is InstallDir's; else a second
  ; setup offers the first one's folder. Whether /D= was given shows in the
  ; process's command line: NSIS takes " /D=..." off its end for $INSTDIR and
  ; leaves $CMDLINE without it.
  System::Call 'kernel32::GetCommandLineW() w .r0'
  StrLen $1 $CMDLINE
  StrCpy $0 $0 4 $1
  ${If} $0 S!= " /D="
  ${AndIf} $PreviousFolder != ""
    StrCpy $INSTDIR $PreviousFolder
  ${EndIf}
FunctionEnd

Section "Install"
  SetDetailsPrint none
  !insertmacro KORVALIN_ENSURE_CLOSED "$INSTDIR" "kurulmaz"
  StrCpy $0 1
  ${If} $PreviousFolder != ""
    !insertmacro KORVALIN_SAME_FOLDER $0 "$PreviousFolder" "$INSTDIR"
  ${EndIf}
  ${If} $0 = 0
    !insertmacro KORVALIN_ENSURE_CLOSED "$PreviousFolder" "kurulmaz"
    ; The first copy goes, so that its entry and shortcut, which this one
    ; takes over, do not leave it behind without a way to remove it.
    !insertmacro KORVALIN_REMOVE_FILES "$PreviousFolder"
    Delete "$PreviousFolder\uninstall.exe"
    RMDir "$PreviousFolder"
  ${EndIf}

  SetOutPath "$INSTDIR"
  ; Now that the folder exists, the entry, the shortcut and the next setup
  ; name it as it is spelt on disk (not C:\PROGRA~1\..., nor with a slash
  ; at the end).
  Push $INSTDIR
  Call FullLongPath
  Pop $INSTDIR
  File "${BIN_DIR}\korvalin.exe"
  File "${SORGU}"
  File "${SUNUCU}"
  File "/oname=uninstall.exe" "${UNINSTALLER}"
  ; This copy writes no database file; one from an older setup goes.
  Delete "$INSTDIR\${DATABASE_FILE}"

  CreateShortcut "${SHORTCUT}" "$INSTDIR\korvalin.exe" "" "$INSTDIR\korvalin.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "${HOMEPAGE}"
  ; The day of the installation, local time, as YYYYMMDD.
  ${GetTime} "" "L" $0 $1 $2 $3 $4 $5 $6
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallDate" "$2$1$0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\korvalin.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  SetDetailsPrint both
SectionEnd
