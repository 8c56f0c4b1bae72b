; The Windows installer, made by scripts/windows with Debian's makensis:
;   makensis -DVERSION=1.0 -DVERSION4=1.0.0.0 -DDEPLOY=<folder> -DICON=<.ico>
;            -DWIZARD_BITMAP=<164x314 .bmp> -DHEADER_BITMAP=<150x57 .bmp>
;            -DUNINSTALL_LIST=<.nsh> -DOUTFILE=<setup.exe>
;            [-DSIGN=<command that signs the file it is given>] installer.nsi
; It installs for the current user only (no administrator rights) under
; %LOCALAPPDATA%\Programs, adds a Start-menu entry and an uninstaller that
; Windows lists under installed apps, and runs silently with /S.
; The program is 64-bit only, and so is its installer (which also lets it run
; under a 64-bit-only Wine).
Target amd64-unicode
; The conventional name ends in "setup"; the manifest's execution level (user)
; keeps Windows from treating it as an old installer that needs elevation.
!pragma warning disable 9000
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define PROGRAM "ZOVuruZivizudeza"
!define TITLE "VX Zavovidovu"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PROGRAM}"

Name "${TITLE} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PROGRAM}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
BrandingText "${TITLE} ${VERSION}"
; Sharp on high-density screens; Windows 10 and 11 share one manifest entry.
ManifestDPIAware true
ManifestSupportedOS Win10
; Every file of an earlier or the same version is replaced, whatever its date.
SetOverwrite on

; makensis gives the uninstaller the installer's version information; it
; describes itself as the uninstaller instead (describe.py). It is written
; before the installer is packed, and so is signed first.
!uninstfinalize 'python3 "${__FILEDIR__}/describe.py" "%1" "Uninstall ${TITLE}"' = 0
!ifdef SIGN
  !uninstfinalize `${SIGN} "%1"` = 0
  !finalize `${SIGN} "%1"` = 0
!endif

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "${TITLE}"
VIAddVersionKey /LANG=1033 "CompanyName" "Ruridez"
VIAddVersionKey /LANG=1033 "FileDescription" "${TITLE} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Ruridez"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${HEADER_BITMAP}"
!define MUI_HEADERIMAGE_UNBITMAP "${HEADER_BITMAP}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish" ; the one matching the system's language is shown

LangString ProgramRuns ${LANG_ENGLISH} "${TITLE} is running. Close it, then choose Retry."
LangString ProgramRuns ${LANG_GERMAN} "${TITLE} läuft. Beenden Sie es und wählen Sie dann Wiederholen."
LangString ProgramRuns ${LANG_FRENCH} "${TITLE} est ouvert. Fermez-le, puis choisissez Recommencer."
LangString ProgramRuns ${LANG_SPANISH} "${TITLE} se está ejecutando. Ciérrelo y elija Reintentar."
LangString FilesNotReplaced ${LANG_ENGLISH} "Some files of ${TITLE} could not be replaced."
LangString FilesNotReplaced ${LANG_GERMAN} "Einige Dateien von ${TITLE} konnten nicht ersetzt werden."
LangString FilesNotReplaced ${LANG_FRENCH} "Certains fichiers de ${TITLE} n'ont pas pu être remplacés."
LangString FilesNotReplaced ${LANG_SPANISH} "No se pudieron reemplazar algunos archivos de ${TITLE}."

; Every copy of the program holds this mutex for as long as it runs
; (platform/windows/runningmutex.cpp), wherever it was started from: the
; installed copy or a portable one, which shares its lock and settings.
; Until no copy runs, the user is asked to close it; Cancel, or /S, ends
; with status 2 before anything is changed.
!macro WAIT_UNTIL_PROGRAM_ENDS UN
Function ${UN}WaitUntilProgramEnds
  Push $0
  check:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Local\${PROGRAM}") p .r0'
    StrCmp $0 0 ended
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRuns)" /SD IDCANCEL IDRETRY check
    SetErrorLevel 2
    Quit
  ended:
  Pop $0
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_PROGRAM_ENDS ""
!insertmacro WAIT_UNTIL_PROGRAM_ENDS "un."

Function .onInit
  SetShellVarContext current
  Call WaitUntilProgramEnds
FunctionEnd

Function un.onInit
  SetShellVarContext current
  Call un.WaitUntilProgramEnds
FunctionEnd

Section
  ; Again, for a copy started while the pages were shown.
  Call WaitUntilProgramEnds
  SetOutPath "$INSTDIR"
  ; A file that cannot be written (held open by another program) sets the
  ; error flag when it is skipped, as /S skips it.
  ClearErrors
  File /r "${DEPLOY}/*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  IfErrors 0 replaced
    SetErrorLevel 2
    Abort "$(FilesNotReplaced)"
  replaced:
  CreateShortCut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\${PROGRAM}.exe" "" "$INSTDIR\${PROGRAM}.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Ruridez"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; What the installed folder takes, in KB, as Windows lists it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Call un.WaitUntilProgramEnds
  Delete "$SMPROGRAMS\${TITLE}.lnk"
!include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The folder of the program's lock, empty once no copy runs. The settings
  ; (HKCU\Software\${PROGRAM}) stay for a later install or a portable copy.
  RMDir "$LOCALAPPDATA\${PROGRAM}"
SectionEnd
