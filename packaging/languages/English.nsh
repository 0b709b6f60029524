; The setup program's own texts in English (installer.nsi, one file per
; language with the same strings; makensis refuses a file that lacks one).

!define ENGLISH_VIRTUAL_MOUSE_LINK "Virtual mouse"
!define ENGLISH_UNINSTALL_LINK "Uninstall ${PRODUCT}"

LangString LanguageCode ${LANG_ENGLISH} "en"
LangString SetupCaption ${LANG_ENGLISH} "${PRODUCT} ${VERSION} Setup"
LangString UninstallCaption ${LANG_ENGLISH} "${PRODUCT} Uninstall"

LangString WelcomeTitle ${LANG_ENGLISH} "Welcome to the ${PRODUCT} setup"
LangString WelcomeText ${LANG_ENGLISH} "This installs ${PRODUCT} ${VERSION} for you, the current user; no administrator rights are needed.$\r$\n$\r$\nIf ${PRODUCT} is running, it is ended first. Your profiles, settings and macros are kept.$\r$\n$\r$\nClick Next to continue."
LangString FolderText ${LANG_ENGLISH} "The programs keep your profiles in a folder beside themselves, so choose a folder you can write to. The default folder is yours alone."
LangString StartNowText ${LANG_ENGLISH} "Start ${PRODUCT} now"
LangString FolderRefused ${LANG_ENGLISH} "You cannot write to $INSTDIR.$\r$\n$\r$\nThe programs keep your profiles beside themselves: please choose a folder of your own."
LangString NothingInstalled ${LANG_ENGLISH} "You cannot write to $INSTDIR: nothing was installed."
LangString StillRunning ${LANG_ENGLISH} "$R1 is still running and cannot be ended.$\r$\n$\r$\nEnd it yourself (for Helper: its tray icon, Exit), then click Retry."
LangString NothingChanged ${LANG_ENGLISH} "$R1 is still running: nothing was changed."

LangString SecLogonStartName ${LANG_ENGLISH} "Start when I log on"
LangString SecVirtualMouseName ${LANG_ENGLISH} "Virtual mouse (try without the mouse)"
LangString SecProgramText ${LANG_ENGLISH} "Helper (tray program), Option (settings window) and what they need."
LangString SecLogonStartText ${LANG_ENGLISH} "Start Helper in the tray whenever you log on, so the mouse's own buttons work at once."
LangString SecVirtualMouseText ${LANG_ENGLISH} "A mouse on screen that stands in for the real one, to try ${PRODUCT} without the mouse."

LangString ProductLinkText ${LANG_ENGLISH} "Configure your gaming mouse"
LangString VirtualMouseLink ${LANG_ENGLISH} "${ENGLISH_VIRTUAL_MOUSE_LINK}"
LangString VirtualMouseLinkText ${LANG_ENGLISH} "A mouse on screen, to try ${PRODUCT} without the mouse"
LangString UninstallLink ${LANG_ENGLISH} "${ENGLISH_UNINSTALL_LINK}"

LangString UnHeader ${LANG_ENGLISH} "Choose what to remove"
LangString UnSubheader ${LANG_ENGLISH} "Your settings and macros are kept unless you tick the box."
LangString UnComponentsText ${LANG_ENGLISH} "The programs, their shortcuts, the log-on start and the entry among your installed programs are removed. Your profiles, settings and macros stay for a later installation unless you tick the box below."
LangString UnComponentsList ${LANG_ENGLISH} "Also remove:"
LangString UnSecSettingsName ${LANG_ENGLISH} "My settings, profiles and macros"
LangString UnSecSettingsText ${LANG_ENGLISH} "Also delete config.ini, your profile files and your macro library. Without this they stay for a later installation."
