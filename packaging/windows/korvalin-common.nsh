; What the setup program (korvalin.nsi) and the uninstaller (uninstall.nsi)
; share: names, the look of their wizard, their languages and texts for the
; buttons, and the steps both take on an installation folder.
; makensis gets -DVERSION -DPUBLISHER -DCOPYRIGHT -DICON -DPICTURES from
; cmake/KorvalinSetup.cmake.
Unicode true
Target amd64-unicode
; Drawn sharp on high-density screens; the pictures come at 1x and 2x.
ManifestDPIAware true
RequestExecutionLevel admin
; One LZMA stream for all files, with a window wide enough to hold all three
; programs, so that what the command line and the server share with the
; window (Qt Core above all) is found in the window's copy (with the window
; and the command line only, 1.4 MB less than with the default 8 MB window).
SetCompressor /SOLID lzma
SetCompressorDictSize 32

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"

!define PRODUCT "Korvalin"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvalin"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; The database file that copies from older setups wrote beside themselves.
!define DATABASE_FILE "HarfGrubları.mdb"
; The Windows service that runs the HTTP server (korvalin-sunucu.exe --hizmet)
; where the setup was asked for it, and the event log's source of its
; messages, named the same.
!define SERVICE "KorvalinSunucu"
!define SERVICE_NAME "Korvalin plaka sunucusu"
!define EVENT_SOURCE_KEY "SYSTEM\CurrentControlSet\Services\EventLog\Application\${SERVICE}"

Name "${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow

; The wizard's pictures, our own: the side picture of the first and last
; pages and the header of the others. On a screen of 150 % or more the 2x
; ones take their place (see ChooseSharpPictures).
!define MUI_ICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURES}\wizard.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_BITMAP "${PICTURES}\header.bmp"
!define MUI_HEADERIMAGE_RIGHT
!define MUI_CUSTOMFUNCTION_GUIINIT ChooseSharpPictures

; A text in both languages: LangString NAME in Turkish and in English.
!macro KORVALIN_TEXT NAME TURKISH ENGLISH
  LangString ${NAME} ${LANG_TURKISH} "${TURKISH}"
  LangString ${NAME} ${LANG_ENGLISH} "${ENGLISH}"
!macroend

; The languages, inserted after the pages: Turkish and English. The setup
; speaks the user's display language (Windows' own choice, no dialog asks):
; English for English, Turkish for Turkish and for every other language,
; since NSIS falls back on the first language loaded. Then the texts both
; programs show: every button's, so that the pages can name them exactly,
; and the message of a file that cannot be written.
!macro KORVALIN_LANGUAGES
  !insertmacro MUI_LANGUAGE "Turkish"
  !insertmacro MUI_LANGUAGE "English"
  !insertmacro KORVALIN_TEXT ^BackBtn "< &Geri" "< &Back"
  !insertmacro KORVALIN_TEXT ^NextBtn "İ&leri >" "&Next >"
  !insertmacro KORVALIN_TEXT ^CancelBtn "Vazgeç" "Cancel"
  !insertmacro KORVALIN_TEXT ^CloseBtn "&Kapat" "&Close"
  !insertmacro KORVALIN_TEXT ^ShowDetailsBtn "&Ayrıntıları göster" "Show &details"
  !insertmacro KORVALIN_TEXT ^Completed "Tamamlandı" "Completed"
  !insertmacro KORVALIN_TEXT ^SpaceRequired "Gereken alan: " "Space required: "
  !insertmacro KORVALIN_TEXT ^SpaceAvailable "Boş alan: " "Space available: "
  !insertmacro KORVALIN_TEXT ^FileError \
    "Dosya yazılamadı:$\r$\n$\r$\n$0$\r$\n$\r$\nDosyayı kullanan bir program açıksa kapatıp yeniden deneyin." \
    "The file could not be written:$\r$\n$\r$\n$0$\r$\n$\r$\nIf a program that uses the file is open, close it and try again."
  !insertmacro KORVALIN_TEXT ^FileError_NoIgnore \
    "Dosya yazılamadı:$\r$\n$\r$\n$0$\r$\n$\r$\nDosyayı kullanan bir program açıksa kapatıp yeniden deneyin." \
    "The file could not be written:$\r$\n$\r$\n$0$\r$\n$\r$\nIf a program that uses the file is open, close it and try again."
  !insertmacro KORVALIN_TEXT KorvalinRunning "Korvalin şu anda çalışıyor:" "Korvalin is running:"
