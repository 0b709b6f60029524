; The setup program of TALVO Gaming Mouse.
;
; Installs the staged program folder (see stage.py) for the current user,
; without administrator rights, by default into the user's local programs
; folder: the programs keep config.ini and config\ beside themselves, so the
; folder must be one the user can write.
;
;   makensis -DVERSION=1.2.3 -DSTAGE=<stage folder> -DOUTFILE=<setup.exe>
;            -DICON=<icon> installer.nsi
;
; The stage folder holds program\, virtual\ and files.nsh (stage.py) and the
; pictures panel.bmp and header.bmp (make-package.sh).
;
; Command line of the setup program (besides /S and /D=folder):
;   /LANGUAGE=en|de|fr    the setup program's language, kept for the programs
;   /VIRTUALMOUSE=yes|no  install the virtual mouse (try without the mouse)
;   /LOGONSTART=yes|no    start Helper when the user logs on
; An upgrade keeps these choices as they were unless they are given.
;
; The setup program speaks English, German and French (languages\*.nsh,
; one file of texts per language). The language chosen in it (on its first
; page, or with /LANGUAGE) becomes the programs' language in config.ini;
; a silent installation without /LANGUAGE leaves the programs' language as
; it was.
; Command line of the uninstaller (besides /S):
;   /REMOVESETTINGS       also remove the settings, profiles and macros

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!ifndef VERSION | STAGE | OUTFILE | ICON
  !error "VERSION, STAGE, OUTFILE and ICON must be defined"
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include WinMessages.nsh

!define PRODUCT "TALVO Gaming Mouse"
!define COMPANY "KORVANTIS"
; The holder of the copyright, as LICENSE names it.
!define HOLDER "The Gaming mouse suite authors"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"
; Where Option keeps the macro library, below the application-data folder.
!define MACRO_FOLDER_1 "KORVANTIS"
!define MACRO_FOLDER_2 "QM4821"
!define MACRO_FOLDER_3 "config"

; How the running programs are found and ended.
!define HELPER_WINDOW "PUXO-K4_Gaming_Mouse_Normal_Monitor"
!define HELPER_EXIT_COMMAND 6002
!define OPTION_WINDOW "TALVO Gaming Mouse"
!define DISPLAY_WINDOW "PUXO-K4_Gaming_Mouse_Normal_OSD"
!define VIRTUAL_MOUSE_WINDOW "Virtual Mouse"
!define END_WAIT_MS 20000

Name "${PRODUCT}"
Caption "$(SetupCaption)"
UninstallCaption "$(UninstallCaption)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails hide
ShowUninstDetails hide

; ---------------------------------------------------------------- pages

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${STAGE}/panel.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${STAGE}/panel.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${STAGE}/header.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${STAGE}/header.bmp"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC

!define MUI_WELCOMEPAGE_TITLE "$(WelcomeTitle)"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/program/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckInstallFolder
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(FolderText)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(StartNowText)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartNow
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_TEXT "$(UnHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(UnSubheader)"
!define MUI_COMPONENTSPAGE_TEXT_TOP "$(UnComponentsText)"
!define MUI_COMPONENTSPAGE_TEXT_COMPLIST "$(UnComponentsList)"
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; The languages, in the order the language page lists them; English first,
; the language of a Windows that is none of them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!include "${__FILEDIR__}/languages/English.nsh"
!include "${__FILEDIR__}/languages/German.nsh"
!include "${__FILEDIR__}/languages/French.nsh"
!define MUI_LANGDLL_WINDOWTITLE "Language · Sprache · Langue"
!define MUI_LANGDLL_INFO "Please choose a language.$\r$\nBitte wählen Sie eine Sprache.$\r$\nVeuillez choisir une langue."
!insertmacro MUI_RESERVEFILE_LANGDLL

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (C) 2026 ${HOLDER}"

!include "${STAGE}/files.nsh"

Var LanguageChosen

; The Start-menu shortcuts under their names in every language, so that an
; upgrade or an uninstallation in one language removes those made in
; another.
!macro RemoveShortcuts
  Delete "${MENU_FOLDER}\${PRODUCT}.lnk"
  Delete "${MENU_FOLDER}\${ENGLISH_VIRTUAL_MOUSE_LINK}.lnk"
  Delete "${MENU_FOLDER}\${GERMAN_VIRTUAL_MOUSE_LINK}.lnk"
  Delete "${MENU_FOLDER}\${FRENCH_VIRTUAL_MOUSE_LINK}.lnk"
  Delete "${MENU_FOLDER}\${ENGLISH_UNINSTALL_LINK}.lnk"
  Delete "${MENU_FOLDER}\${GERMAN_UNINSTALL_LINK}.lnk"
  Delete "${MENU_FOLDER}\${FRENCH_UNINSTALL_LINK}.lnk"
