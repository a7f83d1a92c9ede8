; The Windows setup program: installs the three programs (the window, the
; command line and the server) for every user of the machine into Program
; Files\Korvalin, adds a Start-menu entry for the window and registers the
; uninstaller (uninstall.nsi, made first) under Apps. The server is only
; copied (an assistant's MCP client or the user starts it) unless the user
; ticks "HTTP sunucusunu Windows hizmeti olarak kur" ("Install the HTTP
; server as a Windows service"; off by default;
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
; Its texts are in Turkish and in English (the languages at the end), in the
; user's display language.
;   makensis -INPUTCHARSET UTF8 -DVERSION=4.0.0 -DBIN_DIR=... -DSORGU=... -DSUNUCU=... -DUNINSTALLER=...
;     -DICON=... -DPICTURES=... -DLICENSE=... -DPUBLISHER=... -DCOPYRIGHT=... -DHOMEPAGE=...
;     -DOUT_FILE=... korvalin.nsi
; (cmake/KorvalinSetup.cmake passes these).
!include "korvalin-common.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"

!insertmacro KORVALIN_CAPTION_FUNCTION "$(^SetupCaption)"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_WELCOMEPAGE_TITLE "$(KorvalinWelcomeTitle)"
!define MUI_WELCOMEPAGE_TEXT "$(KorvalinWelcomeText)"
!insertmacro MUI_PAGE_WELCOME

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_PAGE_HEADER_TEXT "$(KorvalinLicenseHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(KorvalinLicenseSubheader)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(KorvalinLicenseTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(KorvalinLicenseBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(KorvalinLicenseButton)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_PAGE_HEADER_TEXT "$(KorvalinComponentsHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(KorvalinComponentsSubheader)"
!define MUI_COMPONENTSPAGE_TEXT_TOP "$(KorvalinComponentsTop)"
!define MUI_COMPONENTSPAGE_TEXT_COMPLIST "$(KorvalinComponentsList)"
!define MUI_COMPONENTSPAGE_TEXT_DESCRIPTION_TITLE "$(KorvalinDescriptionTitle)"
!define MUI_COMPONENTSPAGE_TEXT_DESCRIPTION_INFO "$(KorvalinDescriptionInfo)"
; The description under the list, which then is wide enough for the
; service's whole name.
!define MUI_COMPONENTSPAGE_SMALLDESC
!insertmacro MUI_PAGE_COMPONENTS

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_PAGE_HEADER_TEXT "$(KorvalinFolderHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(KorvalinFolderSubheader)"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(KorvalinFolderTop)"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "$(KorvalinFolderBox)"
!insertmacro MUI_PAGE_DIRECTORY

!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_PAGE_HEADER_TEXT "$(KorvalinInstallingHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(KorvalinInstallingSubheader)"
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "$(KorvalinDoneHeader)"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(KorvalinDoneSubheader)"
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "$(KorvalinAbortHeader)"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "$(KorvalinAbortSubheader)"
!insertmacro MUI_PAGE_INSTFILES

; The finish page starts nothing: the setup runs with administrator rights,
; and a program started from it would have them too.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!define MUI_FINISHPAGE_TITLE "$(KorvalinFinishTitle)"
!define MUI_FINISHPAGE_TEXT "$(KorvalinFinishText)"
!define MUI_FINISHPAGE_BUTTON "$(KorvalinFinishButton)"
!insertmacro MUI_PAGE_FINISH

!insertmacro KORVALIN_LANGUAGES
!insertmacro KORVALIN_TEXT ^SetupCaption "${PRODUCT} Kurulumu" "${PRODUCT} Setup"
!insertmacro KORVALIN_TEXT ^InstallBtn "&Kur" "&Install"
!insertmacro KORVALIN_TEXT KorvalinWelcomeTitle "${PRODUCT} Kurulum Sihirbazı" "${PRODUCT} Setup Wizard"
!insertmacro KORVALIN_TEXT KorvalinWelcomeText \
  "Bu sihirbaz ${PRODUCT} ${VERSION} sürümünü bilgisayarınıza kuracak.$\r$\n$\r$\n${PRODUCT}, 34 ile başlayan bir plakanın hangi İstanbul ilçe tescil bürosunca verildiğini söyler.$\r$\n$\r$\nDevam etmek için İleri düğmesine basın." \
  "This wizard installs ${PRODUCT} ${VERSION} on your computer.$\r$\n$\r$\n${PRODUCT} tells which Istanbul district registration office issued a plate that starts with 34.$\r$\n$\r$\nClick Next to continue."
!insertmacro KORVALIN_TEXT KorvalinLicenseHeader "Lisans Sözleşmesi" "License Agreement"
!insertmacro KORVALIN_TEXT KorvalinLicenseSubheader \
  "${PRODUCT}'i kurmadan önce lisans koşullarını okuyun." \
  "Read the license terms before you install ${PRODUCT}."
!insertmacro KORVALIN_TEXT KorvalinLicenseTop \
  "Metnin devamını görmek için Page Down tuşuna basın." \
  "Press Page Down to see the rest of the text."
!insertmacro KORVALIN_TEXT KorvalinLicenseBottom \
  "Koşulları kabul ediyorsanız Kabul Ediyorum düğmesine basın. ${PRODUCT}'i kurmak için koşulları kabul etmeniz gerekir." \
  "If you accept the terms, click I Agree. You must accept them to install ${PRODUCT}."
!insertmacro KORVALIN_TEXT KorvalinLicenseButton "&Kabul Ediyorum" "I &Agree"
!insertmacro KORVALIN_TEXT KorvalinComponentsHeader "Bileşenler" "Components"
!insertmacro KORVALIN_TEXT KorvalinComponentsSubheader \
  "${PRODUCT}'in nasıl kurulacağını seçin." \
  "Choose how ${PRODUCT} is installed."
!insertmacro KORVALIN_TEXT KorvalinComponentsTop \
  "Kurulacakları işaretleyin. Devam etmek için İleri düğmesine basın." \
  "Tick what to install. Click Next to continue."
!insertmacro KORVALIN_TEXT KorvalinComponentsList "Kurulacaklar:" "To install:"
!insertmacro KORVALIN_TEXT KorvalinDescriptionTitle "Açıklama" "Description"
!insertmacro KORVALIN_TEXT KorvalinDescriptionInfo \
  "Açıklamasını görmek için fareyi bir bileşenin üzerine getirin." \
  "Point at a component to see its description."
!insertmacro KORVALIN_TEXT KorvalinFolderHeader "Kurulum Klasörü" "Installation Folder"
!insertmacro KORVALIN_TEXT KorvalinFolderSubheader \
  "${PRODUCT}'in kurulacağı klasörü seçin." \
  "Choose the folder to install ${PRODUCT} in."
!insertmacro KORVALIN_TEXT KorvalinFolderTop \
  "${PRODUCT} aşağıdaki klasöre kurulacak. Başka bir klasöre kurmak için Gözat düğmesine basıp o klasörü seçin. Kurulumu başlatmak için Kur düğmesine basın." \
  "${PRODUCT} will be installed in the folder below. To install it in another folder, click Browse and choose that folder. Click Install to start the installation."
!insertmacro KORVALIN_TEXT KorvalinFolderBox "Kurulum klasörü" "Installation folder"
; The folder dialog behind Gözat (Browse).
!insertmacro KORVALIN_TEXT ^DirBrowseText \
  "${PRODUCT}'in kurulacağı klasörü seçin:" \
  "Choose the folder to install ${PRODUCT} in:"
!insertmacro KORVALIN_TEXT KorvalinInstallingHeader "Kuruluyor" "Installing"
!insertmacro KORVALIN_TEXT KorvalinInstallingSubheader \
  "${PRODUCT} kurulurken bekleyin." \
  "Wait while ${PRODUCT} is installed."
!insertmacro KORVALIN_TEXT KorvalinDoneHeader "Kurulum tamamlandı" "Installation complete"
!insertmacro KORVALIN_TEXT KorvalinDoneSubheader "${PRODUCT} kuruldu." "${PRODUCT} is installed."
!insertmacro KORVALIN_TEXT KorvalinAbortHeader "Kurulum yarıda kaldı" "Installation stopped"
!insertmacro KORVALIN_TEXT KorvalinAbortSubheader "${PRODUCT} kurulamadı." "${PRODUCT} could not be installed."
!insertmacro KORVALIN_TEXT KorvalinFinishTitle "${PRODUCT} kuruldu" "${PRODUCT} is installed"
!insertmacro KORVALIN_TEXT KorvalinFinishText \
  "${PRODUCT} bilgisayarınıza kuruldu. Başlat menüsündeki ${PRODUCT} kısayoluyla açabilirsiniz.$\r$\n$\r$\nSihirbazı kapatmak için Bitir düğmesine basın." \
  "${PRODUCT} is installed on your computer. Open it with the ${PRODUCT} shortcut in the Start menu.$\r$\n$\r$\nClick Finish to close the wizard."
!insertmacro KORVALIN_TEXT KorvalinFinishButton "&Bitir" "&Finish"
!insertmacro KORVALIN_TEXT KorvalinServiceSection \
  "HTTP sunucusunu Windows hizmeti olarak kur" \
  "Install the HTTP server as a Windows service"
; Two lines of the box under the list, at most.
!insertmacro KORVALIN_TEXT KorvalinProgramsInfo \
  "Pencere, komut satırı (korvalin-sorgu) ve sunucu (korvalin-sunucu)." \
  "The window, the command line (korvalin-sorgu) and the server (korvalin-sunucu)."
!insertmacro KORVALIN_TEXT KorvalinServiceInfo \
  "Windows açılınca arka planda başlar, http://127.0.0.1:8034/ adresinde yanıt verir." \
  "Starts in the background with Windows and answers at http://127.0.0.1:8034/."
; Services' description of the service; its name (SERVICE_NAME) is a name.
!insertmacro KORVALIN_TEXT KorvalinServiceDescription \
  "İstanbul plakalarının tescil bürosunu HTTP üzerinden söyler (korvalin-sunucu)." \
  "Tells the registration office of Istanbul plates over HTTP (korvalin-sunucu)."
!insertmacro KORVALIN_TEXT KorvalinServiceNotStarted \
  "${PRODUCT} kuruldu, ancak ${SERVICE_NAME} hizmeti başlatılamadı. Nedenini Olay Görüntüleyicisi'nin Uygulama günlüğünde ${SERVICE} kaynağı söyler (örneğin 8034 numaralı kapıyı başka bir program kullanıyordur)." \
  "${PRODUCT} is installed, but the service ${SERVICE_NAME} could not be started. The source ${SERVICE} in Event Viewer's Application log says why (another program may be using port 8034, for example)."
!insertmacro KORVALIN_TEXT KorvalinNotInstalled \
  "Korvalin'i kapatıp yeniden deneyin. Vazgeçerseniz Korvalin kurulmaz ve bilgisayarınızda hiçbir şey değişmez." \
  "Close Korvalin and try again. If you cancel, Korvalin is not installed and nothing on your computer changes."
!insertmacro KORVALIN_TEXT Korvalin64Bit "${PRODUCT} 64 bit Windows gerektirir." "${PRODUCT} needs 64-bit Windows."

VIAddVersionKey /LANG=${LANG_TURKISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_TURKISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_TURKISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_TURKISH} "FileDescription" "${PRODUCT} ${VERSION} kurulumu"
VIAddVersionKey /LANG=${LANG_TURKISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_TURKISH} "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

; The folder of an installation already there, "" when there is none.
Var PreviousFolder

Section "Korvalin" SecPrograms
  SectionIn RO
  SetDetailsPrint none
  ; The service runs the installed server, which is about to be replaced:
  ; it stops first, answering every request that has reached it.
  Call StopService
  !insertmacro KORVALIN_ENSURE_CLOSED "$INSTDIR" "$(KorvalinNotInstalled)"
  StrCpy $0 1
  ${If} $PreviousFolder != ""
    !insertmacro KORVALIN_SAME_FOLDER $0 "$PreviousFolder" "$INSTDIR"
  ${EndIf}
  ${If} $0 = 0
    !insertmacro KORVALIN_ENSURE_CLOSED "$PreviousFolder" "$(KorvalinNotInstalled)"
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

Section /o "$(KorvalinServiceSection)" SecService
  SetDetailsPrint none
  Call InstallService
  Call StartService
  Pop $0
  ; Installed all the same; a silent run ends with status 5.
  ${If} $0 = 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(KorvalinServiceNotStarted)" /SD IDOK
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
  !insertmacro MUI_DESCRIPTION_TEXT ${SecPrograms} "$(KorvalinProgramsInfo)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecService} "$(KorvalinServiceInfo)"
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
    System::Call '*(w "$(KorvalinServiceDescription)") p.r4'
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
    MessageBox MB_OK|MB_ICONSTOP "$(Korvalin64Bit)" /SD IDOK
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