!macroend

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"

; Each page shows the program's caption as it is: without this, the wizard
; appends the page's empty subcaption, a blank, to the window's title.
!macro KORVALIN_CAPTION_FUNCTION CAPTION
  Function ShowCaption
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${CAPTION}"
  FunctionEnd
!macroend

Function ChooseSharpPictures
  ; The screen's pixels per inch: 96 at 100 %, 144 at 150 %.
  System::Call 'user32::GetDC(p 0) p.r0'
  System::Call 'gdi32::GetDeviceCaps(p r0, i 88) i.r1'
  System::Call 'user32::ReleaseDC(p 0, p r0)'
  ${If} $1 >= 144
    InitPluginsDir
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${PICTURES}\wizard@2x.bmp"
    File "/oname=$PLUGINSDIR\modern-header.bmp" "${PICTURES}\header@2x.bmp"
    SetBrandingImage /IMGID=1046 /RESIZETOFIT "$PLUGINSDIR\modern-header.bmp"
  ${EndIf}
FunctionEnd

; Pushes 1 when the program file on the stack is running, else 0. A running
; program's file cannot be opened for writing (the system holds it as the
; process's image), whoever started the program.
Function IsRunning
  Exch $0
  Push $1
  Push $2
  ; GENERIC_WRITE with every kind of sharing, OPEN_EXISTING.
  System::Call 'kernel32::CreateFileW(w r0, i 0x40000000, i 7, p 0, i 3, i 0, p 0) p.r1 ?e'
  Pop $2
  StrCpy $0 0
  ${If} $1 P<> -1
    System::Call 'kernel32::CloseHandle(p r1)'
  ${ElseIf} $2 = 32  ; ERROR_SHARING_VIOLATION
    StrCpy $0 1
  ${EndIf}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Replaces the folder on the stack by its full path (GetFullPathNameW:
; "..", "/" and a relative path resolved) with the long form of each part
; that exists (GetLongPathNameW: an 8.3 name such as PROGRA~1 spelt out, the
; case as on disk), without a trailing backslash but for a drive's root.
Function FullLongPath
  Exch $0
  Push $1
  Push $2
  System::Call 'kernel32::GetFullPathNameW(w r0, i ${NSIS_MAX_STRLEN}, w .r1, p 0) i.r2'
  ${If} $2 > 0
  ${AndIf} $2 < ${NSIS_MAX_STRLEN}
    StrCpy $0 $1
  ${EndIf}
  ; It fails where the folder does not exist yet; the full path stands then.
  System::Call 'kernel32::GetLongPathNameW(w r0, w .r1, i ${NSIS_MAX_STRLEN}) i.r2'
  ${If} $2 > 0
  ${AndIf} $2 < ${NSIS_MAX_STRLEN}
    StrCpy $0 $1
  ${EndIf}
  ${Do}
    StrCpy $1 $0 1 -1
    StrLen $2 $0
    ${IfThen} $1 != "" ${|} ${Break} ${|}
    ${IfThen} $2 <= 3 ${|} ${Break} ${|}
    StrCpy $0 $0 -1
  ${Loop}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Replaces the folder on the stack by what the system knows it by: its
