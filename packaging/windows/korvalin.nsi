; The Windows setup program: installs the three programs (the window, the
; command line and the server) for every user of the machine into Program
; Files\Korvalin, adds a Start-menu entry for the window and registers the
; uninstaller (uninstall.nsi, made first) under Apps. The server is only
; copied (an assistant's MCP client or the user starts it) unless the user
; ticks "HTTP sunucusunu Windows hizmeti olarak kur" (off by default;
; "/HIZMET" in a silent run): then it becomes the service KorvalinSunucu,
; started with Windows, and is started. A service already there stays
; chosen; it is stopped (it drains) before its program is replaced, and
; started again after.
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
!include "Sections.nsh"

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
!define MUI_PAGE_HEADER_TEXT "Bileşenler"
!define MUI_PAGE_HEADER_SUBTEXT "${PRODUCT}'in nasıl kurulacağını seçin."
!define MUI_COMPONENTSPAGE_TEXT_TOP "Kurulacakları işaretleyin. Devam etmek için İleri düğmesine basın."
!define MUI_COMPONENTSPAGE_TEXT_COMPLIST "Kurulacaklar:"
!define MUI_COMPONENTSPAGE_TEXT_DESCRIPTION_TITLE "Açıklama"
!define MUI_COMPONENTSPAGE_TEXT_DESCRIPTION_INFO "Açıklamasını görmek için fareyi bir bileşenin üzerine getirin."
; The description under the list, which then is wide enough for the
; service's whole name.
!define MUI_COMPONENTSPAGE_SMALLDESC
!insertmacro MUI_PAGE_COMPONENTS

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

Section "Korvalin" SecPrograms
  SectionIn RO
  SetDetailsPrint none
  ; The service runs the installed server, which is about to be replaced:
  ; it stops first, answering every request that has reached it.
  Call StopService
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
  SectionGetSize ${SecPrograms} $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  SetDetailsPrint both
SectionEnd

Section /o "HTTP sunucusunu Windows hizmeti olarak kur" SecService
  SetDetailsPrint none
  Call InstallService
  Call StartService
  Pop $0
  ; Installed all the same; a silent run ends with status 5.
  ${If} $0 = 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "${PRODUCT} kuruldu, ancak ${SERVICE_NAME} hizmeti başlatılamadı. Nedenini Olay Görüntüleyicisi'nin Uygulama günlüğünde ${SERVICE} kaynağı söyler (örneğin 8034 numaralı kapıyı başka bir program kullanıyordur)." /SD IDOK
    SetErrorLevel 5
  ${EndIf}
  SetDetailsPrint both
SectionEnd

; A service that is no longer chosen goes.
Section "-RemoveUnchosenService"
  ${IfNot} ${SectionIsSelected} ${SecService}
    Call ServiceInstalled
    Pop $0
    ${IfThen} $0 = 1 ${|} Call RemoveService ${|}
  ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  ; Two lines of the box under the list, at most.
  !insertmacro MUI_DESCRIPTION_TEXT ${SecPrograms} "Pencere, komut satırı (korvalin-sorgu) ve sunucu (korvalin-sunucu)."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecService} "Windows açılınca arka planda başlar, http://127.0.0.1:8034/ adresinde yanıt verir."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Pushes 1 when the service is installed, else 0.
Function ServiceInstalled
  Push $1
  Push $0
  StrCpy $1 0
  ; SC_MANAGER_CONNECT; SERVICE_QUERY_STATUS.
  System::Call 'advapi32::OpenSCManagerW(p 0, p 0, i 0x1) p.r0'
  ${If} $0 P<> 0
    System::Call 'advapi32::OpenServiceW(p r0, w "${SERVICE}", i 0x4) p.r1'
    ${If} $1 P<> 0
      System::Call 'advapi32::CloseServiceHandle(p r1)'
      StrCpy $1 1
    ${EndIf}
    System::Call 'advapi32::CloseServiceHandle(p r0)'
  ${EndIf}
  Pop $0
  Exch $1
FunctionEnd

; Makes the server the service, or points the one already there at this
; folder's program, keeping the options after the program's name in its
; command line (an upgrade keeps the address and port it was given); and
; registers the source of its events, whose text the program's message
; table holds.
Function InstallService
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  StrCpy $3 " --hizmet"
  ReadRegStr $2 HKLM "SYSTEM\CurrentControlSet\Services\${SERVICE}" "ImagePath"
  StrCpy $4 $2 1
  ${If} $4 == '"'
    StrCpy $1 1
    ${Do}
      StrCpy $4 $2 1 $1
      ${IfThen} $4 == '"' ${|} ${Break} ${|}
      ${IfThen} $4 == "" ${|} ${Break} ${|}
      IntOp $1 $1 + 1
    ${Loop}
    ${If} $4 == '"'
      IntOp $1 $1 + 1
      StrCpy $3 $2 "" $1
    ${EndIf}
  ${EndIf}
  StrCpy $2 '"$INSTDIR\korvalin-sunucu.exe"$3'
  ; SC_MANAGER_CONNECT | SC_MANAGER_CREATE_SERVICE.
  System::Call 'advapi32::OpenSCManagerW(p 0, p 0, i 0x3) p.r0'
  ; SERVICE_CHANGE_CONFIG.
  System::Call 'advapi32::OpenServiceW(p r0, w "${SERVICE}", i 0x2) p.r1'
  ${If} $1 P<> 0
    ; SERVICE_NO_CHANGE for all but the command line.
    System::Call 'advapi32::ChangeServiceConfigW(p r1, i -1, i -1, i -1, w r2, p 0, p 0, p 0, p 0, p 0, p 0)'
  ${Else}
    ; SERVICE_ALL_ACCESS; a program of its own (SERVICE_WIN32_OWN_PROCESS),
    ; started with Windows (SERVICE_AUTO_START), a failure to start logged
    ; (SERVICE_ERROR_NORMAL); as LocalService, which may do little and
    ; needs no password: the server writes nothing and reads only itself.
    System::Call 'advapi32::CreateServiceW(p r0, w "${SERVICE}", w "${SERVICE_NAME}", i 0xF01FF, i 0x10, i 2, i 1, w r2, p 0, p 0, p 0, w "NT AUTHORITY\LocalService", p 0) p.r1'
  ${EndIf}
  ${If} $1 P<> 0
    ; SERVICE_CONFIG_DESCRIPTION: a SERVICE_DESCRIPTIONW, one pointer.
    System::Call '*(w "İstanbul plakalarının tescil bürosunu HTTP üzerinden söyler (korvalin-sunucu).") p.r4'
    System::Call 'advapi32::ChangeServiceConfig2W(p r1, i 1, p r4)'
    System::Free $4
    System::Call 'advapi32::CloseServiceHandle(p r1)'
  ${EndIf}
  System::Call 'advapi32::CloseServiceHandle(p r0)'
  WriteRegExpandStr HKLM "${EVENT_SOURCE_KEY}" "EventMessageFile" "$INSTDIR\korvalin-sunucu.exe"
  ; Errors, warnings and information.
  WriteRegDWORD HKLM "${EVENT_SOURCE_KEY}" "TypesSupported" 7
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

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
  ; The service is chosen where it is installed already, or with /HIZMET.
  Call ServiceInstalled
  Pop $0
  ClearErrors
  ${GetOptions} $CMDLINE "/HIZMET" $1
  ${IfNot} ${Errors}
    StrCpy $0 1
  ${EndIf}
  ${If} $0 = 1
    !insertmacro SelectSection ${SecService}
  ${EndIf}
FunctionEnd