!macroend

; ------------------------------------------------- ending running programs

; Ends every process that shows a top-level window titled $R0 and whose
; program file is named $R1: posts message $R2 (wParam $R3) to the window
; and waits for the process to end. $R9 = "ok", or "busy" when a process
; did not end in time.
!macro END_WINDOW_PROGRAMS un
Function ${un}EndWindowPrograms
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  StrCpy $R9 "ok"
  StrCpy $0 0 ; the window after which the search goes on
  ${Do}
    System::Call 'user32::FindWindowExW(p 0, p r0, p 0, w R0) p .r0'
    ${If} $0 P= 0
      ${Break}
    ${EndIf}
    System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r1)'
    ; SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION
    System::Call 'kernel32::OpenProcess(i 0x101000, i 0, i r1) p .r2'
    ${If} $2 P= 0
      ${Continue}
    ${EndIf}
    StrCpy $3 ""
    System::Call 'kernel32::QueryFullProcessImageNameW(p r2, i 0, w .r3, *i ${NSIS_MAX_STRLEN})'
    ${GetFileName} "$3" $3
    ${If} $3 == $R1
      System::Call 'user32::PostMessageW(p r0, i $R2, p $R3, p 0)'
      System::Call 'kernel32::WaitForSingleObject(p r2, i ${END_WAIT_MS}) i .r4'
      ${If} $4 != 0
        StrCpy $R9 "busy"
      ${EndIf}
      StrCpy $0 0 ; the window is gone: search again from the start
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r2)'
    ${If} $R9 == "busy"
      ${Break}
    ${EndIf}
  ${Loop}
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro END_WINDOW_PROGRAMS ""
!insertmacro END_WINDOW_PROGRAMS "un."

; Ends the running programs before their files are replaced or removed:
; Helper the proper way, by its tray menu's exit command, so that it tells
; the mouse that the host software is gone and closes Option and the
; display program; then an Option that runs without Helper, the display
; program (until it has gone) and the virtual mouse. Aborts when one of
; them does not end and the user cancels.
!macro END_RUNNING_PROGRAMS un
Function ${un}EndRunningPrograms
  ${Do}
    StrCpy $R0 "${HELPER_WINDOW}"
    StrCpy $R1 "Helper.exe"
    StrCpy $R2 ${WM_COMMAND}
    StrCpy $R3 ${HELPER_EXIT_COMMAND}
    Call ${un}EndWindowPrograms
    ${If} $R9 == "ok"
      StrCpy $R0 "${OPTION_WINDOW}"
      StrCpy $R1 "Option.exe"
      StrCpy $R2 ${WM_CLOSE}
      StrCpy $R3 0
      Call ${un}EndWindowPrograms
    ${EndIf}
    ${If} $R9 == "ok"
      ; Helper closes the display program without waiting for it.
      StrCpy $R0 "${DISPLAY_WINDOW}"
      StrCpy $R1 "OSD.exe"
      Call ${un}EndWindowPrograms
    ${EndIf}
    ${If} $R9 == "ok"
      StrCpy $R0 "${VIRTUAL_MOUSE_WINDOW}"
      StrCpy $R1 "VirtualMouse.exe"
      Call ${un}EndWindowPrograms
    ${EndIf}
    ${If} $R9 == "ok"
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunning)" /SD IDCANCEL IDRETRY retry
    DetailPrint "$(NothingChanged)"
    SetErrorLevel 3
    Abort
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro END_RUNNING_PROGRAMS ""
!insertmacro END_RUNNING_PROGRAMS "un."

; ------------------------------------------------------------- installer

Section "${PRODUCT}" SecProgram
  SectionIn RO
  ; A silent installation has had no folder page.
  Call TryInstallFolder
  ${If} $R9 != "ok"
    DetailPrint "$(NothingInstalled)"
    SetErrorLevel 4
    Abort
  ${EndIf}
  Call EndRunningPrograms
  Call RemoveEarlierInstallation
  SetOutPath "$INSTDIR"
  ; The program folder; the user's config.ini and profiles are not in it,
  ; so they stay as they are.
  File /r "${STAGE}/program/*"
  CreateDirectory "$INSTDIR\config"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The language the user chose here is the programs' too.
  ${If} $LanguageChosen == "yes"
    WriteINIStr "$INSTDIR\config.ini" "Interface" "Language" "$(LanguageCode)"
  ${EndIf}

  CreateDirectory "${MENU_FOLDER}"
  !insertmacro RemoveShortcuts
  ; Helper with "1" brings up Option once the mouse is open.
  CreateShortcut "${MENU_FOLDER}\${PRODUCT}.lnk" "$INSTDIR\Helper.exe" "1" \
    "$INSTDIR\Helper.exe" 0 SW_SHOWNORMAL "" "$(ProductLinkText)"
  CreateShortcut "${MENU_FOLDER}\$(UninstallLink).lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Helper.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; The uninstaller speaks the setup program's language.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Language" "$LANGUAGE"
