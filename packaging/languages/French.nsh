; The setup program's own texts in French (see English.nsh).

!define FRENCH_VIRTUAL_MOUSE_LINK "Souris virtuelle"
!define FRENCH_UNINSTALL_LINK "Désinstaller ${PRODUCT}"

LangString LanguageCode ${LANG_FRENCH} "fr"
LangString SetupCaption ${LANG_FRENCH} "Installation de ${PRODUCT} ${VERSION}"
LangString UninstallCaption ${LANG_FRENCH} "Désinstallation de ${PRODUCT}"

LangString WelcomeTitle ${LANG_FRENCH} "Bienvenue dans l'installation de ${PRODUCT}"
LangString WelcomeText ${LANG_FRENCH} "Ce programme installe ${PRODUCT} ${VERSION} pour vous, l'utilisateur actuel ; aucun droit d'administrateur n'est nécessaire.$\r$\n$\r$\nSi ${PRODUCT} est en cours d'exécution, il est d'abord fermé. Vos profils, réglages et macros sont conservés.$\r$\n$\r$\nCliquez sur Suivant pour continuer."
LangString FolderText ${LANG_FRENCH} "Les programmes enregistrent vos profils dans un dossier à côté d'eux : choisissez donc un dossier où vous pouvez écrire. Le dossier proposé n'appartient qu'à vous."
LangString StartNowText ${LANG_FRENCH} "Lancer ${PRODUCT} maintenant"
LangString FolderRefused ${LANG_FRENCH} "Vous ne pouvez pas écrire dans $INSTDIR.$\r$\n$\r$\nLes programmes enregistrent vos profils à côté d'eux : veuillez choisir un dossier à vous."
LangString NothingInstalled ${LANG_FRENCH} "Vous ne pouvez pas écrire dans $INSTDIR : rien n'a été installé."
LangString StillRunning ${LANG_FRENCH} "$R1 est toujours en cours d'exécution et ne peut pas être fermé.$\r$\n$\r$\nFermez-le vous-même (pour Helper : son icône dans la zone de notification, Quitter), puis cliquez sur Recommencer."
LangString NothingChanged ${LANG_FRENCH} "$R1 est toujours en cours d'exécution : rien n'a été modifié."

LangString SecLogonStartName ${LANG_FRENCH} "Lancer à l'ouverture de session"
LangString SecVirtualMouseName ${LANG_FRENCH} "Souris virtuelle (essayer sans la souris)"
LangString SecProgramText ${LANG_FRENCH} "Helper (programme de la zone de notification), Option (fenêtre des réglages) et ce dont ils ont besoin."
LangString SecLogonStartText ${LANG_FRENCH} "Lance Helper dans la zone de notification à chaque ouverture de session, pour que les boutons de la souris fonctionnent aussitôt."
LangString SecVirtualMouseText ${LANG_FRENCH} "Une souris à l'écran qui remplace la vraie, pour essayer ${PRODUCT} sans la souris."

LangString ProductLinkText ${LANG_FRENCH} "Configurer votre souris gaming"
LangString VirtualMouseLink ${LANG_FRENCH} "${FRENCH_VIRTUAL_MOUSE_LINK}"
LangString VirtualMouseLinkText ${LANG_FRENCH} "Une souris à l'écran, pour essayer ${PRODUCT} sans la souris"
LangString UninstallLink ${LANG_FRENCH} "${FRENCH_UNINSTALL_LINK}"

LangString UnHeader ${LANG_FRENCH} "Choisir ce qui est supprimé"
LangString UnSubheader ${LANG_FRENCH} "Vos réglages et macros sont conservés si vous ne cochez pas la case."
LangString UnComponentsText ${LANG_FRENCH} "Les programmes, leurs raccourcis, le lancement à l'ouverture de session et l'entrée parmi vos programmes installés sont supprimés. Vos profils, réglages et macros restent pour une installation ultérieure si vous ne cochez pas la case ci-dessous."
LangString UnComponentsList ${LANG_FRENCH} "Supprimer aussi :"
LangString UnSecSettingsName ${LANG_FRENCH} "Mes réglages, profils et macros"
LangString UnSecSettingsText ${LANG_FRENCH} "Supprime aussi config.ini, vos fichiers de profil et votre bibliothèque de macros. Sans cela, ils restent pour une installation ultérieure."