; volume's serial number and its file index, "" when it cannot be opened
; (it does not exist). Two paths lead to one folder exactly when these are
; equal, whatever their spelling, their drive letter (Wine's Z: beside C:) or
; the links on the way.
Function FolderIdentity
  Exch $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  ; No access asked, every kind of sharing, OPEN_EXISTING,
  ; FILE_FLAG_BACKUP_SEMANTICS (without it a folder does not open).
  System::Call 'kernel32::CreateFileW(w r0, i 0, i 7, p 0, i 3, i 0x02000000, p 0) p.r1'
  StrCpy $0 ""
  ${If} $1 P<> -1
    ; BY_HANDLE_FILE_INFORMATION, 13 DWORDs: the serial is the 8th, the index
    ; the 12th (high) and the 13th (low).
    System::Call '*(&i52) p.r2'
    System::Call 'kernel32::GetFileInformationByHandle(p r1, p r2) i.r3'
    ${If} $3 <> 0
      System::Call '*$2(i, i, i, i, i, i, i, i .r3, i, i, i, i .r4, i .r5)'
      StrCpy $0 "$3:$4:$5"
    ${EndIf}
    System::Free $2
    System::Call 'kernel32::CloseHandle(p r1)'
  ${EndIf}
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Pushes 1 when the two folders on the stack are one, else 0, as Windows
; tells folders apart rather than as strings: two that exist by their
; identity (FolderIdentity), two that do not by their full long paths,
; compared as the file system compares names (ordinal, ignoring case).
!macro KORVALIN_SAME_FOLDER RESULT A B
  Push "${A}"
  Push "${B}"
  Call SameFolder
  Pop ${RESULT}
!macroend

Function SameFolder
  Exch $1
  Exch
  Exch $0
  Push $2
  Push $3
  Push $0
  Call FolderIdentity
  Pop $2
  Push $1
  Call FolderIdentity
  Pop $3
  ${If} $2 != ""
  ${AndIf} $3 != ""
    StrCpy $0 0
    ${IfThen} $2 == $3 ${|} StrCpy $0 1 ${|}
  ${ElseIf} $2 == ""
  ${AndIf} $3 == ""
    Push $0
    Call FullLongPath
    Pop $0
    Push $1
    Call FullLongPath
    Pop $1
    ; CompareStringOrdinal, ignoring case: 2 is CSTR_EQUAL.
    System::Call 'kernel32::CompareStringOrdinal(w r0, i -1, w r1, i -1, i 1) i.r2'
    StrCpy $0 0
    ${IfThen} $2 = 2 ${|} StrCpy $0 1 ${|}
  ${Else}
    StrCpy $0 0
  ${EndIf}
  Pop $3
  Pop $2
  Exch $0
  Exch
  Pop $1
FunctionEnd

; While Korvalin, korvalin-sorgu or korvalin-sunucu runs from FOLDER, asks
; the user to close it (ADVICE, a language string, says what to do and what
; giving up means: that Korvalin is not installed, or not removed); when the
; user gives up, and at once in a silent run, ends with status 3 before
; anything has changed (a service that StopService stopped runs again).
!macro KORVALIN_ENSURE_CLOSED FOLDER ADVICE
  Push $0
  ${Do}
    Push "${FOLDER}\korvalin.exe"
    Call IsRunning
    Pop $0
    ${If} $0 = 0
      Push "${FOLDER}\korvalin-sorgu.exe"
      Call IsRunning
      Pop $0
    ${EndIf}
    ${If} $0 = 0
      Push "${FOLDER}\korvalin-sunucu.exe"
      Call IsRunning
      Pop $0
    ${EndIf}
    ${IfThen} $0 = 0 ${|} ${Break} ${|}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(KorvalinRunning)$\r$\n${FOLDER}$\r$\n$\r$\n${ADVICE}" /SD IDCANCEL IDRETRY`
      Call RestartStoppedService
      SetErrorLevel 3
      Quit
    ${EndIf}
  ${Loop}
  Pop $0
!macroend

; Removes the programs' own files from FOLDER; whatever else is there stays.
!macro KORVALIN_REMOVE_FILES FOLDER
  Delete "${FOLDER}\korvalin.exe"
  Delete "${FOLDER}\korvalin-sorgu.exe"
  Delete "${FOLDER}\korvalin-sunucu.exe"
  Delete "${FOLDER}\${DATABASE_FILE}"
!macroend

; The server's service, through the service control manager's own calls.
; 1 once StopService has stopped it, so that a setup or an uninstaller that
; gives up can start it again.
Var ServiceStopped

; Waits up to 30 seconds for the service (a handle with
; SERVICE_QUERY_STATUS) to reach a state (1 stopped, 4 running, as
; SERVICE_STATUS says), and pushes the state it is in at the end, 0 when it
; cannot be asked. One that stops while it was to start has failed.
;   Push HANDLE
;   Push STATE
;   Call WaitForService
Function WaitForService
  Exch $1
  Exch
  Exch $0
  Push $2
  Push $3
  Push $4
  ; SERVICE_STATUS: 7 DWORDs, the state the second.
  System::Call '*(&i28) p.r2'
  ${For} $3 1 300
    System::Call 'advapi32::QueryServiceStatus(p r0, p r2) i.r4'
    ${If} $4 <> 0
      System::Call '*$2(i, i .r4)'
    ${EndIf}
    ${IfThen} $4 = $1 ${|} ${Break} ${|}
    ${IfThen} $4 = 0 ${|} ${Break} ${|}
    ${If} $1 = 4
    ${AndIf} $4 = 1
      ${Break}
    ${EndIf}
    Sleep 100
  ${Next}
  System::Free $2
  StrCpy $0 $4
  Pop $4
  Pop $3
  Pop $2
  Exch $0
  Exch
  Pop $1
FunctionEnd

; Stops the service where it runs, and waits for it: the server answers
; every request that has reached it first, in 10 seconds at most.
Function StopService
  Push $0
  Push $1
  Push $2
  Push $3
  StrCpy $ServiceStopped 0
  System::Call 'advapi32::OpenSCManagerW(p 0, p 0, i 0x1) p.r0'
  ${If} $0 P<> 0
    ; SERVICE_STOP | SERVICE_QUERY_STATUS.
    System::Call 'advapi32::OpenServiceW(p r0, w "${SERVICE}", i 0x24) p.r1'
    ${If} $1 P<> 0
      System::Call '*(&i28) p.r2'
      ; SERVICE_CONTROL_STOP; it fails where the service is not running.
      System::Call 'advapi32::ControlService(p r1, i 1, p r2) i.r3'
      System::Free $2
      ${IfThen} $3 <> 0 ${|} StrCpy $ServiceStopped 1 ${|}
      Push $1
      Push 1
      Call WaitForService
      Pop $3
      System::Call 'advapi32::CloseServiceHandle(p r1)'
    ${EndIf}
    System::Call 'advapi32::CloseServiceHandle(p r0)'
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Starts the service and pushes 1 once it runs (it listens), 0 when it
; does not start: then its reason is in the event log.
Function StartService
  Push $2
  Push $0
  Push $1
  StrCpy $2 0
  System::Call 'advapi32::OpenSCManagerW(p 0, p 0, i 0x1) p.r0'
  ${If} $0 P<> 0
    ; SERVICE_START | SERVICE_QUERY_STATUS.
    System::Call 'advapi32::OpenServiceW(p r0, w "${SERVICE}", i 0x14) p.r1'
    ${If} $1 P<> 0
      System::Call 'advapi32::StartServiceW(p r1, i 0, p 0) i.r2'
      ${If} $2 <> 0
        Push $1
        Push 4
        Call WaitForService
        Pop $2
        ${If} $2 = 4
          StrCpy $2 1
        ${Else}
          StrCpy $2 0
        ${EndIf}
      ${EndIf}
      System::Call 'advapi32::CloseServiceHandle(p r1)'
    ${EndIf}
    System::Call 'advapi32::CloseServiceHandle(p r0)'
  ${EndIf}
  Pop $1
  Pop $0
  Exch $2
FunctionEnd

; Starts the service again where StopService stopped it, as it was before
; a setup or an uninstaller that gives up.
Function RestartStoppedService
  ${If} $ServiceStopped = 1
    StrCpy $ServiceStopped 0
    Call StartService
    Exch $0
    Pop $0
  ${EndIf}
FunctionEnd

; Stops the service and removes it, with its event log source.
Function RemoveService
  Push $0
  Push $1
  Call StopService
  StrCpy $ServiceStopped 0
  System::Call 'advapi32::OpenSCManagerW(p 0, p 0, i 0x1) p.r0'
  ${If} $0 P<> 0
    ; DELETE.
    System::Call 'advapi32::OpenServiceW(p r0, w "${SERVICE}", i 0x10000) p.r1'
    ${If} $1 P<> 0
      System::Call 'advapi32::DeleteService(p r1)'
      System::Call 'advapi32::CloseServiceHandle(p r1)'
    ${EndIf}
    System::Call 'advapi32::CloseServiceHandle(p r0)'
  ${EndIf}
  DeleteRegKey HKLM "${EVENT_SOURCE_KEY}"
  Pop $1
  Pop $0
FunctionEnd