SectionEnd

Section "$(SecLogonStartName)" SecLogonStart
  ; Without "1": at log-on Helper waits in the tray.
  WriteRegStr HKCU "${RUN_KEY}" "${PRODUCT}" '"$INSTDIR\Helper.exe"'
SectionEnd

Section /o "$(SecVirtualMouseName)" SecVirtualMouse
  SetOutPath "$INSTDIR"
  File "${STAGE}/virtual/*"
  WriteINIStr "$INSTDIR\hidgate.ini" "hidgate" "Backend" "virtual"
  ; The virtual mouse must run for Helper to find it.
  CreateShortcut "${MENU_FOLDER}\$(VirtualMouseLink).lnk" "$INSTDIR\VirtualMouse.exe" "" \
    "$INSTDIR\VirtualMouse.exe" 0 SW_SHOWNORMAL "" "$(VirtualMouseLinkText)"
SectionEnd

; Undoes what an earlier installation chose and this one did not.
Section "-Choices"
  ${IfNot} ${SectionIsSelected} ${SecLogonStart}
    DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  ${EndIf}
  ${IfNot} ${SectionIsSelected} ${SecVirtualMouse}
    !insertmacro RemoveVirtualMouseFiles
  ${EndIf}
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(SecProgramText)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecLogonStart} "$(SecLogonStartText)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecVirtualMouse} "$(SecVirtualMouseText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Reads the value of option $R0 ("/LOGONSTART=", say) from the command
; line into $R1 ("" when absent).
Function CommandLineOption
  ${GetParameters} $R1
  ClearErrors
  ${GetOptions} $R1 "$R0" $R1
  ${If} ${Errors}
    StrCpy $R1 ""
  ${EndIf}
FunctionEnd

; The language of a code ("en", "de", "fr") in $R0, into $R1 ("" for
; any other text).
Function LanguageOfCode
  StrCpy $R1 ""
  ${If} $R0 == "en"
    StrCpy $R1 ${LANG_ENGLISH}
  ${ElseIf} $R0 == "de"
    StrCpy $R1 ${LANG_GERMAN}
  ${ElseIf} $R0 == "fr"
    StrCpy $R1 ${LANG_FRENCH}
  ${EndIf}
FunctionEnd

; The setup program's language: /LANGUAGE on the command line, else the
; one the user picks on the language page, offered as the programs' stored
; language, else Windows' display language. $LanguageChosen = "yes" when
; the command line or the user chose it.
Function ChooseLanguage
  StrCpy $R0 "/LANGUAGE="
  Call CommandLineOption
  StrCpy $R0 $R1
  Call LanguageOfCode
  ${If} $R1 != ""
    StrCpy $LANGUAGE $R1
    StrCpy $LanguageChosen "yes"
    Return
  ${EndIf}
  ReadINIStr $R0 "$INSTDIR\config.ini" "Interface" "Language"
  Call LanguageOfCode
  ${If} $R1 != ""
    StrCpy $LANGUAGE $R1
  ${EndIf}
  ${IfNot} ${Silent}
    !insertmacro MUI_LANGDLL_DISPLAY
    StrCpy $LanguageChosen "yes"
  ${EndIf}
FunctionEnd

Function .onInit
  Call ChooseLanguage
  ; An earlier installation: keep its choices.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
    ReadRegStr $1 HKCU "${RUN_KEY}" "${PRODUCT}"
    ${If} $1 == ""
      !insertmacro UnselectSection ${SecLogonStart}
    ${EndIf}
    ${If} ${FileExists} "$0\VirtualMouse.exe"
      !insertmacro SelectSection ${SecVirtualMouse}
    ${EndIf}
  ${EndIf}
  ; The command line has the last word.
  StrCpy $R0 "/LOGONSTART="
  Call CommandLineOption
  ${If} $R1 == "yes"
    !insertmacro SelectSection ${SecLogonStart}
  ${ElseIf} $R1 == "no"
    !insertmacro UnselectSection ${SecLogonStart}
  ${EndIf}
  StrCpy $R0 "/VIRTUALMOUSE="
  Call CommandLineOption
  ${If} $R1 == "yes"
    !insertmacro SelectSection ${SecVirtualMouse}
  ${ElseIf} $R1 == "no"
    !insertmacro UnselectSection ${SecVirtualMouse}
  ${EndIf}
FunctionEnd

; The programs write beside themselves: a folder the user cannot write to
; (Program Files, for example) is refused before anything is installed.
; $R9 = "ok" or "no".
Function TryInstallFolder
  StrCpy $R9 "no"
  ClearErrors
  CreateDirectory "$INSTDIR"
  FileOpen $0 "$INSTDIR\write-test.tmp" w
  ${IfNot} ${Errors}
    FileClose $0
    Delete "$INSTDIR\write-test.tmp"
    StrCpy $R9 "ok"
  ${EndIf}
FunctionEnd

Function CheckInstallFolder
  Call TryInstallFolder
  ${If} $R9 != "ok"
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(FolderRefused)"
    Abort
  ${EndIf}
FunctionEnd

; An earlier installation in the folder: its own uninstaller, run in place,
; removes exactly what it installed (never the user's settings, profiles
; or macros, which are not among its files), so that no file the new
; version no longer ships stays behind. Its shortcuts, log-on start and
; entry go with it and are made anew.
Function RemoveEarlierInstallation
  ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
    Return
  ${EndIf}
  ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR' $0
  Delete "$INSTDIR\uninstall.exe"
FunctionEnd

; The finish page's "start now": the virtual mouse first when it is
; installed, so that Helper finds it and brings up Option.
Function StartNow
  SetOutPath "$INSTDIR"
  ${If} ${SectionIsSelected} ${SecVirtualMouse}
    Exec '"$INSTDIR\VirtualMouse.exe"'
    nsExec::Exec '"$INSTDIR\vmousectl.exe" --wait=5000 wait'
    Pop $0
  ${EndIf}
  Exec '"$INSTDIR\Helper.exe" 1'
FunctionEnd

; ----------------------------------------------------------- uninstaller

Section "-un.Programs"
  ; Out of the folder that is to go.
  SetOutPath "$TEMP"
  Call un.EndRunningPrograms
  !insertmacro RemoveProgramFiles
  !insertmacro RemoveVirtualMouseFiles
  !insertmacro RemoveShortcuts
  RMDir "${MENU_FOLDER}"
  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  Delete "$INSTDIR\uninstall.exe"
  ; Option's decoded skin pictures: a cache, made again when needed.
  RMDir /r "$LOCALAPPDATA\${MACRO_FOLDER_1}\${MACRO_FOLDER_2}\SkinCache"
  RMDir "$LOCALAPPDATA\${MACRO_FOLDER_1}\${MACRO_FOLDER_2}"
  RMDir "$LOCALAPPDATA\${MACRO_FOLDER_1}"
SectionEnd

Section /o "un.$(UnSecSettingsName)" UnSecSettings
  Delete "$INSTDIR\config.ini"
  Delete "$INSTDIR\config.ini.~*.tmp"
  Delete "$INSTDIR\config\*.gmp"
  Delete "$INSTDIR\config\*.gkp"
  Delete "$INSTDIR\config\*.tmp"
  Delete "$INSTDIR\VirtualMouse.flash"
  Delete "$INSTDIR\VirtualMouse.flash.bad"
  Delete "$INSTDIR\VirtualMouse.flash.~*.tmp"
  StrCpy $0 "$APPDATA\${MACRO_FOLDER_1}\${MACRO_FOLDER_2}\${MACRO_FOLDER_3}"
  Delete "$0\sequence.dat"
  Delete "$0\sequence.dat.~*.tmp"
  RMDir "$0"
  RMDir "$APPDATA\${MACRO_FOLDER_1}\${MACRO_FOLDER_2}"
  RMDir "$APPDATA\${MACRO_FOLDER_1}"
SectionEnd

; The folders go only when nothing of the user's is left in them. An empty
; folder may still be held for a moment by a program just ended (or by
; the uninstaller's own launcher, started in it): try again for a while.
Section "-un.Folders"
  RMDir "$INSTDIR\config"
  StrCpy $1 0
  ${Do}
    RMDir "$INSTDIR"
    ${DirState} "$INSTDIR" $0
    ${If} $0 != 0
    ${OrIf} $1 >= 25
      ${Break}
    ${EndIf}
    Sleep 200
    IntOp $1 $1 + 1
  ${Loop}
SectionEnd

!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${UnSecSettings} "$(UnSecSettingsText)"
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END

Function un.onInit
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "Language"
  ${If} $0 != ""
    StrCpy $LANGUAGE $0
  ${EndIf}
  ${un.GetParameters} $0
  ClearErrors
  ${un.GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${UnSecSettings}
  ${EndIf}
FunctionEnd
