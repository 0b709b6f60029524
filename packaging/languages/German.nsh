; The setup program's own texts in German (see English.nsh).

!define GERMAN_VIRTUAL_MOUSE_LINK "Virtuelle Maus"
!define GERMAN_UNINSTALL_LINK "${PRODUCT} deinstallieren"

LangString LanguageCode ${LANG_GERMAN} "de"
LangString SetupCaption ${LANG_GERMAN} "${PRODUCT} ${VERSION} – Installation"
LangString UninstallCaption ${LANG_GERMAN} "${PRODUCT} – Deinstallation"

LangString WelcomeTitle ${LANG_GERMAN} "Willkommen zur Installation von ${PRODUCT}"
LangString WelcomeText ${LANG_GERMAN} "Dieses Programm installiert ${PRODUCT} ${VERSION} für Sie als aktuellen Benutzer; Administratorrechte sind nicht nötig.$\r$\n$\r$\nLäuft ${PRODUCT} gerade, wird es zuerst beendet. Ihre Profile, Einstellungen und Makros bleiben erhalten.$\r$\n$\r$\nKlicken Sie auf Weiter, um fortzufahren."
LangString FolderText ${LANG_GERMAN} "Die Programme speichern Ihre Profile in einem Ordner neben sich. Wählen Sie daher einen Ordner, in den Sie schreiben dürfen. Der vorgeschlagene Ordner gehört nur Ihnen."
LangString StartNowText ${LANG_GERMAN} "${PRODUCT} jetzt starten"
LangString FolderRefused ${LANG_GERMAN} "In $INSTDIR dürfen Sie nicht schreiben.$\r$\n$\r$\nDie Programme speichern Ihre Profile neben sich: Bitte wählen Sie einen eigenen Ordner."
LangString NothingInstalled ${LANG_GERMAN} "In $INSTDIR dürfen Sie nicht schreiben: Es wurde nichts installiert."
LangString StillRunning ${LANG_GERMAN} "$R1 läuft noch und lässt sich nicht beenden.$\r$\n$\r$\nBeenden Sie es selbst (Helper: über sein Symbol im Infobereich, Beenden) und klicken Sie dann auf Wiederholen."
LangString NothingChanged ${LANG_GERMAN} "$R1 läuft noch: Es wurde nichts geändert."

LangString SecLogonStartName ${LANG_GERMAN} "Bei der Anmeldung starten"
LangString SecVirtualMouseName ${LANG_GERMAN} "Virtuelle Maus (ohne Maus ausprobieren)"
LangString SecProgramText ${LANG_GERMAN} "Helper (Programm im Infobereich), Option (Einstellungsfenster) und was sie benötigen."
LangString SecLogonStartText ${LANG_GERMAN} "Startet Helper bei jeder Anmeldung im Infobereich, damit die Tasten der Maus sofort funktionieren."
LangString SecVirtualMouseText ${LANG_GERMAN} "Eine Maus auf dem Bildschirm, die die echte vertritt: So lässt sich ${PRODUCT} ohne Maus ausprobieren."

LangString ProductLinkText ${LANG_GERMAN} "Gaming-Maus einrichten"
LangString VirtualMouseLink ${LANG_GERMAN} "${GERMAN_VIRTUAL_MOUSE_LINK}"
LangString VirtualMouseLinkText ${LANG_GERMAN} "Eine Maus auf dem Bildschirm, um ${PRODUCT} ohne Maus auszuprobieren"
LangString UninstallLink ${LANG_GERMAN} "${GERMAN_UNINSTALL_LINK}"

LangString UnHeader ${LANG_GERMAN} "Auswählen, was entfernt wird"
LangString UnSubheader ${LANG_GERMAN} "Ihre Einstellungen und Makros bleiben erhalten, wenn Sie das Kästchen nicht ankreuzen."
LangString UnComponentsText ${LANG_GERMAN} "Die Programme, ihre Verknüpfungen, der Start bei der Anmeldung und der Eintrag in der Programmliste werden entfernt. Ihre Profile, Einstellungen und Makros bleiben für später erhalten, außer Sie kreuzen unten etwas an."
LangString UnComponentsList ${LANG_GERMAN} "Auch entfernen:"
LangString UnSecSettingsName ${LANG_GERMAN} "Meine Einstellungen, Profile und Makros"
LangString UnSecSettingsText ${LANG_GERMAN} "Löscht auch config.ini, Ihre Profildateien und Ihre Makrobibliothek. Ohne dieses Häkchen bleiben sie für eine spätere Installation erhalten."
